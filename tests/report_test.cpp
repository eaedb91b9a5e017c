// The report itself, on every platform: the expected lines wherever they
// go and whatever the program is given, and an exit status of 0 even when
// they cannot be written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks.h"
#include "process.h"
#include "program.h"

namespace {

TEST(Report, WritesExactlyTheExpectedLinesToAPipe)
{
	expect_report(process::run(array_report()));
}

TEST(Report, WritesExactlyTheExpectedLinesToAFile)
{
	expect_report(run_to_file(array_report()));
}

struct Arguments {
	const char *name;
	std::vector<std::string> args;
};

// As long as one argument may be: Linux takes up to 128 KiB, a Windows
// command line at most 32767 characters in all.
#ifdef _WIN32
constexpr std::size_t longest_argument = 32000;
#else
constexpr std::size_t longest_argument = 100000;
#endif

class IgnoresArguments : public testing::TestWithParam<Arguments> {};

TEST_P(IgnoresArguments, OutputAndExitStatusUnchanged)
{
	expect_report(process::run(array_report(GetParam().args)));
}

INSTANTIATE_TEST_SUITE_P(
        Report, IgnoresArguments,
        testing::Values(Arguments{"None", {}}, Arguments{"Help", {"--help"}},
                        Arguments{"Version", {"-v"}},
                        Arguments{"SeveralWords", {"one", "two", "three", "--", "-x"}},
                        Arguments{"EmptyString", {""}},
                        Arguments{"QuotesAndBackslashes", {"\"", "a\\\"b", "c\\\\", " \t"}},
                        Arguments{"NotUtf8", {"\xff\xfe\x80", "caf\xe9"}},
                        Arguments{"VeryLong", {std::string(longest_argument, 'a')}}),
        [](const testing::TestParamInfo<Arguments> &param) { return param.param.name; });

TEST(Report, IgnoresJunkOnStandardInput)
{
	auto launch = array_report();
	launch.in = process::Stream::capture();
	launch.input = std::string("junk\n\0\xff 42 -1e999\n", 18) + std::string(8192, 'x');
	expect_report(process::run(launch));
}

TEST(Report, RunsWithStandardInputClosed)
{
	auto launch = array_report();
	launch.in = process::Stream::closed();
	expect_report(process::run(launch));
}

TEST(UnwritableOutput, StdoutClosed)
{
	auto launch = array_report();
	launch.out = process::Stream::closed();
	expect_quiet_success(process::run(launch));
}

TEST(UnwritableOutput, ReaderHasGone)
{
	process::Pair pipe;
	process::make_pipe(pipe);
	pipe.close_read();
	auto launch = array_report();
	launch.out = process::Stream::to(pipe.write);
	expect_quiet_success(process::run(launch));
}

} // namespace
