// A loop that never ends.
int main()
{
	unsigned turns = 0;
	while (true)
		turns++;
}
