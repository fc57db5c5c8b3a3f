/*
 * Finds the text file beside a picture and returns its first line, trimmed, as CP932. The
 * candidate names are tried in order, and the bytes are converted before the trimming, which steps
 * by CP932 characters.
 */
#include "view/picture_description.h"

#include <string_view>

#include "text/cp932.h"
#include "text/utf8_text.h"

namespace {

// The first line without the spaces, tabs and ideographic spaces (CP932 81 40) around it,
// stepping over the line character by character so that no trail byte is taken for one.
std::string FirstLineTrimmed(const std::string& bytes) {
  // A plain byte search is enough here: CP932 trail bytes start at 0x40, above CR and LF.
  const std::string_view line = std::string_view(bytes).substr(0, bytes.find_first_of("\r\n"));
  std::size_t begin = cp932::npos;
  std::size_t end = 0;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t size = cp932::CharSize(line, i);
    const std::string_view character = line.substr(i, size);
    if (character != " " && character != "\t" && character != "\x81\x40") {
      if (begin == cp932::npos) begin = i;
      // Moves only past characters that are not blank, so inner spaces stay and trailing ones fall
      // away.
      end = i + size;
    }
    i += size;
  }
  return begin == cp932::npos ? std::string() : std::string(line.substr(begin, end - begin));
}

}  // namespace

std::vector<std::string> DescriptionCandidates(const std::string& pictureFile) {
  const std::size_t dot = pictureFile.rfind('.');
  const std::size_t slash = pictureFile.find_last_of("/\\");
  // In "pics.v2/lesson" the dot belongs to the directory, so the whole name is the stem.
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string stem = hasExtension ? pictureFile.substr(0, dot) : pictureFile;
  return {stem + ".txt", stem + ".TXT"};
}

std::optional<std::string> ReadPictureDescription(MediaFiles& files,
                                                  const std::string& pictureFile) {
  for (const std::string& name : DescriptionCandidates(pictureFile)) {
    if (!files.CanOpen(name)) continue;
    std::optional<std::string> bytes = files.Read(name, kMaxDescriptionBytes);
    // The first name that opens decides: a failure from here on does not try the next.
    if (!bytes) return std::nullopt;
    if (!utf8::ToCp932(*bytes, 1).faults.empty()) return std::nullopt;
    std::string line = FirstLineTrimmed(*bytes);
    if (line.empty()) return std::nullopt;
    return line;
  }
  return std::nullopt;
}
