// The program under test as the tests start it.

#ifndef ARRAY_REPORT_TESTS_PROGRAM_H
#define ARRAY_REPORT_TESTS_PROGRAM_H

#include <string>
#include <vector>

#include "process.h"

// Started with nothing but the given arguments: no environment, standard
// input closed, standard output and standard error captured. A program
// built for another machine is started through the emulator that the build
// names as its launcher.
inline process::Launch array_report(const std::vector<std::string> &args = {})
{
	process::Launch launch;
	const char *launcher = ARRAY_REPORT_LAUNCHER;
	if (*launcher != '\0')
		launch.argv.emplace_back(launcher);
	launch.argv.emplace_back(ARRAY_REPORT_PROGRAM);
	launch.argv.insert(launch.argv.end(), args.begin(), args.end());
	return launch;
}

#endif
