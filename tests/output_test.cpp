// The report itself: the same twelve lines wherever they go, whatever the
// program is given.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unistd.h>

#include "argument_cases.h"
#include "checks.h"
#include "expected.h"
#include "process.h"
#include "program.h"
#include "temp_dir.h"

namespace {

TEST(Report, WritesExactlyTheTwelveLinesToAPipe)
{
	expect_report(process::run(array_report()));
}

TEST(Report, WritesExactlyTheTwelveLinesToAFile)
{
	expect_report(run_to_file(array_report()));
}

class IgnoresArguments : public testing::TestWithParam<Arguments> {};

TEST_P(IgnoresArguments, OutputAndExitStatusUnchanged)
{
	expect_report(process::run(array_report(GetParam().args)));
}

// Linux lets one argument be up to 128 KiB long.
INSTANTIATE_TEST_SUITE_P(Report, IgnoresArguments, testing::ValuesIn(argument_cases(100000)),
                         argument_case_name);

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

// A locale whose decimal point is a comma, made for the test because few
// machines have one built.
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

} // namespace
