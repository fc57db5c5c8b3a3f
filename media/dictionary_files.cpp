#include "media/dictionary_files.h"

#include <cstdint>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kDictionaryMagic = 0xef718f77u;
constexpr std::uint64_t kDictionaryHeader = 10 * 4 + 32;  // ten numbers and the charset
constexpr std::uint64_t kCharacterKinds = 0xffff;

std::uint64_t Little(const unsigned char* bytes, int size) {
  std::uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

// The first bytes of a file and its size, or false when it is not a regular file.
bool Head(const fs::path& path, unsigned char* head, std::uint64_t headSize, std::uint64_t& size) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return false;
  size = fs::file_size(path, error);
  if (error) return false;
  if (size < headSize) return true;
  std::ifstream in(path, std::ios::binary);
  return static_cast<bool>(in.read(reinterpret_cast<char*>(head), headSize));
}

// sys.dic and unk.dic: the size xor the magic, then the sizes of the three parts.
bool WordsWhole(const unsigned char* head, std::uint64_t size) {
  if (size < kDictionaryHeader) return false;
  const std::uint64_t parts = Little(head + 24, 4) + Little(head + 28, 4) + Little(head + 32, 4);
  return (Little(head, 4) ^ kDictionaryMagic) == size && kDictionaryHeader + parts == size;
}

// matrix.bin: two counts, then a cost for each pair.
bool MatrixWhole(const unsigned char* head, std::uint64_t size) {
  return size >= 4 && 4 + 2 * Little(head, 2) * Little(head + 2, 2) == size;
}

// char.bin: a count of names of 32 bytes, then four bytes for every UTF-16 unit.
bool CharactersWhole(const unsigned char* head, std::uint64_t size) {
  return size >= 4 && 4 + 32 * Little(head, 4) + 4 * kCharacterKinds == size;
}

}  // namespace

DictionaryCheck CheckDictionaryFiles(const fs::path& folder) {
  struct File {
    const char* name;
    bool (*whole)(const unsigned char*, std::uint64_t);
  };
  static constexpr File kFiles[] = {{"dicrc", nullptr},
                                    {"sys.dic", WordsWhole},
                                    {"unk.dic", WordsWhole},
                                    {"matrix.bin", MatrixWhole},
                                    {"char.bin", CharactersWhole}};
  for (const File& file : kFiles) {
    const fs::path path = folder / file.name;
    unsigned char head[kDictionaryHeader] = {};
    std::uint64_t size = 0;
    if (!Head(path, head, sizeof head, size)) return {DictionaryRefusal::kMissing, path.string()};
    if (file.whole && !file.whole(head, size))
      return {DictionaryRefusal::kTruncated, path.string()};
  }
  return {};
}
