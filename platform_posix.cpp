// What the program takes from Windows that a POSIX system does not give it
// as it is: a call that sets the console window's title, writes that fail
// without ending the run, and, where it has a way in of its own, a standard
// output that waits a while when it is full.

#include "console.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __linux__
#include <sys/sysmacros.h>
#endif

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

// Standard output's status flags as the program was given them, read once
// before main; -1 where they could not be read.
int given_flags = -1;

#ifdef __linux__
// How long the lines may wait, in all, on a sink that another program made
// non-blocking: two seconds. The run takes a few milliseconds, so a reader
// that drains the sink at all has done so long before; one that has not by
// then, such as a parent that reads only once the program has ended, would
// otherwise hold it for ever, where any program writing through the shared
// description would have lost the lines and ended at once.
constexpr unsigned int seconds_to_wait_for_room = 2;

// The descriptor the wait is on, once it is the program's own, and the
// flags that end the wait; -1 until then.
volatile sig_atomic_t waiting_descriptor = -1;
int flags_without_a_wait = 0;

// When the time is up, the program's own description is made non-blocking,
// as the shared one is: a write waiting for room ends, and what does not
// fit is lost, as in any program.
void stop_waiting(int /*signal*/)
{
	const int saved = errno;
	if (waiting_descriptor != -1)
		(void)fcntl(waiting_descriptor, F_SETFL, flags_without_a_wait);
	errno = saved;
}

// A pseudo-terminal's slave side, where a program's output goes (majors
// 136 to 143). Its master side, and /dev/tty and /dev/console, which stand
// for a terminal chosen when they are opened, are other devices.
bool is_terminal_slave_side(const struct stat &file)
{
	const unsigned int number = major(file.st_rdev);
	return S_ISCHR(file.st_mode) && number >= 136 && number <= 143;
}

// A terminal in exclusive mode (TIOCEXCL) is for its owner alone, though
// root may open it all the same; one whose mode is not told (an emulator
// may not pass the request on) is taken to be exclusive.
bool may_be_exclusive(int fd)
{
	int exclusive = 1;
	return ioctl(fd, TIOCGEXCL, &exclusive) != 0 || exclusive != 0;
}

bool same_file(const struct stat &a, const struct stat &b)
{
	return a.st_dev == b.st_dev && a.st_ino == b.st_ino &&
	       (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT);
}

// Puts the program's own description, own, in place of standard output,
// made to wait, with the wait bounded; false, and standard output left as
// it was, where any step fails.
bool put_in_place_with_a_bounded_wait(int own, int flags)
{
	if (fcntl(own, F_SETFL, flags & ~O_NONBLOCK) == -1)
		return false;
	flags_without_a_wait = flags;
	waiting_descriptor = own;
	struct sigaction stop {};
	stop.sa_handler = stop_waiting;
	stop.sa_flags = SA_RESTART;
	sigemptyset(&stop.sa_mask);
	sigset_t alarm_signal;
	sigemptyset(&alarm_signal);
	sigaddset(&alarm_signal, SIGALRM);
	// Unblocked too, since a blocked mask is inherited, and the wait would
	// then have no end.
	if (sigaction(SIGALRM, &stop, nullptr) == -1 ||
	    sigprocmask(SIG_UNBLOCK, &alarm_signal, nullptr) == -1) {
		waiting_descriptor = -1;
		return false;
	}
	(void)alarm(seconds_to_wait_for_room);
	if (dup2(own, STDOUT_FILENO) == -1) {
		waiting_descriptor = -1;
		(void)alarm(0);
		return false;
	}
	waiting_descriptor = STDOUT_FILENO;
	return true;
}

// A pipe or a terminal that another program made non-blocking says EAGAIN
// while it is full, and C's stdout then drops what it holds. Standard
// output is made to wait instead, as it does for any program started the
// usual way, for as long as the bound above, but only through a
// description of the program's own: the same pipe or terminal opened again
// through /proc/self/fd/1, for writing alone, non-blocking at the open so
// that a pipe without a reader fails at once rather than waiting for one,
// then made blocking and put in place of the shared one. The description
// another program holds is never changed, not even for the run: it may use
// it meanwhile, and a program killed on the way could not give it back. So
// where there is no second way in to the same file for writing, standard
// output is left as it was, and a full sink costs lines as it would any
// program. A regular file is left alone: it never says EAGAIN, and a
// second description would not share its offset.
struct WaitingStandardOutput {
	WaitingStandardOutput() noexcept
	{
		given_flags = fcntl(STDOUT_FILENO, F_GETFL);
		const int flags = given_flags;
		if (flags == -1 || (flags & O_NONBLOCK) == 0)
			return;
		// Write-only even where the shared one reads too: a reader of its
		// own would keep a FIFO open after its last reader had gone.
		const int access = flags & O_ACCMODE;
		if (access != O_WRONLY && access != O_RDWR)
			return;
		struct stat sink {};
		if (fstat(STDOUT_FILENO, &sink) == -1)
			return;
		const bool terminal = is_terminal_slave_side(sink);
		if (!S_ISFIFO(sink.st_mode) && !terminal)
			return;
		if (terminal && may_be_exclusive(STDOUT_FILENO))
			return;
		// What the name leads to is known before it is opened: a /proc
		// made up, or mounted over, as a container may have it, can name
		// any file, and to open another program's FIFO would wake its
		// reader with a writer that leaves at once. It is asked again once
		// open, in case the name was changed between the two.
		static const char way_in[] = "/proc/self/fd/1";
		struct stat named {};
		if (stat(way_in, &named) == -1 || !same_file(named, sink))
			return;
		const int own = open(way_in, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
		if (own == -1)
			return;
		struct stat opened {};
		if (fstat(own, &opened) == 0 && same_file(opened, sink))
			(void)put_in_place_with_a_bounded_wait(own, flags);
		close(own);
	}
};

const WaitingStandardOutput waiting_standard_output;

// The master side of a pseudo-terminal: the multiplexer's device (5, 2),
// as a descriptor of /dev/ptmx shows it, or one of the old kind (major 2).
// What is written to it is the slave side's input.
bool is_terminal_master_side(const struct stat &file)
{
	return file.st_rdev == makedev(5, 2) || major(file.st_rdev) == 2;
}
#else
// Elsewhere the program has no way in of its own, and standard output is
// only looked at.
struct StandardOutputFlags {
	StandardOutputFlags() noexcept { given_flags = fcntl(STDOUT_FILENO, F_GETFL); }
};

const StandardOutputFlags standard_output_flags;

bool is_terminal_master_side(const struct stat & /*file*/)
{
	return false;
}
#endif

// A terminal that announces itself as dumb shows escape sequences as
// garbage, and one that announces nothing at all may be anything.
bool terminal_takes_titles()
{
	const char *term = std::getenv("TERM");
	return term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

// Writes all of the bytes through a description that waits, as the lines
// are written. Such a write is cut short only by a stop and a continue,
// and the rest is then written. The program catches no signal here, so a
// write said to be interrupted is a tracer's doing: it is made again, but
// not without end.
bool write_whole(int fd, const char *bytes, std::size_t size)
{
	std::size_t sent = 0;
	int interrupted = 0;
	while (sent < size) {
		const ssize_t written = write(fd, bytes + sent, size - sent);
		if (written > 0) {
			sent += static_cast<std::size_t>(written);
			interrupted = 0;
			continue;
		}
		if (written == -1 && errno == EINTR && ++interrupted < 3)
			continue;
		return false;
	}
	return true;
}

} // namespace

// A terminal takes its window title from the sequence ESC ] 0 ; title BEL.
// It is sent only where the lines go: standard output is the controlling
// terminal, given as a description that waits, and the program is in its
// foreground. The title then waits for the terminal only as the lines
// would, and goes whole; and where the lines go elsewhere (a pipe, a file)
// the terminal is not written at all, so that it never holds a title cut
// short while what follows arrives by another way.
BOOL SetConsoleTitleA(LPCSTR title)
{
	if (!terminal_takes_titles() || given_flags == -1 || (given_flags & O_NONBLOCK) != 0)
		return 0;
	struct stat terminal {};
	if (fstat(STDOUT_FILENO, &terminal) == -1 || !S_ISCHR(terminal.st_mode) ||
	    is_terminal_master_side(terminal))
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

	// A background job does not retitle the window, and with `stty tostop`
	// its write would stop it. SIGTTOU stays blocked from the check to the
	// end of the write, so that a job moved to the background between the
	// two is not stopped by a write nobody asked of it: blocked, the
	// write goes through. tcgetpgrp answers only on the controlling
	// terminal.
	sigset_t stop_signal;
	sigset_t mask;
	sigemptyset(&stop_signal);
	sigaddset(&stop_signal, SIGTTOU);
	if (sigprocmask(SIG_BLOCK, &stop_signal, &mask) == -1)
		return 0;
	const bool sent = tcgetpgrp(STDOUT_FILENO) == getpgrp() &&
	                  write_whole(STDOUT_FILENO, sequence, length);
	(void)sigprocmask(SIG_SETMASK, &mask, nullptr);
	return sent ? 1 : 0;
}
