// A row of cells rewritten a cell at a time and then two at once, the row
// printed after each change: each step shows the cells the run holds.
#include <cstdio>
#include <cstring>

void show(const int *row)
{
	std::printf("%d %d %d %d %d %d\n", row[0], row[1], row[2], row[3], row[4], row[5]);
}

int main()
{
	int row[6] = {1, 2, 3, 4, 5, 6};
	for (int k = 5; k >= 0; k -= 2) {
		row[k] = 10 * k;
		show(row);
	}
	std::memset(row + 1, 0, 2 * sizeof(int));
	show(row);
	return 0;
}
