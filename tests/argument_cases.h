// Argument vectors that must change nothing about a run.

#ifndef ARRAY_REPORT_TESTS_ARGUMENT_CASES_H
#define ARRAY_REPORT_TESTS_ARGUMENT_CASES_H

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

struct Arguments {
	const char *name;
	std::vector<std::string> args;
};

// long_argument is as long as the platform lets one argument be.
inline std::vector<Arguments> argument_cases(std::size_t long_argument)
{
	return {
	        {"None", {}},
	        {"Help", {"--help"}},
	        {"Version", {"-v"}},
	        {"SeveralWords", {"one", "two", "three", "--", "-x"}},
	        {"EmptyString", {""}},
	        {"NotUtf8", {"\xff\xfe\x80", "caf\xe9"}},
	        {"VeryLong", {std::string(long_argument, 'a')}},
	};
}

inline std::string argument_case_name(const testing::TestParamInfo<Arguments> &param)
{
	return param.param.name;
}

#endif
