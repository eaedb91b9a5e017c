// A block given back whose address the next block of its size takes again,
// as the C library's heap does: the pointer left holding the address. It
// prints the address of each block as it is made.
#include <cstdio>
#include <cstdlib>

int main()
{
	int *pair = new int[2];
	std::printf("%p\n", (void *)pair);
	pair[1] = 7;
	delete pair;
	char *bytes = (char *)std::malloc(8);
	std::printf("%p\n", (void *)bytes);
	bytes[0] = 'b';
	std::free(bytes);
	return 0;
}
