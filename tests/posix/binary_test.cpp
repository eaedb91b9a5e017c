// The program under test is one built for the machine it was meant for, so
// that a suite that passes under an emulator has not quietly run a program
// of the machine doing the build instead.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include <elf.h>

#include "temp_dir.h"

namespace {

struct Machine {
	std::string_view processor; // as CMake names it
	unsigned char elf_class;
	unsigned char byte_order;
	unsigned elf_machine;
};

constexpr Machine machines[] = {
        {"x86_64", ELFCLASS64, ELFDATA2LSB, EM_X86_64},   {"i686", ELFCLASS32, ELFDATA2LSB, EM_386},
        {"aarch64", ELFCLASS64, ELFDATA2LSB, EM_AARCH64}, {"arm", ELFCLASS32, ELFDATA2LSB, EM_ARM},
        {"s390x", ELFCLASS64, ELFDATA2MSB, EM_S390},
};

TEST(Binary, IsBuiltForTheMachineItIsTestedAs)
{
	const std::string_view processor = ARRAY_REPORT_TEST_MACHINE;
	const Machine *expected = nullptr;
	for (const auto &machine : machines)
		if (machine.processor == processor)
			expected = &machine;
	if (expected == nullptr)
		GTEST_SKIP() << "no ELF header is known here for " << processor;

	const std::string image = read_file(ARRAY_REPORT_PROGRAM);
	ASSERT_GE(image.size(), sizeof(Elf32_Ehdr)) << "cannot read " << ARRAY_REPORT_PROGRAM;
	ASSERT_EQ(image.compare(0, SELFMAG, ELFMAG), 0) << "not an ELF file";
	EXPECT_EQ(image[EI_CLASS], expected->elf_class);
	EXPECT_EQ(image[EI_DATA], expected->byte_order);

	// e_machine is two bytes in the file's own byte order, at the same
	// offset in 32-bit and 64-bit headers.
	const auto byte = [&image](std::size_t at) {
		return static_cast<unsigned>(static_cast<unsigned char>(image[at]));
	};
	const std::size_t at = offsetof(Elf32_Ehdr, e_machine);
	const bool big_endian = image[EI_DATA] == ELFDATA2MSB;
	const unsigned machine =
	        big_endian ? byte(at) << 8U | byte(at + 1) : byte(at + 1) << 8U | byte(at);
	EXPECT_EQ(machine, expected->elf_machine);
}

} // namespace
