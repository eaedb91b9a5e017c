// What the recorder shows as gdb prints it, beside what it pictures: a
// struct, standard containers, a two-dimensional array; and a global, a
// reference to it, a string literal and a cell on the heap.
#include <string>
#include <vector>

struct Point {
	int x;
	int y;
};

int counter = 3;

int main()
{
	Point at = {1, 2};
	std::vector<int> numbers = {4, 5, 6};
	std::string name = "learner";
	int grid[2][2] = {{1, 2}, {3, 4}};
	int &alias = counter;
	const char *text = "hello";
	long *heap = new long(7);
	alias = 10;
	delete heap;
	return 0;
}
