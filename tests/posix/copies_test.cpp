// The values the program prints stand in more places than its output: the
// manual page, the picture and every description of it, the page's fallback
// and the benchmark's references. Each copy is checked against a run of the
// program and main.cpp's own text, so that a value changed in the program
// and not in a copy, or in a copy alone, fails.

#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <string>
#include <vector>

#include "docs.h"
#include "process.h"
#include "program.h"
#include "temp_dir.h"

namespace {

struct Copy {
	const char *name;
	const char *file;
	// What the file holds, with {0} to {4} for the five values as the
	// program prints them, {declaration} for main.cpp's line that fills
	// balance, and {output as C strings} for the program's lines as a C
	// array's strings. Compared with runs of blanks and line ends as one
	// blank, unless exact.
	const char *holds;
	bool exact = false;
};

// Also a kind of copy: a pattern whose every match, in order, captures one
// of the five values.
struct Listing {
	const char *name;
	const char *file;
	const char *pattern;
};

const Copy copies[] = {
        {"ManPageNamesTheValues", "array-report.1",
         "holds five double-precision values, {0}, {1}, {2}, {3} and {4}, in an array"},
        {"ManPageRoundsTheThird", "array-report.1", "so {2} prints as {2} although"},
        {"PictureShowsTheDeclaration", "docs/memory.svg", "{declaration}"},
        {"PictureDescriptionNamesTheValues", "docs/memory.svg",
         "{0} at byte offset 0, {1} at 8, {2} at 16, {3} at 24 and {4} at 32"},
        {"ReadmePictureDescriptionNamesTheValues", "README.md",
         "holding {0}, {1}, {2}, {3} and {4} at byte offsets 0, 8, 16, 24 and 32"},
        {"ReadmeHeadingNamesTheValues", "README.md",
         "## Why the values print as `{0}`, `{1}` and `{2}`"},
        {"PagePictureDescriptionNamesTheValues", "docs/steps/index.html",
         "holding {0}, {1}, {2}, {3} and {4} at byte offsets 0, 8, 16, 24 and 32"},
        {"PageFallbackIsTheOutput", "docs/steps/index.html", "<pre class=\"output\">{output}</pre>",
         true},
        {"BenchFloorPrintsTheOutput", "bench/floor.c", "{output as C strings}"},
        {"BenchPeerFillsTheSameArray", "bench/peer.c", "{declaration}"},
};

const Listing listings[] = {
        {"PictureCellsHoldTheValues", "docs/memory.svg", R"(class="value code"[^>]*>([^<]*)<)"},
};

struct Shown {
	std::string output;
	std::vector<std::string> values;
	std::string declaration;
};

// What the program prints, and what main.cpp fills balance with.
const Shown &shown()
{
	static const Shown once = [] {
		Shown result;
		result.output = process::run(array_report()).out;
		static const std::regex value_line(R"(\*\(p \+ [0-9]+\) : (.*))");
		std::smatch match;
		for (const auto &line : lines_of(result.output))
			if (std::regex_match(line, match, value_line))
				result.values.push_back(match[1]);
		for (auto line : lines_of(read_file(project_file("main.cpp"))))
			if (line.find("double balance[5]") != std::string::npos)
				result.declaration = line.erase(0, line.find_first_not_of(" \t"));
		return result;
	}();
	return once;
}

std::string blanks_as_one(const std::string &text)
{
	return std::regex_replace(text, std::regex("[ \t\r\n]+"), " ");
}

std::string filled(const Copy &copy)
{
	const auto &program = shown();
	std::string text = copy.holds;
	for (std::size_t k = 0; k < program.values.size(); k++)
		text = replaced(text, "{" + std::to_string(k) + "}", program.values[k]);
	std::string as_c_strings;
	for (const auto &line : lines_of(program.output))
		as_c_strings += (as_c_strings.empty() ? "\"" : " \"") + line + "\\n\",";
	text = replaced(text, "{output as C strings}", as_c_strings);
	text = replaced(text, "{output}", program.output);
	return replaced(text, "{declaration}", program.declaration);
}

class Copies : public testing::TestWithParam<Copy> {};

TEST_P(Copies, HoldWhatTheProgramShows)
{
	ASSERT_EQ(shown().values.size(), 5U) << shown().output;
	ASSERT_FALSE(shown().declaration.empty()) << "main.cpp does not declare balance";
	const Copy &copy = GetParam();
	const std::string file = read_file(project_file(copy.file));
	const std::string want = filled(copy);
	if (copy.exact)
		EXPECT_NE(file.find(want), std::string::npos) << copy.file << " does not hold\n"
		                                              << want;
	else
		EXPECT_NE(blanks_as_one(file).find(blanks_as_one(want)), std::string::npos)
		        << copy.file << " does not hold\n"
		        << want;
}

INSTANTIATE_TEST_SUITE_P(Docs, Copies, testing::ValuesIn(copies),
                         [](const testing::TestParamInfo<Copy> &param) {
	                         return param.param.name;
                         });

class Listings : public testing::TestWithParam<Listing> {};

TEST_P(Listings, ListTheValuesInOrder)
{
	const Listing &listing = GetParam();
	const std::string file = read_file(project_file(listing.file));
	const std::regex pattern(listing.pattern);
	std::vector<std::string> listed;
	for (std::sregex_iterator it(file.begin(), file.end(), pattern), end; it != end; ++it)
		listed.push_back((*it)[1]);
	EXPECT_EQ(listed, shown().values) << listing.file;
}

INSTANTIATE_TEST_SUITE_P(Docs, Listings, testing::ValuesIn(listings),
                         [](const testing::TestParamInfo<Listing> &param) {
	                         return param.param.name;
                         });

} // namespace
