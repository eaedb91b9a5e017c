// Exercise: p + 5 points just past the last element. What does *(p + 5) read?

#include <iostream>

int main()
{
	double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	double *p = balance;
	std::cout << *(p + 5) << '\n';
	return 0;
}
