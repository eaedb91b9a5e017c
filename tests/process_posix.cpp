// The process interface on POSIX: fork and execve, pipes, and terminals.

#include "process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <grp.h>
#include <linux/close_range.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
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

// In the child: says what could not be set up, and ends.
[[noreturn]] void not_set_up_because(const char *what)
{
	(void)!::write(STDERR_FILENO, what, std::strlen(what));
	_exit(not_set_up);
}

// In the child: writes a whole small file of /proc.
bool write_file(const char *path, const char *text, std::size_t size)
{
	const int fd = open(path, O_WRONLY | O_CLOEXEC);
	if (fd == -1)
		return false;
	const bool written = ::write(fd, text, size) == static_cast<ssize_t>(size);
	::close(fd);
	return written;
}

// What the child needs, made before the fork, to be the same user and
// group inside a user namespace of its own as outside it.
struct UserMaps {
	std::string users;
	std::string groups;
	UserMaps()
	    : users(std::to_string(getuid()) + " " + std::to_string(getuid()) + " 1\n"),
	      groups(std::to_string(getgid()) + " " + std::to_string(getgid()) + " 1\n")
	{}
};

// In the child: a mount namespace of its own, in a user namespace of its
// own where the child may not make one alone, with an empty file system on
// /proc and, where link is given, /proc/self/fd/1 a link to it; where
// self_link is given instead, /proc/self is a link to it, and the kernel's
// /proc is mounted again at kernel_proc first.
void hide_proc(const UserMaps &maps, const std::string &link, const std::string &kernel_proc,
               const std::string &self_link)
{
	if (unshare(CLONE_NEWNS) == -1) {
		if (unshare(CLONE_NEWUSER | CLONE_NEWNS) == -1)
			not_set_up_because("no mount namespace of its own could be made");
		if (!write_file("/proc/self/setgroups", "deny", 4) ||
		    !write_file("/proc/self/uid_map", maps.users.data(), maps.users.size()) ||
		    !write_file("/proc/self/gid_map", maps.groups.data(), maps.groups.size()))
			not_set_up_because("no user namespace of its own could be mapped");
	}
	if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == -1)
		not_set_up_because("the mounts could not be made the child's own");
	if (!self_link.empty() &&
	    mount("/proc", kernel_proc.c_str(), nullptr, MS_BIND | MS_REC, nullptr) == -1)
		not_set_up_because("the kernel's /proc could not be mounted again");
	if (mount("none", "/proc", "tmpfs", 0, "mode=755") == -1)
		not_set_up_because("no file system could be mounted on /proc");
	if (!self_link.empty() && symlink(self_link.c_str(), "/proc/self") == -1)
		not_set_up_because("no /proc/self could be made");
	if (link.empty())
		return;
	if (mkdir("/proc/self", 0755) == -1 || mkdir("/proc/self/fd", 0755) == -1 ||
	    symlink(link.c_str(), "/proc/self/fd/1") == -1)
		not_set_up_because("no /proc/self/fd/1 could be made");
}

// The filter that refuses the calls: for each, the call's number is
// compared, then the low 32 bits of its argument where one is named.
std::vector<sock_filter> seccomp_filter(const std::vector<Launch::Refusal> &refused)
{
	const auto low_half = [](int arg) {
		auto offset = offsetof(seccomp_data, args) +
		              sizeof(std::uint64_t) * static_cast<std::size_t>(arg);
		if (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__)
			offset += sizeof(std::uint32_t);
		return static_cast<std::uint32_t>(offset);
	};
	std::vector<sock_filter> filter;
	for (const auto &refusal : refused) {
		const std::uint32_t action =
		        refusal.error == 0
		                ? SECCOMP_RET_KILL_PROCESS
		                : SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(refusal.error) &
		                                       SECCOMP_RET_DATA);
		const auto call = static_cast<std::uint32_t>(refusal.call);
		filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
		if (refusal.arg < 0) {
			filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1));
		} else {
			filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 4));
			filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, low_half(refusal.arg)));
			filter.push_back(BPF_STMT(BPF_ALU | BPF_AND | BPF_K,
			                          static_cast<std::uint32_t>(refusal.mask)));
			filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K,
			                          static_cast<std::uint32_t>(refusal.value), 0, 1));
		}
		filter.push_back(BPF_STMT(BPF_RET | BPF_K, action));
	}
	filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
	return filter;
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

std::string make_busy_datagram_socket(Pair &pair)
{
	make_one_way_socket(pair, SOCK_DGRAM);
	return fill(pair.write);
}

std::string make_busy_terminal(Pair &pair, bool master_side, std::size_t room)
{
	make_terminal(pair);
	if (master_side)
		std::swap(pair.read, pair.write);
	std::string filler = fill(pair.write);
	if (read_exactly(pair.read, room) != filler.substr(0, room))
		throw std::runtime_error("the terminal did not give back what filled it");
	return filler.erase(0, room);
}

std::string make_nearly_full_terminal(Pair &pair, std::size_t under, std::size_t &room)
{
	// How much room a terminal has is not told, but writes of under bytes
	// each fill it until one is cut short, taking the room there was. So
	// one terminal counts the writes that went whole and what the one cut
	// short took, a second is given as many and found to have that much
	// room left, and the terminal made for the test is given as many too.
	const std::string piece(under, 'z');
	const auto write_pieces = [&](int fd, std::size_t count) {
		if (fcntl(fd, F_SETFL, O_NONBLOCK) == -1)
			fail("O_NONBLOCK");
		for (std::size_t i = 0; i < count; i++)
			if (::write(fd, piece.data(), piece.size()) != static_cast<ssize_t>(under))
				return false;
		return true;
	};
	room = 0;
	std::size_t whole = 0;
	std::size_t cut = 0;
	{
		Pair counted;
		make_terminal(counted);
		if (fcntl(counted.write, F_SETFL, O_NONBLOCK) == -1)
			fail("O_NONBLOCK");
		for (;;) {
			const ssize_t n = ::write(counted.write, piece.data(), piece.size());
			if (n == static_cast<ssize_t>(under)) {
				whole++;
				continue;
			}
			if (n > 0)
				cut = static_cast<std::size_t>(n);
			break;
		}
	}
	if (cut == 0)
		return "";
	{
		Pair checked;
		make_terminal(checked);
		if (!write_pieces(checked.write, whole))
			return "";
		std::size_t left = 0;
		while (::write(checked.write, "z", 1) == 1)
			left++;
		if (left != cut)
			return "";
	}
	make_terminal(pair);
	if (!write_pieces(pair.write, whole))
		return "";
	if (fcntl(pair.write, F_SETFL, 0) == -1)
		fail("O_NONBLOCK");
	room = cut;
	std::string filler(whole * under, 'z');
	return filler;
}

void wait_until_asleep(int pid)
{
	const std::string path = "/proc/" + std::to_string(pid) + "/stat";
	for (int tries = 0; tries < 10000; tries++) {
		const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
		if (fd == -1)
			return;
		char stat[512];
		const ssize_t n = ::read(fd, stat, sizeof stat - 1);
		::close(fd);
		if (n <= 0)
			return;
		stat[n] = '\0';
		// The state follows the command's name, which is in parentheses.
		const char *end = std::strrchr(stat, ')');
		if (end == nullptr || end[1] == '\0' || std::strchr("SZXTt", end[2]) != nullptr)
			return;
		usleep(1000);
	}
}

bool asleep_in_a_write_of(int pid, std::size_t bytes)
{
	wait_until_asleep(pid);
	// The call's number, and its arguments in hexadecimal.
	const std::string path = "/proc/" + std::to_string(pid) + "/syscall";
	const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
	if (fd == -1)
		return false;
	char call[256] = {};
	const ssize_t n = ::read(fd, call, sizeof call - 1);
	::close(fd);
	if (n <= 0)
		return false;
	char *end = nullptr;
	const long number = std::strtol(call, &end, 10);
	unsigned long long args[3] = {};
	for (auto &arg : args)
		arg = std::strtoull(end, &end, 16);
	return number == SYS_write && args[2] == bytes;
}

bool killed_when_hung(int pid)
{
	for (int tries = 0; tries < 10000; tries++) {
		siginfo_t ended{};
		const bool waited = waitid(P_PID, static_cast<id_t>(pid), &ended,
		                           WEXITED | WNOHANG | WNOWAIT) == 0;
		if (waited && ended.si_pid == pid)
			return false;
		usleep(1000);
	}
	kill(pid, SIGKILL);
	return true;
}

double processor_seconds(int pid)
{
	const std::string path = "/proc/" + std::to_string(pid) + "/stat";
	const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
	if (fd == -1)
		fail("open /proc/PID/stat");
	char stat[512];
	const ssize_t n = ::read(fd, stat, sizeof stat - 1);
	::close(fd);
	if (n <= 0)
		fail("read /proc/PID/stat");
	stat[n] = '\0';
	// After the name in parentheses: the state and eleven fields more, and
	// then the user and the system time, in clock ticks.
	const char *field = std::strrchr(stat, ')');
	for (int skipped = 0; field != nullptr && skipped < 12; skipped++)
		field = std::strchr(field + 1, ' ');
	if (field == nullptr)
		throw std::runtime_error("no processor time in " + path);
	char *end = nullptr;
	const auto user = std::strtoull(field + 1, &end, 10);
	const auto system = std::strtoull(end, nullptr, 10);
	return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

Holder::Holder(Handle out) : pid_(fork())
{
	if (pid_ == -1)
		fail("fork");
	if (pid_ == 0) {
		dup2(out, STDOUT_FILENO);
		for (;;)
			pause();
	}
}

Holder::~Holder()
{
	kill(pid_, SIGKILL);
	int status = 0;
	waitpid(pid_, &status, 0);
}

int open_dev_tty_of(Handle terminal)
{
	int sockets[2];
	if (socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, sockets) == -1)
		fail("socketpair");
	const pid_t pid = fork();
	if (pid == -1)
		fail("fork");
	if (pid == 0) {
		int tty = -1;
		if (setsid() != -1 && ioctl(terminal, TIOCSCTTY, 0) == 0)
			tty = open("/dev/tty", O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
		char byte = 0;
		iovec data{&byte, 1};
		alignas(cmsghdr) char control[CMSG_SPACE(sizeof tty)] = {};
		msghdr message{};
		message.msg_iov = &data;
		message.msg_iovlen = 1;
		if (tty != -1) {
			message.msg_control = control;
			message.msg_controllen = sizeof control;
			cmsghdr *rights = CMSG_FIRSTHDR(&message);
			rights->cmsg_level = SOL_SOCKET;
			rights->cmsg_type = SCM_RIGHTS;
			rights->cmsg_len = CMSG_LEN(sizeof tty);
			std::memcpy(CMSG_DATA(rights), &tty, sizeof tty);
		}
		_exit(sendmsg(sockets[1], &message, 0) == 1 ? 0 : 1);
	}
	char byte = 0;
	iovec data{&byte, 1};
	alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
	msghdr message{};
	message.msg_iov = &data;
	message.msg_iovlen = 1;
	message.msg_control = control;
	message.msg_controllen = sizeof control;
	const ssize_t received = recvmsg(sockets[0], &message, MSG_CMSG_CLOEXEC);
	::close(sockets[0]);
	::close(sockets[1]);
	int status = 0;
	waitpid(pid, &status, 0);
	const cmsghdr *rights = received == 1 ? CMSG_FIRSTHDR(&message) : nullptr;
	if (rights == nullptr || rights->cmsg_type != SCM_RIGHTS)
		throw std::runtime_error("no /dev/tty could be opened in a session of its own");
	int tty = -1;
	std::memcpy(&tty, CMSG_DATA(rights), sizeof tty);
	return tty;
}

std::string read_held(Handle read)
{
	std::string held;
	const int flags = fcntl(read, F_GETFL);
	if (flags == -1 || fcntl(read, F_SETFL, flags | O_NONBLOCK) == -1)
		fail("O_NONBLOCK");
	bool open = true;
	append_available(read, held, open);
	(void)fcntl(read, F_SETFL, flags);
	return held;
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
	const UserMaps maps;
	auto filter = seccomp_filter(launch.refused);
	const sock_fprog refusals{static_cast<unsigned short>(filter.size()), filter.data()};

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
		if (launch.without_proc)
			hide_proc(maps, launch.proc_stdout_link, launch.kernel_proc,
			          launch.proc_self_link);
		// Under a limit on descriptors the child has the three standard
		// ones alone, as a shell gives them, whatever the test itself was
		// left open by whoever started it.
		if (launch.open_files_limit >= 0 &&
		    syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC) == -1)
			not_set_up_because(
			        "the descriptors past the standard ones could not be closed");
		for (const auto &[resource, wanted] :
		     {std::pair{RLIMIT_FSIZE, launch.file_size_limit},
		      std::pair{RLIMIT_NOFILE, launch.open_files_limit}}) {
			if (wanted < 0)
				continue;
			const auto limit = static_cast<rlim_t>(wanted);
			const rlimit both{limit, limit};
			if (setrlimit(resource, &both) == -1)
				not_set_up_because("a limit could not be set");
		}
		if (launch.group >= 0 &&
		    (setgroups(0, nullptr) == -1 || setgid(static_cast<gid_t>(launch.group)) == -1))
			not_set_up_because("the group could not be set");
		if (launch.user >= 0 && setuid(static_cast<uid_t>(launch.user)) == -1)
			not_set_up_because("the user could not be set");
		// A disposition of SIG_IGN would survive exec and hide what the
		// program does about a failed write.
		(void)signal(SIGPIPE, SIG_DFL);
		(void)signal(SIGXFSZ, SIG_DFL);
		if (!launch.refused.empty() &&
		    (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == -1 ||
		     prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &refusals) == -1))
			not_set_up_because("no seccomp filter could be installed");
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
