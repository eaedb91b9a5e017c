// A walk through an array of arrays by a pointer to its rows and a pointer
// to its elements, each printing the row and column it stands at.
#include <cstdio>

int main()
{
	int grid[2][3] = {{1, 2, 3}, {4, 5, 6}};
	int(*row)[3] = grid;
	int *e = &grid[0][0];
	for (int k = 0; k < 6; k++) {
		std::printf("e %d %d\n", (int)(e - &grid[0][0]) / 3, (int)(e - &grid[0][0]) % 3);
		e++;
	}
	for (; row < grid + 2; row++)
		std::printf("row %d\n", (int)(row - grid));
	std::printf("end\n");
	return 0;
}
