// ctest lists the tests that skipped but shows none of their output, so each
// case that skips also writes why to the file that ARRAY_REPORT_SKIPPED
// names, one line a case, for ctest to print when the run ends
// (skip_reasons.cmake).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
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
		const char *file = std::getenv("ARRAY_REPORT_SKIPPED");
		if (!result.skipped() || file == nullptr || *file == '\0')
			return;
		std::string reason = result.message();
		for (auto &c : reason)
			if (c == '\n')
				c = ' ';
		if (std::FILE *out = std::fopen(file, "a")) {
			std::fprintf(out, "%s: %s\n", test_.c_str(), reason.c_str());
			std::fclose(out);
		}
	}

	std::string test_;
};

// Registered before main runs, as gtest_main gives no other hook.
const bool registered = [] {
	testing::UnitTest::GetInstance()->listeners().Append(new SkipReasons);
	return true;
}();

} // namespace
