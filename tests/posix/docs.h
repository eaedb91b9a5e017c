// What the tests read of the project's own files: README.md's checked
// blocks and the exercises, as the build read them, their lines, where a
// line of text is, and text written anew.

#ifndef ARRAY_REPORT_TESTS_DOCS_H
#define ARRAY_REPORT_TESTS_DOCS_H

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "build.h"
#include "temp_dir.h"

// A file of the project, by its path from the top of the source tree.
inline std::string project_file(const std::string &path)
{
	return std::string(build::source_dir) + "/" + path;
}

namespace readme_data {

// A block of README.md and what it is marked with.
struct Block {
	const char *what;
	const char *text;
};

// An exercise as tests/exercises.txt lists it: its kind of answer, and what
// the line a compiler or a sanitizer points at holds.
struct Exercise {
	const char *name;
	const char *kind;
	const char *culprit;
};

} // namespace readme_data

#include "readme_data.inc"

// What to run when a copy of what the program shows is stale.
inline std::string bring_in_line()
{
	return std::string("\nbring every copy in line with: ") + readme_data::update_copies;
}

// The block after the line <!-- checked by the tests: WHAT --> in README.md,
// without its fences.
inline std::string readme_block(const std::string &what)
{
	for (const auto &block : readme_data::blocks) {
		if (what == block.what)
			return block.text;
	}
	ADD_FAILURE() << "README.md has no block marked " << what;
	return {};
}

// The lines of text, without their line ends.
inline std::vector<std::string> lines_of(const std::string &text)
{
	std::istringstream in(text);
	std::vector<std::string> lines;
	for (std::string line; std::getline(in, line);)
		lines.push_back(line);
	return lines;
}

// The text with every from in it written as to.
inline std::string replaced(std::string text, const std::string &from, const std::string &to)
{
	for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
		text.replace(at, from.size(), to);
	return text;
}

// The number of the first line of text, counting from 1, that holds what;
// 0 when there is none.
inline std::size_t line_holding(const std::string &text, const std::string &what)
{
	const auto lines = lines_of(text);
	for (std::size_t number = 1; number <= lines.size(); number++)
		if (lines[number - 1].find(what) != std::string::npos)
			return number;
	return 0;
}

#endif
