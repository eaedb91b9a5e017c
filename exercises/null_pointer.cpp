// Exercise: nullptr is a pointer that points at nothing. What does a test
// of the pointer itself say, before and after it is set to balance?

#include <iostream>

int main()
{
	double balance[5] = {1000.0, 2.0, 3.4, 17.0, 50.0};
	double *p = nullptr;
	std::cout << "p == nullptr: " << (p == nullptr) << '\n';
	if (p)
		std::cout << "p points somewhere: *p is " << *p << '\n';
	else
		std::cout << "p points nowhere\n";
	p = balance;
	if (p)
		std::cout << "p points somewhere: *p is " << *p << '\n';
	else
		std::cout << "p points nowhere\n";
	return 0;
}
