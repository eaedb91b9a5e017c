// What the tests read of the project's own files: README.md's checked
// blocks, their lines, where a line of text is, and text written anew.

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

// The block after the line <!-- checked by the tests: WHAT --> in README.md,
// without its fences.
inline std::string readme_block(const std::string &what)
{
	const std::string readme = read_file(project_file("README.md"));
	const std::string marker = "<!-- checked by the tests: " + what + " -->\n";
	const std::size_t at = readme.find(marker);
	if (at == std::string::npos) {
		ADD_FAILURE() << "README.md has no block marked " << what;
		return {};
	}
	const std::size_t fence = at + marker.size();
	const std::size_t body = readme.find('\n', fence) + 1;
	const std::size_t end = readme.find("\n```\n", body);
	if (readme.compare(fence, 3, "```") != 0 || end == std::string::npos) {
		ADD_FAILURE() << "no fenced block right after " << marker;
		return {};
	}
	return readme.substr(body, end + 1 - body);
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
