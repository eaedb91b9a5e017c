// Runs a program the way a shell or a pipe would, with each standard stream
// set up as a test needs it, and collects what came back. The cases see only
// this; process_posix.cpp and process_windows.cpp say how each platform
// does it.

#ifndef ARRAY_REPORT_TESTS_PROCESS_H
#define ARRAY_REPORT_TESTS_PROCESS_H

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace process {

// A file descriptor, or a Windows HANDLE.
#ifdef _WIN32
using Handle = void *;
#else
using Handle = int;
#endif

// Where one of the child's standard streams goes.
struct Stream {
	enum Kind { Capture, Given, Closed };
	Kind kind = Capture;
	Handle handle{};

	static Stream capture() { return {}; }
	static Stream to(Handle handle) { return {Given, handle}; }
	static Stream closed() { return {Closed, {}}; }
};

struct Launch {
	std::vector<std::string> argv;
	// The child's whole environment: nothing of the test runner's leaks in.
	std::vector<std::string> env;
	Stream in = Stream::closed();
	Stream out = Stream::capture();
	Stream err = Stream::capture();
	// Written to the child's standard input when in is Capture.
	std::string input;
#ifdef _WIN32
	// Started with no console at all, as a service or a scheduled task
	// may be; otherwise it shares the test's console, when there is one.
	bool detached = false;
#else
	// The child always starts a session of its own; given a terminal, that
	// terminal becomes its controlling terminal, otherwise it has none.
	Handle controlling_terminal = -1;
	// Runs the program as a background job of that terminal: in a process
	// group of its own, while the session's leader keeps the foreground and
	// waits for it. A job that the terminal stops is killed and reported as
	// exit status job_stopped.
	bool background_job = false;
	// The largest file the child may write, in bytes, as `ulimit -f` sets
	// it, and how many descriptors it may have open, as `ulimit -n` does,
	// with none open but the standard three; negative for no limit of the
	// test's own.
	long long file_size_limit = -1;
	long long open_files_limit = -1;
	// The user and group the child runs as, as root may have it; negative
	// for the test's own.
	long long user = -1;
	long long group = -1;
	// Gives the child a mount namespace of its own with an empty file
	// system on /proc, as in a container without one; where
	// proc_stdout_link is set, /proc/self/fd/1 there is a link to it.
	bool without_proc = false;
	std::string proc_stdout_link;
	// Where proc_self_link is set instead, the kernel's /proc is mounted
	// again at kernel_proc, and /proc/self is a link to proc_self_link: a
	// /proc made up whose self is a directory of the kernel's own.
	std::string kernel_proc;
	std::string proc_self_link;
	// Calls the child may not make, refused as a sandbox's seccomp filter
	// refuses them, from just before exec on.
	struct Refusal {
		// The system call's number, SYS_... of <sys/syscall.h>.
		long call = 0;
		// Only where the argument of that index (from 0), masked, is
		// value; for every call of the number where arg is negative.
		int arg = -1;
		unsigned long mask = 0;
		unsigned long value = 0;
		// The call fails with this errno; 0 kills the child.
		int error = 0;
	};
	std::vector<Refusal> refused;
	// Called with the child's process ID once it has started, before the
	// run waits for it to end.
	std::function<void(int)> meanwhile;
#endif
};

constexpr int job_stopped = 125;
// The exit status of a child that could not be given what the launch asks
// (a limit, a user, a mount namespace), with what failed on its standard
// error.
constexpr int not_set_up = 126;

struct Outcome {
	// A wait status on POSIX, an exit code on Windows.
	unsigned long status_word = 0;
	std::string out;
	std::string err;

	[[nodiscard]] bool exited_with(int code) const;
	// "exited with 0", "killed by signal 13": for failure messages.
	[[nodiscard]] std::string status() const;
};

Outcome run(const Launch &launch);

// The value of a variable of the test's own environment; "" when it is unset.
std::string environment_variable(const std::string &name);

// Reads until end of file, or until the last writer has gone.
std::string read_all(Handle handle);

// Two ends of a pipe or of something like one, which close themselves.
struct Pair {
	Handle read{};
	Handle write{};
	Pair();
	Pair(const Pair &) = delete;
	Pair &operator=(const Pair &) = delete;
	~Pair();
	void close_read();
	void close_write();
};

void make_pipe(Pair &pair);

// Something like a pipe that keeps the boundary of every write, so that the
// reader sees how the child wrote what it wrote: a SOCK_SEQPACKET socket
// pair on POSIX, a named pipe in message mode on Windows.
void make_record_pipe(Pair &pair);
// Each write that reached it, in order, until the last writer has gone.
std::vector<std::string> read_records(Handle handle);

#ifndef _WIN32
// read is the master side, write the slave side, in raw mode so that the
// bytes the child writes arrive unchanged.
void make_terminal(Pair &pair);

// A pipe that already holds what is returned, and has room for room bytes
// more.
std::string make_full_pipe(Pair &pair, std::size_t room);
// The same, or a stream socket pair or a terminal full to the brim, whose
// writer is told that it is full rather than made to wait for room: the
// writing end is non-blocking, as another program may have made it. The
// terminal's writing end is its slave side, or its master side; once full,
// room bytes at least are read from it again, to leave that much room.
std::string make_busy_pipe(Pair &pair, std::size_t room);
std::string make_busy_socket(Pair &pair);
std::string make_busy_datagram_socket(Pair &pair);
std::string make_busy_terminal(Pair &pair, bool master_side, std::size_t room = 0);
// A terminal whose slave side, the writing end, has room for fewer than
// under bytes more, and that already holds what is returned; room says how
// many, or is 0 where this system's terminals cannot be left so.
std::string make_nearly_full_terminal(Pair &pair, std::size_t under, std::size_t &room);
// Waits, ten seconds at most, until the process is asleep, waiting for
// something, or has ended.
void wait_until_asleep(int pid);
// Waits as wait_until_asleep does, and says whether the process is asleep
// in a write of that many bytes, as /proc/PID/syscall shows.
bool asleep_in_a_write_of(int pid, std::size_t bytes);
// Kills the process when it has not ended within ten seconds, and says
// whether it did. It is not waited for.
bool killed_when_hung(int pid);
// The processor time the process has used so far, in seconds.
double processor_seconds(int pid);
// A process that holds the given descriptor as its standard output, and
// sleeps until the object is destroyed, which kills it.
class Holder {
public:
	explicit Holder(Handle out);
	Holder(const Holder &) = delete;
	Holder &operator=(const Holder &) = delete;
	~Holder();
	[[nodiscard]] int pid() const { return pid_; }

private:
	int pid_;
};
// /dev/tty opened for writing, non-blocking, by a process in a session of
// its own whose controlling terminal is the given one: a description that
// reaches that terminal whoever holds it.
int open_dev_tty_of(Handle terminal);
// Reads what the descriptor holds now, without waiting for more.
std::string read_held(Handle read);
// How many bytes a pipe or a socket holds that have not been read.
std::size_t bytes_held(Handle read);
// Reads until size bytes have come, the writer has gone, or nothing has
// come for ten seconds. A terminal drops the input it holds when its other
// side closes, so its writer is kept open until this has read what it waits
// for.
std::string read_exactly(Handle read, std::size_t size);
#endif

// A new regular file, open for writing, held open while the object lives.
class OutputFile {
public:
	explicit OutputFile(const std::string &path);
	OutputFile(const OutputFile &) = delete;
	OutputFile &operator=(const OutputFile &) = delete;
	~OutputFile();
	[[nodiscard]] Handle get() const { return handle_; }

private:
	Handle handle_;
};

} // namespace process

#endif
