// The program under test is built for the machine this suite is built for,
// so that a suite that passes under an emulator has not quietly run a
// program of the machine doing the build instead.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include <elf.h>

#include "program.h"
#include "temp_dir.h"

namespace {

// This suite's own machine, as its compiler names it.
#if defined(__x86_64__)
constexpr unsigned this_machine = EM_X86_64;
#elif defined(__i386__)
constexpr unsigned this_machine = EM_386;
#elif defined(__aarch64__)
constexpr unsigned this_machine = EM_AARCH64;
#elif defined(__arm__)
constexpr unsigned this_machine = EM_ARM;
#elif defined(__s390x__)
constexpr unsigned this_machine = EM_S390;
#elif defined(__riscv) && __riscv_xlen == 64
constexpr unsigned this_machine = EM_RISCV;
#elif defined(__powerpc64__)
constexpr unsigned this_machine = EM_PPC64;
#else
constexpr unsigned this_machine = EM_NONE;
#endif
constexpr unsigned char this_class = sizeof(void *) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr bool big_endian = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;
constexpr unsigned char this_byte_order = big_endian ? ELFDATA2MSB : ELFDATA2LSB;

TEST(Binary, IsBuiltForTheMachineTheSuiteIsBuiltFor)
{
	// A build for another machine is made to be tested, so a machine that
	// is not known here fails rather than passing untested.
	if (this_machine == EM_NONE && build::cross_built)
		FAIL() << "no ELF machine is known here for " << build::system_processor
		       << ": add its compiler's macro to tests/posix/binary_test.cpp";
	if (this_machine == EM_NONE)
		GTEST_SKIP() << "no ELF machine is known here for " << build::system_processor;

	const std::string path = program_path();
	const std::string image = read_file(path);
	ASSERT_GE(image.size(), sizeof(Elf32_Ehdr)) << "cannot read " << path;
	ASSERT_EQ(image.compare(0, SELFMAG, ELFMAG), 0) << "not an ELF file";
	EXPECT_EQ(image[EI_CLASS], this_class);
	EXPECT_EQ(image[EI_DATA], this_byte_order);

	// e_machine is two bytes in the file's own byte order, at the same
	// offset in 32-bit and 64-bit headers.
	const auto byte = [&image](std::size_t at) {
		return static_cast<unsigned>(static_cast<unsigned char>(image[at]));
	};
	const std::size_t at = offsetof(Elf32_Ehdr, e_machine);
	const unsigned machine = image[EI_DATA] == ELFDATA2MSB ? byte(at) << 8U | byte(at + 1)
	                                                       : byte(at + 1) << 8U | byte(at);
	EXPECT_EQ(machine, this_machine);
}

} // namespace
