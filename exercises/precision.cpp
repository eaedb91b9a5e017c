// Exercise: what is stored for 3.4, shown with more digits than six?

#include <iomanip>
#include <iostream>

int main()
{
	double x = 3.4;
	std::cout << x << '\n';
	std::cout << std::setprecision(17) << x << '\n';
	std::cout << std::setprecision(60) << x << '\n';
	return 0;
}
