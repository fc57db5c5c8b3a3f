#pragma once

#include <filesystem>

#include "doc/archive.h"

// The framework's document: a path name and a modified flag around the contents that a
// derived class serializes.
class Document {
 public:
  virtual ~Document() = default;

  // Empties the document and forgets its path name.
  virtual bool OnNewDocument();
  virtual void DeleteContents() {}
  virtual void Serialize(Archive& ar) = 0;

  const std::filesystem::path& GetPathName() const { return pathName_; }
  void SetPathName(const std::filesystem::path& path) { pathName_ = path; }
  bool IsModified() const { return modified_; }
  void SetModifiedFlag(bool modified) { modified_ = modified; }

 private:
  std::filesystem::path pathName_;
  bool modified_ = false;
};
