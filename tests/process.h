// Runs a program the way a shell or a pipe would, with each standard stream
// set up as a test needs it, and collects what came back.

#ifndef ARRAY_REPORT_TESTS_PROCESS_H
#define ARRAY_REPORT_TESTS_PROCESS_H

#include <string>
#include <vector>

namespace process {

// Where one of the child's standard streams goes.
struct Stream {
	enum Kind { Capture, Fd, Closed };
	Kind kind = Capture;
	int fd = -1;

	static Stream capture() { return {}; }
	static Stream to(int fd) { return {Fd, fd}; }
	static Stream closed() { return {Closed, -1}; }
};

struct Launch {
	std::vector<std::string> argv;
	// The child's whole environment: nothing of the test runner's leaks in.
	std::vector<std::string> env;
	Stream in = Stream::closed();
	Stream out = Stream::capture();
	Stream err = Stream::capture();
	// The child always starts a session of its own; given a terminal, that
	// terminal becomes its controlling terminal, otherwise it has none.
	int controlling_terminal = -1;
	// Runs the program as a background job of that terminal: in a process
	// group of its own, while the session's leader keeps the foreground and
	// waits for it. A job that the terminal stops is killed and reported as
	// exit status job_stopped.
	bool background_job = false;
	// Written to the child's standard input when in is Capture.
	std::string input;
};

constexpr int job_stopped = 125;

struct Outcome {
	int wait_status = 0;
	std::string out;
	std::string err;

	[[nodiscard]] bool exited_with(int code) const;
	// "exited with 0", "killed by signal 13": for failure messages.
	[[nodiscard]] std::string status() const;
};

Outcome run(const Launch &launch);

// Reads until end of file; on a terminal's master side, the slave's last
// close reads as the end.
std::string read_all(int fd);

// A pipe, a socket pair or a pseudo-terminal whose ends close themselves.
struct Pair {
	int read = -1;
	int write = -1;
	Pair() = default;
	Pair(const Pair &) = delete;
	Pair &operator=(const Pair &) = delete;
	~Pair();
	void close_read();
	void close_write();
};

void make_pipe(Pair &pair);
void make_seqpacket(Pair &pair);
// read is the master side, write the slave side, in raw mode so that the
// bytes the child writes arrive unchanged.
void make_terminal(Pair &pair);

} // namespace process

#endif
