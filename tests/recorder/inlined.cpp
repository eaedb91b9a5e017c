// A line whose code is partly another file's, inlined into it: a step of
// its own, then the next line's. The header's lines lie above main's here,
// so an instruction given one of them shows.
#include "inlined.h"

int main()
{
	int start = 4;
	int doubled = twice(start);
	int after = doubled + 1;
	return after - 9;
}
