// What only a POSIX system can set up: a locale whose decimal point is a
// comma, a device that is always full, a limit on the size of a file, a
// sink that another program made non-blocking, a job stopped while it
// writes, and writes to standard output that strace makes go wrong.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "build.h"
#include "checks.h"
#include "expected.h"
#include "process.h"
#include "program.h"
#include "temp_dir.h"

namespace {

// Made for the test because few machines have one built.
class CommaLocale : public testing::Test {
protected:
	void SetUp() override
	{
		process::Launch localedef;
		localedef.argv = {"/usr/bin/localedef",       "-i", "de_DE", "-f", "UTF-8",
		                  dir.path() + "/de_DE.UTF-8"};
		if (access(localedef.argv[0].c_str(), X_OK) != 0)
			GTEST_SKIP() << "localedef is not installed";
		// It unpacks its character maps through a pipe of its own standard input.
		localedef.in = process::Stream::capture();
		process::run(localedef);

		process::Launch probe;
		probe.argv = {"/usr/bin/locale", "decimal_point"};
		probe.env = environment();
		if (access(probe.argv[0].c_str(), X_OK) != 0 || process::run(probe).out != ",\n")
			GTEST_SKIP() << "no de_DE locale could be made (the locales package "
			                "brings the tool and its sources)";
	}

	[[nodiscard]] std::vector<std::string> environment() const
	{
		return {"LOCPATH=" + dir.path(), "LC_ALL=de_DE.UTF-8", "LANG=de_DE.UTF-8"};
	}

	TempDir dir;
};

TEST_F(CommaLocale, StillPrintsAPointAsTheDecimalSeparator)
{
	auto launch = array_report();
	launch.env = environment();
	expect_report(process::run(launch));
}

TEST(UnwritableOutput, StdoutFull)
{
	const process::OutputFile full("/dev/full");
	auto launch = array_report();
	launch.out = process::Stream::to(full.get());
	expect_quiet_success(process::run(launch));
}

// Under `ulimit -f`, a write past the limit is cut short and the next one
// fails; it must not kill the program with SIGXFSZ.
class FileSizeLimit : public testing::TestWithParam<long long> {};

TEST_P(FileSizeLimit, KeepsWhatFitsAndStillExitsZero)
{
	const auto limit = GetParam();
	auto launch = array_report();
	launch.file_size_limit = limit;
	const auto outcome = run_to_file(launch);
	expect_quiet_success(outcome);
	const auto kept = std::min(static_cast<std::size_t>(limit), expected::output().size());
	EXPECT_EQ(outcome.out, expected::output().substr(0, kept));
}

INSTANTIATE_TEST_SUITE_P(UnwritableOutput, FileSizeLimit, testing::Values(0, 100),
                         [](const testing::TestParamInfo<long long> &param) {
	                         return "Of" + std::to_string(param.param) + "Bytes";
                         });

// A pipe, a socket or a terminal that another program made non-blocking
// says it is full rather than waiting. Each has room for the pointer
// section at most, and its reader drains it only once the program has
// filled it: then the rest must follow. With no descriptor to spare the
// program cannot get a description of its own for the sink, and waits
// through the one it shares; so it does on the master side of a terminal,
// where opening the same thing again would make a new terminal.
struct BusySink {
	enum Kind { Pipe, Socket, Terminal, TerminalMasterSide };
	const char *name;
	Kind kind;
	long long open_files_limit;
	// Whether the program waits through a description of its own, leaving
	// the test's as it was.
	bool own_description;
};

void PrintTo(const BusySink &sink, std::ostream *out)
{
	*out << sink.name;
}

// What the pointer section's lines, the first half, take.
std::size_t pointer_section()
{
	std::size_t bytes = 0;
	for (std::size_t line = 0; line < expected::writes().size() / 2; line++)
		bytes += expected::writes()[line].size();
	return bytes;
}

// Waits, for ten seconds at most, until the pipe or socket holds that many
// bytes (a terminal: at once), and then half a second more: by then a
// program that gave up instead of waiting would long have ended.
void wait_until_full(int read, std::size_t bytes)
{
	using namespace std::chrono_literals;
	for (int tries = 0; tries < 10000 && process::bytes_held(read) < bytes; tries++)
		std::this_thread::sleep_for(1ms);
	std::this_thread::sleep_for(500ms);
}

class BusyOutput : public testing::TestWithParam<BusySink> {};

TEST_P(BusyOutput, GetsEveryLineOnceItsReaderDrainsIt)
{
	const auto sink = GetParam();
	if (sink.open_files_limit >= 0) {
		auto probe = array_report();
		probe.open_files_limit = sink.open_files_limit;
		const auto started = process::run(probe);
		// ARRAY_REPORT_PROGRAM may name a dynamic program.
		if (!started.exited_with(0) &&
		    started.err.find("shared librar") != std::string::npos)
			GTEST_SKIP() << "the program is linked dynamically, and its loader needs a "
			                "descriptor to open its libraries";
	}
	process::Pair pipe;
	std::string filler;
	std::size_t until_full = 0;
	switch (sink.kind) {
	case BusySink::Pipe:
		filler = process::make_busy_pipe(pipe, pointer_section());
		until_full = filler.size() + pointer_section();
		break;
	case BusySink::Socket:
		filler = process::make_busy_socket(pipe);
		until_full = filler.size();
		break;
	case BusySink::Terminal:
	case BusySink::TerminalMasterSide:
		filler = process::make_busy_terminal(pipe,
		                                     sink.kind == BusySink::TerminalMasterSide);
		break;
	}

	const bool terminal =
	        sink.kind == BusySink::Terminal || sink.kind == BusySink::TerminalMasterSide;
	std::string received;
	std::thread reader([&] {
		wait_until_full(pipe.read, until_full);
		received = terminal ? process::read_exactly(
		                              pipe.read, filler.size() + expected::output().size())
		                    : process::read_all(pipe.read);
	});
	auto launch = array_report();
	launch.out = process::Stream::to(pipe.write);
	launch.open_files_limit = sink.open_files_limit;
	const auto outcome = process::run(launch);
	const int flags = fcntl(pipe.write, F_GETFL);
	if (!terminal)
		pipe.close_write();
	reader.join();
	pipe.close_write();

	expect_quiet_success(outcome);
	ASSERT_EQ(received.compare(0, filler.size(), filler), 0)
	        << "the filler did not come back first";
	EXPECT_EQ(received.substr(filler.size()), expected::output());
	if (sink.own_description) {
		EXPECT_NE(flags & O_NONBLOCK, 0)
		        << "the other program's description was made blocking";
	}
}

// A program with no descriptor to spare is a static one that starts by
// itself: a dynamic one's loader cannot open its libraries then, nor can an
// emulator open the program, so it never starts. The release builds for
// this machine link statically and have the case; a Debug build has not.
std::vector<BusySink> busy_sinks()
{
	std::vector<BusySink> sinks = {
	        {"Pipe", BusySink::Pipe, -1, true},
	        {"Socket", BusySink::Socket, -1, false},
	        {"Terminal", BusySink::Terminal, -1, true},
	        {"TerminalMasterSide", BusySink::TerminalMasterSide, -1, false},
	};
	if (build::program_linked_statically && build::launcher.empty())
		sinks.push_back({"PipeWithNoDescriptorToSpare", BusySink::Pipe, 0, false});
	return sinks;
}

INSTANTIATE_TEST_SUITE_P(System, BusyOutput, testing::ValuesIn(busy_sinks()),
                         testing::PrintToStringParamName());

// A job stopped (^Z, SIGSTOP) while it waits to write to a full pipe, and
// then continued, has that write interrupted; since the program catches
// neither signal, the system makes the write again, and nothing is lost.
TEST(StoppedJob, AWriteInterruptedByStopAndContinueIsMadeAgain)
{
	process::Pair pipe;
	const std::string filler = process::make_full_pipe(pipe, pointer_section());

	std::string received;
	auto launch = array_report();
	launch.out = process::Stream::to(pipe.write);
	launch.meanwhile = [&](int pid) {
		wait_until_full(pipe.read, filler.size() + pointer_section());
		kill(pid, SIGSTOP);
		siginfo_t stopped{};
		EXPECT_EQ(waitid(P_PID, static_cast<id_t>(pid), &stopped, WSTOPPED | WNOWAIT), 0);
		kill(pid, SIGCONT);
		pipe.close_write();
		received = process::read_all(pipe.read);
	};
	const auto outcome = process::run(launch);

	expect_quiet_success(outcome);
	ASSERT_EQ(received.compare(0, filler.size(), filler), 0)
	        << "the filler did not come back first";
	EXPECT_EQ(received.substr(filler.size()), expected::output());
}

// What strace makes one write to standard output do, and what then
// reaches a pipe that keeps the boundary of every write.
struct StdoutWriteFault {
	const char *name;
	const char *injection;
	std::vector<std::string> received;
};

void PrintTo(const StdoutWriteFault &fault, std::ostream *out)
{
	*out << fault.name;
}

class FaultyWrite : public testing::TestWithParam<StdoutWriteFault> {};

TEST_P(FaultyWrite, LeavesWhatAnOrdinaryStreamLeavesAndTheRunGoesOn)
{
	if (const auto why = why_not_traced(); !why.empty())
		GTEST_SKIP() << why;
	process::Pair records;
	process::make_record_pipe(records);
	auto launch = array_report();
	launch.out = process::Stream::to(records.write);
	const auto outcome = process::run(under_strace(
	        launch, {"trace=write", std::string("inject=write:") + GetParam().injection}));
	records.close_write();

	EXPECT_EQ(process::read_records(records.read), GetParam().received);
	expect_quiet_success(outcome);
}

// The twelve writes, the first one's first bytes lost.
std::vector<std::string> all_but(std::size_t lost)
{
	auto writes = expected::writes();
	writes.front().erase(0, lost);
	return writes;
}

// The writes of the first lines alone.
std::vector<std::string> first(std::size_t lines)
{
	auto writes = expected::writes();
	writes.resize(lines);
	return writes;
}

// A write cut short ("retval=5": nothing written, 5 answered) is followed
// by one for what the program takes to be the rest, from the sixth byte
// on; one that answers 0 is made again. A write that fails, even once,
// leaves the stream bad, as any C++ stream is at its first failed write:
// that line and every later one are lost.
INSTANTIATE_TEST_SUITE_P(
        System, FaultyWrite,
        testing::Values(StdoutWriteFault{"CutShort", "retval=5:when=1", all_but(5)},
                        StdoutWriteFault{"WroteNothing", "retval=0:when=3", all_but(0)},
                        StdoutWriteFault{"FailedOnceWithEIO", "error=EIO:when=3", first(2)},
                        StdoutWriteFault{"FailedOnceWithENOSPC", "error=ENOSPC:when=3", first(2)}),
        testing::PrintToStringParamName());

} // namespace
