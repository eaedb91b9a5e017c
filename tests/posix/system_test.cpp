// What only a POSIX system can set up: a locale whose decimal point is a
// comma, a device that is always full, a limit on the size of a file, a
// sink that another program made non-blocking, one the program cannot open
// again, a standard output open for reading, a /proc that is missing or
// made up, a job stopped while it writes, writes to standard output that
// strace makes go wrong, and the conditions an unusual parent or its
// sandbox puts the program in.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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
		int exclusive = 0;
		if (ioctl(pipe.write, TIOCGEXCL, &exclusive) != 0)
			GTEST_SKIP()
			        << "a terminal's exclusive mode cannot be read here (TIOCGEXCL; an "
			           "emulator may not pass it on), and the program does not open "
			           "again a terminal that may be exclusive";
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

// A parent, or a sandbox it puts the program in, may set the program up as
// no shell would. In each of these conditions the program must do as well
// as an ordinary one, the same twelve lines written with std::cout alone
// and no title: it ends by itself, exits 0 and says nothing on standard
// error; it changes no flag of the description it was given; it opens no
// file but its own standard output's; and a terminal shows the lines, not
// a title cut short that takes them in.

// Runs the launch as the parent would, with what the parent does
// meanwhile, and kills the program where it has not ended ten seconds
// after that. A launch that could not be set up is left to the caller to
// skip.
process::Outcome run_as_the_parent(process::Launch launch,
                                   const std::function<void(int)> &meanwhile = {})
{
	bool hung = false;
	launch.meanwhile = [&](int pid) {
		if (meanwhile)
			meanwhile(pid);
		hung = process::killed_when_hung(pid);
	};
	auto outcome = process::run(launch);
	if (outcome.exited_with(process::not_set_up))
		return outcome;
	EXPECT_FALSE(hung) << "the program waited for a sink that was never drained";
	expect_quiet_success(outcome);
	return outcome;
}

// A terminal whose slave side, pty.write, has room for part of the title
// and no more, as a terminal far behind in raw output mode has; filler is
// what it holds. False where this system's terminals cannot be left so.
bool make_stalled_terminal(process::Pair &pty, std::string &filler)
{
	for (int attempt = 0; attempt < 5; attempt++) {
		std::size_t room = 0;
		filler = process::make_nearly_full_terminal(pty, expected::title_sequence().size(),
		                                            room);
		if (room != 0)
			return true;
		pty.close_read();
		pty.close_write();
	}
	return false;
}

constexpr const char *no_stalled_terminal =
        "this system's terminals cannot be left with room for part of the title";

// What the terminal showed after its filler, read on from shown up to what
// the shell prints next, which marks the end of what the program sent.
std::string shown_after(process::Pair &pty, std::string shown, const std::string &filler)
{
	const std::string prompt = "$ ";
	EXPECT_EQ(write(pty.write, prompt.data(), prompt.size()),
	          static_cast<ssize_t>(prompt.size()));
	while (shown.size() < filler.size() + prompt.size() ||
	       shown.compare(shown.size() - prompt.size(), prompt.size(), prompt) != 0) {
		const std::string more = process::read_exactly(pty.read, 1);
		if (more.empty()) {
			ADD_FAILURE()
			        << "the prompt did not come after: " << shown.substr(filler.size());
			return shown.substr(std::min(filler.size(), shown.size()));
		}
		shown += more;
	}
	EXPECT_EQ(shown.compare(0, filler.size(), filler), 0)
	        << "the filler did not come back first";
	return shown.substr(filler.size(), shown.size() - filler.size() - prompt.size());
}

// The title whole and then the lines, or the lines alone.
void expect_lines_with_the_title_whole_or_none(const std::string &shown)
{
	EXPECT_TRUE(shown == expected::output() ||
	            shown == expected::title_sequence() + expected::output())
	        << "the terminal was shown: " << shown;
}

// `sh -c 'array-report | cat'` on a terminal that stalls for a second with
// room for part of the title: what the terminal was sent must not leave it
// inside the title when the lines come through cat.
void pipeline_on_a_stalled_terminal()
{
	using namespace std::chrono_literals;
	if (*build::cat == '\0')
		GTEST_SKIP() << "cat is not looked for in a build for another machine";
	process::Pair pty;
	std::string filler;
	if (!make_stalled_terminal(pty, filler))
		GTEST_SKIP() << no_stalled_terminal;
	const auto program = array_report().argv;
	auto launch = array_report();
	launch.argv = {"/bin/sh", "-c", std::string("\"$@\" | ") + build::cat, "sh"};
	launch.argv.insert(launch.argv.end(), program.begin(), program.end());
	launch.controlling_terminal = pty.write;
	launch.out = process::Stream::to(pty.write);
	launch.env = {"TERM=xterm"};
	std::string shown;
	run_as_the_parent(launch, [&](int) {
		std::this_thread::sleep_for(1s);
		shown = process::read_exactly(pty.read, filler.size() + expected::output().size());
	});
	expect_lines_with_the_title_whole_or_none(shown_after(pty, shown, filler));
}

// /proc a file system made up, whose self is another process's directory
// of the kernel's own /proc, mounted elsewhere: that process's standard
// output, a FIFO it reads or a file, is named as the program's, and is
// neither opened nor written.
void proc_self_of_another_process(bool fifo)
{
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
	const process::Holder holder(file.read);
	const std::string kernel_proc = dir.path() + "/kernel-proc";
	ASSERT_EQ(mkdir(kernel_proc.c_str(), 0755), 0);

	process::Pair pipe;
	const std::string filler = process::make_busy_pipe(pipe, pointer_section());
	auto launch = array_report();
	launch.without_proc = true;
	launch.kernel_proc = kernel_proc;
	launch.proc_self_link = kernel_proc + "/" + std::to_string(holder.pid());
	if (const auto why = why_it_cannot_run(launch, "with a /proc of its own"); !why.empty())
		GTEST_SKIP() << why;

	// Whoever opens the file from now on is the program.
	process::Pair notes;
	notes.read = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
	ASSERT_NE(notes.read, -1);
	ASSERT_NE(inotify_add_watch(notes.read, other.c_str(), IN_OPEN | IN_MODIFY), -1);
	launch.out = process::Stream::to(pipe.write);
	run_as_the_parent(launch);

	if (fifo) {
		pollfd hangup{file.read, POLLIN, 0};
		EXPECT_EQ(poll(&hangup, 1, 0), 0) << "a writer came to the FIFO and went";
	}
	EXPECT_EQ(process::read_held(notes.read), "") << "the other process's file was opened";
	EXPECT_EQ(process::read_held(file.read), "");
	EXPECT_NE(fcntl(pipe.write, F_GETFL) & O_NONBLOCK, 0);
}

enum class NeverDrained { Pipe, Fifo, Terminal };

// A sink another program made non-blocking and full, whose reader stays
// and never reads, as a parent that reads only once the program has ended:
// an ordinary program loses its lines and ends at once.
void never_drained(NeverDrained kind)
{
	process::Pair pair;
	TempDir dir;
	switch (kind) {
	case NeverDrained::Pipe:
		process::make_busy_pipe(pair, 0);
		break;
	case NeverDrained::Fifo: {
		const std::string path = dir.path() + "/fifo";
		ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
		pair.read = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
		pair.write = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
		ASSERT_NE(pair.write, -1);
		const std::string piece(256, 'z');
		while (write(pair.write, piece.data(), piece.size()) > 0) {
		}
		break;
	}
	case NeverDrained::Terminal:
		process::make_busy_terminal(pair, false);
		break;
	}
	auto launch = array_report();
	launch.out = process::Stream::to(pair.write);
	run_as_the_parent(launch);
	EXPECT_NE(fcntl(pair.write, F_GETFL) & O_NONBLOCK, 0);
}

// A sandbox that kills the program at any open for writing, with TERM set:
// standard output needs none, a plain pipe or the terminal the program is
// started on.
void sandbox_killing_opens_for_writing(bool on_the_terminal)
{
	auto launch = array_report();
	launch.env = {"TERM=xterm"};
	for (const int access : {O_WRONLY, O_RDWR}) {
		launch.refused.push_back(
		        {SYS_openat, 2, O_ACCMODE, static_cast<unsigned long>(access)});
#ifdef SYS_open
		launch.refused.push_back(
		        {SYS_open, 1, O_ACCMODE, static_cast<unsigned long>(access)});
#endif
	}
	process::Pair pty;
	if (on_the_terminal) {
		process::make_terminal(pty);
		launch.controlling_terminal = pty.write;
		launch.out = process::Stream::to(pty.write);
	}
	const auto outcome = run_as_the_parent(launch);
	if (outcome.exited_with(process::not_set_up))
		GTEST_SKIP() << outcome.err;
	if (!on_the_terminal) {
		EXPECT_EQ(outcome.out, expected::output());
		return;
	}
	pty.close_write();
	EXPECT_EQ(process::read_all(pty.read), expected::title_sequence() + expected::output());
}

// ioctl fails with EINVAL for the request, as a sandbox or an emulator
// that does not pass it on has it.
process::Launch::Refusal ioctl_refused(unsigned long request)
{
	return {SYS_ioctl, 1, 0xffffffffUL, request, EINVAL};
}

// A terminal's master side, non-blocking, with room for the pointer
// section, where the requests that tell a master side and a terminal's
// device are not answered: the lines it has room for must reach its
// reader, not a new terminal.
void master_side_with_its_checks_refused()
{
	process::Pair pair;
	const std::size_t room = pointer_section();
	const std::string filler = process::make_busy_terminal(pair, true, room);
	auto launch = array_report();
	launch.refused = {ioctl_refused(TIOCGPTN), ioctl_refused(TIOCGDEV)};
	launch.out = process::Stream::to(pair.write);
	const auto outcome = run_as_the_parent(launch);
	if (outcome.exited_with(process::not_set_up))
		GTEST_SKIP() << outcome.err;
	EXPECT_NE(fcntl(pair.write, F_GETFL) & O_NONBLOCK, 0);
	const std::string received = process::read_exactly(pair.read, filler.size() + room);
	ASSERT_EQ(received.compare(0, filler.size(), filler), 0)
	        << "the filler did not come back first";
	EXPECT_EQ(received.substr(filler.size()), expected::output().substr(0, room));
}

// A terminal in exclusive mode, full and never drained, whose mode is not
// told: it is not the program's to open again.
void exclusive_terminal_with_its_mode_refused()
{
	process::Pair pair;
	process::make_busy_terminal(pair, false);
	ASSERT_EQ(ioctl(pair.write, TIOCEXCL), 0);
	const char *terminal = ttyname(pair.write);
	ASSERT_NE(terminal, nullptr);
	process::Pair notes;
	notes.read = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
	ASSERT_NE(notes.read, -1);
	ASSERT_NE(inotify_add_watch(notes.read, terminal, IN_OPEN), -1);
	auto launch = array_report();
	launch.refused = {ioctl_refused(TIOCGEXCL)};
	launch.out = process::Stream::to(pair.write);
	const auto outcome = run_as_the_parent(launch);
	if (outcome.exited_with(process::not_set_up))
		GTEST_SKIP() << outcome.err;
	EXPECT_EQ(process::read_held(notes.read), "") << "the terminal was opened again";
	EXPECT_NE(fcntl(pair.write, F_GETFL) & O_NONBLOCK, 0);
}

// The program's own terminal, stalled for a second with room for part of
// the title, where poll fails: whatever waits for the terminal, it does
// not spin the while.
void stalled_terminal_with_poll_refused()
{
	using namespace std::chrono_literals;
	process::Pair pty;
	std::string filler;
	if (!make_stalled_terminal(pty, filler))
		GTEST_SKIP() << no_stalled_terminal;
	auto launch = array_report();
	launch.controlling_terminal = pty.write;
	launch.out = process::Stream::to(pty.write);
	launch.env = {"TERM=xterm"};
	launch.refused = {{SYS_ppoll, -1, 0, 0, EINVAL}};
#ifdef SYS_poll
	launch.refused.push_back({SYS_poll, -1, 0, 0, EINVAL});
#endif
	// Asked away from the terminal, which would take its room.
	auto probe = launch;
	probe.controlling_terminal = -1;
	if (const auto why = why_it_cannot_run(probe, "with poll refused"); !why.empty())
		GTEST_SKIP() << why;
	std::string shown;
	double spent = 0;
	run_as_the_parent(launch, [&](int pid) {
		std::this_thread::sleep_for(1s);
		spent = process::processor_seconds(pid);
		shown = process::read_exactly(pty.read, filler.size() + expected::output().size());
	});
	EXPECT_LT(spent, 0.5) << "the program spun while its terminal was stalled";
	expect_lines_with_the_title_whole_or_none(shown_after(pty, shown, filler));
}

// RLIMIT_NOFILE one above the descriptors open: one to spare, which is all
// a description of the program's own needs. The pipe is full, and its
// reader drains it once the program waits.
void one_descriptor_to_spare()
{
	process::Pair pair;
	const std::string filler = process::make_busy_pipe(pair, 0);
	auto launch = array_report();
	launch.in = process::Stream::capture();
	launch.open_files_limit = 4;
	if (const auto why = why_it_cannot_run(launch, "with one descriptor to spare");
	    !why.empty())
		GTEST_SKIP() << why;
	launch.out = process::Stream::to(pair.write);
	std::string received;
	run_as_the_parent(launch, [&](int pid) {
		process::wait_until_asleep(pid);
		pair.close_write();
		received = process::read_all(pair.read);
	});
	ASSERT_EQ(received.compare(0, filler.size(), filler), 0)
	        << "the filler did not come back first";
	EXPECT_EQ(received.substr(filler.size()), expected::output());
}

struct ParentCondition {
	const char *name;
	std::function<void()> run;
};

void PrintTo(const ParentCondition &condition, std::ostream *out)
{
	*out << condition.name;
}

class UnusualParent : public testing::TestWithParam<ParentCondition> {};

TEST_P(UnusualParent, FindsTheProgramNoWorseThanAnOrdinaryOne)
{
	GetParam().run();
}

INSTANTIATE_TEST_SUITE_P(
        System, UnusualParent,
        testing::Values(ParentCondition{"PipelineOnAStalledTerminal",
                                        pipeline_on_a_stalled_terminal},
                        ParentCondition{"ProcSelfOfAnotherProcessFifo",
                                        [] {
	                                        proc_self_of_another_process(true);
                                        }},
                        ParentCondition{"ProcSelfOfAnotherProcessFile",
                                        [] {
	                                        proc_self_of_another_process(false);
                                        }},
                        ParentCondition{"NeverDrainedPipe",
                                        [] {
	                                        never_drained(NeverDrained::Pipe);
                                        }},
                        ParentCondition{"NeverDrainedFifo",
                                        [] {
	                                        never_drained(NeverDrained::Fifo);
                                        }},
                        ParentCondition{"NeverDrainedTerminal",
                                        [] {
	                                        never_drained(NeverDrained::Terminal);
                                        }},
                        ParentCondition{"SandboxKillingOpensStdoutAPipe",
                                        [] {
	                                        sandbox_killing_opens_for_writing(false);
                                        }},
                        ParentCondition{"SandboxKillingOpensStdoutTheTerminal",
                                        [] {
	                                        sandbox_killing_opens_for_writing(true);
                                        }},
                        ParentCondition{"MasterSideWithItsChecksRefused",
                                        master_side_with_its_checks_refused},
                        ParentCondition{"ExclusiveTerminalWithItsModeRefused",
                                        exclusive_terminal_with_its_mode_refused},
                        ParentCondition{"StalledTerminalWithPollRefused",
                                        stalled_terminal_with_poll_refused},
                        ParentCondition{"OneDescriptorToSpare", one_descriptor_to_spare}),
        testing::PrintToStringParamName());

} // namespace
