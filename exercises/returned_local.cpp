// Exercise: a function can give back a pointer as it gives back a number.
// What does this one's point at once the function has returned?

#include <iostream>

double *fresh_balance()
{
	double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	return balance;
}

int main()
{
	double *p = fresh_balance();
	std::cout << "*p is " << *p << '\n';
	return 0;
}
