// Exercise: *p + 1 and *(p + 1) differ only in their parentheses. What does
// each one read?

#include <iostream>

int main()
{
	double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	double *p = balance;
	std::cout << "*p + 1 is " << *p + 1 << '\n';
	std::cout << "*(p + 1) is " << *(p + 1) << '\n';
	return 0;
}
