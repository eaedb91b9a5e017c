// A row of cells rewritten a cell at a time and then two at once, the row
// printed after each change: each step shows the cells the run holds. Then
// rows that library calls fill but for their last cell, one given its
// count and one its range's end, printed.
#include <algorithm>
#include <cstdio>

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
	row[1] = row[2] = 0;
	show(row);
	int filled[4];
	std::fill_n(filled, 3, 7);
	int ranged[3];
	std::fill(ranged, ranged + 2, 5);
	std::printf("filled %d %d %d %d %d\n", filled[0], filled[1], filled[2], ranged[0],
	            ranged[1]);
	return 0;
}
