// A library call that fills a variable sets it, even with the bytes its
// slot held already: the second call's got is read as 0 where the first
// call left 0.
#include <iostream>

int read_one()
{
	int got;
	std::cin >> got;
	return got;
}

int main()
{
	int first = read_one();
	int second = read_one();
	std::cout << first + second << "\n";
	return 0;
}
