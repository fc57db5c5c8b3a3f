#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "doc/line_reader.h"

// What a document is serialized through: a loading archive reads the lines of a file;
// a storing archive stands for a request to write, which this program never honours.
class Archive {
 public:
  // The archive reads the bytes in place: they must outlive it.
  static Archive ForLoading(std::string_view bytes) { return Archive(LineReader(bytes)); }
  static Archive ForLoading(std::string&& bytes) = delete;
  static Archive ForStoring() { return Archive(std::nullopt); }

  bool IsStoring() const { return !reader_.has_value(); }
  // A document that will not write itself says so, and the save is not taken as done.
  void Refuse() { refused_ = true; }
  bool IsRefused() const { return refused_; }
  bool ReadString(std::string_view& line) { return reader_ && reader_->ReadString(line); }

 private:
  explicit Archive(std::optional<LineReader> reader) : reader_(reader) {}
  std::optional<LineReader> reader_;
  bool refused_ = false;
};
