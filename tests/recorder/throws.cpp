// A throw two frames down, caught in main, and a function's return value.
#include <iostream>
#include <stdexcept>

int twice(int x)
{
	return 2 * x;
}

void inner(int n)
{
	if (n > 2)
		throw std::runtime_error("too big");
}

void outer(int n)
{
	inner(n);
	std::cout << "not reached\n";
}

int main()
{
	int doubled = twice(21);
	try {
		outer(5);
	} catch (const std::runtime_error &caught) {
		std::cout << "caught " << caught.what() << "\n";
	}
	std::cout << doubled << "\n";
	return 0;
}
