// A read that fails on the input it is given: x keeps its value and the
// stream sets its failbit.
#include <iostream>

int main()
{
	int x = 7;
	std::cin >> x;
	bool failed = std::cin.fail();
	std::cout << x << " " << failed << "\n";
	return 0;
}
