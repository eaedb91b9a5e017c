// The program under test is built for the machine this suite is built for,
// so that a suite that passes under an emulator has not quietly run a
// program of the machine doing the build instead. What that machine is, the
// suite's own executable says, as the build made it; CI holds both to what
// the machine's preset says `file` calls them.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include <elf.h>

#include "build.h"
#include "program.h"
#include "temp_dir.h"

namespace {

// What an ELF header says of the machine a file is built for.
struct ElfMachine {
	int elf_class = ELFCLASSNONE;
	int byte_order = ELFDATANONE;
	unsigned machine = EM_NONE;
};

ElfMachine read_machine(const std::string &path)
{
	ElfMachine found;
	const std::string image = read_file(path);
	if (image.size() < sizeof(Elf32_Ehdr) || image.compare(0, SELFMAG, ELFMAG) != 0) {
		ADD_FAILURE() << path << " is not an ELF file";
		return found;
	}
	const auto byte = [&image](std::size_t at) {
		return static_cast<unsigned>(static_cast<unsigned char>(image[at]));
	};
	found.elf_class = static_cast<int>(byte(EI_CLASS));
	found.byte_order = static_cast<int>(byte(EI_DATA));
	// e_machine is two bytes in the file's own byte order, at the same
	// offset in 32-bit and 64-bit headers.
	const std::size_t at = offsetof(Elf32_Ehdr, e_machine);
	found.machine = found.byte_order == ELFDATA2MSB ? byte(at) << 8U | byte(at + 1)
	                                                : byte(at + 1) << 8U | byte(at);
	return found;
}

TEST(Binary, IsBuiltForTheMachineTheSuiteIsBuiltFor)
{
	// The suite's executable is the one running: its header agrees with
	// what its compiler made of it.
	const ElfMachine suite = read_machine(build::suite);
	ASSERT_EQ(suite.elf_class, sizeof(void *) == 8 ? ELFCLASS64 : ELFCLASS32) << build::suite;
	ASSERT_EQ(suite.byte_order,
	          __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? ELFDATA2MSB : ELFDATA2LSB)
	        << build::suite;

	const ElfMachine program = read_machine(program_path());
	EXPECT_EQ(program.elf_class, suite.elf_class) << "ELF class";
	EXPECT_EQ(program.byte_order, suite.byte_order) << "byte order";
	EXPECT_EQ(program.machine, suite.machine) << "ELF machine";
}

} // namespace
