// What the program takes from Windows that a POSIX system does not give it
// as it is: a call that sets the console window's title, and writes that
// fail without ending the run; and standard output's writes made whole.

#include "console.h"
#include "standard_output.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// On Windows a write that cannot be done fails and the program goes on;
// here two signals would kill it at that write instead: SIGPIPE when the
// reader has gone, as in `array-report | head -n 1`, and SIGXFSZ when
// standard output is a file at the file-size limit (`ulimit -f`). With
// both ignored the write fails with EPIPE or EFBIG, the stream goes bad,
// and the program finishes and exits 0 as it always does.
struct IgnoreSignalsOfFailedWrites {
	IgnoreSignalsOfFailedWrites() noexcept
	{
		(void)std::signal(SIGPIPE, SIG_IGN);
		(void)std::signal(SIGXFSZ, SIG_IGN);
	}
};

const IgnoreSignalsOfFailedWrites ignore_signals_of_failed_writes;

// Waits until a descriptor that said EAGAIN can take bytes again. A sink
// that has failed meanwhile says so at the next write.
bool wait_for_room(int fd)
{
	pollfd sink{fd, POLLOUT, 0};
	for (;;) {
		const int ready = poll(&sink, 1, -1);
		if (ready == 1)
			return (sink.revents & POLLNVAL) == 0;
		if (ready == -1 && errno != EINTR)
			return false;
	}
}

// Writes all of the bytes, or gives up once the output has failed for
// good. A write cut short is followed by one for the rest; one interrupted
// by a signal is made again; one that would block, because another process
// made the descriptor non-blocking, is made again once there is room.
bool write_all(int fd, const char *bytes, std::size_t size)
{
	while (size > 0) {
		const ssize_t written = write(fd, bytes, size);
		if (written > 0) {
			bytes += written;
			size -= static_cast<std::size_t>(written);
			continue;
		}
		if (written == -1 && errno == EINTR)
			continue;
		if (written == -1 && (errno == EAGAIN || errno == EWOULDBLOCK) && wait_for_room(fd))
			continue;
		return false;
	}
	return true;
}

// std::cout writes through it from before main to the end of the run.
StandardOutput standard_output;

// A terminal that announces itself as dumb shows escape sequences as
// garbage, and one that announces nothing at all may be anything.
bool terminal_takes_titles()
{
	const char *term = std::getenv("TERM");
	return term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

} // namespace

bool write_whole(const char *bytes, std::size_t size)
{
	return write_all(STDOUT_FILENO, bytes, size);
}

// A terminal takes its window title from the sequence ESC ] 0 ; title BEL.
// It is written to the controlling terminal, never to standard output or
// standard error, so that redirected output holds only what the program
// prints.
BOOL SetConsoleTitleA(LPCSTR title)
{
	if (!terminal_takes_titles())
		return 0;

	// The sequence goes out in one write so that nothing else on the
	// terminal can land inside it; a title too long for the buffer is cut.
	static const char start[] = "\033]0;";
	char sequence[256];
	std::size_t length = sizeof start - 1;
	std::memcpy(sequence, start, length);
	for (const char *c = title; *c != '\0' && length < sizeof sequence - 1; c++)
		sequence[length++] = *c;
	sequence[length++] = '\a';

	const int tty = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
	if (tty == -1)
		return 0;

	// A background job does not retitle the window, and with `stty tostop`
	// its write would stop it. SIGTTOU stays blocked from the check to the
	// end of the write, so that a job moved to the background between the
	// two is not stopped by a write nobody asked of it: blocked, the
	// write goes through.
	sigset_t stop_signal;
	sigset_t mask;
	sigemptyset(&stop_signal);
	sigaddset(&stop_signal, SIGTTOU);
	sigprocmask(SIG_BLOCK, &stop_signal, &mask);
	const bool sent = tcgetpgrp(tty) == getpgrp() && write_all(tty, sequence, length);
	sigprocmask(SIG_SETMASK, &mask, nullptr);
	close(tty);
	return sent ? 1 : 0;
}
