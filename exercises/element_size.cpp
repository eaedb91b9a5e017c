// Exercise: a pointer to a double is 8 bytes on 64-bit machines, and so is a
// double. What about a pointer to a char, or to an int?

#include <iostream>

int main()
{
	char letters[5] = {'a', 'b', 'c', 'd', 'e'};
	int counts[5] = {1, 2, 3, 4, 5};
	char *c = letters;
	int *n = counts;
	std::cout << "sizeof letters: " << sizeof letters << '\n';
	std::cout << "sizeof counts: " << sizeof counts << '\n';
	std::cout << "sizeof *c: " << sizeof *c << ", sizeof c: " << sizeof c << '\n';
	std::cout << "sizeof *n: " << sizeof *n << ", sizeof n: " << sizeof n << '\n';
	return 0;
}
