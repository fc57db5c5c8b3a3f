#pragma once

#include <cstdint>
#include <string_view>

// Whether a shared object's file holds everything that its program headers ask the loader
// to map: a file cut short would be mapped past its end, and the first touch of a page
// there kills the program.
enum class ElfImage { kWhole, kNotSharedObject, kTruncated };

// head: the file's first bytes (at least its ELF header and program headers); size: the
// file's whole size.
ElfImage CheckElfImage(std::string_view head, std::uint64_t size);
