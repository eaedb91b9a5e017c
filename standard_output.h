// std::cout's buffer, the same on every system. C's stdout, which std::cout
// writes through otherwise, drops what it holds at a write that is cut
// short or would have to wait, though the output may take the bytes a
// moment later: a pipe that another program made non-blocking says so
// while it is full. This one holds every byte until a flush, std::endl's at
// every line, and hands them to the system's write_whole, which writes them
// all, in one write where the output takes them whole, or says that the
// output has failed for good. Then they are dropped, the stream goes bad
// and the run goes on, as with C's stdout.

#ifndef ARRAY_REPORT_STANDARD_OUTPUT_H
#define ARRAY_REPORT_STANDARD_OUTPUT_H

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iostream>
#include <streambuf>

// Writes all of the bytes to standard output, waiting while it is full;
// false once it has failed for good. Each platform file has one.
bool write_whole(const char *bytes, std::size_t size);

class StandardOutput final : public std::streambuf {
public:
	StandardOutput() noexcept : replaced_(std::cout.rdbuf(this)) {}

	StandardOutput(const StandardOutput &) = delete;
	StandardOutput &operator=(const StandardOutput &) = delete;

	// What is left goes out at exit. A program that has given std::cout
	// another buffer meanwhile, with std::ios::sync_with_stdio(false),
	// keeps that one.
	~StandardOutput() override
	{
		if (std::cout.rdbuf() == this) {
			(void)sync();
			std::cout.rdbuf(replaced_);
		}
	}

protected:
	std::streamsize xsputn(const char *bytes, std::streamsize count) override
	{
		auto left = static_cast<std::size_t>(count);
		while (left > 0) {
			if (held_ == sizeof buffer_ && sync() == -1)
				break;
			const std::size_t piece = std::min(left, sizeof buffer_ - held_);
			std::memcpy(buffer_ + held_, bytes, piece);
			held_ += piece;
			bytes += piece;
			left -= piece;
		}
		return count - static_cast<std::streamsize>(left);
	}

	int_type overflow(int_type c) override
	{
		if (traits_type::eq_int_type(c, traits_type::eof()))
			return sync() == 0 ? traits_type::not_eof(c) : traits_type::eof();
		const char byte = traits_type::to_char_type(c);
		return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
	}

	int sync() override
	{
		const bool written = write_whole(buffer_, held_);
		held_ = 0;
		return written ? 0 : -1;
	}

private:
	std::streambuf *replaced_;
	// What the stream has been given and not yet written: held_ bytes from
	// the start of buffer_.
	char buffer_[4096]{};
	std::size_t held_ = 0;
};

#endif
