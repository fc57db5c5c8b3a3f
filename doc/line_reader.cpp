/*
 * Takes one line per call: it looks for the nearest LF, then for a CR before it, and moves pos_
 * past the line and its end.
 */
#include "doc/line_reader.h"

#include <cstring>

bool LineReader::ReadString(std::string_view& line) {
  if (pos_ >= bytes_.size()) {
    line = {};
    return false;
  }
  const char* begin = bytes_.data() + pos_;
  const std::size_t left = bytes_.size() - pos_;
  const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', left));
  const std::size_t toLf = lf != nullptr ? static_cast<std::size_t>(lf - begin) : left;
  const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', toLf));
  if (cr != nullptr) {
    const std::size_t length = cr - begin;
    line = std::string_view(begin, length);
    // The bound keeps cr[1] inside the buffer; for "A\r\nB", length is 1 and pos_ moves by 3.
    const bool crlf = length + 1 < left && cr[1] == '\n';
    pos_ += length + (crlf ? 2 : 1);
    return true;
  }
  line = std::string_view(begin, toLf);
  pos_ += toLf + (lf != nullptr ? 1 : 0);
  return true;
}
