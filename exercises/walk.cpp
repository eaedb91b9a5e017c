// Exercise: walk the array by moving p itself. Where is p at the end?

#include <iostream>

int main()
{
	double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	double *p = balance;
	for (int i = 0; i < 5; i++) {
		std::cout << *p << '\n';
		p++;
	}
	std::cout << "p - balance is " << p - balance << '\n';
	return 0;
}
