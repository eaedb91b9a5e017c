// A loop on one line that never ends, so that its line never finishes.
int main()
{
	volatile int forever = 1;
	while (forever) {}
}
