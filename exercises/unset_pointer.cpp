// Exercise: main.cpp declares p on one line and sets it on the next. What
// does a pointer read through before it is set point at?

#include <iostream>

int main()
{
	double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	double *q;
	double first = *q;
	std::cout << "*q is " << first << '\n';
	q = balance;
	std::cout << "*q is " << *q << '\n';
	return 0;
}
