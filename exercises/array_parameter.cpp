// Exercise: how big is an array once it has been passed to a function?

#include <iostream>

void show(double a[5])
{
	std::cout << "in show, sizeof a is " << sizeof a << '\n';
}

void keep(double (&a)[5])
{
	std::cout << "in keep, sizeof a is " << sizeof a << '\n';
}

int main()
{
	double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	std::cout << "in main, sizeof balance is " << sizeof balance << '\n';
	show(balance);
	keep(balance);
	return 0;
}
