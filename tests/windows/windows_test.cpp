// The Windows program, run under Wine: the same report with the runtime's
// CR LF line ends, a console title that can be read back, and a binary that
// needs nothing but Windows itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "argument_cases.h"
#include "checks.h"
#include "expected.h"
#include "process.h"
#include "temp_dir.h"

namespace {

const char *const crlf = "\r\n";

class Windows : public testing::Test {
protected:
	void SetUp() override
	{
		if (*WINDOWS_SKIP_REASON != '\0')
			GTEST_SKIP() << "Windows leg skipped: " << WINDOWS_SKIP_REASON;
	}

	// The program, or another Windows program, started through Wine.
	static process::Launch wine(const std::vector<std::string> &args)
	{
		process::Launch launch;
		launch.argv = {WINE};
		launch.argv.insert(launch.argv.end(), args.begin(), args.end());
		const auto wine_path = std::string(WINE);
		const std::string wine_dir = wine_path.substr(0, wine_path.rfind('/'));
		const auto prefix = std::string(WINE_PREFIX);
		launch.env = {"PATH=" + wine_dir + ":/usr/bin:/bin", "HOME=" + prefix + "/..",
		              "WINEPREFIX=" + prefix, "WINEDEBUG=-all",
		              "WINEDLLOVERRIDES=mscoree,mshtml="};
		return launch;
	}

	static process::Launch array_report(const std::vector<std::string> &args = {})
	{
		std::vector<std::string> all = {WINDOWS_PROGRAM};
		all.insert(all.end(), args.begin(), args.end());
		return wine(all);
	}

	// Wine reaches the Unix file system through drive Z:.
	static std::string windows_path(std::string path)
	{
		std::replace(path.begin(), path.end(), '/', '\\');
		return "Z:" + path;
	}
};

TEST_F(Windows, WritesTheTwelveLinesWithCrLfToAPipe)
{
	expect_report(process::run(array_report()), crlf);
}

TEST_F(Windows, WritesTheTwelveLinesWithCrLfToAFile)
{
	expect_report(run_to_file(array_report()), crlf);
}

TEST_F(Windows, WithoutAnyConsoleOutputAndExitAreUnchanged)
{
	// No terminal on any stream and none to control: Wine gives the
	// program no console, so setting the title fails and must not matter.
	auto launch = array_report();
	launch.env.emplace_back("TERM=xterm");
	launch.in = process::Stream::closed();
	expect_report(process::run(launch), crlf);
}

class WindowsArguments : public Windows, public testing::WithParamInterface<Arguments> {};

TEST_P(WindowsArguments, OutputAndExitStatusUnchanged)
{
	expect_report(process::run(array_report(GetParam().args)), crlf);
}

// A Windows command line holds at most 32767 characters in all.
INSTANTIATE_TEST_SUITE_P(Windows, WindowsArguments, testing::ValuesIn(argument_cases(32000)),
                         argument_case_name);

// Reads and throws away what reaches a terminal's master side, on a thread
// of its own, so that the programs on the terminal never block on a full
// one. When it goes out of scope it stops once the terminal has been quiet
// for a moment.
class TerminalDrain {
public:
	explicit TerminalDrain(int master) : thread_([this, master] { drain(master); }) {}
	TerminalDrain(const TerminalDrain &) = delete;
	TerminalDrain &operator=(const TerminalDrain &) = delete;
	~TerminalDrain()
	{
		finishing_ = true;
		thread_.join();
	}

private:
	void drain(int master) const
	{
		char buffer[4096];
		for (;;) {
			pollfd ready = {master, POLLIN, 0};
			const int n = poll(&ready, 1, 200);
			if (n == 0 && finishing_)
				return;
			if (n > 0 && ::read(master, buffer, sizeof buffer) <= 0)
				return;
		}
	}

	std::atomic<bool> finishing_{false};
	std::thread thread_;
};

TEST_F(Windows, SetsTheTitleOfTheConsoleItRunsIn)
{
	// Wine gives a program a console when it runs on a terminal. The probe
	// runs the program in that console and reads the title back afterwards.
	TempDir dir;
	const std::string result = dir.path() + "/title.txt";
	process::Pair pty;
	process::make_terminal(pty);
	auto launch = wine({TITLE_PROBE, windows_path(WINDOWS_PROGRAM), windows_path(result)});
	launch.env.emplace_back("TERM=xterm");
	launch.controlling_terminal = pty.write;
	launch.in = launch.out = launch.err = process::Stream::to(pty.write);

	process::Outcome outcome;
	{
		const TerminalDrain drain(pty.read);
		outcome = process::run(launch);
		pty.close_write();
	}

	ASSERT_TRUE(outcome.exited_with(0)) << "title-probe " << outcome.status();
	EXPECT_EQ(read_file(result), "0\n" + std::string(expected::title));
}

// Reads a Windows binary's headers as objdump -p prints them.
struct Headers {
	std::string format;
	std::string subsystem;
	std::vector<std::string> dlls;
};

Headers read_headers(const std::string &binary)
{
	process::Launch objdump;
	objdump.argv = {OBJDUMP, "-p", binary};
	const auto outcome = process::run(objdump);
	EXPECT_TRUE(outcome.exited_with(0)) << "objdump " << outcome.status() << outcome.err;

	// "...: file format pei-i386", "Subsystem 00000003 (Windows CUI)",
	// "DLL Name: KERNEL32.dll"
	Headers headers;
	std::istringstream lines(outcome.out);
	for (std::string line; std::getline(lines, line);) {
		std::size_t at = 0;
		if ((at = line.find("file format ")) != std::string::npos)
			headers.format = line.substr(at + 12);
		else if (line.rfind("Subsystem", 0) == 0 &&
		         (at = line.find('(')) != std::string::npos)
			headers.subsystem = line.substr(at + 1, line.find(')', at) - at - 1);
		else if ((at = line.find("DLL Name: ")) != std::string::npos)
			headers.dlls.push_back(line.substr(at + 10));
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

TEST_F(Windows, BinaryIsAnI386ConsoleProgramThatImportsOnlyWindowsDlls)
{
	const Headers headers = read_headers(WINDOWS_PROGRAM);
	EXPECT_EQ(headers.format, "pei-i386");
	EXPECT_EQ(headers.subsystem, "Windows CUI");
	EXPECT_FALSE(headers.dlls.empty());
	for (const auto &dll : headers.dlls)
		EXPECT_TRUE(is_part_of_windows(dll)) << dll << " does not come with Windows";
}

} // namespace
