// Exercise: write largest(), which gives the largest of the n doubles that
// start at p (n is at least 1), reading them through p. main checks it:
// build and run this file, and it says which of its checks your function
// passes, and exits 0 only when it passes them all.

#include <iostream>

double largest(const double *p, int n)
{
	// Replace this line: read *(p + 0) up to *(p + n - 1), never *(p + n).
	return 0;
}

// One check of largest: prints what it gave, and counts 1 when it is wrong.
int wrong(const char *call, double got, double expected)
{
	std::cout << call << " gives " << got;
	if (got == expected) {
		std::cout << ": right\n";
		return 0;
	}
	std::cout << ": wrong, it should be " << expected << '\n';
	return 1;
}

int main()
{
	double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	double below_zero[3] = {-5.0, -1.5, -8.0};
	int failed = 0;
	failed += wrong("largest(balance, 5)", largest(balance, 5), 1000.0);
	failed += wrong("largest(balance + 1, 4)", largest(balance + 1, 4), 50.0);
	failed += wrong("largest(balance + 1, 2)", largest(balance + 1, 2), 3.4);
	failed += wrong("largest(balance + 3, 1)", largest(balance + 3, 1), 17.0);
	failed += wrong("largest(below_zero, 3)", largest(below_zero, 3), -1.5);
	if (failed == 0)
		std::cout << "every check is right\n";
	return failed == 0 ? 0 : 1;
}
