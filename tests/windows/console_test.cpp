// What only Windows has: a console whose title the program sets, a run with
// no console at all, and the headers of the .exe itself.

#include <gtest/gtest.h>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "checks.h"
#include "expected.h"
#include "process.h"
#include "program.h"
#include "temp_dir.h"

namespace {

TEST(Console, WithoutAnyConsoleOutputAndExitAreUnchanged)
{
	// Setting the title fails here, and must not matter.
	auto launch = array_report();
	launch.detached = true;
	expect_report(process::run(launch));
}

// A console of a cmd.exe of the test's own, shared by the test for as long
// as it lives. cmd.exe keeps it open while it waits for commands on a pipe
// that never brings any; a console made without a window needs no display.
class SharedConsole {
public:
	SharedConsole()
	{
		process::make_pipe(input_);
		HANDLE shell_input = nullptr;
		DuplicateHandle(GetCurrentProcess(), input_.read, GetCurrentProcess(), &shell_input,
		                0, TRUE, DUPLICATE_SAME_ACCESS);
		input_.close_read();

		STARTUPINFOA startup{};
		startup.cb = sizeof startup;
		startup.dwFlags = STARTF_USESTDHANDLES;
		startup.hStdInput = shell_input;
		std::string command = "cmd.exe /q /k";
		started_ = CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE,
		                          CREATE_NO_WINDOW, nullptr, nullptr, &startup, &shell_);
		CloseHandle(shell_input);
		if (!started_)
			return;

		// Attaching fails until cmd.exe has its console; give it ten seconds.
		FreeConsole();
		for (int attempt = 0; attempt < 2000 && !attached_; attempt++) {
			attached_ = AttachConsole(shell_.dwProcessId) != 0;
			if (!attached_)
				Sleep(5);
		}
	}
	SharedConsole(const SharedConsole &) = delete;
	SharedConsole &operator=(const SharedConsole &) = delete;
	~SharedConsole()
	{
		if (attached_)
			FreeConsole();
		input_.close_write();
		if (started_) {
			if (WaitForSingleObject(shell_.hProcess, 5000) != WAIT_OBJECT_0)
				TerminateProcess(shell_.hProcess, 1);
			CloseHandle(shell_.hThread);
			CloseHandle(shell_.hProcess);
		}
	}

	[[nodiscard]] bool attached() const { return attached_; }

	static std::string title()
	{
		char title[1024];
		const DWORD length = GetConsoleTitleA(title, sizeof title);
		return {title, length};
	}

private:
	process::Pair input_;
	PROCESS_INFORMATION shell_{};
	bool started_ = false;
	bool attached_ = false;
};

TEST(Console, SetsTheTitleOfTheConsoleItRunsIn)
{
	const SharedConsole console;
	ASSERT_TRUE(console.attached()) << "no console to share: " << GetLastError();
	// A title of the test's own first, so that one the program did not set
	// cannot pass for one it did.
	ASSERT_TRUE(SetConsoleTitleA("set by the test"));
	ASSERT_EQ(SharedConsole::title(), "set by the test");

	expect_report(process::run(array_report()));

	EXPECT_EQ(SharedConsole::title(), expected::title);
}

// Reads a structure of the .exe at a file offset, or fails the test.
template <typename T> T read_at(const std::string &image, std::size_t offset)
{
	T value{};
	if (offset + sizeof value <= image.size())
		std::memcpy(&value, image.data() + offset, sizeof value);
	else
		ADD_FAILURE() << "the image ends before offset " << offset;
	return value;
}

struct Headers {
	WORD machine = 0;
	WORD optional_magic = 0;
	WORD subsystem = 0;
	std::vector<std::string> dlls;
};

Headers read_headers(const std::string &image)
{
	Headers headers;
	const auto dos = read_at<IMAGE_DOS_HEADER>(image, 0);
	const auto nt_offset = static_cast<std::size_t>(dos.e_lfanew);
	const auto nt = read_at<IMAGE_NT_HEADERS32>(image, nt_offset);
	if (dos.e_magic != IMAGE_DOS_SIGNATURE || nt.Signature != IMAGE_NT_SIGNATURE) {
		ADD_FAILURE() << "not a PE image";
		return headers;
	}
	headers.machine = nt.FileHeader.Machine;
	headers.optional_magic = nt.OptionalHeader.Magic;
	headers.subsystem = nt.OptionalHeader.Subsystem;
	if (headers.optional_magic != IMAGE_NT_OPTIONAL_HDR32_MAGIC)
		return headers;

	// Addresses in the image are where the loader puts things; the
	// section table says where in the file they are.
	const std::size_t sections = nt_offset + offsetof(IMAGE_NT_HEADERS32, OptionalHeader) +
	                             nt.FileHeader.SizeOfOptionalHeader;
	const auto file_offset = [&](DWORD address) -> std::size_t {
		for (WORD i = 0; i < nt.FileHeader.NumberOfSections; i++) {
			const auto section = read_at<IMAGE_SECTION_HEADER>(
			        image, sections + i * sizeof(IMAGE_SECTION_HEADER));
			const DWORD size =
			        std::max(section.Misc.VirtualSize, section.SizeOfRawData);
			if (address >= section.VirtualAddress &&
			    address < section.VirtualAddress + size)
				return address - section.VirtualAddress + section.PointerToRawData;
		}
		ADD_FAILURE() << "address " << address << " is in no section";
		return image.size();
	};

	const DWORD imports =
	        nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
	if (imports == 0)
		return headers;
	for (std::size_t at = file_offset(imports); at < image.size();
	     at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
		const auto import = read_at<IMAGE_IMPORT_DESCRIPTOR>(image, at);
		if (import.Name == 0)
			break;
		const std::size_t name = file_offset(import.Name);
		if (name < image.size())
			headers.dlls.emplace_back(image.c_str() + name);
	}
	return headers;
}

bool is_part_of_windows(std::string dll)
{
	std::transform(dll.begin(), dll.end(), dll.begin(),
	               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
	return dll == "kernel32.dll" || dll == "msvcrt.dll" || dll == "ucrtbase.dll" ||
	       dll.rfind("api-ms-win-crt-", 0) == 0;
}

// This suite's own machine, as its compiler names it: the program must be
// built for it too.
#if defined(_M_IX86) || defined(__i386__)
constexpr WORD this_machine = IMAGE_FILE_MACHINE_I386;
#elif defined(_M_X64) || defined(__x86_64__)
constexpr WORD this_machine = IMAGE_FILE_MACHINE_AMD64;
#elif defined(_M_ARM64) || defined(__aarch64__)
constexpr WORD this_machine = IMAGE_FILE_MACHINE_ARM64;
#else
constexpr WORD this_machine = IMAGE_FILE_MACHINE_UNKNOWN;
#endif

TEST(Binary, IsAConsoleProgramForTheSuitesMachineThatImportsOnlyWindowsDlls)
{
	const std::string path = program_path();
	const std::string image = read_file(path);
	ASSERT_FALSE(image.empty()) << "cannot read " << path;
	const Headers headers = read_headers(image);
	EXPECT_EQ(headers.machine, this_machine);
	EXPECT_EQ(headers.optional_magic, sizeof(void *) == 4 ? IMAGE_NT_OPTIONAL_HDR32_MAGIC
	                                                      : IMAGE_NT_OPTIONAL_HDR64_MAGIC);
	EXPECT_EQ(headers.subsystem, IMAGE_SUBSYSTEM_WINDOWS_CUI);
	EXPECT_FALSE(headers.dlls.empty());
	for (const auto &dll : headers.dlls)
		EXPECT_TRUE(is_part_of_windows(dll)) << dll << " does not come with Windows";
}

} // namespace
