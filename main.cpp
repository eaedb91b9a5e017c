// Reads one array twice through address arithmetic: once through a pointer
// set to its first element, once through the array's own name. A write that
// fails, to a reader gone early or a full disk, is a failed write and not a
// killed program: the run goes on and exits 0.

#include <climits>
#include <iostream>
#include <limits>

#include "console.h"

// The values below are only what they claim to be on a platform with 64-bit
// IEEE 754 doubles and a 32-bit int.
static_assert(std::numeric_limits<double>::is_iec559 && sizeof(double) * CHAR_BIT == 64,
              "double must be 64-bit IEEE 754");
static_assert(sizeof(int) * CHAR_BIT == 32, "int must be 32 bits");

int main()
{
	SetConsoleTitleA("array-report.example.org");

	double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	double *p;

	p = balance;

	std::cout << "Array values using pointer " << std::endl;
	for (int i = 0; i < 5; i++) {
		std::cout << "*(p + " << i << ") : ";
		std::cout << *(p + i) << std::endl;
	}

	std::cout << "Array values using balance as address " << std::endl;
	for (int i = 0; i < 5; i++) {
		std::cout << "*(balance + " << i << ") : ";
		std::cout << *(balance + i) << std::endl;
	}

	return 0;
}
