// The debugger as the tests run it: on the program under test when one is
// given from outside, and otherwise on the build's debuggable program, so
// that the lesson is checked in every build type.

#ifndef ARRAY_REPORT_TESTS_DEBUGGER_H
#define ARRAY_REPORT_TESTS_DEBUGGER_H

#include <string>
#include <vector>

#include "build.h"
#include "process.h"
#include "program.h"
#include "temp_dir.h"

// The program the debugger is pointed at.
inline std::string debugged_program()
{
	return testing_the_built_program() ? build::debuggable_program : program_path();
}

// Why the debugger checks cannot run here: "" when they can. GTEST_SKIP only
// leaves the function it is in, so the tests skip on what this says.
inline std::string not_debuggable()
{
	if (*build::gdb == '\0')
		return "gdb is not installed";
	return "";
}

// gdb run in batch mode on the debugged program with the given arguments,
// in an environment of its own, and so the program's, with the given
// variables added. A program given from outside that has no debug
// information comes back as nothing on standard output and the reason on
// standard error.
inline process::Outcome gdb_with(const std::vector<std::string> &arguments,
                                 const std::vector<std::string> &environment = {},
                                 const std::string &program = debugged_program())
{
	static const TempDir home;
	const auto gdb = [&environment, &program](const std::vector<std::string> &args) {
		process::Launch launch;
		launch.argv = {build::gdb, "-q", "-batch"};
		launch.argv.insert(launch.argv.end(), args.begin(), args.end());
		launch.argv.push_back(program);
		launch.env = {"HOME=" + home.path(), "TERM=dumb"};
		launch.env.insert(launch.env.end(), environment.begin(), environment.end());
		return process::run(launch);
	};
	if (!testing_the_built_program()) {
		// With debug information gdb answers "Line 19 of "main.cpp" ...".
		auto probe = gdb({"-ex", "info line main"});
		if (probe.out.rfind("Line ", 0) != 0)
			return {probe.status_word, "",
			        program_path() + " has no debug information"};
	}
	return gdb(arguments);
}

#endif
