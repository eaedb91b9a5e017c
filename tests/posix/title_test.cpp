// The window title goes to the terminal the lines go to, once, before the
// first line, and only where the lines wait on that terminal: never into a
// redirected standard output, and never to a terminal the lines bypass.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "checks.h"
#include "expected.h"
#include "process.h"
#include "program.h"
#include "temp_dir.h"

namespace {

struct Title : testing::Test {
	void SetUp() override { process::make_terminal(pty); }

	// What reached the terminal once the program has finished with it.
	std::string screen()
	{
		pty.close_write();
		return process::read_all(pty.read);
	}

	[[nodiscard]] process::Launch on_terminal(const std::string &term) const
	{
		auto launch = array_report();
		launch.controlling_terminal = pty.write;
		launch.out = process::Stream::to(pty.write);
		if (!term.empty())
			launch.env = {"TERM=" + term};
		return launch;
	}

	// A background job of a terminal set to tostop, under which a job that
	// writes to it is stopped and one that does not is not noticed; its
	// standard output is captured.
	[[nodiscard]] process::Launch background_job_under_tostop() const
	{
		termios mode{};
		EXPECT_EQ(tcgetattr(pty.write, &mode), 0);
		mode.c_lflag |= TOSTOP;
		EXPECT_EQ(tcsetattr(pty.write, TCSANOW, &mode), 0);
		auto launch = on_terminal("xterm");
		launch.out = process::Stream::capture();
		launch.background_job = true;
		return launch;
	}

	process::Pair pty;
};

TEST_F(Title, GetsTheTitleOnceBeforeTheTwelveLines)
{
	const auto outcome = process::run(on_terminal("xterm"));
	EXPECT_EQ(screen(), expected::title_sequence() + expected::output());
	EXPECT_TRUE(outcome.exited_with(0)) << outcome.status();
}

// The title goes only where the lines wait on the terminal: with them
// elsewhere, the terminal is not written at all, and with the terminal
// given as a description that does not wait, it gets the lines alone.
enum class LinesElsewhere { File, Pipe, TerminalThatDoesNotWait };

class LinesNotWaitingOnTheTerminal : public Title,
                                     public testing::WithParamInterface<LinesElsewhere> {};

TEST_P(LinesNotWaitingOnTheTerminal, LeaveItWithoutATitle)
{
	auto launch = on_terminal("xterm");
	switch (GetParam()) {
	case LinesElsewhere::File:
		expect_report(run_to_file(launch));
		EXPECT_EQ(screen(), "");
		break;
	case LinesElsewhere::Pipe:
		launch.out = process::Stream::capture();
		expect_report(process::run(launch));
		EXPECT_EQ(screen(), "");
		break;
	case LinesElsewhere::TerminalThatDoesNotWait: {
		ASSERT_EQ(fcntl(pty.write, F_SETFL, O_NONBLOCK), 0);
		const auto outcome = process::run(launch);
		EXPECT_TRUE(outcome.exited_with(0)) << outcome.status();
		EXPECT_EQ(screen(), expected::output());
		break;
	}
	}
}

INSTANTIATE_TEST_SUITE_P(Title, LinesNotWaitingOnTheTerminal,
                         testing::Values(LinesElsewhere::File, LinesElsewhere::Pipe,
                                         LinesElsewhere::TerminalThatDoesNotWait),
                         [](const testing::TestParamInfo<LinesElsewhere> &param) {
	                         switch (param.param) {
	                         case LinesElsewhere::File:
		                         return "StdoutAFile";
	                         case LinesElsewhere::Pipe:
		                         return "StdoutAPipe";
	                         case LinesElsewhere::TerminalThatDoesNotWait:
		                         return "StdoutTheTerminalMadeNonBlocking";
	                         }
	                         return "";
                         });

class TerminalWithoutTitles : public Title, public testing::WithParamInterface<const char *> {};

TEST_P(TerminalWithoutTitles, GetsNoEscapeByteAtAll)
{
	const auto outcome = process::run(on_terminal(GetParam()));
	const std::string shown = screen();
	EXPECT_EQ(shown.find('\033'), std::string::npos) << shown;
	EXPECT_EQ(shown, expected::output());
	EXPECT_TRUE(outcome.exited_with(0)) << outcome.status();
}

INSTANTIATE_TEST_SUITE_P(Title, TerminalWithoutTitles, testing::Values("dumb", ""),
                         [](const testing::TestParamInfo<const char *> &param) {
	                         return *param.param == '\0' ? std::string("TermUnset")
	                                                     : std::string("TermDumb");
                         });

TEST_F(Title, ABackgroundJobLeavesTheTerminalAlone)
{
	const auto outcome = process::run(background_job_under_tostop());

	expect_report(outcome); // a stopped job shows as exit status process::job_stopped
	EXPECT_EQ(screen(), "");
}

// Without tostop a background job may write to its terminal: it gets the
// lines, and no title.
TEST_F(Title, ABackgroundJobOnItsTerminalGetsTheLinesAlone)
{
	auto launch = on_terminal("xterm");
	launch.background_job = true;
	const auto outcome = process::run(launch);

	EXPECT_TRUE(outcome.exited_with(0)) << outcome.status();
	EXPECT_EQ(screen(), expected::output());
}

// Standard output a terminal's master side, whose slave side is the
// controlling terminal: what is written to it is that terminal's input,
// where a title has no place. The lines go there as they would from any
// program.
TEST_F(Title, AMasterSideAsStdoutGetsNoTitle)
{
	auto launch = on_terminal("xterm");
	launch.out = process::Stream::to(pty.read);
	const auto outcome = process::run(launch);

	EXPECT_TRUE(outcome.exited_with(0)) << outcome.status();
	EXPECT_EQ(process::read_held(pty.write), expected::output());
}

// A write to a terminal is seldom cut short, interrupted or told to wait,
// so strace makes the title's, the program's first write, do so: "cut
// short" writes nothing and answers 5, after which a sound program writes
// what it takes to be the rest, from the sixth byte on. A title that is
// told to wait or fails is given up, and so is one interrupted again and
// again, whose lines are interrupted too and lost.
struct TitleWriteFault {
	const char *name;
	const char *injection;
	// What of the title sequence reaches the terminal: length bytes from
	// the byte at from; and whether the lines follow.
	std::size_t from;
	std::size_t length;
	bool lines;
};

void PrintTo(const TitleWriteFault &fault, std::ostream *out)
{
	*out << fault.name;
}

constexpr std::size_t whole = std::string::npos;

class TitleWrite : public Title, public testing::WithParamInterface<TitleWriteFault> {};

TEST_P(TitleWrite, IsFinishedOrGivenUpBeforeTheTwelveLines)
{
	if (const auto why = why_not_traced(); !why.empty())
		GTEST_SKIP() << why;
	const auto fault = GetParam();
	// Only the writes to the terminal go wrong, the title's first.
	const char *terminal = ttyname(pty.write);
	ASSERT_NE(terminal, nullptr);
	auto launch = under_strace(on_terminal("xterm"),
	                           {"trace=write", std::string("inject=write:") + fault.injection});
	launch.argv.insert(launch.argv.begin() + 1, {"-P", terminal});
	bool hung = false;
	launch.meanwhile = [&](int pid) {
		hung = process::killed_when_hung(pid);
	};
	const auto outcome = process::run(launch);
	EXPECT_FALSE(hung) << "the title's write was made again without end";
	EXPECT_EQ(screen(), expected::title_sequence().substr(fault.from, fault.length) +
	                            (fault.lines ? expected::output() : ""));
	EXPECT_TRUE(outcome.exited_with(0)) << outcome.status();
}

INSTANTIATE_TEST_SUITE_P(
        Title, TitleWrite,
        testing::Values(TitleWriteFault{"CutShort", "retval=5:when=1", 5, whole, true},
                        TitleWriteFault{"Interrupted", "error=EINTR:when=1", 0, whole, true},
                        TitleWriteFault{"InterruptedForEver", "error=EINTR:when=1+", 0, 0, false},
                        TitleWriteFault{"WouldBlock", "error=EAGAIN:when=1", 0, 0, true},
                        TitleWriteFault{"FailedForGood", "error=EIO:when=1", 0, 0, true}),
        testing::PrintToStringParamName());

// A terminal in raw output mode (stty -opost) that is far behind takes a
// write in part. Cut there, the title would leave the terminal inside its
// escape sequence, showing the twelve lines as title text. With standard
// output on that terminal the rest is waited for however long the reader
// stalls, as the lines would be: here a second. The room a terminal is
// left with is measured on another and may differ, so a run counts only
// once the program is seen waiting in the title's write, with part of it
// taken; in one that does not, the title must have gone whole or not at
// all, and a new terminal is tried.
TEST(TitleOnABusyTerminal, IsFinishedThoughItsReaderStallsPartWay)
{
	using namespace std::chrono_literals;
	const std::string &title = expected::title_sequence();
	const std::string prompt = "$ ";
	for (int attempt = 0; attempt < 5; attempt++) {
		process::Pair pty;
		std::size_t room = 0;
		const std::string filler =
		        process::make_nearly_full_terminal(pty, title.size(), room);
		if (room == 0)
			continue;

		auto launch = array_report();
		launch.controlling_terminal = pty.write;
		launch.out = process::Stream::to(pty.write);
		launch.env = {"TERM=xterm"};
		bool cut = false;
		std::string shown;
		launch.meanwhile = [&](int pid) {
			cut = process::asleep_in_a_write_of(pid, title.size());
			if (cut)
				std::this_thread::sleep_for(1s);
			shown = process::read_exactly(pty.read,
			                              filler.size() + expected::output().size());
		};
		const auto outcome = process::run(launch);
		// What the shell prints next marks the end of what the program sent.
		ASSERT_EQ(write(pty.write, prompt.data(), prompt.size()),
		          static_cast<ssize_t>(prompt.size()));
		while (shown.size() < prompt.size() ||
		       shown.compare(shown.size() - prompt.size(), prompt.size(), prompt) != 0) {
			const std::string more = process::read_exactly(pty.read, 1);
			ASSERT_FALSE(more.empty()) << "the prompt did not come";
			shown += more;
		}

		EXPECT_TRUE(outcome.exited_with(0)) << outcome.status();
		ASSERT_EQ(shown.compare(0, filler.size(), filler), 0)
		        << "the filler did not come back first";
		const auto after =
		        shown.substr(filler.size(), shown.size() - filler.size() - prompt.size());
		if (cut) {
			EXPECT_EQ(after, title + expected::output())
			        << "with room for " << room << " bytes, the title was cut";
			return;
		}
		ASSERT_TRUE(after == title + expected::output() || after == expected::output())
		        << "with room for " << room << " bytes, the terminal was shown: " << after;
	}
	GTEST_SKIP() << "in five terminals the program never waited with part of the title taken";
}

// With standard output elsewhere the lines do not wait on the terminal,
// and neither does the title: a terminal whose reader has stalled with
// room for part of it is not written at all, and the run does not wait.
TEST(TitleOnABusyTerminal, WithStdoutElsewhereIsNotSentToIt)
{
	process::Pair pty;
	std::size_t room = 0;
	std::string filler;
	for (int attempt = 0; attempt < 5 && room == 0; attempt++)
		filler = process::make_nearly_full_terminal(pty, expected::title_sequence().size(),
		                                            room);
	if (room == 0)
		GTEST_SKIP() << "this system's terminals cannot be left with room for part of "
		                "the title";

	auto launch = array_report();
	launch.controlling_terminal = pty.write;
	launch.env = {"TERM=xterm"};
	bool hung = false;
	launch.meanwhile = [&](int pid) {
		hung = process::killed_when_hung(pid);
	};
	const auto outcome = run_to_file(launch);

	EXPECT_FALSE(hung) << "the run waited on the terminal";
	expect_report(outcome);
	EXPECT_EQ(process::read_held(pty.read), filler);
}

// ^S at the terminal stops its output until ^Q. The title is not worth
// waiting for: with standard output going to a file the run finishes, and
// the title is given up rather than sent when the terminal goes on. If
// the program waits all the same, ^Q is typed for it after a while, so
// that the test ends.
TEST_F(Title, ATerminalStoppedWithXoffDoesNotHoldTheRun)
{
	termios mode{};
	ASSERT_EQ(tcgetattr(pty.write, &mode), 0);
	mode.c_iflag |= IXON;
	ASSERT_EQ(tcsetattr(pty.write, TCSANOW, &mode), 0);
	// In packet mode the master side reads a flag byte once output stops.
	int packet = 1;
	ASSERT_EQ(ioctl(pty.read, TIOCPKT, &packet), 0);
	ASSERT_EQ(write(pty.read, "\x13", 1), 1);
	char status = 0;
	ASSERT_EQ(read(pty.read, &status, 1), 1);
	ASSERT_NE(status & TIOCPKT_STOP, 0) << "^S did not stop the terminal";
	packet = 0;
	ASSERT_EQ(ioctl(pty.read, TIOCPKT, &packet), 0);

	std::mutex lock;
	std::condition_variable finished;
	bool done = false;
	bool released = false;
	std::thread typist([&] {
		std::unique_lock<std::mutex> held(lock);
		if (!finished.wait_for(held, std::chrono::seconds(10), [&] { return done; })) {
			released = true;
			EXPECT_EQ(write(pty.read, "\x11", 1), 1);
		}
	});
	const auto outcome = run_to_file(on_terminal("xterm"));
	{
		const std::lock_guard<std::mutex> held(lock);
		done = true;
	}
	finished.notify_one();
	typist.join();

	EXPECT_FALSE(released) << "the run waited for ^Q";
	expect_report(outcome);
	ASSERT_EQ(write(pty.read, "\x11", 1), 1);
	EXPECT_EQ(screen(), "");
}

TEST_F(Title, AJobMovedToTheBackgroundAfterItsCheckIsNotStopped)
{
	if (const auto why = why_not_traced(); !why.empty())
		GTEST_SKIP() << why;
	// strace tells the background job that its process group is the
	// terminal's foreground one, the session leader's (sh's $PPID): what a
	// job sees that the shell moves to the background between its check
	// and its write. The lines, which go to the same terminal and would
	// stop it as they stop any program, fail before they reach it.
	auto launch = background_job_under_tostop();
	launch.out = process::Stream::to(pty.write);
	// A program that its terminal stops under strace stays stopped, and
	// strace waits for it: timeout ends them both.
	const auto program = launch.argv;
	launch.argv = {
	        "/bin/sh", "-c",
	        "exec timeout -s KILL 10 \"$0\" -qq -o /dev/null -e trace=getpgrp,getpgid,write "
	        "-e inject=getpgrp,getpgid:retval=$PPID -e inject=write:error=EIO:when=2+ "
	        "\"$@\"",
	        build::strace};
	launch.argv.insert(launch.argv.end(), program.begin(), program.end());

	const auto outcome = process::run(launch);

	EXPECT_TRUE(outcome.exited_with(0)) << outcome.status();
	EXPECT_EQ(screen(), expected::title_sequence());
}

TEST_F(Title, WithoutAControllingTerminalOutputAndExitAreUnchanged)
{
	auto launch = array_report();
	launch.env = {"TERM=xterm"};
	expect_report(process::run(launch));
}

} // namespace
