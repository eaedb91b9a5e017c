// A reader that leaves early, as in `array-report | head -n 1`, must not end
// the run: on Windows that is a failed write and nothing more, and so it is
// here. With SIGPIPE ignored the write fails with EPIPE, the stream goes bad,
// and the program finishes and exits 0 as it always does.

#include <csignal>

namespace {

struct IgnoreBrokenPipe {
	IgnoreBrokenPipe() noexcept { (void)std::signal(SIGPIPE, SIG_IGN); }
};

const IgnoreBrokenPipe ignore_broken_pipe;

} // namespace
