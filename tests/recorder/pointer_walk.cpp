// A pointer moved along an array with p++, read through with *(p + 1),
// and left one past the end; a null pointer and one set only later.
#include <iostream>

int main()
{
	int later_set_before;
	int cells[4] = {10, 20, 30, 40};
	int *none = nullptr;
	int *p = cells;
	int second = *(p + 1);
	p++;
	p++;
	int third = *p;
	p = cells + 4;
	later_set_before = second + third;
	std::cout << later_set_before << '\n';
	return 0;
}
