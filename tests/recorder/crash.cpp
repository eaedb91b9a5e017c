// A write through a null pointer, after a line of output.
#include <cstdio>

int main()
{
	int *nowhere = nullptr;
	std::printf("before\n");
	*nowhere = 1;
	std::printf("after\n");
	return 0;
}
