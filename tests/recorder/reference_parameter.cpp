// One function with a reference parameter, given a variable, an array's
// cell and a struct's field in turn: each is doubled where it lives.
#include <cstdio>

struct Point {
	int x;
	int y;
};

void twice(int &n)
{
	n *= 2;
}

int main()
{
	int count = 21;
	int cells[3] = {1, 2, 3};
	Point at = {4, 5};
	twice(count);
	twice(cells[1]);
	twice(at.y);
	std::printf("%d %d %d\n", count, cells[1], at.y);
	return 0;
}
