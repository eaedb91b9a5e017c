// What the program is meant to print: the values main.cpp declares, in
// the stream's default format.

#ifndef ARRAY_REPORT_TESTS_EXPECTED_H
#define ARRAY_REPORT_TESTS_EXPECTED_H

#include <cstddef>
#include <iterator>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace expected {

#include "balance.inc"

// The twelve lines: each section's header, then each value of balance in
// the stream's default format, labelled with the expression that reads it.
inline std::vector<std::string> lines()
{
	std::vector<std::string> all;
	for (const std::string name : {"p", "balance"}) {
		all.emplace_back(name == "p" ? "Array values using pointer "
		                             : "Array values using balance as address ");
		for (std::size_t i = 0; i < std::size(balance); i++) {
			std::ostringstream line;
			line.imbue(std::locale::classic());
			line << "*(" << name << " + " << i << ") : " << balance[i];
			all.push_back(line.str());
		}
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

// The twelve lines, each with its line end, as the writes of a program
// that flushes every line.
inline std::vector<std::string> writes()
{
	std::vector<std::string> all;
	for (const auto &line : lines())
		all.push_back(line + std::string(end_of_line));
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
