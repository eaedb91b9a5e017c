// A learner's loop over a larger array, which bench/run records as it is
// and with 100 cells: what a recording and a step of its page cost as the
// array they show grows.
int main()
{
	const int cells = 1000;
	int a[cells];
	for (int i = 0; i < cells; i++)
		a[i] = i * 2;
	int sum = 0;
	for (int i = 0; i < cells; i++)
		sum += a[i];
	return sum % 2;
}
