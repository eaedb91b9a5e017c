// What only a POSIX system can set up: a locale whose decimal point is a
// comma, a device that is always full, and a limit on the size of a file.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <unistd.h>

#include "checks.h"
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

} // namespace
