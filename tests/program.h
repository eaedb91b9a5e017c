// The program under test as the tests start it: the one ARRAY_REPORT_PROGRAM
// names in the environment, or else the one built beside the suite.

#ifndef ARRAY_REPORT_TESTS_PROGRAM_H
#define ARRAY_REPORT_TESTS_PROGRAM_H

#include <string>
#include <vector>

#include "build.h"
#include "process.h"

inline std::string program_path()
{
	const std::string given = process::environment_variable("ARRAY_REPORT_PROGRAM");
	return given.empty() ? build::program : given;
}

// Whether the program under test is the one this build made, so that what
// the build decided holds for it.
inline bool testing_the_built_program()
{
	return program_path() == build::program;
}

// Started with nothing but the given arguments: no environment, standard
// input closed, standard output and standard error captured. A program
// built for another machine is started through the build's emulator.
inline process::Launch array_report(const std::vector<std::string> &args = {})
{
	process::Launch launch;
	launch.argv = build::launcher;
	launch.argv.push_back(program_path());
	launch.argv.insert(launch.argv.end(), args.begin(), args.end());
	return launch;
}

// Why the program cannot run under strace here: "" when it can. Where the
// program is built for another machine strace would trace its emulator, if
// any, and a sanitizer's run-time stops under strace.
inline std::string why_not_traced()
{
	if (build::cross_built)
		return "strace is not looked for in a build for another machine";
	if (*build::strace == '\0')
		return "strace is not installed";
	if (build::sanitized && testing_the_built_program())
		return "a sanitizer's run-time stops under strace";
	return "";
}

// The launch, run under strace with the given -e expressions and its own
// report thrown away: strace makes the program's system calls fail, or
// answer, as the expressions say.
inline process::Launch under_strace(process::Launch launch,
                                    const std::vector<std::string> &expressions)
{
	std::vector<std::string> argv = {build::strace, "-qq", "-o", "/dev/null"};
	for (const auto &expression : expressions)
		argv.insert(argv.end(), {"-e", expression});
	argv.insert(argv.end(), launch.argv.begin(), launch.argv.end());
	launch.argv = argv;
	return launch;
}

#endif
