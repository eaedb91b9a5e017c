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

#endif
