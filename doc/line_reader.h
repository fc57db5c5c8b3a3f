#pragma once

#include <cstddef>
#include <string_view>

// Reads lines out of a buffer that holds a whole file. A line ends at LF, CR LF or a
// lone CR; the line end is not part of the line. A last line without a line end is a
// line too. NUL bytes are ordinary bytes of a line.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : bytes_(bytes) {}

  // The next line, without its end; false when no bytes are left. The view points into
  // the buffer and stays valid as long as it does.
  bool ReadString(std::string_view& line);

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};
