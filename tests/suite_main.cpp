// The suite's entry: GoogleTest's own, with one listener more. ctest lists
// the tests that skipped but shows none of their output, so each case that
// skips also writes why to the file that ARRAY_REPORT_SKIPPED names, one
// line a case, for ctest to print when the run ends (skip_reasons.cmake).

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "process.h"

namespace {

class SkipReasons : public testing::EmptyTestEventListener {
	// Taken when the case starts: while a result is reported, gtest holds
	// the lock that asking for the current case takes.
	void OnTestStart(const testing::TestInfo &test) override
	{
		test_ = std::string(test.test_suite_name()) + "." + test.name();
	}

	void OnTestPartResult(const testing::TestPartResult &result) override
	{
		const std::string file = process::environment_variable("ARRAY_REPORT_SKIPPED");
		if (!result.skipped() || file.empty())
			return;
		std::string reason = result.message();
		for (auto &c : reason)
			if (c == '\n')
				c = ' ';
		std::ofstream(file, std::ios::app) << test_ << ": " << reason << '\n';
	}

	std::string test_;
};

} // namespace

int main(int argc, char **argv)
{
	testing::InitGoogleTest(&argc, argv);
	testing::UnitTest::GetInstance()->listeners().Append(new SkipReasons);
	return RUN_ALL_TESTS();
}
