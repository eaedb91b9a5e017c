// What the program takes from Windows that a POSIX system does not give it
// as it is: a call that sets the console window's title, and writes that
// fail without ending the run.

#include "console.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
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

// A terminal that announces itself as dumb shows escape sequences as
// garbage, and one that announces nothing at all may be anything.
bool terminal_takes_titles()
{
	const char *term = std::getenv("TERM");
	return term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

} // namespace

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
	// its write would stop it.
	ssize_t written = -1;
	if (tcgetpgrp(tty) == getpgrp()) {
		do
			written = write(tty, sequence, length);
		while (written == -1 && errno == EINTR);
	}
	close(tty);
	return written == static_cast<ssize_t>(length);
}
