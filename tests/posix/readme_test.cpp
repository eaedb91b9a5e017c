// What README.md shows of the program is what the program does: each block
// the README marks as checked is compared with a run of the same command.
// Addresses, which move from machine to machine, are compared only as equal
// or unequal to one another.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "build.h"
#include "process.h"
#include "program.h"
#include "temp_dir.h"

namespace {

// The block after the line <!-- checked by the tests: WHAT -->, without its
// fences; for a console block, without the command line that opens it.
std::string shown(const std::string &what)
{
	const std::string readme = read_file(std::string(build::source_dir) + "/README.md");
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
	std::string block = readme.substr(body, end + 1 - body);
	if (readme.compare(fence, 10, "```console") == 0)
		block.erase(0, block.find('\n') + 1);
	return block;
}

void skip_without(const std::string &tool, const char *path)
{
	if (*path == '\0')
		GTEST_SKIP() << tool << " is not installed";
}

// Numbers each distinct address by the order it first appears in.
std::string with_addresses_numbered(const std::string &text)
{
	static const std::regex address("0x[0-9a-f]+");
	std::map<std::string, int> numbers;
	std::string result;
	auto last = text.cbegin();
	for (std::sregex_iterator it(text.begin(), text.end(), address), end; it != end; ++it) {
		const auto number = numbers.emplace(it->str(), numbers.size() + 1).first->second;
		result.append(last, (*it)[0].first)
		        .append("<address " + std::to_string(number) + ">");
		last = (*it)[0].second;
	}
	return result.append(last, text.cend());
}

TEST(Readme, ShowsExactlyWhatTheProgramPrints)
{
	const auto outcome = process::run(array_report());
	EXPECT_EQ(shown("output"), outcome.out);
}

TEST(Readme, ShowsTheBlanksThatCatMakesVisible)
{
	skip_without("cat", build::cat);
	process::Launch cat;
	cat.argv = {build::cat, "-A"};
	cat.in = process::Stream::capture();
	cat.input = process::run(array_report()).out;
	EXPECT_EQ(shown("cat -A"), process::run(cat).out);
}

TEST(Readme, ShowsTheTwelveWritesThatStraceSees)
{
	skip_without("strace", build::strace);
	if (build::sanitized && testing_the_built_program())
		GTEST_SKIP()
		        << "a sanitizer's run-time makes writes of its own, and stops under strace";
	auto launch = array_report();
	launch.argv.insert(launch.argv.begin(), {build::strace, "-e", "trace=write"});
	launch.env = {"TERM=dumb"};
	const process::OutputFile null("/dev/null");
	launch.out = process::Stream::to(null.get());
	EXPECT_EQ(shown("strace"), process::run(launch).err);
}

TEST(Readme, ShowsWhatTheDebuggerWalkthroughShows)
{
	skip_without("gdb", build::gdb);
	if (testing_the_built_program() && !build::for_debugger)
		GTEST_SKIP()
		        << "the walkthrough needs a Debug build, such as the debug preset's: "
		           "other builds have no debug information or optimize away what it shows";
	TempDir home;
	process::Launch gdb;
	gdb.argv = {build::gdb,
	            "-q",
	            "-batch",
	            "-x",
	            std::string(build::source_dir) + "/docs/walkthrough.gdb",
	            program_path()};
	gdb.env = {"HOME=" + home.path(), "TERM=dumb"};
	const auto outcome = process::run(gdb);
	if (!testing_the_built_program() &&
	    outcome.err.find("no debug information") != std::string::npos)
		GTEST_SKIP() << outcome.err;
	EXPECT_EQ(with_addresses_numbered(shown("gdb")), with_addresses_numbered(outcome.out))
	        << outcome.err;
}

} // namespace
