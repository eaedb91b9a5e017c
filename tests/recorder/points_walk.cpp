// An array of structs walked through ->, moved on through a pointer to the
// walking pointer, printing the index it stands at; then a pointer to one
// field.
#include <cstdio>

struct Point {
	int x;
	int y;
};

int main()
{
	Point pts[3] = {{1, 2}, {3, 4}, {5, 6}};
	Point *pp = pts;
	Point **handle = &pp;
	for (int k = 0; k < 3; k++) {
		pp->x = 10 * k;
		std::printf("%d\n", (int)(pp - pts));
		(*handle)++;
	}
	int *field = &pts[1].y;
	std::printf("y %d\n", *field);
	return 0;
}
