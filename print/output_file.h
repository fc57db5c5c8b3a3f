#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A file written beside its target under a hidden temporary name, and moved onto the
// target only once every byte of it is on the disk: a failure at any step leaves the
// target as it was and no temporary file behind. While the file is being written, SIGINT,
// SIGTERM and SIGHUP remove it before they end the program. One is written at a time.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();  // removes a file that was not committed

  // Makes the temporary file beside target; false when its folder cannot be written.
  bool Open(const std::filesystem::path& target);
  // Appends bytes; once a write has failed, every later one fails too.
  bool Write(std::string_view bytes);
  // Writes what is buffered, syncs the file, moves it onto the target (over a file that is
  // there only with replace) and syncs the folder; false, with the file removed, when any
  // step fails.
  bool Commit(bool replace);
  // Gives the file up for a failure found elsewhere (errno); always false.
  bool Fail(int error);
  // errno of the first failure; EEXIST when the target was there and not to be replaced.
  int Error() const { return error_; }

 private:
  bool Flush();
  void Discard();

  int folder_ = -1;
  int fd_ = -1;
  std::string name_;    // of the temporary file in folder_
  std::string target_;  // the target's name in folder_
  std::string buffer_;
  int error_ = 0;
};
