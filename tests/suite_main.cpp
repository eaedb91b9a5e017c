// The suite's entry: GoogleTest's own, with one listener more. ctest marks a
// case that skips as skipped but shows none of its output, so each case that
// skips also gives ctest its reason as a label, "skipped: CASE: REASON",
// which ctest lists at the end of every run, the way the scripted tests'
// reasons are given (skip_reasons.cmake).

#include <gtest/gtest.h>

#include <iostream>
#include <string>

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
		if (!result.skipped())
			return;
		std::string reason = result.message();
		for (auto &c : reason)
			if (c == '\n' || c == '\r')
				c = ' ';
		std::cout << "<CTestLabel>skipped: " << test_ << ": " << reason << "</CTestLabel>"
		          << std::endl;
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
