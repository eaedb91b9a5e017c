// The one console call the program makes. Windows has it in its own API;
// elsewhere platform_posix.cpp gives the same call for terminals.

#ifndef ARRAY_REPORT_CONSOLE_H
#define ARRAY_REPORT_CONSOLE_H

#ifdef _WIN32

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#else

using BOOL = int;
using LPCSTR = const char *;

// Sets the title of the terminal window the process runs in, when it has a
// terminal that takes one. Returns nonzero when the title was sent.
BOOL SetConsoleTitleA(LPCSTR title);

#endif

#endif
