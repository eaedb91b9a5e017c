// Every line is flushed when it ends, so a reader gets it at once: seen
// through a pipe that keeps the boundary of every write, each line arrives
// as one write of its own, label and value together. And every line
// arrives, even at a pipe that is full for a while.

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <thread>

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

	EXPECT_EQ(process::read_records(records.read), expected::writes());
	EXPECT_TRUE(outcome.exited_with(0)) << outcome.status();
}

// A pipe that another program made non-blocking, or put in no-wait mode,
// says it is full rather than waiting. This one has room for the pointer
// section alone, and its reader drains it only once the pipe is full and a
// program that gave up would long have ended: then the rest must follow.
TEST(Flush, AFullPipeThatSaysSoGetsTheRestOnceItsReaderDrainsIt)
{
	std::size_t pointer_section = 0;
	for (std::size_t line = 0; line < 6; line++)
		pointer_section += expected::writes()[line].size();
	process::Pair pipe;
	const std::string filler = process::make_busy_pipe(pipe, pointer_section);

	std::string received;
	std::thread reader([&] {
		using namespace std::chrono_literals;
		for (int tries = 0; tries < 10000 && process::bytes_held(pipe.read) <
		                                             filler.size() + pointer_section;
		     tries++)
			std::this_thread::sleep_for(1ms);
		std::this_thread::sleep_for(500ms);
		received = process::read_all(pipe.read);
	});
	auto launch = array_report();
	launch.out = process::Stream::to(pipe.write);
	const auto outcome = process::run(launch);
	pipe.close_write();
	reader.join();

	expect_quiet_success(outcome);
	ASSERT_EQ(received.compare(0, filler.size(), filler), 0)
	        << "the filler did not come back first";
	EXPECT_EQ(received.substr(filler.size()), expected::output());
}

} // namespace
