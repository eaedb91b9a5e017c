// Output that cannot be written is no reason to stop or to complain: the
// run goes on to the end and exits 0, and standard error stays empty.

#include <gtest/gtest.h>

#include <optional>

#include <fcntl.h>

#include "expected.h"
#include "process.h"
#include "program.h"
#include "temp_dir.h"

namespace {

// Whatever the child's standard output is, held open for the run.
struct Output {
	process::Pair pipe{};
	std::optional<FileDescriptor> device{};
};

void close_stdout(process::Launch &launch, Output & /*output*/)
{
	launch.out = process::Stream::closed();
}

void fill_stdout(process::Launch &launch, Output &output)
{
	output.device.emplace("/dev/full", O_WRONLY);
	launch.out = process::Stream::to(output.device->get());
}

void pipe_without_reader(process::Launch &launch, Output &output)
{
	process::make_pipe(output.pipe);
	output.pipe.close_read();
	launch.out = process::Stream::to(output.pipe.write);
}

struct Destination {
	const char *name;
	void (*attach)(process::Launch &, Output &);
};

class UnwritableOutput : public testing::TestWithParam<Destination> {};

TEST_P(UnwritableOutput, ExitsZeroWithNothingOnStandardError)
{
	Output output;
	auto launch = array_report();
	GetParam().attach(launch, output);

	const auto outcome = process::run(launch);

	EXPECT_TRUE(outcome.exited_with(0)) << outcome.status();
	EXPECT_EQ(outcome.err, "");
}

INSTANTIATE_TEST_SUITE_P(Report, UnwritableOutput,
                         testing::Values(Destination{"StdoutClosed", close_stdout},
                                         Destination{"StdoutFull", fill_stdout},
                                         Destination{"ReaderHasGone", pipe_without_reader}),
                         [](const testing::TestParamInfo<Destination> &param) {
	                         return param.param.name;
                         });

} // namespace
