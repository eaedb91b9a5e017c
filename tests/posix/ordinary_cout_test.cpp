// std::cout here is the C++ library's own, as in any program built from
// main.cpp: the program and a learner's edits of it make the same writes to
// standard output, in count, bytes and order, as the same main.cpp built as
// an ordinary program, whether the output goes to a pipe, a file or a
// terminal.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cout_builds.h"
#include "process.h"
#include "program.h"
#include "temp_dir.h"

namespace {

enum class Sink { Pipe, File, Terminal };

struct CoutCase {
	cout_builds::Build build;
	Sink sink;
};

void PrintTo(const CoutCase &c, std::ostream *out)
{
	static const char *const sinks[] = {"Pipe", "File", "Terminal"};
	*out << c.build.edit << "To" << sinks[static_cast<int>(c.sink)];
}

// Each write to standard output as strace shows it, with what it answered,
// in the order made; the title's write to the terminal is not one of them.
std::vector<std::string> writes_to_stdout(const std::string &program, Sink sink)
{
	TempDir dir;
	const std::string trace = dir.path() + "/trace.txt";
	process::Launch launch;
	launch.argv = {build::strace, "-qq", "-o",   trace,  "-e",
	               "trace=write", "-s",  "4096", program};
	launch.env = {"TERM=xterm"};
	process::Pair pipe;
	process::Pair terminal;
	switch (sink) {
	case Sink::Pipe: {
		process::make_pipe(pipe);
		launch.out = process::Stream::to(pipe.write);
		const auto outcome = process::run(launch);
		pipe.close_write();
		(void)process::read_all(pipe.read);
		EXPECT_TRUE(outcome.exited_with(0)) << outcome.status() << outcome.err;
		break;
	}
	case Sink::File: {
		const process::OutputFile file(dir.path() + "/out.txt");
		launch.out = process::Stream::to(file.get());
		const auto outcome = process::run(launch);
		EXPECT_TRUE(outcome.exited_with(0)) << outcome.status() << outcome.err;
		break;
	}
	case Sink::Terminal: {
		process::make_terminal(terminal);
		launch.controlling_terminal = terminal.write;
		launch.out = process::Stream::to(terminal.write);
		const auto outcome = process::run(launch);
		terminal.close_write();
		(void)process::read_all(terminal.read);
		EXPECT_TRUE(outcome.exited_with(0)) << outcome.status() << outcome.err;
		break;
	}
	}
	std::vector<std::string> writes;
	const std::string all = read_file(trace);
	for (std::size_t start = 0, end; start < all.size(); start = end + 1) {
		end = all.find('\n', start);
		if (end == std::string::npos)
			end = all.size();
		// On the terminal the title goes through standard output too, as
		// its first write, which an ordinary program does not make.
		const std::string title_write = "write(1, \"\\33]0;";
		if (all.compare(start, 9, "write(1, ") == 0 &&
		    all.compare(start, title_write.size(), title_write) != 0)
			writes.push_back(all.substr(start, end - start));
	}
	return writes;
}

class OrdinaryCout : public testing::TestWithParam<CoutCase> {};

TEST_P(OrdinaryCout, MakesTheSameWritesToStdoutAsAnOrdinaryProgram)
{
	if (const auto why = why_not_traced(); !why.empty())
		GTEST_SKIP() << why;
	const auto &[built, sink] = GetParam();
	const std::string program = *built.program == '\0' ? program_path() : built.program;
	const auto ordinary = writes_to_stdout(built.ordinary, sink);
	ASSERT_FALSE(ordinary.empty());
	EXPECT_EQ(writes_to_stdout(program, sink), ordinary);
}

std::vector<CoutCase> every_case()
{
	std::vector<CoutCase> cases;
	for (const auto &built : cout_builds::all)
		for (const auto sink : {Sink::Pipe, Sink::File, Sink::Terminal})
			cases.push_back({built, sink});
	return cases;
}

INSTANTIATE_TEST_SUITE_P(Program, OrdinaryCout, testing::ValuesIn(every_case()),
                         testing::PrintToStringParamName());

} // namespace
