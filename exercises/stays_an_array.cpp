// Exercise: where does the name balance not turn into a pointer?

#include <iostream>

int main()
{
	double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	// whole is another name for balance, copy has the type balance was
	// declared with, and first the type of the value it starts with.
	double(&whole)[5] = balance;
	decltype(balance) copy = {};
	auto first = balance;
	std::cout << "sizeof balance: " << sizeof balance << '\n';
	std::cout << "sizeof whole: " << sizeof whole << '\n';
	std::cout << "sizeof copy: " << sizeof copy << '\n';
	std::cout << "sizeof first: " << sizeof first << '\n';
	std::cout << "sizeof (balance + 0): " << sizeof(balance + 0) << '\n';
	return 0;
}
