// What only a POSIX system can set up: a locale whose decimal point is a
// comma, a device that is always full, a limit on the size of a file, and
// writes to standard output that strace makes fail for a moment.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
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

// What strace makes a write to standard output do; "cut short" writes
// nothing and answers 5, after which a sound program writes what it takes
// to be the rest of the line, from its sixth byte on.
struct StdoutWriteFault {
	const char *name;
	const char *injection;
	// How many bytes of the first line are lost.
	std::size_t lost;
};

void PrintTo(const StdoutWriteFault &fault, std::ostream *out)
{
	*out << fault.name;
}

class FaultyWrite : public testing::TestWithParam<StdoutWriteFault> {};

TEST_P(FaultyWrite, IsMadeAgainAndEveryLineStillArrivesInAWriteOfItsOwn)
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

	auto writes = expected::writes();
	writes.front().erase(0, GetParam().lost);
	EXPECT_EQ(process::read_records(records.read), writes);
	expect_quiet_success(outcome);
}

INSTANTIATE_TEST_SUITE_P(BusyOutput, FaultyWrite,
                         testing::Values(StdoutWriteFault{"WouldBlock", "error=EAGAIN:when=1", 0},
                                         StdoutWriteFault{"Interrupted", "error=EINTR:when=1", 0},
                                         StdoutWriteFault{"CutShort", "retval=5:when=1", 5}),
                         testing::PrintToStringParamName());

} // namespace
