// Exercise: *p++, (*p)++ and *++p each read one value and move something.
// What does each one give, and what has moved afterwards?

#include <iostream>

int main()
{
	double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	double *p = balance;
	double a = *p++;
	std::cout << "*p++ gives " << a << "; p - balance is " << p - balance
	          << "; balance[1] is " << balance[1] << '\n';
	double b = (*p)++;
	std::cout << "(*p)++ gives " << b << "; p - balance is " << p - balance
	          << "; balance[1] is " << balance[1] << '\n';
	double c = *++p;
	std::cout << "*++p gives " << c << "; p - balance is " << p - balance
	          << "; balance[1] is " << balance[1] << '\n';
	return 0;
}
