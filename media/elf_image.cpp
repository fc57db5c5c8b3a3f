/*
 * Compares a shared object's program headers with the file's size. CheckElfImage first settles
 * that the head is an ELF object of this program's own kind, then that the header table lies in
 * the head, and only then reads the segments.
 */
#include "media/elf_image.h"

#include <elf.h>

#include <cstring>

namespace {

// The program's own word size and byte order: another module could not be loaded anyway.
#if UINTPTR_MAX == UINT64_MAX
using Header = Elf64_Ehdr;
using ProgramHeader = Elf64_Phdr;
constexpr unsigned char kClass = ELFCLASS64;
#else
using Header = Elf32_Ehdr;
using ProgramHeader = Elf32_Phdr;
constexpr unsigned char kClass = ELFCLASS32;
#endif
constexpr unsigned char kData =
    __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

template <typename T>
T At(std::string_view bytes, std::uint64_t offset) {
  // Copied out, since the bytes need not be aligned for T.
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

}  // namespace

ElfImage CheckElfImage(std::string_view head, std::uint64_t size) {
  if (head.size() > size) return ElfImage::kNotSharedObject;
  if (head.size() < sizeof(Header)) {
    // Too short for a header, but the magic shows what it began as.
    return head.starts_with(ELFMAG) ? ElfImage::kTruncated : ElfImage::kNotSharedObject;
  }
  const auto header = At<Header>(head, 0);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != kClass ||
      header.e_ident[EI_DATA] != kData || header.e_type != ET_DYN ||
      header.e_phentsize != sizeof(ProgramHeader) || header.e_phnum == 0) {
    return ElfImage::kNotSharedObject;
  }
  const std::uint64_t tableEnd =
      std::uint64_t{header.e_phoff} + std::uint64_t{header.e_phnum} * sizeof(ProgramHeader);
  // A table past the file's end means a cut file; one merely past the head cannot be judged and is
  // refused.
  if (tableEnd > size) return ElfImage::kTruncated;
  if (tableEnd > head.size()) return ElfImage::kNotSharedObject;
  for (std::uint64_t i = 0; i < header.e_phnum; ++i) {
    const auto segment = At<ProgramHeader>(head, header.e_phoff + i * sizeof(ProgramHeader));
    if (segment.p_type != PT_LOAD && segment.p_type != PT_DYNAMIC) continue;
    const std::uint64_t end = std::uint64_t{segment.p_offset} + segment.p_filesz;
    // An end below its offset means that the sum wrapped around.
    if (end < segment.p_offset || end > size) return ElfImage::kTruncated;
  }
  return ElfImage::kWhole;
}
