// What the program is meant to print and the title it is meant to set, as
// tests/expected/output.txt and tests/expected/title.txt say: the build
// hands their text over in expected.inc, so that every case compares the
// program with what is written there, never with what main.cpp says.

#ifndef ARRAY_REPORT_TESTS_EXPECTED_H
#define ARRAY_REPORT_TESTS_EXPECTED_H

#include <string>
#include <string_view>
#include <vector>

namespace expected {

#include "expected.inc"

// What a failed comparison with the expected output or title says, so that
// the failure names the file that holds it.
inline std::string said_by()
{
	return "(the expected output is " + std::string(output_file) + ")";
}

inline std::string title_said_by()
{
	return "(the expected title is " + std::string(title_file) + ")";
}

// The lines, each without its line end.
inline std::vector<std::string> lines()
{
	std::vector<std::string> all;
	std::string_view rest = output_text;
	while (!rest.empty()) {
		const auto end = rest.find('\n');
		all.emplace_back(rest.substr(0, end));
		rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
	}
	return all;
}

// The program ends each line with one '\n'; the Windows runtime's text mode
// turns it into CR LF on the way out.
#ifdef _WIN32
inline constexpr std::string_view end_of_line = "\r\n";
#else
inline constexpr std::string_view end_of_line = "\n";
#endif

// The lines, each with its line end, as the writes of a program that
// flushes every line.
inline std::vector<std::string> writes()
{
	std::vector<std::string> all;
	for (const auto &line : lines())
		all.push_back(line + std::string(end_of_line));
	return all;
}

// The lines, each with its line end.
inline std::string output()
{
	std::string all;
	for (const auto &write : writes())
		all.append(write);
	return all;
}

// What a terminal is sent to set the title.
inline std::string title_sequence()
{
	return "\033]0;" + std::string(title) + "\a";
}

} // namespace expected

#endif
