// One function with a reference parameter, given a variable, an array's
// cell and a struct's field in turn: each is doubled where it lives. The
// function counts its calls in a static, printed last.
#include <cstdio>

struct Point {
	int x;
	int y;
};

int twice(int &n)
{
	static int calls = 0;
	n *= 2;
	return ++calls;
}

int main()
{
	int count = 21;
	int cells[3] = {1, 2, 3};
	Point at = {4, 5};
	twice(count);
	twice(cells[1]);
	int calls = twice(at.y);
	std::printf("%d %d %d %d\n", count, cells[1], at.y, calls);
	return 0;
}
