// Exercise: end - balance counts the elements from one pointer to another
// in the same array. What do pointers into two arrays give?

#include <iostream>

int main()
{
	double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	double copy[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	double *end = balance + 5;
	double *start = copy;
	std::cout << "end - balance is " << end - balance << '\n';
	std::cout << "start - end is " << start - end << '\n';
	std::cout << "start < end is " << (start < end) << '\n';
	return 0;
}
