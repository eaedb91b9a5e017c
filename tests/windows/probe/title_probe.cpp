// title-probe PROGRAM RESULT
//
// Runs PROGRAM in this process's own console, waits for it, and writes to
// the file RESULT its exit code and then the console's title as it is once
// PROGRAM has ended. The probe sets a title of its own first, so a title
// that PROGRAM did not set cannot pass for one it did.

#include <windows.h>

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
	if (argc != 3) {
		std::fputs("usage: title-probe PROGRAM RESULT\n", stderr);
		return 2;
	}
	if (GetConsoleWindow() == nullptr) {
		std::fputs("title-probe: no console\n", stderr);
		return 3;
	}
	SetConsoleTitleA("title-probe");

	std::string command_line = std::string("\"") + argv[1] + "\"";
	STARTUPINFOA startup{};
	startup.cb = sizeof startup;
	PROCESS_INFORMATION child{};
	if (!CreateProcessA(argv[1], command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
	                    nullptr, &startup, &child)) {
		std::fprintf(stderr, "title-probe: cannot start %s (%lu)\n", argv[1],
		             GetLastError());
		return 4;
	}
	WaitForSingleObject(child.hProcess, INFINITE);
	DWORD exit_code = 0;
	GetExitCodeProcess(child.hProcess, &exit_code);
	CloseHandle(child.hThread);
	CloseHandle(child.hProcess);

	char title[1024];
	const DWORD length = GetConsoleTitleA(title, sizeof title);

	std::FILE *result = std::fopen(argv[2], "wb");
	if (result == nullptr) {
		std::fprintf(stderr, "title-probe: cannot write %s\n", argv[2]);
		return 5;
	}
	std::fprintf(result, "%lu\n%.*s", exit_code, static_cast<int>(length), title);
	return std::fclose(result) == 0 ? 0 : 5;
}
