// Pointers into two arrays, and into one: taking one from the other and
// comparing their order is defined only within one array, testing them
// for equality across two.
#include <cstdio>

int main()
{
	double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	double copy[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	double *end = balance + 5;
	double *start = copy;
	double *first = balance;
	long within = end - first;
	long across = start - end;
	bool before = start < end;
	bool same = start == end;
	std::printf("%ld %d\n", within, same);
	return across + before > 100;
}
