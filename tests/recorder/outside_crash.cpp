// A write before an array's start, in a function, far enough to crash.
void fill(int *a)
{
	a[-1] = 20;
	a[-100000000] = 20;
}

int main()
{
	int a[3] = {1, 2, 3};
	fill(a);
	return a[0];
}
