// The process interface on Windows: CreateProcess with the standard handles
// given, anonymous and named pipes, and files.

#include "process.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

namespace process {

namespace {

[[noreturn]] void fail(const std::string &what)
{
	throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

// Quotes one argument so that the child's runtime splits the command line
// back into exactly this argument: backslashes are literal unless they come
// before a quote, where each one must be doubled.
std::string quoted(const std::string &arg)
{
	if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string::npos)
		return arg;
	std::string result = "\"";
	std::size_t backslashes = 0;
	for (const char c : arg) {
		if (c == '\\') {
			backslashes++;
			continue;
		}
		result.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
		backslashes = 0;
		result += c;
	}
	result.append(2 * backslashes, '\\');
	result += '"';
	return result;
}

std::string command_line(const std::vector<std::string> &argv)
{
	std::string line;
	for (const auto &arg : argv) {
		if (!line.empty())
			line += ' ';
		line += quoted(arg);
	}
	return line;
}

// NAME=value strings, each ended by a NUL, and one NUL more at the end.
std::string environment_block(const std::vector<std::string> &env)
{
	std::string block;
	for (const auto &variable : env)
		block.append(variable).append(1, '\0');
	block.append(1, '\0');
	if (env.empty())
		block.append(1, '\0');
	return block;
}

// An inheritable copy of handle for the child; the test's own stays as it
// was, so only the handles given to this child reach it.
HANDLE inheritable(HANDLE handle)
{
	HANDLE copy = nullptr;
	if (!DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, TRUE,
	                     DUPLICATE_SAME_ACCESS))
		fail("DuplicateHandle");
	return copy;
}

HANDLE child_end(const Stream &stream, HANDLE captured)
{
	switch (stream.kind) {
	case Stream::Capture:
		return inheritable(captured);
	case Stream::Given:
		return inheritable(stream.handle);
	case Stream::Closed:
		break;
	}
	return nullptr;
}

// Reads what a pipe holds now, without waiting for more; false once every
// writer has gone and nothing is left.
bool append_available(HANDLE pipe, std::string &to)
{
	for (;;) {
		DWORD available = 0;
		if (!PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr))
			return false;
		if (available == 0)
			return true;
		std::string buffer(available, '\0');
		DWORD n = 0;
		if (!ReadFile(pipe, buffer.data(), available, &n, nullptr))
			return false;
		to.append(buffer, 0, n);
	}
}

} // namespace

bool Outcome::exited_with(int code) const
{
	return status_word == static_cast<unsigned long>(code);
}

std::string Outcome::status() const
{
	return "exited with " + std::to_string(status_word);
}

Pair::Pair() : read(nullptr), write(nullptr) {}

Pair::~Pair()
{
	close_read();
	close_write();
}

void Pair::close_read()
{
	if (read != nullptr)
		CloseHandle(read);
	read = nullptr;
}

void Pair::close_write()
{
	if (write != nullptr)
		CloseHandle(write);
	write = nullptr;
}

void make_pipe(Pair &pair)
{
	if (!CreatePipe(&pair.read, &pair.write, nullptr, 0))
		fail("CreatePipe");
}

void make_record_pipe(Pair &pair)
{
	static std::atomic<unsigned> count{0};
	const std::string name = "\\\\.\\pipe\\array-report-tests-" +
	                         std::to_string(GetCurrentProcessId()) + "-" +
	                         std::to_string(count++);
	pair.read = CreateNamedPipeA(
	        name.c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_FIRST_PIPE_INSTANCE,
	        PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT, 1, 0, 65536, 0, nullptr);
	if (pair.read == INVALID_HANDLE_VALUE) {
		pair.read = nullptr;
		fail("CreateNamedPipe " + name);
	}
	pair.write =
	        CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
	if (pair.write == INVALID_HANDLE_VALUE) {
		pair.write = nullptr;
		fail("open " + name);
	}
}

std::vector<std::string> read_records(Handle handle)
{
	std::vector<std::string> records;
	char buffer[65536];
	DWORD n = 0;
	while (ReadFile(handle, buffer, sizeof buffer, &n, nullptr))
		records.emplace_back(buffer, n);
	return records;
}

OutputFile::OutputFile(const std::string &path)
    : handle_(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr))
{
	if (handle_ == INVALID_HANDLE_VALUE)
		fail("open " + path);
}

OutputFile::~OutputFile()
{
	CloseHandle(handle_);
}

std::string read_all(Handle handle)
{
	std::string result;
	char buffer[4096];
	DWORD n = 0;
	while (ReadFile(handle, buffer, sizeof buffer, &n, nullptr) && n > 0)
		result.append(buffer, n);
	return result;
}

std::string environment_variable(const std::string &name)
{
	std::string value(32767, '\0');
	const DWORD length = GetEnvironmentVariableA(name.c_str(), value.data(),
	                                             static_cast<DWORD>(value.size()));
	value.resize(length < value.size() ? length : 0);
	return value;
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

	STARTUPINFOA startup{};
	startup.cb = sizeof startup;
	startup.dwFlags = STARTF_USESTDHANDLES;
	startup.hStdInput = child_end(launch.in, in.read);
	startup.hStdOutput = child_end(launch.out, out.write);
	startup.hStdError = child_end(launch.err, err.write);

	std::string line = command_line(launch.argv);
	std::string env = environment_block(launch.env);
	PROCESS_INFORMATION child{};
	const BOOL started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE,
	                                    launch.detached ? DETACHED_PROCESS : 0, env.data(),
	                                    nullptr, &startup, &child);
	const DWORD error = GetLastError();
	for (HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError})
		if (handle != nullptr)
			CloseHandle(handle);
	in.close_read();
	out.close_write();
	err.close_write();
	if (!started) {
		SetLastError(error);
		fail("CreateProcess " + launch.argv[0]);
	}
	CloseHandle(child.hThread);

	// The child may leave without reading; its going ends the write.
	std::thread writer;
	if (in.write != nullptr)
		writer = std::thread([&in, &launch] {
			DWORD n = 0;
			WriteFile(in.write, launch.input.data(),
			          static_cast<DWORD>(launch.input.size()), &n, nullptr);
			in.close_write();
		});

	// Everything the child wrote is in the pipes by the time it has
	// exited, so the run ends there, whoever else may hold them open.
	Outcome outcome;
	bool out_open = out.read != nullptr;
	bool err_open = err.read != nullptr;
	for (bool exited = false; !exited;) {
		exited = WaitForSingleObject(child.hProcess, 20) == WAIT_OBJECT_0;
		if (out_open)
			out_open = append_available(out.read, outcome.out);
		if (err_open)
			err_open = append_available(err.read, outcome.err);
	}
	DWORD code = 0;
	GetExitCodeProcess(child.hProcess, &code);
	CloseHandle(child.hProcess);
	if (writer.joinable())
		writer.join();
	outcome.status_word = code;
	return outcome;
}

} // namespace process
