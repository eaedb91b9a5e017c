// The console call as an ordinary program on a system without one might
// have it: it sets no title, and leaves standard output as the C++ library
// gives it.

#include "console.h"

BOOL SetConsoleTitleA(LPCSTR title)
{
	(void)title;
	return 0;
}
