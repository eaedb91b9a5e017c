// What the program takes from Windows beyond its console call: standard
// output's writes made whole. A pipe that another program put in no-wait
// mode takes less than it is given, or nothing, while it is full, and the C
// runtime then drops what it holds.

#include "standard_output.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace {

// std::cout writes through it from before main to the end of the run.
StandardOutput standard_output;

// Writes all of the bytes, or gives up once the output has failed for good:
// a reader gone, a full disk, no standard output at all. A pipe in no-wait
// mode tells no one when it has room again, so a write that it cut short
// is made again a moment later.
bool write_all(HANDLE output, const char *bytes, DWORD size)
{
	while (size > 0) {
		DWORD written = 0;
		if (!WriteFile(output, bytes, size, &written, nullptr))
			return false;
		bytes += written;
		size -= written;
		if (written == 0)
			Sleep(1);
	}
	return true;
}

} // namespace

// Each '\n' goes out as "\r\n", as the C runtime's text mode writes it.
bool write_whole(const char *bytes, std::size_t size)
{
	const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
	char text[512];
	while (size > 0) {
		DWORD length = 0;
		for (; size > 0 && length < sizeof text - 1; bytes++, size--) {
			if (*bytes == '\n')
				text[length++] = '\r';
			text[length++] = *bytes;
		}
		if (!write_all(output, text, length))
			return false;
	}
	return true;
}
