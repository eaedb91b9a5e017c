// The lesson: one array read twice by address arithmetic, once through a
// pointer p set to its first element and once through the array's own
// name, both reaching the same storage. The title call is Windows' own;
// platform_posix.cpp gives it to Linux.

#include <iostream>

#include "assumptions.h"
#include "console.h"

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
