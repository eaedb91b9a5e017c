// What the program is meant to print.

#ifndef ARRAY_REPORT_TESTS_EXPECTED_H
#define ARRAY_REPORT_TESTS_EXPECTED_H

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace expected {

inline constexpr std::array<std::string_view, 12> lines = {
        "Array values using pointer ",
        "*(p + 0) : 1000",
        "*(p + 1) : 2",
        "*(p + 2) : 3.4",
        "*(p + 3) : 17",
        "*(p + 4) : 50",
        "Array values using balance as address ",
        "*(balance + 0) : 1000",
        "*(balance + 1) : 2",
        "*(balance + 2) : 3.4",
        "*(balance + 3) : 17",
        "*(balance + 4) : 50",
};

// The program ends each line with one '\n'; the Windows runtime's text mode
// turns it into CR LF on the way out.
#ifdef _WIN32
inline constexpr std::string_view end_of_line = "\r\n";
#else
inline constexpr std::string_view end_of_line = "\n";
#endif

// The twelve lines, each with its line end, as the writes of a program
// that flushes every line.
inline std::vector<std::string> writes()
{
	std::vector<std::string> all;
	all.reserve(lines.size());
	for (const auto line : lines)
		all.push_back(std::string(line).append(end_of_line));
	return all;
}

// The twelve lines, each with its line end.
inline std::string output()
{
	std::string all;
	for (const auto &write : writes())
		all.append(write);
	return all;
}

inline constexpr std::string_view title = "array-report.example.org";

// What a terminal is sent to set that title.
inline std::string title_sequence()
{
	return "\033]0;" + std::string(title) + "\a";
}

} // namespace expected

#endif
