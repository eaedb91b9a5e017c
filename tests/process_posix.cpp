// The process interface on POSIX: fork and execve, pipes, and terminals.

#include "process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace process {

namespace {

[[noreturn]] void fail(const char *what)
{
	throw std::system_error(errno, std::generic_category(), what);
}

std::vector<char *> pointers(const std::vector<std::string> &strings)
{
	std::vector<char *> result;
	result.reserve(strings.size() + 1);
	for (const auto &s : strings)
		result.push_back(const_cast<char *>(s.c_str()));
	result.push_back(nullptr);
	return result;
}

// In the child, between fork and exec: only async-signal-safe calls.
void attach(const Stream &stream, int child_end, int target)
{
	switch (stream.kind) {
	case Stream::Capture:
		dup2(child_end, target);
		break;
	case Stream::Given:
		dup2(stream.handle, target);
		break;
	case Stream::Closed:
		close(target);
		break;
	}
}

// Reads what a pipe holds now, without waiting for more.
void append_available(int fd, std::string &to, bool &open)
{
	char buffer[4096];
	for (;;) {
		const ssize_t n = ::read(fd, buffer, sizeof buffer);
		if (n > 0) {
			to.append(buffer, static_cast<std::size_t>(n));
			continue;
		}
		if (n == 0 || (errno != EINTR && errno != EAGAIN))
			open = false;
		if (n == 0 || errno != EINTR)
			return;
	}
}

// In the child that leads the session: starts the program in a process
// group of its own, so that it is not the terminal's foreground job, and
// passes on how it ended.
[[noreturn]] void run_as_background_job(const char *path, char *const argv[], char *const envp[])
{
	const pid_t job = fork();
	if (job == 0) {
		setpgid(0, 0);
		execve(path, argv, envp);
		_exit(127);
	}
	setpgid(job, job);
	int status = 0;
	while (waitpid(job, &status, WUNTRACED) == -1)
		if (errno != EINTR)
			_exit(126);
	if (WIFSTOPPED(status)) {
		kill(job, SIGKILL);
		_exit(job_stopped);
	}
	_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

} // namespace

bool Outcome::exited_with(int code) const
{
	const int wait_status = static_cast<int>(status_word);
	return WIFEXITED(wait_status) && WEXITSTATUS(wait_status) == code;
}

std::string Outcome::status() const
{
	const int wait_status = static_cast<int>(status_word);
	if (WIFEXITED(wait_status))
		return "exited with " + std::to_string(WEXITSTATUS(wait_status));
	if (WIFSIGNALED(wait_status))
		return "killed by signal " + std::to_string(WTERMSIG(wait_status));
	return "wait status " + std::to_string(wait_status);
}

Pair::Pair() : read(-1), write(-1) {}

Pair::~Pair()
{
	close_read();
	close_write();
}

void Pair::close_read()
{
	if (read != -1)
		::close(read);
	read = -1;
}

void Pair::close_write()
{
	if (write != -1)
		::close(write);
	write = -1;
}

void make_pipe(Pair &pair)
{
	int fds[2];
	if (pipe2(fds, O_CLOEXEC) == -1)
		fail("pipe2");
	pair.read = fds[0];
	pair.write = fds[1];
}

std::string make_full_pipe(Pair &pair, std::size_t room)
{
	make_pipe(pair);
	const int capacity = fcntl(pair.write, F_GETPIPE_SZ);
	if (capacity == -1)
		fail("F_GETPIPE_SZ");
	std::string filler(static_cast<std::size_t>(capacity) - room, 'z');
	if (::write(pair.write, filler.data(), filler.size()) !=
	    static_cast<ssize_t>(filler.size()))
		fail("write to fill the pipe");
	return filler;
}

std::string make_busy_pipe(Pair &pair, std::size_t room)
{
	std::string filler = make_full_pipe(pair, room);
	if (fcntl(pair.write, F_SETFL, O_NONBLOCK) == -1)
		fail("O_NONBLOCK");
	return filler;
}

namespace {

// A socket pair of the type that carries bytes from write to read only.
void make_one_way_socket(Pair &pair, int type)
{
	int fds[2];
	if (socketpair(AF_UNIX, type | SOCK_CLOEXEC, 0, fds) == -1)
		fail("socketpair");
	pair.read = fds[0];
	pair.write = fds[1];
	shutdown(pair.read, SHUT_WR);
}

// Writes to a non-blocking descriptor until it says that it is full, and
// returns what it took.
std::string fill(int fd)
{
	if (fcntl(fd, F_SETFL, O_NONBLOCK) == -1)
		fail("O_NONBLOCK");
	std::string filler;
	const std::string piece(256, 'z');
	for (;;) {
		const ssize_t n = ::write(fd, piece.data(), piece.size());
		if (n > 0)
			filler.append(piece, 0, static_cast<std::size_t>(n));
		else if (errno == EAGAIN || errno == EWOULDBLOCK)
			return filler;
		else if (errno != EINTR)
			fail("write to fill");
	}
}

} // namespace

std::string make_busy_socket(Pair &pair)
{
	make_one_way_socket(pair, SOCK_STREAM);
	return fill(pair.write);
}

std::string make_busy_terminal(Pair &pair, bool master_side)
{
	make_terminal(pair);
	if (master_side)
		std::swap(pair.read, pair.write);
	return fill(pair.write);
}

std::size_t bytes_held(Handle read)
{
	int held = 0;
	if (ioctl(read, FIONREAD, &held) == -1)
		fail("FIONREAD");
	return static_cast<std::size_t>(held);
}

std::string read_exactly(Handle read, std::size_t size)
{
	std::string result;
	char buffer[4096];
	while (result.size() < size) {
		pollfd readable{read, POLLIN, 0};
		const int ready = poll(&readable, 1, 10000);
		if (ready == -1 && errno == EINTR)
			continue;
		if (ready != 1)
			return result;
		const ssize_t n =
		        ::read(read, buffer, std::min(sizeof buffer, size - result.size()));
		if (n > 0)
			result.append(buffer, static_cast<std::size_t>(n));
		else if (n == 0 || (errno != EINTR && errno != EAGAIN))
			return result;
	}
	return result;
}

void make_record_pipe(Pair &pair)
{
	make_one_way_socket(pair, SOCK_SEQPACKET);
}

std::vector<std::string> read_records(Handle handle)
{
	std::vector<std::string> records;
	char buffer[65536];
	for (;;) {
		const ssize_t n = recv(handle, buffer, sizeof buffer, 0);
		if (n > 0)
			records.emplace_back(buffer, static_cast<std::size_t>(n));
		else if (n == 0 || errno != EINTR)
			return records;
	}
}

void make_terminal(Pair &pair)
{
	pair.read = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
	if (pair.read == -1)
		fail("posix_openpt");
	if (grantpt(pair.read) == -1 || unlockpt(pair.read) == -1)
		fail("grantpt");
	const char *name = ptsname(pair.read);
	if (name == nullptr)
		fail("ptsname");
	pair.write = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
	if (pair.write == -1)
		fail("open pty");
	termios mode{};
	if (tcgetattr(pair.write, &mode) == -1)
		fail("tcgetattr");
	cfmakeraw(&mode);
	if (tcsetattr(pair.write, TCSANOW, &mode) == -1)
		fail("tcsetattr");
}

OutputFile::OutputFile(const std::string &path)
    : handle_(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644))
{
	if (handle_ == -1)
		fail(("open " + path).c_str());
}

OutputFile::~OutputFile()
{
	::close(handle_);
}

std::string read_all(Handle handle)
{
	std::string result;
	char buffer[4096];
	for (;;) {
		const ssize_t n = ::read(handle, buffer, sizeof buffer);
		if (n > 0)
			result.append(buffer, static_cast<std::size_t>(n));
		else if (n == -1 && errno == EINTR)
			continue;
		else if (n == 0 || errno == EIO)
			return result;
		else
			fail("read");
	}
}

std::string environment_variable(const std::string &name)
{
	const char *value = std::getenv(name.c_str());
	return value == nullptr ? "" : value;
}

Outcome run(const Launch &launch)
{
	if (launch.argv.empty())
		throw std::invalid_argument("process::run: empty argv");

	Pair in;
	Pair out;
	Pair err;
	if (launch.in.kind == Stream::Capture)
		make_pipe(in);
	if (launch.out.kind == Stream::Capture)
		make_pipe(out);
	if (launch.err.kind == Stream::Capture)
		make_pipe(err);

	auto argv = pointers(launch.argv);
	auto envp = pointers(launch.env);

	const pid_t pid = fork();
	if (pid == -1)
		fail("fork");
	if (pid == 0) {
		setsid();
		if (launch.controlling_terminal != -1)
			(void)ioctl(launch.controlling_terminal, TIOCSCTTY, 0);
		attach(launch.in, in.read, STDIN_FILENO);
		attach(launch.out, out.write, STDOUT_FILENO);
		attach(launch.err, err.write, STDERR_FILENO);
		for (const auto &[resource, wanted] :
		     {std::pair{RLIMIT_FSIZE, launch.file_size_limit},
		      std::pair{RLIMIT_NOFILE, launch.open_files_limit}}) {
			if (wanted < 0)
				continue;
			const auto limit = static_cast<rlim_t>(wanted);
			const rlimit both{limit, limit};
			if (setrlimit(resource, &both) == -1)
				_exit(126);
		}
		// A disposition of SIG_IGN would survive exec and hide what the
		// program does about a failed write.
		(void)signal(SIGPIPE, SIG_DFL);
		(void)signal(SIGXFSZ, SIG_DFL);
		if (launch.background_job)
			run_as_background_job(argv[0], argv.data(), envp.data());
		execve(argv[0], argv.data(), envp.data());
		_exit(127);
	}

	in.close_read();
	out.close_write();
	err.close_write();
	if (launch.meanwhile)
		launch.meanwhile(pid);

	if (in.write != -1) {
		// The child may leave without reading; that is no error here.
		const auto previous = signal(SIGPIPE, SIG_IGN);
		std::size_t sent = 0;
		while (sent < launch.input.size()) {
			const ssize_t n = ::write(in.write, launch.input.data() + sent,
			                          launch.input.size() - sent);
			if (n <= 0 && errno != EINTR)
				break;
			if (n > 0)
				sent += static_cast<std::size_t>(n);
		}
		(void)signal(SIGPIPE, previous);
		in.close_write();
	}

	// Everything the child wrote is in the pipes by the time it has
	// exited, so the run ends there: a process it left behind, such as a
	// server it started, may hold the pipes open for a long while yet.
	Outcome outcome;
	int wait_status = 0;
	bool out_open = out.read != -1;
	bool err_open = err.read != -1;
	for (int fd : {out.read, err.read})
		if (fd != -1)
			fcntl(fd, F_SETFL, O_NONBLOCK);
	for (bool exited = false; !exited;) {
		pollfd fds[2] = {{out_open ? out.read : -1, POLLIN, 0},
		                 {err_open ? err.read : -1, POLLIN, 0}};
		if (poll(fds, 2, 20) == -1 && errno != EINTR)
			fail("poll");
		const pid_t done = waitpid(pid, &wait_status, WNOHANG);
		if (done == -1 && errno != EINTR)
			fail("waitpid");
		exited = done == pid;
		if (out_open)
			append_available(out.read, outcome.out, out_open);
		if (err_open)
			append_available(err.read, outcome.err, err_open);
	}
	outcome.status_word = static_cast<unsigned int>(wait_status);
	return outcome;
}

} // namespace process
