// Files the tests make and throw away.

#ifndef ARRAY_REPORT_TESTS_TEMP_DIR_H
#define ARRAY_REPORT_TESTS_TEMP_DIR_H

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

// Gives a test a new folder that is deleted with the object, and moves whole files in and out as
// unconverted bytes.
class TempDir {
public:
	TempDir()
	{
		std::random_device random;
		const auto base = std::filesystem::temp_directory_path();
		for (int attempt = 0; attempt < 100; attempt++) {
			auto candidate = base / ("array-report-" + std::to_string(random()));
			// False means the name is already taken, so another is tried; other errors throw at
			// once.
			if (std::filesystem::create_directory(candidate)) {
				path_ = candidate.string();
				return;
			}
		}
		throw std::runtime_error("no new folder could be made in " + base.string());
	}
	TempDir(const TempDir &) = delete;
	TempDir &operator=(const TempDir &) = delete;
	~TempDir()
	{
		// With an error code, a failed removal does not throw out of the destructor.
		std::error_code ignored;
		std::filesystem::remove_all(path_, ignored);
	}
	[[nodiscard]] const std::string &path() const { return path_; }

private:
	std::string path_;
};

// A file that cannot be opened gives "", just like an empty one.
inline std::string read_file(const std::string &path)
{
	std::ifstream in(path, std::ios::binary);
	return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_file(const std::string &path, const std::string &content)
{
	std::ofstream out(path, std::ios::binary);
	out << content;
	// A failed open shows here too.
	if (!out.flush())
		throw std::runtime_error("cannot write " + path);
}

#endif
