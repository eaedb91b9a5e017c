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
	void OnTestPartResult(const testing::TestPartResult &result) override
	{
		const char *file = std::getenv("ARRAY_REPORT_SKIPPED");
		const auto *test = testing::UnitTest::GetInstance()->current_test_info();
		if (!result.skipped() || file == nullptr || *file == '\0' || test == nullptr)
			return;
		std::string reason = result.message();
		for (auto &c : reason)
			if (c == '\n')
				c = ' ';
		if (std::FILE *out = std::fopen(file, "a")) {
			std::fprintf(out, "%s.%s: %s\n", test->test_suite_name(), test->name(),
			             reason.c_str());
			std::fclose(out);
		}
	}
};

// Registered before main runs, as gtest_main gives no other hook.
const bool registered = [] {
	testing::UnitTest::GetInstance()->listeners().Append(new SkipReasons);
	return true;
}();

} // namespace
