// Each exercise's answer in README.md is what its program does: compiled
// with every compiler at hand, it prints what the answer shows, or, built
// and run as the README's sanitized run of it shows, draws the report
// that the answer quotes. An answer that is a compile error or a warning
// is checked by tests/posix/compile_error.cmake.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "build.h"
#include "docs.h"
#include "process.h"
#include "temp_dir.h"

namespace {

enum class Answer {
	// The block is what the program prints.
	Output,
	// Each line of the block is in the report of a sanitized run, which
	// names the line that holds the culprit.
	SanitizerReport,
};

struct Exercise {
	std::string name;
	Answer answer;
	// What the line the compiler or the sanitizer points at holds.
	std::string culprit;
};

// The exercises as tests/exercises.txt lists them.
std::vector<Exercise> exercises()
{
	std::vector<Exercise> all;
	for (const auto &listed : readme_data::exercises) {
		const std::string kind = listed.kind;
		// A compile error and a warning are checked by
		// tests/posix/compile_error.cmake, and the learner's own function
		// by tests/posix/solution.cmake, each with the Windows build's
		// check of the same.
		if (kind == "compile-error" || kind == "warning" || kind == "solution")
			continue;
		all.push_back({listed.name,
		               kind == "output" ? Answer::Output : Answer::SanitizerReport,
		               listed.culprit});
	}
	return all;
}

struct Compiler {
	const char *name;
	const char *path;
};

const Compiler compilers[] = {{"g++", build::gxx}, {"clang++", build::clangxx}};

struct Compiled {
	process::Outcome compile;
	std::string program;
};

Compiled compile(const Compiler &compiler, const std::string &source, const TempDir &dir,
                 const std::vector<std::string> &options = {})
{
	process::Launch launch;
	launch.argv = {compiler.path, "-std=c++17", "-Wall"};
	launch.argv.insert(launch.argv.end(), options.begin(), options.end());
	const std::string program = dir.path() + "/exercise";
	launch.argv.insert(launch.argv.end(), {"-o", program, source});
	launch.env = {"PATH=" + process::environment_variable("PATH")};
	return {process::run(launch), program};
}

// How the README's block "sanitized run of NAME" builds and runs the
// exercise: "g++ OPTIONS -o exercise FILE && [NAME=VALUE ...] ./exercise".
struct SanitizedRun {
	std::vector<std::string> options;
	std::vector<std::string> env;
};

// The words of TEXT, split at its blanks.
std::vector<std::string> words_of(const std::string &text)
{
	static const std::regex word("[^ ]+");
	std::vector<std::string> words;
	for (std::sregex_iterator at(text.begin(), text.end(), word), end; at != end; ++at)
		words.push_back(at->str());
	return words;
}

SanitizedRun sanitized_run(const std::string &name)
{
	static const std::regex shown(
	        R"(g\+\+ (.+) -o exercise exercises/[a-z_]+\.cpp && ((?:[A-Z_]+=[^ ]+ )*)\./exercise\n?)");
	const std::string block = readme_block("sanitized run of " + name);
	std::smatch parts;
	if (!std::regex_match(block, parts, shown))
		return {};
	return {words_of(parts[1]), words_of(parts[2])};
}

class Exercises : public testing::TestWithParam<Exercise> {};

TEST_P(Exercises, AnswerIsWhatTheProgramDoes)
{
	const Exercise &exercise = GetParam();
	const std::string file = "exercises/" + exercise.name + ".cpp";
	const std::string source = project_file(file);
	const std::string answer = readme_block("exercise " + exercise.name);
	ASSERT_FALSE(answer.empty());
	// Where a compiler or a sanitizer names the culprit's line, as FILE:LINE
	// with or without a column after it.
	const std::regex at_line(file + ":" +
	                         std::to_string(line_holding(read_file(source), exercise.culprit)) +
	                         "(?![0-9])");

	int compilers_tried = 0;
	for (const auto &compiler : compilers) {
		if (*compiler.path == '\0')
			continue;
		SCOPED_TRACE(compiler.name);
		const TempDir dir;
		switch (exercise.answer) {
		case Answer::Output: {
			const auto built = compile(compiler, source, dir);
			ASSERT_TRUE(built.compile.exited_with(0)) << built.compile.err;
			process::Launch run;
			run.argv = {built.program};
			EXPECT_EQ(process::run(run).out, answer) << bring_in_line();
			break;
		}
		case Answer::SanitizerReport: {
			// As the README's line builds and runs it, and at every level
			// of optimization, where the README says it stops all the same.
			const SanitizedRun shown = sanitized_run(exercise.name);
			ASSERT_FALSE(shown.options.empty())
			        << "README.md shows no sanitized run of " << exercise.name
			        << " as g++ OPTIONS -o exercise " << file
			        << " && [NAME=VALUE ...] ./exercise";
			for (const char *level : {"", "-O1", "-O2", "-O3"}) {
				SCOPED_TRACE(*level ? level : "no -O");
				std::vector<std::string> options = shown.options;
				if (*level)
					options.emplace_back(level);
				const auto built = compile(compiler, source, dir, options);
				if (!built.compile.exited_with(0)) {
					ADD_FAILURE() << compiler.name
					              << " cannot build with the sanitizers:\n"
					              << built.compile.err;
					break;
				}
				process::Launch run;
				run.argv = {built.program};
				// The symbolizer that names the lines is found on PATH.
				run.env = shown.env;
				run.env.push_back("PATH=" + process::environment_variable("PATH"));
				const auto outcome = process::run(run);
				EXPECT_FALSE(outcome.exited_with(0))
				        << "the sanitizer let it run to the end";
				EXPECT_TRUE(std::regex_search(outcome.err, at_line)) << outcome.err;
				for (const auto &line : lines_of(answer))
					EXPECT_NE(outcome.err.find(line), std::string::npos)
					        << outcome.err;
			}
			break;
		}
		}
		compilers_tried++;
	}
	if (compilers_tried == 0)
		GTEST_SKIP() << "neither g++ nor clang++ is installed";
}

// The read past the end under the UndefinedBehaviorSanitizer alone, as the
// README's table says, each line "WRITTEN at -OLEVEL: WHAT IT REPORTS": the
// exercise with its *(p + 5) written so, built at that level, reports that,
// or nothing where the table says "no report", and runs on to exit 0.
TEST(Readme, PastTheEndUnderTheUndefinedBehaviorSanitizerIsAsShown)
{
	const std::string file = "exercises/past_the_end.cpp";
	const std::string source = read_file(project_file(file));
	const std::string culprit = "*(p + 5)";
	ASSERT_NE(source.find(culprit), std::string::npos) << file << " does not read " << culprit;
	const auto table =
	        lines_of(readme_block("past_the_end under the UndefinedBehaviorSanitizer"));
	ASSERT_FALSE(table.empty());
	static const std::regex row("(.+) at (-O[0-3]): (.+)");

	int compilers_tried = 0;
	for (const auto &compiler : compilers) {
		if (*compiler.path == '\0')
			continue;
		for (const auto &line : table) {
			SCOPED_TRACE(std::string(compiler.name) + ", " + line);
			std::smatch parts;
			ASSERT_TRUE(std::regex_match(line, parts, row))
			        << "not WRITTEN at -OLEVEL: REPORT";
			const TempDir dir;
			const std::string written = dir.path() + "/past_the_end.cpp";
			write_file(written, replaced(source, culprit, parts[1]));
			const auto built = compile(compiler, written, dir,
			                           {"-g", parts[2], "-fsanitize=undefined"});
			if (!built.compile.exited_with(0)) {
				ADD_FAILURE()
				        << compiler.name << " cannot build with the sanitizer:\n"
				        << built.compile.err;
				continue;
			}
			process::Launch run;
			run.argv = {built.program};
			const auto outcome = process::run(run);
			EXPECT_TRUE(outcome.exited_with(0)) << "the sanitizer stopped the run\n"
			                                    << outcome.err;
			if (parts[3] == "no report")
				EXPECT_EQ(outcome.err.find("runtime error"), std::string::npos)
				        << outcome.err;
			else
				EXPECT_NE(outcome.err.find(parts[3]), std::string::npos)
				        << outcome.err;
		}
		compilers_tried++;
	}
	if (compilers_tried == 0)
		GTEST_SKIP() << "neither g++ nor clang++ is installed";
}

INSTANTIATE_TEST_SUITE_P(Readme, Exercises, testing::ValuesIn(exercises()),
                         [](const testing::TestParamInfo<Exercise> &param) {
	                         return param.param.name;
                         });

} // namespace
