// Checks that more than one test file makes of a finished run.

#ifndef ARRAY_REPORT_TESTS_CHECKS_H
#define ARRAY_REPORT_TESTS_CHECKS_H

#include <gtest/gtest.h>

#include <string>

#include "expected.h"
#include "process.h"
#include "temp_dir.h"

// The run printed the report and nothing else, said nothing on standard
// error, and exited 0.
inline void expect_report(const process::Outcome &outcome)
{
	EXPECT_EQ(outcome.out, expected::output()) << expected::said_by();
	EXPECT_EQ(outcome.err, "");
	EXPECT_TRUE(outcome.exited_with(0)) << outcome.status();
}

// Output that cannot be written is no reason to stop or to complain: the
// run goes on to the end and exits 0, and standard error stays empty.
inline void expect_quiet_success(const process::Outcome &outcome)
{
	EXPECT_TRUE(outcome.exited_with(0)) << outcome.status();
	EXPECT_EQ(outcome.err, "");
}

// Runs with standard output sent to a new regular file; what the file holds
// afterwards comes back as the outcome's out.
inline process::Outcome run_to_file(process::Launch launch)
{
	TempDir dir;
	const std::string path = dir.path() + "/out.txt";
	process::OutputFile file(path);
	launch.out = process::Stream::to(file.get());
	auto outcome = process::run(launch);
	outcome.out = read_file(path);
	return outcome;
}

#endif
