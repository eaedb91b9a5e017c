// Exercise: which of these does std::cout write in exponent notation?

#include <iostream>

int main()
{
	std::cout << 1234567.0 << '\n';
	std::cout << 123456.7 << '\n';
	std::cout << 0.0001 << '\n';
	std::cout << 0.00001 << '\n';
	std::cout << 999999.7 << '\n';
	std::cout << 0.000099999999 << '\n';
	return 0;
}
