#pragma once

#include <QString>
#include <string>

#include "media/media_files.h"

// A media name as the file system knows it: decoded from CP932, with "\" as a separator.
QString MediaPath(const std::string& name);

class QtMediaFiles : public MediaFiles {
 public:
  bool CanOpen(const std::string& name) override;
  std::optional<std::string> Read(const std::string& name, std::size_t maxBytes) override;
  std::optional<FileStamp> Stamp(const std::string& name) override;
};
