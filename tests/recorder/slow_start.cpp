// A program whose start-up, before main, takes longer than the second it
// is recorded for, and whose main then never ends on one line.
#include <chrono>

static bool started_slowly()
{
	auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
	while (std::chrono::steady_clock::now() < until) {
	}
	return true;
}

static const bool slow = started_slowly();

int main()
{
	volatile bool forever = slow;
	// clang-format off
	while (forever) {}
	// clang-format on
}
