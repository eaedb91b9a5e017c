// Exercise: p = balance; sets a pointer. Can one array be set to another?

#include <iostream>

int main()
{
	double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	double copy[5] = {};
	copy = balance;
	std::cout << copy[0] << '\n';
	return 0;
}
