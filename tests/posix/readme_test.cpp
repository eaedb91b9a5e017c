// What README.md shows of the program is what the program does: each block
// the README marks as checked is compared with a run of the same command.
// Addresses move from machine to machine and run to run, so they are
// compared by where they lie: inside balance, by their offset from its
// start, and elsewhere only as equal or unequal to one another.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "build.h"
#include "debugger.h"
#include "docs.h"
#include "expected.h"
#include "facts.h"
#include "process.h"
#include "program.h"
#include "temp_dir.h"

namespace {

// A console block without the command line that opens it.
std::string shown_output(const std::string &what)
{
	std::string block = readme_block(what);
	return block.erase(0, block.find('\n') + 1);
}

// Why a check cannot run here: "" when it can.
std::string missing(const std::string &tool, const char *path)
{
	return *path == '\0' ? tool + " is not installed" : "";
}

// Where the first (double *) that gdb prints in the text points, as gdb
// writes it; "" where there is none.
std::string first_double_pointer(const std::string &text)
{
	static const std::regex first_pointer(R"(\(double \*\) (0x[0-9a-f]+))");
	std::smatch pointer;
	return std::regex_search(text, pointer, first_pointer) ? pointer[1].str() : "";
}

// Writes an address inside the bytes of balance, which starts where the
// first (double *) in the text points, as "<balance + OFFSET>", and every
// other address as "<address N>", numbered in the order they first appear.
// Bytes that gdb shows as 0x40 are not addresses.
std::string with_addresses_placed(const std::string &text)
{
	static const std::regex address("0x[0-9a-f]{3,}");
	const std::string pointer = first_double_pointer(text);
	const unsigned long long balance = pointer.empty() ? 0 : std::stoull(pointer, nullptr, 16);
	std::map<std::string, std::size_t> numbers;
	std::string result;
	auto last = text.cbegin();
	for (std::sregex_iterator it(text.begin(), text.end(), address), end; it != end; ++it) {
		const unsigned long long value = std::stoull(it->str(), nullptr, 16);
		std::string placed;
		if (balance != 0 && value >= balance && value < balance + facts::bytes) {
			placed = "<balance + " + std::to_string(value - balance) + ">";
		} else {
			const auto number =
			        numbers.emplace(it->str(), numbers.size() + 1).first->second;
			placed = "<address " + std::to_string(number) + ">";
		}
		result.append(last, (*it)[0].first).append(placed);
		last = (*it)[0].second;
	}
	return result.append(last, text.cend());
}

// The program's sources, as a learner who builds it by hand has them.
void copy_program_sources(const TempDir &dir)
{
	for (const char *file : build::program_files)
		write_file(dir.path() + "/" + file, read_file(project_file(file)));
}

TEST(Readme, ShowsExactlyWhatTheProgramPrints)
{
	const auto outcome = process::run(array_report());
	EXPECT_EQ(readme_block("output"), outcome.out) << bring_in_line();
}

TEST(Readme, ShowsTheBlanksThatCatMakesVisible)
{
	if (const auto why = missing("cat", build::cat); !why.empty())
		GTEST_SKIP() << why;
	process::Launch cat;
	cat.argv = {build::cat, "-A"};
	cat.in = process::Stream::capture();
	cat.input = process::run(array_report()).out;
	EXPECT_EQ(shown_output("cat -A"), process::run(cat).out) << bring_in_line();
}

TEST(Readme, ShowsEveryWriteThatStraceSees)
{
	if (const auto why = missing("strace", build::strace); !why.empty())
		GTEST_SKIP() << why;
	if (build::sanitized && testing_the_built_program())
		GTEST_SKIP()
		        << "a sanitizer's run-time makes writes of its own, and stops under strace";
	auto launch = array_report();
	launch.argv.insert(launch.argv.begin(), {build::strace, "-e", "trace=write"});
	launch.env = {"TERM=dumb"};
	const process::OutputFile null("/dev/null");
	launch.out = process::Stream::to(null.get());
	EXPECT_EQ(shown_output("strace"), process::run(launch).err) << bring_in_line();
}

// The program with '\n' in place of std::endl writes as C's stdout does:
// to a pipe every line in one write when it ends, to a terminal each line
// as it ends.
TEST(Readme, NewlinesInPlaceOfEndlLeaveInOneWriteToAPipeAndLineByLineToATerminal)
{
	for (const auto &[tool, path] :
	     {std::pair{"strace", build::strace}, std::pair{"g++", build::gxx}})
		if (const auto why = missing(tool, path); !why.empty())
			GTEST_SKIP() << why;
	TempDir dir;
	copy_program_sources(dir);
	write_file(dir.path() + "/main.cpp",
	           replaced(read_file(project_file("main.cpp")), "std::endl", "'\\n'"));
	process::Launch compile;
	compile.argv = {build::gxx, "-o", dir.path() + "/newlines"};
	for (const std::string file : build::program_files)
		if (file.size() > 4 && file.compare(file.size() - 4, 4, ".cpp") == 0)
			compile.argv.push_back(dir.path() + "/" + file);
	compile.env = {"PATH=" + process::environment_variable("PATH")};
	const auto compiled = process::run(compile);
	ASSERT_TRUE(compiled.exited_with(0)) << compiled.err;

	process::Pair terminal;
	process::make_terminal(terminal);
	process::Pair pipe;
	process::make_pipe(pipe);
	for (const auto &[sink, fd, writes] :
	     {std::tuple{"a terminal", terminal.write,
	                 static_cast<std::ptrdiff_t>(expected::lines().size())},
	      std::tuple{"a pipe", pipe.write, std::ptrdiff_t{1}}}) {
		process::Launch traced;
		traced.argv = {build::strace, "-e", "trace=write", dir.path() + "/newlines"};
		traced.env = {"TERM=dumb"};
		traced.out = process::Stream::to(fd);
		const auto trace = lines_of(process::run(traced).err);
		EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
		                        [](const std::string &line) {
			                        return line.rfind("write(1,", 0) == 0;
		                        }),
		          writes)
		        << "to " << sink << ":\n"
		        << testing::PrintToString(trace);
	}
	terminal.close_write();
	pipe.close_write();
	EXPECT_EQ(process::read_all(terminal.read), expected::output()) << expected::said_by();
	EXPECT_EQ(process::read_all(pipe.read), expected::output()) << expected::said_by();
}

TEST(Readme, ShowsWhatTheDebuggerWalkthroughShows)
{
	if (const auto why = not_debuggable(); !why.empty())
		GTEST_SKIP() << why;
	const auto outcome = gdb_with({"-x", project_file("docs/walkthrough.gdb")});
	if (outcome.out.empty() && !testing_the_built_program())
		GTEST_SKIP() << outcome.err;
	EXPECT_EQ(with_addresses_placed(readme_block("gdb")), with_addresses_placed(outcome.out))
	        << outcome.err << bring_in_line();
}

// The Windows kit's learner runs the walkthrough on a program built by
// hand, with no build folder beside it to say where main.cpp sets p.
TEST(Readme, WalkthroughShowsTheSameOfAProgramBuiltByHand)
{
	if (const auto why = not_debuggable(); !why.empty())
		GTEST_SKIP() << why;
	const TempDir by_hand;
	const std::string program = by_hand.path() + "/array-report";
	std::filesystem::copy_file(debugged_program(), program);
	const auto outcome = gdb_with({"-x", project_file("docs/walkthrough.gdb")}, {}, program);
	if (outcome.out.empty() && !testing_the_built_program())
		GTEST_SKIP() << outcome.err;
	EXPECT_EQ(with_addresses_placed(readme_block("gdb")), with_addresses_placed(outcome.out))
	        << outcome.err;
}

// What the README says of addresses under gdb: the same build started from
// the same environment lies at the same addresses, and a larger environment
// moves them.
TEST(Readme, AddressesUnderGdbMoveWithTheEnvironmentOnly)
{
	if (const auto why = not_debuggable(); !why.empty())
		GTEST_SKIP() << why;
	const auto balance_at = [](const std::vector<std::string> &environment) {
		const auto outcome =
		        gdb_with({"-x", project_file("docs/walkthrough.gdb")}, environment);
		const std::string pointer = first_double_pointer(outcome.out);
		return pointer.empty() ? outcome.err : pointer;
	};
	const std::string once = balance_at({});
	if (once.rfind("0x", 0) != 0 && !testing_the_built_program())
		GTEST_SKIP() << once;
	EXPECT_EQ(balance_at({}), once);
	EXPECT_NE(balance_at({"ARRAY_REPORT_PADDING=" + std::string(64, 'x')}), once);
}

// The session the README shows as typed at gdb's prompt, run with the same
// commands, from gdb's first prompt on. gdb's messages about its thread
// library are left out; the paths of this checkout are
// written as the README writes them.
TEST(Readme, ShowsTheDebuggerSessionALearnerTypes)
{
	if (const auto why = not_debuggable(); !why.empty())
		GTEST_SKIP() << why;
	std::vector<std::string> commands;
	std::string shown;
	for (const auto &line : lines_of(readme_block("gdb session"))) {
		if (line.rfind("(gdb) ", 0) == 0)
			commands.insert(commands.end(), {"-ex", line.substr(6)});
		else
			shown += line + "\n";
	}
	ASSERT_FALSE(commands.empty()) << "the session shows no command";

	const auto outcome = gdb_with(commands);
	if (outcome.out.empty() && !testing_the_built_program())
		GTEST_SKIP() << outcome.err;
	std::string seen;
	for (const auto &line : lines_of(outcome.out))
		if (line.rfind("[Thread debugging using", 0) != 0 &&
		    line.rfind("Using host libthread_db", 0) != 0)
			seen += line + "\n";
	seen = replaced(seen, build::source_dir, "~/array-report");
	EXPECT_EQ(with_addresses_placed(shown), with_addresses_placed(seen))
	        << outcome.err << bring_in_line();
}

// The README that the Windows .zip carries shows the program's lines indented,
// as plain text, and only after it has asked the learner to predict them.
TEST(Readme, ZipReadmeShowsExactlyWhatTheProgramPrints)
{
	const std::string text = read_file(project_file("packaging/README-windows.txt"));
	EXPECT_LT(text.find("write down the "), text.find("    Array values using pointer"))
	        << "packaging/README-windows.txt shows the program's lines before it asks for a "
	           "prediction";
	std::string shown;
	for (const auto &line : lines_of(text)) {
		if (line.rfind("    Array values using pointer", 0) == 0 || !shown.empty()) {
			if (line.rfind("    ", 0) != 0)
				break;
			shown += line.substr(4) + "\n";
		}
	}
	EXPECT_EQ(shown, expected::output()) << expected::said_by() << bring_in_line();
}

// The README that the Windows .zip carries builds an exercise, and the read
// past the end in the sanitizer's trap mode, with the README's own commands.
TEST(Readme, ZipReadmeBuildsAnExerciseAsShown)
{
	for (const char *block : {"exercise by hand on Windows", "trap mode by hand on Windows"}) {
		std::string shown;
		for (const auto &line : lines_of(readme_block(block)))
			shown += "    " + line.substr(2) + "\n";
		ASSERT_FALSE(shown.empty()) << block;
		EXPECT_NE(read_file(project_file("packaging/README-windows.txt")).find(shown),
		          std::string::npos)
		        << "packaging/README-windows.txt does not show\n"
		        << shown;
	}
}

// The program built by hand, as the README shows it, from a copy of its
// sources, prints the twelve lines; the block shows only the commands,
// since the lines are the prediction's answer, folded away above it.
TEST(Readme, BuildsByHandAsShown)
{
	if (const auto why = missing("g++", build::gxx); !why.empty())
		GTEST_SKIP() << why;
	std::string commands;
	std::string shown;
	for (const auto &line : lines_of(readme_block("by hand"))) {
		if (line.rfind("$ ", 0) == 0)
			commands += (commands.empty() ? "" : " && ") + line.substr(2);
		else
			shown += line + "\n";
	}
	ASSERT_FALSE(commands.empty()) << "the block shows no command";
	EXPECT_EQ(shown, "") << "the block shows the program's lines unfolded" << bring_in_line();

	TempDir dir;
	copy_program_sources(dir);
	process::Launch shell;
	shell.argv = {"/bin/sh", "-c", "cd '" + dir.path() + "' && " + commands};
	shell.env = {"PATH=" + process::environment_variable("PATH")};
	const auto outcome = process::run(shell);
	EXPECT_EQ(outcome.out, expected::output()) << outcome.err << expected::said_by();
	EXPECT_TRUE(outcome.exited_with(0)) << outcome.status();
}

// A folder laid out as a clone is for the README's command for a program
// of one's own: the recorder, the viewer it copies and the picture, and
// nothing else.
void copy_recorder(const TempDir &dir)
{
	namespace fs = std::filesystem;
	fs::create_directories(dir.path() + "/docs");
	fs::copy(project_file("recorder"), dir.path() + "/recorder", fs::copy_options::recursive);
	fs::copy(project_file("viewer"), dir.path() + "/viewer", fs::copy_options::recursive);
	fs::copy(project_file("docs/memory.svg"), dir.path() + "/docs/memory.svg");
}

// The README's command for a program of one's own, run as written in dir.
process::Outcome step_through(const TempDir &dir)
{
	const std::string block = readme_block("step through");
	process::Launch shell;
	shell.argv = {"/bin/sh", "-c", "cd '" + dir.path() + "' && " + block};
	shell.env = {"PATH=" + process::environment_variable("PATH")};
	return process::run(shell);
}

// Every file of a folder, by name, with its content.
std::map<std::string, std::string> files_in(const std::string &folder)
{
	std::map<std::string, std::string> files;
	for (const auto &entry : std::filesystem::directory_iterator(folder))
		files[entry.path().filename().string()] = read_file(entry.path().string());
	return files;
}

// Why the recorder cannot run here: "" when it can.
std::string recorder_missing()
{
	for (const auto &[tool, path] :
	     {std::pair{"python3", build::python3}, std::pair{"gdb", build::gdb},
	      std::pair{"g++", build::gxx}})
		if (auto why = missing(tool, path); !why.empty())
			return why;
	return "";
}

const char *const program_of_ones_own = R"(#include <iostream>

int main()
{
	int cells[3] = {4, 5, 6};
	int *p = cells + 1;
	std::cout << *p << '\n';
	return 0;
}
)";

TEST(Readme, StepThroughRecordsAProgramOfOnesOwnIntoAPage)
{
	if (const auto why = recorder_missing(); !why.empty())
		GTEST_SKIP() << why;
	const TempDir dir;
	copy_recorder(dir);
	write_file(dir.path() + "/yours.cpp", program_of_ones_own);
	const auto outcome = step_through(dir);
	ASSERT_TRUE(outcome.exited_with(0)) << outcome.status() << "\n" << outcome.err;
	const std::string page = dir.path() + "/yours-steps";
	// The page is docs/steps' own, with the picture it shows beside it
	// rather than in the folder above, which a page of its own has not.
	const std::string html = read_file(page + "/index.html");
	EXPECT_EQ(html, std::regex_replace(read_file(project_file("docs/steps/index.html")),
	                                   std::regex(R"(src="\.\./memory\.svg")"),
	                                   R"(src="memory.svg")"));
	EXPECT_EQ(read_file(page + "/memory.svg"), read_file(project_file("docs/memory.svg")));
	static const std::regex reference(R"re((?:src|href)="([^"#:]+)")re");
	for (auto found = std::sregex_iterator(html.begin(), html.end(), reference);
	     found != std::sregex_iterator(); ++found)
		EXPECT_TRUE(std::filesystem::is_regular_file(page + "/" + (*found)[1].str()))
		        << "the page names " << (*found)[1] << ", which its folder has not";
	const std::string recordings = read_file(page + "/recordings.js");
	EXPECT_NE(recordings.find(R"("program":"yours.cpp")"), std::string::npos) << recordings;
	// What it printed, in the run's end: the cell after cells[0].
	EXPECT_NE(recordings.find(R"("stdout":"5\n")"), std::string::npos) << recordings;
	EXPECT_NE(recordings.find(R"("exit":0)"), std::string::npos) << recordings;
	EXPECT_NE(recordings.find(R"(int *p = cells + 1;)"), std::string::npos)
	        << "the page does not list the program";
}

TEST(Readme, StepThroughRefusesAProgramThatDoesNotCompileAndKeepsTheEarlierPage)
{
	if (const auto why = recorder_missing(); !why.empty())
		GTEST_SKIP() << why;
	const TempDir dir;
	copy_recorder(dir);
	write_file(dir.path() + "/yours.cpp", program_of_ones_own);
	ASSERT_TRUE(step_through(dir).exited_with(0));
	const auto earlier = files_in(dir.path() + "/yours-steps");
	write_file(
	        dir.path() + "/yours.cpp",
	        "#include <iostream>\n\nint main()\n{\n\tstd::cout << undeclared << '\\n';\n}\n");
	const auto outcome = step_through(dir);
	EXPECT_FALSE(outcome.exited_with(0)) << outcome.status();
	EXPECT_NE(outcome.err.find("yours.cpp:5:"), std::string::npos) << outcome.err;
	EXPECT_NE(outcome.err.find("undeclared"), std::string::npos) << outcome.err;
	EXPECT_NE(outcome.err.find("error"), std::string::npos) << outcome.err;
	EXPECT_EQ(files_in(dir.path() + "/yours-steps"), earlier)
	        << "the page of the earlier recording is not left as it was";
}

} // namespace
