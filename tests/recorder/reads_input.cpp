// Reads a number from standard input and prints twice it, or says there
// was none.
#include <iostream>

int main()
{
	int number = 0;
	if (std::cin >> number)
		std::cout << number * 2 << '\n';
	else
		std::cerr << "no number\n";
	return 0;
}
