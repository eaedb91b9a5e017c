// Exercise: p and balance reach the same storage, and a copy of the array
// prints the same values too. Which of them does a write through p change?

#include <iostream>

int main()
{
	double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	double copy[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	double *p = balance;
	*(p + 2) = 99.5;
	std::cout << "balance[2] is " << balance[2] << '\n';
	std::cout << "copy[2] is " << copy[2] << '\n';
	return 0;
}
