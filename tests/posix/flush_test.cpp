// Every line is flushed when it ends, so a reader gets it at once. A
// SOCK_SEQPACKET socket keeps the boundary of every write, which shows how
// the program wrote what it wrote.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/socket.h>

#include "expected.h"
#include "process.h"
#include "program.h"

namespace {

std::vector<std::string> receive_records(int socket)
{
	std::vector<std::string> records;
	char buffer[65536];
	for (;;) {
		const ssize_t n = recv(socket, buffer, sizeof buffer, 0);
		if (n <= 0)
			return records;
		records.emplace_back(buffer, static_cast<std::size_t>(n));
	}
}

TEST(Flush, EveryLineIsOneWriteOfLabelAndValueTogether)
{
	process::Pair socket;
	process::make_seqpacket(socket);

	auto launch = array_report();
	launch.out = process::Stream::to(socket.write);
	const auto outcome = process::run(launch);
	socket.close_write();

	EXPECT_EQ(receive_records(socket.read), expected::writes());
	EXPECT_TRUE(outcome.exited_with(0)) << outcome.status();
}

} // namespace
