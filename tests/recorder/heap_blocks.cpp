// Blocks of the heap made by new[], new and malloc and given back by
// delete[], free and, not as it was made, delete; one never given back.
// It prints each block's size in bytes as it is made, and the kept value.
#include <cstdio>
#include <cstdlib>

int main()
{
	int n = 4;
	double *d = new double[n];
	std::printf("%d\n", (int)(sizeof(double) * n));
	d[2] = 2.5;
	delete[] d;
	int *kept = new int(42);
	std::printf("%d\n", (int)sizeof(*kept));
	int *pair = new int[2];
	delete pair;
	char *bytes = (char *)std::malloc(8);
	std::free(bytes);
	std::printf("%d\n", *kept);
	return 0;
}
