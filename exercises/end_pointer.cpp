// Exercise: a loop can stop at an address instead of counting. What does
// this one print, and which addresses does it read?

#include <iostream>

int main()
{
	double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	const double *end = balance + 5;
	for (const double *q = balance; q < end; q++)
		std::cout << *q << '\n';
	std::cout << "end - balance is " << end - balance << '\n';
	return 0;
}
