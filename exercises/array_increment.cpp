// Exercise: p++ moves a pointer to the next element. What does balance++ do?

#include <iostream>

int main()
{
	double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	balance++;
	std::cout << *balance << '\n';
	return 0;
}
