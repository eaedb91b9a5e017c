// A write that fails must not end the run: on Windows it is a failed write
// and nothing more, and so it is here. Two signals would otherwise kill the
// program at its write: SIGPIPE when the reader has gone, as in
// `array-report | head -n 1`, and SIGXFSZ when standard output is a file
// that has reached the file-size limit (`ulimit -f`). With both ignored the
// write fails with EPIPE or EFBIG instead, the stream goes bad, and the
// program finishes and exits 0 as it always does.

#include <csignal>

namespace {

struct IgnoreSignalsOfFailedWrites {
	IgnoreSignalsOfFailedWrites() noexcept
	{
		(void)std::signal(SIGPIPE, SIG_IGN);
		(void)std::signal(SIGXFSZ, SIG_IGN);
	}
};

const IgnoreSignalsOfFailedWrites ignore_signals_of_failed_writes;

} // namespace
