// Files the tests make and throw away.

#ifndef ARRAY_REPORT_TESTS_TEMP_DIR_H
#define ARRAY_REPORT_TESTS_TEMP_DIR_H

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

class TempDir {
public:
	TempDir()
	{
		std::string pattern =
		        (std::filesystem::temp_directory_path() / "array-report-XXXXXX").string();
		if (mkdtemp(pattern.data()) == nullptr)
			throw std::system_error(errno, std::generic_category(), "mkdtemp");
		path_ = pattern;
	}
	TempDir(const TempDir &) = delete;
	TempDir &operator=(const TempDir &) = delete;
	~TempDir()
	{
		std::error_code ignored;
		std::filesystem::remove_all(path_, ignored);
	}
	[[nodiscard]] const std::string &path() const { return path_; }

private:
	std::string path_;
};

class FileDescriptor {
public:
	FileDescriptor(const std::string &path, int flags)
	    : fd_(open(path.c_str(), flags | O_CLOEXEC, 0644))
	{
		if (fd_ == -1)
			throw std::system_error(errno, std::generic_category(), "open " + path);
	}
	FileDescriptor(const FileDescriptor &) = delete;
	FileDescriptor &operator=(const FileDescriptor &) = delete;
	~FileDescriptor() { close(fd_); }
	[[nodiscard]] int get() const { return fd_; }

private:
	int fd_;
};

inline std::string read_file(const std::string &path)
{
	std::ifstream in(path, std::ios::binary);
	return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

#endif
