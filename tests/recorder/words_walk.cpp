// An array of strings walked by a pointer to its pointers, printing the
// index it stands at, the first letter it reads through both and the word.
#include <cstdio>

int main()
{
	const char *words[] = {"ant", "bee", "cat"};
	for (const char **w = words; w != words + 3; w++)
		std::printf("%d %c %s\n", (int)(w - words), **w, *w);
	return 0;
}
