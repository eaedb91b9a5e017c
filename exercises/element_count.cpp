// Exercise: count an array's elements instead of writing 5. Does the count
// still work inside a function the array is passed to?

#include <iostream>
#include <iterator>

void count(double a[])
{
	std::cout << "in count, sizeof a / sizeof a[0]: ";
	std::cout << sizeof a / sizeof a[0] << '\n';
}

int main()
{
	double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	std::cout << "sizeof balance / sizeof balance[0]: ";
	std::cout << sizeof balance / sizeof balance[0] << '\n';
	std::cout << "std::size(balance): " << std::size(balance) << '\n';
	count(balance);
	return 0;
}
