// What only Windows has: a console whose title the program sets, a run with
// no console at all, and the headers of the .exe itself.

#include <gtest/gtest.h>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "build.h"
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

	EXPECT_EQ(SharedConsole::title(), expected::title) << expected::title_said_by();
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

// The optional header of a 32-bit image (PE32) or of a 64-bit one (PE32+):
// the second's addresses are 8 bytes wide, so its subsystem and data
// directories lie elsewhere.
template <typename Optional>
void read_optional(const std::string &image, std::size_t at, Headers &headers,
                   IMAGE_DATA_DIRECTORY &imports)
{
	const auto optional = read_at<Optional>(image, at);
	headers.subsystem = optional.Subsystem;
	if (optional.NumberOfRvaAndSizes > IMAGE_DIRECTORY_ENTRY_IMPORT)
		imports = optional.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
}

Headers read_headers(const std::string &image)
{
	Headers headers;
	const auto dos = read_at<IMAGE_DOS_HEADER>(image, 0);
	const auto nt_offset = static_cast<std::size_t>(dos.e_lfanew);
	if (dos.e_magic != IMAGE_DOS_SIGNATURE ||
	    read_at<DWORD>(image, nt_offset) != IMAGE_NT_SIGNATURE) {
		ADD_FAILURE() << "not a PE image";
		return headers;
	}
	const auto file = read_at<IMAGE_FILE_HEADER>(
	        image, nt_offset + offsetof(IMAGE_NT_HEADERS32, FileHeader));
	const std::size_t optional = nt_offset + offsetof(IMAGE_NT_HEADERS32, OptionalHeader);
	headers.machine = file.Machine;
	headers.optional_magic = read_at<WORD>(image, optional);
	IMAGE_DATA_DIRECTORY imports{};
	if (headers.optional_magic == IMAGE_NT_OPTIONAL_HDR32_MAGIC) {
		read_optional<IMAGE_OPTIONAL_HEADER32>(image, optional, headers, imports);
	} else if (headers.optional_magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC) {
		read_optional<IMAGE_OPTIONAL_HEADER64>(image, optional, headers, imports);
	} else {
		ADD_FAILURE() << "an optional header of neither PE32 nor PE32+";
		return headers;
	}

	// Addresses in the image are where the loader puts things; the
	// section table says where in the file they are.
	const std::size_t sections = optional + file.SizeOfOptionalHeader;
	const auto file_offset = [&](DWORD address) -> std::size_t {
		for (WORD i = 0; i < file.NumberOfSections; i++) {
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

	if (imports.VirtualAddress == 0)
		return headers;
	for (std::size_t at = file_offset(imports.VirtualAddress); at < image.size();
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

// The smallest image of each kind that imports one DLL: the headers, one
// section at address 0x1000 and file offset 0x200, and in it the import
// table and the DLL's name.
template <typename NtHeaders> std::string image_importing(const char *dll, WORD machine)
{
	constexpr std::size_t nt_offset = 0x40;
	constexpr std::size_t section_offset = 0x200;
	constexpr DWORD section_address = 0x1000;
	constexpr std::size_t name_offset = 0x40;
	std::string image(0x400, '\0');
	const auto write_at = [&image](std::size_t at, const auto &value) {
		std::memcpy(image.data() + at, &value, sizeof value);
	};

	IMAGE_DOS_HEADER dos{};
	dos.e_magic = IMAGE_DOS_SIGNATURE;
	dos.e_lfanew = nt_offset;
	write_at(0, dos);

	NtHeaders nt{};
	nt.Signature = IMAGE_NT_SIGNATURE;
	nt.FileHeader.Machine = machine;
	nt.FileHeader.NumberOfSections = 1;
	nt.FileHeader.SizeOfOptionalHeader = sizeof nt.OptionalHeader;
	nt.OptionalHeader.Magic = sizeof nt.OptionalHeader.ImageBase == 8
	                                  ? IMAGE_NT_OPTIONAL_HDR64_MAGIC
	                                  : IMAGE_NT_OPTIONAL_HDR32_MAGIC;
	nt.OptionalHeader.Subsystem = IMAGE_SUBSYSTEM_WINDOWS_CUI;
	nt.OptionalHeader.NumberOfRvaAndSizes = IMAGE_NUMBEROF_DIRECTORY_ENTRIES;
	nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress =
	        section_address;
	nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].Size =
	        2 * sizeof(IMAGE_IMPORT_DESCRIPTOR);
	write_at(nt_offset, nt);

	IMAGE_SECTION_HEADER section{};
	section.VirtualAddress = section_address;
	section.Misc.VirtualSize = 0x200;
	section.PointerToRawData = section_offset;
	section.SizeOfRawData = 0x200;
	write_at(nt_offset + sizeof nt, section);

	IMAGE_IMPORT_DESCRIPTOR import{};
	import.Name = section_address + name_offset;
	write_at(section_offset, import);
	std::memcpy(image.data() + section_offset + name_offset, dll, std::strlen(dll));
	return image;
}

TEST(Binary, HeadersAndImportsAreReadFromA32BitAndA64BitImage)
{
	struct Case {
		const char *kind;
		std::string image;
		WORD machine;
		WORD magic;
	};
	const Case cases[] = {
	        {"PE32",
	         image_importing<IMAGE_NT_HEADERS32>("KERNEL32.dll", IMAGE_FILE_MACHINE_I386),
	         IMAGE_FILE_MACHINE_I386, IMAGE_NT_OPTIONAL_HDR32_MAGIC},
	        {"PE32+",
	         image_importing<IMAGE_NT_HEADERS64>("KERNEL32.dll", IMAGE_FILE_MACHINE_AMD64),
	         IMAGE_FILE_MACHINE_AMD64, IMAGE_NT_OPTIONAL_HDR64_MAGIC},
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.kind);
		const Headers headers = read_headers(c.image);
		EXPECT_EQ(headers.machine, c.machine);
		EXPECT_EQ(headers.optional_magic, c.magic);
		EXPECT_EQ(headers.subsystem, IMAGE_SUBSYSTEM_WINDOWS_CUI);
		EXPECT_EQ(headers.dlls, std::vector<std::string>{"KERNEL32.dll"});
	}
}

bool is_part_of_windows(std::string dll)
{
	std::transform(dll.begin(), dll.end(), dll.begin(),
	               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
	return dll == "kernel32.dll" || dll == "msvcrt.dll" || dll == "ucrtbase.dll" ||
	       dll.rfind("api-ms-win-crt-", 0) == 0;
}

TEST(Binary, IsAConsoleProgramForTheSuitesMachineThatImportsOnlyWindowsDlls)
{
	// The suite's .exe, as the build made it, is of the machine the
	// program must be built for too.
	const Headers suite = read_headers(read_file(build::suite));
	ASSERT_EQ(suite.optional_magic, sizeof(void *) == 4 ? IMAGE_NT_OPTIONAL_HDR32_MAGIC
	                                                    : IMAGE_NT_OPTIONAL_HDR64_MAGIC)
	        << build::suite;

	const std::string path = program_path();
	const std::string image = read_file(path);
	ASSERT_FALSE(image.empty()) << "cannot read " << path;
	const Headers headers = read_headers(image);
	EXPECT_EQ(headers.machine, suite.machine);
	EXPECT_EQ(headers.optional_magic, suite.optional_magic);
	EXPECT_EQ(headers.subsystem, IMAGE_SUBSYSTEM_WINDOWS_CUI);
	EXPECT_FALSE(headers.dlls.empty());
	for (const auto &dll : headers.dlls)
		EXPECT_TRUE(is_part_of_windows(dll)) << dll << " does not come with Windows";
}

} // namespace
