// What only a POSIX system can set up: a locale whose decimal point is a
// comma, and a device that is always full.

#include <gtest/gtest.h>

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

} // namespace
