// Exercise: const can stand before the * or after it. Which line does not
// compile?

#include <iostream>

int main()
{
	double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	const double *reader = balance;
	double *const fixed = balance;
	reader++;
	*fixed = 99.5;
	fixed++;
	std::cout << *reader << ' ' << *fixed << '\n';
	return 0;
}
