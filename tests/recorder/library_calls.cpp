// The C library's memory and string functions, which a static program on
// some machines reaches through a stub, and new[] of a class with a
// destructor, whose block holds the count of its elements before them:
// each line prints what it left, for the recording to be held to.
#include <cstdio>
#include <cstring>

struct Counted {
	int value;
	~Counted() { value = 0; }
};

int main()
{
	char text[8];
	std::memset(text, 'x', sizeof text);
	text[7] = '\0';
	char copy[8];
	std::memcpy(copy, text, sizeof text);
	std::size_t length = std::strlen(copy);
	std::printf("%zu %c\n", length, copy[3]);
	Counted *counted = new Counted[3];
	for (int k = 0; k < 3; ++k)
		counted[k].value = 10 * (k + 1);
	std::printf("%d %d %d\n", counted[0].value, counted[1].value, counted[2].value);
	delete[] counted;
	return 0;
}
