// The sound module's file against its own program headers, before the loader maps it.
#include "media/elf_image.h"

#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A shared object's headers: two loaded segments and a dynamic one inside the second,
// the second ending at byte 0x3000, which is the whole file.
std::string SharedObject() {
  Elf64_Ehdr header{};
  std::memcpy(header.e_ident, ELFMAG, SELFMAG);
  header.e_ident[EI_CLASS] = ELFCLASS64;
  header.e_ident[EI_DATA] = ELFDATA2LSB;
  header.e_type = ET_DYN;
  header.e_phoff = sizeof header;
  header.e_phentsize = sizeof(Elf64_Phdr);
  header.e_phnum = 3;
  Elf64_Phdr segments[3] = {};
  segments[0] = {PT_LOAD, PF_R | PF_X, 0, 0, 0, 0x1000, 0x1000, 0x1000};
  segments[1] = {PT_LOAD, PF_R | PF_W, 0x1000, 0x1000, 0x1000, 0x2000, 0x3000, 0x1000};
  segments[2] = {PT_DYNAMIC, PF_R | PF_W, 0x2000, 0x2000, 0x2000, 0x100, 0x100, 8};
  std::string file(reinterpret_cast<const char*>(&header), sizeof header);
  file.append(reinterpret_cast<const char*>(segments), sizeof segments);
  file.resize(0x3000, '\0');
  return file;
}

TEST(ElfImageTest, AFileIsCheckedAgainstItsOwnProgramHeaders) {
  const std::string whole = SharedObject();
  EXPECT_EQ(CheckElfImage(whole, whole.size()), ElfImage::kWhole);
  // Cut anywhere in what the loader maps: refused before the loader sees it.
  for (std::size_t size :
       {std::size_t{0x2fff}, std::size_t{0x2001}, std::size_t{0x1000}, std::size_t{300}}) {
    const std::string head = whole.substr(0, size);
    EXPECT_EQ(CheckElfImage(head, size), ElfImage::kTruncated) << size;
  }
  EXPECT_EQ(CheckElfImage(whole.substr(0, 20), 20), ElfImage::kTruncated);
  // Debug sections past the last segment may go.
  std::string longer = whole + std::string(100, 'd');
  EXPECT_EQ(CheckElfImage(longer, longer.size()), ElfImage::kWhole);

  auto patched = [&whole](std::size_t at, std::string bytes) {
    std::string file = whole;
    file.replace(at, bytes.size(), bytes);
    return CheckElfImage(file, file.size());
  };
  EXPECT_EQ(patched(0, "MZ"), ElfImage::kNotSharedObject);
  EXPECT_EQ(patched(EI_CLASS, std::string(1, ELFCLASS32)), ElfImage::kNotSharedObject);
  EXPECT_EQ(patched(offsetof(Elf64_Ehdr, e_type), std::string("\x02\x00", 2)),
            ElfImage::kNotSharedObject);  // an executable
  // A segment that claims more of the file than there is, or a table beyond the file.
  EXPECT_EQ(patched(sizeof(Elf64_Ehdr) + sizeof(Elf64_Phdr) + offsetof(Elf64_Phdr, p_filesz),
                    std::string("\x00\x30\x00\x00\x00\x00\x00\x00", 8)),
            ElfImage::kTruncated);
  EXPECT_EQ(patched(offsetof(Elf64_Ehdr, e_phnum), std::string("\xff\xff", 2)),
            ElfImage::kTruncated);
  EXPECT_EQ(CheckElfImage("not a library\n", 14), ElfImage::kNotSharedObject);
}

}  // namespace
