// What only a POSIX system can set up: a locale whose decimal point is a
// comma, a device that is always full, a limit on the size of a file, a
// sink that another program made non-blocking, one the program cannot open
// again, a standard output open for reading, a /proc that is missing or
// made up, a job stopped while it writes, and writes to standard output
// that strace makes go wrong.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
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

// A pipe or a terminal that another program made non-blocking says it is
// full rather than waiting. Each has room for the pointer section at most,
// and its reader drains it only once the program has filled it: then the
// rest must follow, written through a description of the program's own,
// and the other program's description is left as it was.
enum class BusySink { Pipe, Terminal };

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
	const bool terminal = GetParam() == BusySink::Terminal;
	process::Pair pipe;
	std::size_t until_full = 0;
	std::string filler;
	if (terminal) {
		filler = process::make_busy_terminal(pipe, false);
	} else {
		filler = process::make_busy_pipe(pipe, pointer_section());
		until_full = filler.size() + pointer_section();
	}

	std::string received;
	std::thread reader([&] {
		wait_until_full(pipe.read, until_full);
		received = terminal ? process::read_exactly(
		                              pipe.read, filler.size() + expected::output().size())
		                    : process::read_all(pipe.read);
	});
	auto launch = array_report();
	launch.out = process::Stream::to(pipe.write);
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
	EXPECT_NE(flags & O_NONBLOCK, 0) << "the other program's description was made blocking";
}

INSTANTIATE_TEST_SUITE_P(System, BusyOutput, testing::Values(BusySink::Pipe, BusySink::Terminal),
                         [](const testing::TestParamInfo<BusySink> &param) {
	                         return param.param == BusySink::Pipe ? "Pipe" : "Terminal";
                         });

// Where the program cannot have a description of its own for a sink that
// another program made non-blocking, it writes through the one it shares,
// as it found it, as any program does: the other program, which may rely
// on being told EAGAIN, finds its description non-blocking still, and a
// full sink costs the program lines, never a wait. Each sink is full to
// the brim, or a pipe or a terminal's master side with room for the
// pointer section, which must then reach its reader.
struct SharedSink {
	enum Kind {
		StreamSocket,
		DatagramSocket,
		TerminalMasterSide,
		ExclusiveTerminal,
		PipeItMayNotOpen,
		FifoWithoutAReader,
		PipeWithoutProc,
		PipeWithNoDescriptorToSpare,
	};
	const char *name;
	Kind kind;
	long long open_files_limit;
};

void PrintTo(const SharedSink &sink, std::ostream *out)
{
	*out << sink.name;
}

// The user that a test running as root runs the program as, so that the
// program may not open what only root may.
constexpr long long nobody = 65534;

// Why the launch cannot run the program here: "" when it can. The same
// launch with its standard output captured must print the report.
std::string why_it_cannot_run(process::Launch launch, const std::string &as)
{
	launch.out = process::Stream::capture();
	const auto outcome = process::run(launch);
	if (outcome.exited_with(process::not_set_up))
		return outcome.err;
	if (outcome.out == expected::output() && outcome.exited_with(0))
		return "";
	// ARRAY_REPORT_PROGRAM may name a dynamic program, whose loader needs
	// a descriptor to open its libraries; an emulator or a sanitizer's
	// run-time may need /proc.
	return "the program does not run" + (as.empty() ? "" : " " + as) + " here (" +
	       outcome.status() + "): " + outcome.err.substr(0, outcome.err.find('\n'));
}

class SinkWithoutADescriptionOfItsOwn : public testing::TestWithParam<SharedSink> {};

TEST_P(SinkWithoutADescriptionOfItsOwn, IsLeftNonBlockingAndCostsLinesNotAWait)
{
	const auto sink = GetParam();
	process::Pair pair;
	TempDir dir;
	std::string filler;
	// What the program wrote is read from here after the run, where it can
	// be read at once; a terminal's input comes in its own time, and is
	// waited for as long as room says there was.
	int written_to = -1;
	bool in_its_own_time = false;
	std::size_t room = 0;
	auto launch = array_report();
	std::string how;
	switch (sink.kind) {
	case SharedSink::StreamSocket:
		filler = process::make_busy_socket(pair);
		written_to = pair.read;
		break;
	case SharedSink::DatagramSocket:
		filler = process::make_busy_datagram_socket(pair);
		written_to = pair.read;
		break;
	case SharedSink::TerminalMasterSide:
		// To open it again is to make a new terminal, which the lines would
		// go to instead of this one's slave side.
		room = pointer_section();
		filler = process::make_busy_terminal(pair, true, room);
		written_to = pair.read;
		in_its_own_time = true;
		break;
	case SharedSink::ExclusiveTerminal: {
		// For its owner alone, though root may open it again.
		filler = process::make_busy_terminal(pair, false);
		ASSERT_EQ(ioctl(pair.write, TIOCEXCL), 0);
		int exclusive = 0;
		if (ioctl(pair.write, TIOCGEXCL, &exclusive) != 0 || exclusive == 0)
			GTEST_SKIP()
			        << "a terminal's exclusive mode cannot be read here (TIOCGEXCL; an "
			           "emulator may not pass it on)";
		break;
	}
	case SharedSink::PipeItMayNotOpen:
		room = pointer_section();
		filler = process::make_busy_pipe(pair, room);
		written_to = pair.read;
		// Its owner may not open it again once it is mode 0; root may, so
		// root runs the program as another user.
		ASSERT_EQ(fchmod(pair.write, 0), 0);
		if (geteuid() == 0) {
			launch.user = nobody;
			launch.group = nobody;
			how = "as user " + std::to_string(nobody);
		}
		break;
	case SharedSink::FifoWithoutAReader: {
		const std::string path = dir.path() + "/fifo";
		ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
		pair.read = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
		pair.write = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
		ASSERT_NE(pair.write, -1);
		pair.close_read();
		break;
	}
	case SharedSink::PipeWithoutProc:
		room = pointer_section();
		filler = process::make_busy_pipe(pair, room);
		written_to = pair.read;
		launch.without_proc = true;
		how = "without /proc";
		break;
	case SharedSink::PipeWithNoDescriptorToSpare:
		room = pointer_section();
		filler = process::make_busy_pipe(pair, room);
		written_to = pair.read;
		// Standard input open, as a shell leaves it, so that the program
		// has no descriptor to spare under a limit of 3 or less.
		launch.in = process::Stream::capture();
		launch.open_files_limit = sink.open_files_limit;
		how = "with no descriptor to spare";
		break;
	}
	if (const auto why = why_it_cannot_run(launch, how); !why.empty())
		GTEST_SKIP() << why;

	bool hung = false;
	launch.out = process::Stream::to(pair.write);
	launch.meanwhile = [&](int pid) {
		hung = process::killed_when_hung(pid);
	};
	const auto outcome = process::run(launch);

	const int flags = fcntl(pair.write, F_GETFL);
	EXPECT_NE(flags & O_NONBLOCK, 0) << "the other program's description was made blocking";
	EXPECT_FALSE(hung) << "the program waited on a full sink";
	expect_quiet_success(outcome);
	if (written_to != -1) {
		// Lines lost, as any program loses them, and no line cut short.
		const std::string received =
		        in_its_own_time ? process::read_exactly(written_to, filler.size() + room)
		                        : process::read_held(written_to);
		ASSERT_EQ(received.compare(0, filler.size(), filler), 0)
		        << "the filler did not come back first";
		const auto lines = received.substr(filler.size());
		EXPECT_EQ(expected::output().compare(0, lines.size(), lines), 0) << lines;
		EXPECT_GE(lines.size(), room)
		        << "what there was room for did not arrive: " << lines;
		EXPECT_TRUE(lines.empty() || lines.back() == '\n') << lines;
	}
}

// A program with no descriptor to spare is a static one that starts by
// itself: a dynamic one's loader cannot open its libraries then, nor can an
// emulator open the program, so it never starts. The release builds for
// this machine link statically and have the cases; a Debug build has not.
std::vector<SharedSink> shared_sinks()
{
	std::vector<SharedSink> sinks = {
	        {"StreamSocket", SharedSink::StreamSocket, -1},
	        {"DatagramSocket", SharedSink::DatagramSocket, -1},
	        {"TerminalMasterSide", SharedSink::TerminalMasterSide, -1},
	        {"ExclusiveTerminal", SharedSink::ExclusiveTerminal, -1},
	        {"PipeItMayNotOpen", SharedSink::PipeItMayNotOpen, -1},
	        {"FifoWithoutAReader", SharedSink::FifoWithoutAReader, -1},
	        {"PipeWithoutProc", SharedSink::PipeWithoutProc, -1},
	};
	if (build::program_linked_statically && build::launcher.empty()) {
		for (const auto &[name, limit] : {std::pair{"PipeWithNoDescriptorToSpare0", 0LL},
		                                  std::pair{"PipeWithNoDescriptorToSpare1", 1LL},
		                                  std::pair{"PipeWithNoDescriptorToSpare2", 2LL},
		                                  std::pair{"PipeWithNoDescriptorToSpare3", 3LL}})
			sinks.push_back({name, SharedSink::PipeWithNoDescriptorToSpare, limit});
	}
	return sinks;
}

INSTANTIATE_TEST_SUITE_P(System, SinkWithoutADescriptionOfItsOwn, testing::ValuesIn(shared_sinks()),
                         testing::PrintToStringParamName());

// A standard output open for reading alone is not written: the program
// does not open for writing what it was given to read.
TEST(ReadOnlyOutput, GetsNothingWrittenThroughIt)
{
	process::Pair pipe;
	process::make_pipe(pipe);
	ASSERT_EQ(fcntl(pipe.read, F_SETFL, O_NONBLOCK), 0);
	auto launch = array_report();
	launch.out = process::Stream::to(pipe.read);
	const auto outcome = process::run(launch);

	expect_quiet_success(outcome);
	EXPECT_EQ(process::read_held(pipe.read), "");
}

// A FIFO that another program opened for reading and writing, made
// non-blocking and filled, and then closed, has no reader once the
// program has a description of its own: the program opens it for writing
// only, since a reader of its own would wait without end for itself.
TEST(FifoOpenedToReadToo, IsNotKeptOpenForReadingByTheProgram)
{
	TempDir dir;
	const std::string path = dir.path() + "/fifo";
	ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
	process::Pair fifo;
	fifo.write = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
	ASSERT_NE(fifo.write, -1);
	const std::string piece(256, 'z');
	while (write(fifo.write, piece.data(), piece.size()) > 0) {
	}

	bool hung = false;
	auto launch = array_report();
	launch.out = process::Stream::to(fifo.write);
	launch.meanwhile = [&](int pid) {
		fifo.close_write();
		hung = process::killed_when_hung(pid);
	};
	const auto outcome = process::run(launch);

	EXPECT_FALSE(hung) << "the program waited for a reader of its own";
	expect_quiet_success(outcome);
}

// Where /proc/self/fd/1 names another file than standard output, as a
// /proc made up by a container may, that file is neither written nor even
// opened: a FIFO's reader that waits for a writer would see one come and
// go, and take it for the end of its input.
enum class OtherFile { Regular, FifoWithAReader };

const char *name_of(OtherFile file)
{
	return file == OtherFile::Regular ? "RegularFile" : "FifoWithAReader";
}

void PrintTo(OtherFile file, std::ostream *out)
{
	*out << name_of(file);
}

class MadeUpProc : public testing::TestWithParam<OtherFile> {};

TEST_P(MadeUpProc, AnotherFileItNamesIsNeitherOpenedNorWritten)
{
	const bool fifo = GetParam() == OtherFile::FifoWithAReader;
	TempDir dir;
	const std::string other = dir.path() + "/other";
	process::Pair file;
	if (fifo) {
		ASSERT_EQ(mkfifo(other.c_str(), 0600), 0);
		file.read = open(other.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
	} else {
		file.read = open(other.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
	}
	ASSERT_NE(file.read, -1);
	process::Pair pipe;
	const std::string filler = process::make_busy_pipe(pipe, pointer_section());
	auto launch = array_report();
	launch.without_proc = true;
	launch.proc_stdout_link = other;
	if (const auto why = why_it_cannot_run(launch, "with a /proc of its own"); !why.empty())
		GTEST_SKIP() << why;

	launch.out = process::Stream::to(pipe.write);
	const auto outcome = process::run(launch);

	expect_quiet_success(outcome);
	if (fifo) {
		pollfd hangup{file.read, POLLIN, 0};
		EXPECT_EQ(poll(&hangup, 1, 0), 0) << "a writer came to the FIFO and went";
	}
	EXPECT_EQ(process::read_held(file.read), "");
	EXPECT_NE(fcntl(pipe.write, F_GETFL) & O_NONBLOCK, 0);
}

INSTANTIATE_TEST_SUITE_P(System, MadeUpProc,
                         testing::Values(OtherFile::Regular, OtherFile::FifoWithAReader),
                         [](const testing::TestParamInfo<OtherFile> &param) {
	                         return std::string(name_of(param.param));
                         });

// /dev/tty reaches the controlling terminal of whoever opened it, whoever
// holds it after: given one that another session opened, the program must
// not open it again, which would reach its own terminal instead. The
// lines go to the terminal standard output was given.
TEST(DevTtyOfAnotherSession, GetsTheLinesAndTheProgramsOwnTerminalNone)
{
	process::Pair given;
	process::Pair own;
	process::make_terminal(given);
	process::make_terminal(own);
	process::Pair tty;
	tty.write = process::open_dev_tty_of(given.write);
	auto launch = array_report();
	launch.controlling_terminal = own.write;
	launch.out = process::Stream::to(tty.write);
	const auto outcome = process::run(launch);

	expect_quiet_success(outcome);
	EXPECT_EQ(process::read_exactly(given.read, expected::output().size()), expected::output());
	EXPECT_EQ(process::read_held(own.read), "");
	EXPECT_NE(fcntl(tty.write, F_GETFL) & O_NONBLOCK, 0);
}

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
