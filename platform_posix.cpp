// What the program takes from Windows that a POSIX system does not give it
// as it is: a call that sets the console window's title, writes that fail
// without ending the run, and, where it has a way in of its own, a standard
// output that waits when it is full.

#include "console.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#ifdef __linux__
#include <linux/magic.h>
#include <sys/statfs.h>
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

// A pseudo-terminal's master side is no way into the terminal that its
// slave side is: to open it is to make a new terminal.
bool is_terminal_master(int fd)
{
#ifdef TIOCGPTN
	unsigned int number = 0;
	return ioctl(fd, TIOCGPTN, &number) == 0;
#else
	(void)fd;
	return false;
#endif
}

// Nor is a terminal in exclusive mode (TIOCEXCL) opened again: it is for
// its owner alone, though root may open it all the same.
bool is_exclusive(int fd)
{
#ifdef TIOCGEXCL
	int exclusive = 0;
	return ioctl(fd, TIOCGEXCL, &exclusive) == 0 && exclusive != 0;
#else
	(void)fd;
	return false;
#endif
}

bool same_file(const struct stat &a, const struct stat &b)
{
	return a.st_dev == b.st_dev && a.st_ino == b.st_ino &&
	       (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT);
}

#ifdef __linux__
// Whether two descriptors of one terminal's inode reach the same terminal.
// /dev/tty, /dev/console and /dev/tty0 stand for one chosen when they are
// opened, so TIOCGDEV tells; where it is not answered (an emulator may not
// pass it on), the inode's own device number does, but for those three.
bool same_terminal(int a, int b, const struct stat &inode)
{
	unsigned int first = 0;
	unsigned int second = 0;
	if (ioctl(a, TIOCGDEV, &first) == 0 && ioctl(b, TIOCGDEV, &second) == 0)
		return first == second;
	const dev_t device = inode.st_rdev;
	return device != makedev(5, 0) && device != makedev(5, 1) && device != makedev(4, 0);
}

// Standard output opened again through the kernel's own /proc, for writing
// only: a /proc made up, as a container may have, can name any file, and
// to open a FIFO there would be to wake its reader with a writer that
// leaves at once. -1 where there is no such way.
int open_standard_output_again()
{
	const int fds = open("/proc/self/fd", O_PATH | O_DIRECTORY | O_CLOEXEC);
	if (fds == -1)
		return -1;
	struct statfs system {};
	int own = -1;
	if (fstatfs(fds, &system) == 0 && system.f_type == PROC_SUPER_MAGIC)
		own = openat(fds, "1", O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
	close(fds);
	return own;
}
#else
bool same_terminal(int, int, const struct stat &)
{
	return false;
}

int open_standard_output_again()
{
	return -1;
}
#endif

// A pipe or a terminal that another program made non-blocking says EAGAIN
// while it is full, and C's stdout then drops what it holds. Standard
// output is made to wait instead, as it does for any program started the
// usual way, but only through a description of the program's own: the
// same pipe or terminal opened again through /proc, for writing alone,
// non-blocking at the open so that a pipe without a reader fails at once
// rather than waiting for one, then made blocking and put in place of the
// shared one. The description another program holds is never changed, not
// even for the run: it may use it meanwhile, and a program killed on the
// way could not give it back. So where there is no second way in to the
// same file for writing, standard output is left as it was, and a full
// sink costs lines as it would any program. A regular file is left alone:
// it never says EAGAIN, and a second description would not share its
// offset.
struct BlockingStandardOutput {
	BlockingStandardOutput() noexcept
	{
		const int flags = fcntl(STDOUT_FILENO, F_GETFL);
		if (flags == -1 || (flags & O_NONBLOCK) == 0)
			return;
		const int access = flags & O_ACCMODE;
		if (access != O_WRONLY && access != O_RDWR)
			return;
		struct stat sink {};
		if (fstat(STDOUT_FILENO, &sink) == -1)
			return;
		const bool terminal = isatty(STDOUT_FILENO) == 1;
		const bool second_way_in =
		        S_ISFIFO(sink.st_mode) || (terminal && !is_terminal_master(STDOUT_FILENO) &&
		                                   !is_exclusive(STDOUT_FILENO));
		if (!second_way_in)
			return;
		// Write-only even where the shared one reads too: a reader of its
		// own would keep a FIFO open after its last reader had gone.
		const int own = open_standard_output_again();
		if (own == -1)
			return;
		struct stat opened {};
		if (fstat(own, &opened) == 0 && same_file(opened, sink) &&
		    (!terminal || same_terminal(own, STDOUT_FILENO, sink)) &&
		    fcntl(own, F_SETFL, flags & ~O_NONBLOCK) == 0)
			(void)dup2(own, STDOUT_FILENO);
		close(own);
	}
};

const BlockingStandardOutput blocking_standard_output;

// A terminal that announces itself as dumb shows escape sequences as
// garbage, and one that announces nothing at all may be anything.
bool terminal_takes_titles()
{
	const char *term = std::getenv("TERM");
	return term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

// Whether the lines wait on the controlling terminal: standard output is
// that terminal, through a description that waits. A terminal gives its
// foreground group only to a process it is the controlling terminal of.
bool lines_wait_on_controlling_terminal()
{
	const int flags = fcntl(STDOUT_FILENO, F_GETFL);
	return flags != -1 && (flags & O_NONBLOCK) == 0 && isatty(STDOUT_FILENO) == 1 &&
	       !is_terminal_master(STDOUT_FILENO) && tcgetpgrp(STDOUT_FILENO) != -1;
}

// Writes all of the bytes to a non-blocking terminal, or none of them. A
// terminal with no room at the first write gets nothing. One that took
// part of the sequence would show what follows as title text until the
// rest came, so the rest is waited for: without end where the lines wait
// on the same terminal anyway, and otherwise half a second at most, so
// that a terminal stopped with ^S at that very moment holds the run no
// longer, left inside the sequence. A write interrupted by a signal is
// made again within the same half second.
bool write_whole(int fd, const char *bytes, std::size_t size)
{
	using clock = std::chrono::steady_clock;
	std::size_t sent = 0;
	clock::time_point give_up{};
	bool lines_wait_on_it = false;
	while (sent < size) {
		const ssize_t written = write(fd, bytes + sent, size - sent);
		if (written > 0) {
			sent += static_cast<std::size_t>(written);
			continue;
		}
		const bool interrupted = written == -1 && errno == EINTR;
		const bool full = written == -1 && (errno == EAGAIN || errno == EWOULDBLOCK);
		if (!interrupted && !(full && sent > 0))
			return false;
		const auto now = clock::now();
		// Asked only of a title that has to wait, not of every one.
		if (give_up == clock::time_point{}) {
			give_up = now + std::chrono::milliseconds(500);
			lines_wait_on_it = lines_wait_on_controlling_terminal();
		}
		const auto left =
		        std::chrono::duration_cast<std::chrono::milliseconds>(give_up - now)
		                .count();
		pollfd room{fd, POLLOUT, 0};
		if (full && lines_wait_on_it)
			(void)poll(&room, 1, -1);
		else if (left <= 0)
			return false;
		else if (full)
			(void)poll(&room, 1, static_cast<int>(left));
	}
	return true;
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

	// The title is not worth a wait: a terminal stopped with ^S, or one
	// whose reader has stopped reading, would hold the whole run, even
	// with standard output going to a file. So the terminal is opened
	// non-blocking, and the title is given up where it would have to wait
	// before any of it has gone.
	const int tty = open("/dev/tty", O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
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
	const bool sent = tcgetpgrp(tty) == getpgrp() && write_whole(tty, sequence, length);
	sigprocmask(SIG_SETMASK, &mask, nullptr);
	close(tty);
	return sent ? 1 : 0;
}
