// Every line is flushed when it ends, so a reader gets it at once: seen
// through a pipe that keeps the boundary of every write, each line arrives
// as one write of its own, label and value together.

#include <gtest/gtest.h>

#include "checks.h"
#include "expected.h"
#include "process.h"
#include "program.h"

namespace {

TEST(Flush, EveryLineIsOneWriteOfLabelAndValueTogether)
{
	process::Pair records;
	process::make_record_pipe(records);

	auto launch = array_report();
	launch.out = process::Stream::to(records.write);
	const auto outcome = process::run(launch);
	records.close_write();

	EXPECT_EQ(process::read_records(records.read), expected::writes()) << expected::said_by();
	EXPECT_TRUE(outcome.exited_with(0)) << outcome.status();
}

} // namespace
