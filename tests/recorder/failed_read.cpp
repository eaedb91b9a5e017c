// A read that fails on the input it is given: x keeps its value and the
// stream sets its failbit; a read from the failed stream writes nothing.
#include <iostream>

int main()
{
	int x = 7;
	std::cin >> x;
	int y;
	std::cin >> y;
	bool failed = std::cin.fail();
	std::cout << x << " " << failed << "\n";
	return 0;
}
