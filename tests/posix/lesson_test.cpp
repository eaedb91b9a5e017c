// What the program exists to show is in main.cpp's text, not in its output:
// the first section reads through the pointer, the second through the
// array's own name. Either section could read the other way and print the
// same, so a debugger watches the pointer being read: on the first
// section's value line, once
// for each element, and nowhere in the second section.

#include <gtest/gtest.h>

#include <cstddef>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "debugger.h"
#include "docs.h"
#include "facts.h"
#include "program.h"
#include "temp_dir.h"

namespace {

struct Read {
	std::size_t line;
	int i;
};

TEST(Lesson, OnlyTheFirstSectionReadsThroughP)
{
	if (const auto why = not_debuggable(); !why.empty())
		GTEST_SKIP() << why;
	// The watch starts where the walkthrough stops, right after the pointer
	// is set.
	const auto outcome = gdb_with({"-x", project_file("docs/walkthrough.gdb"), "-x",
	                               project_file("lesson/pointer_reads.gdb")});
	if (outcome.out.empty() && !testing_the_built_program())
		GTEST_SKIP() << outcome.err;

	std::vector<Read> reads;
	const std::regex read_line(std::string(facts::pointer) +
	                           " read at line ([0-9]+) with [A-Za-z_0-9]+ = ([0-9]+)");
	for (std::sregex_iterator it(outcome.out.begin(), outcome.out.end(), read_line), end;
	     it != end; ++it)
		reads.push_back({std::stoul((*it)[1]), std::stoi((*it)[2])});

	// A value line is the one that reads the element, as the build read
	// main.cpp: the first reads through the pointer.
	ASSERT_EQ(facts::first_read_through, facts::pointer);
	const std::size_t first_value_line = facts::first_read_line;

	// A compiler may read the pointer more than once for one element; each
	// element counts once, in order.
	std::vector<int> elements;
	for (const auto &read : reads) {
		EXPECT_EQ(read.line, first_value_line) << facts::pointer << " is read at line "
		                                       << read.line << " with index " << read.i;
		if (elements.empty() || elements.back() != read.i)
			elements.push_back(read.i);
	}
	std::vector<int> every_element(facts::count);
	std::iota(every_element.begin(), every_element.end(), 0);
	EXPECT_EQ(elements, every_element)
	        << "the first section reads each element through " << facts::pointer << "\n"
	        << outcome.out << outcome.err;
}

} // namespace
