// A pointer read through before any line sets it: the address it holds is
// whatever its bytes were, and the read goes there all the same, or crashes.
#include <cstdio>

int main()
{
	double balance[2] = {1.5, 2.5};
	double *q;
	double first = *q;
	q = balance;
	double second = *q;
	std::printf("%g\n", second + 0 * first);
	return 0;
}
