// Exercise: *p++, (*p)++ and *++p each read one value and move something.
// What does each one give, and what has moved afterwards?

#include <iostream>

int main()
{
	double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	double *p = balance;
	double a = *p++;
	std::cout << "*p++ gives " << a << '\n';
	std::cout << "  p - balance: " << p - balance << ", balance[1]: " << balance[1] << '\n';
	double b = (*p)++;
	std::cout << "(*p)++ gives " << b << '\n';
	std::cout << "  p - balance: " << p - balance << ", balance[1]: " << balance[1] << '\n';
	double c = *++p;
	std::cout << "*++p gives " << c << '\n';
	std::cout << "  p - balance: " << p - balance << ", balance[1]: " << balance[1] << '\n';
	return 0;
}
