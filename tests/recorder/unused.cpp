// Variables the program declares and never uses, each still shown.
int main()
{
	int *c;
	int count;
	double ratio;
	int used = 1;
	return used - 1;
}
