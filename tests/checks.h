// Checks that more than one test file makes of a finished run.

#ifndef ARRAY_REPORT_TESTS_CHECKS_H
#define ARRAY_REPORT_TESTS_CHECKS_H

#include <gtest/gtest.h>

#include <string>

#include <fcntl.h>

#include "expected.h"
#include "process.h"
#include "temp_dir.h"

// The run printed the report and nothing else, said nothing on standard
// error, and exited 0.
inline void expect_report(const process::Outcome &outcome, const std::string &end_of_line = "\n")
{
	EXPECT_EQ(outcome.out, expected::output(end_of_line));
	EXPECT_EQ(outcome.err, "");
	EXPECT_TRUE(outcome.exited_with(0)) << outcome.status();
}

// Runs with standard output sent to a new regular file; what the file holds
// afterwards comes back as the outcome's out.
inline process::Outcome run_to_file(process::Launch launch)
{
	TempDir dir;
	const std::string path = dir.path() + "/out.txt";
	FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
	launch.out = process::Stream::to(file.get());
	auto outcome = process::run(launch);
	outcome.out = read_file(path);
	return outcome;
}

#endif
