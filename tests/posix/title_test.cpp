// The window title goes to the controlling terminal, once, before the first
// line, and never into standard output.

#include <gtest/gtest.h>

#include <string>

#include <termios.h>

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

	process::Pair pty;
};

TEST_F(Title, GetsTheTitleOnceBeforeTheTwelveLines)
{
	const auto outcome = process::run(on_terminal("xterm"));
	EXPECT_EQ(screen(), expected::title_sequence() + expected::output());
	EXPECT_TRUE(outcome.exited_with(0)) << outcome.status();
}

TEST_F(Title, GetsTheTitleWhileStdoutGoesToAFile)
{
	const auto outcome = run_to_file(on_terminal("xterm"));
	EXPECT_EQ(screen(), expected::title_sequence());
	expect_report(outcome);
}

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
	// With tostop set, a background job that writes to its terminal is
	// stopped; one that does not is not noticed.
	termios mode{};
	ASSERT_EQ(tcgetattr(pty.write, &mode), 0);
	mode.c_lflag |= TOSTOP;
	ASSERT_EQ(tcsetattr(pty.write, TCSANOW, &mode), 0);
	auto launch = on_terminal("xterm");
	launch.out = process::Stream::capture();
	launch.background_job = true;

	const auto outcome = process::run(launch);

	expect_report(outcome); // a stopped job shows as exit status process::job_stopped
	EXPECT_EQ(screen(), "");
}

TEST_F(Title, WithoutAControllingTerminalOutputAndExitAreUnchanged)
{
	auto launch = array_report();
	launch.env = {"TERM=xterm"};
	expect_report(process::run(launch));
}

} // namespace
