/*
 * Carries out New, Open, Save and Save As on one document and tells the host what to show. Opening
 * reads and checks the whole file before the current contents are dropped, then serializes the
 * bytes into the document and gives it its path. Both saves end in one storing step, and a change
 * of path also updates the title and the recent-file list.
 */
#include "doc/document_manager.h"

#include <unistd.h>

#include <system_error>

#include "doc/question_file.h"
#include "doc/same_file.h"

namespace fs = std::filesystem;

namespace {

// Falls back to the path as given if it cannot be made absolute. Normalizing works on the text
// alone: "/a/b/../c.txt" becomes "/a/c.txt", with no link resolved.
fs::path Absolute(const fs::path& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  return error ? path : absolute.lexically_normal();
}

// Relative media prefixes are taken from the folder of the question file.
void EnterFolderOf(const fs::path& file) {
  std::error_code error;
  fs::current_path(file.parent_path(), error);
}

}  // namespace

bool DocumentManager::OnFileNew() {
  if (!document_.OnNewDocument()) return false;
  SetTitle(kUntitled);
  host_.InitialUpdate();
  return true;
}

bool DocumentManager::OpenDocumentFile(const fs::path& path) {
  const fs::path full = Absolute(path);
  // Opening the file already shown only brings its window forward; the contents are not read
  // again.
  if (IsCurrentPath(full)) {
    host_.ActivateFrame();
    return true;
  }
  QuestionFile file = ReadQuestionFile(full, 1);
  // Refused before a byte is read: the shown set stays as it is.
  if (file.status == FileBytes::Status::kOpenFailed ||
      file.status == FileBytes::Status::kTooLarge) {
    host_.ReportFileError(file.status == FileBytes::Status::kOpenFailed
                              ? DocumentHost::FileError::kCannotOpen
                              : DocumentHost::FileError::kCannotRead,
                          full, file.error);
    return false;
  }
  // Nor does a file whose text the code page cannot hold change it.
  if (!file.faults.empty()) {
    host_.ReportUnreadableText(full, file.faults.front());
    return false;
  }
  EnterFolderOf(full);
  document_.DeleteContents();
  // The flag stays set while the contents are being replaced and is cleared once they are
  // complete.
  document_.SetModifiedFlag(true);
  if (file.status == FileBytes::Status::kReadFailed) {
    host_.ReportFileError(DocumentHost::FileError::kCannotRead, full, file.error);
    // The old contents are already gone at this point, so a failed read ends in an empty, untitled
    // document.
    document_.OnNewDocument();
    SetTitle(kUntitled);
    return false;
  }
  // The archive reads file.bytes in place, so file has to live until Serialize returns.
  Archive archive = Archive::ForLoading(file.bytes);
  document_.Serialize(archive);
  document_.SetModifiedFlag(false);
  SetPathName(full);
  host_.InitialUpdate();
  return true;
}

void DocumentManager::OnFileSave() {
  const fs::path& path = document_.GetPathName();
  // A document without a path, or whose file denies writing, goes to Save As instead.
  const bool writable = !path.empty() && ::access(path.c_str(), W_OK) == 0;
  if (!writable) {
    OnFileSaveAs();
    return;
  }
  Store();
}

void DocumentManager::OnFileSaveAs() {
  const std::optional<fs::path> chosen = host_.AskSaveAsName(title_);
  if (!chosen) return;
  // A refused save leaves the document its name and the recent-file list as they were.
  if (Store()) SetPathName(Absolute(*chosen));
}

bool DocumentManager::IsCurrentPath(const fs::path& path) const {
  const fs::path& current = document_.GetPathName();
  // An untitled document has an empty path and so matches no file.
  return !current.empty() && SameFile(current, path);
}

void DocumentManager::SetPathName(const fs::path& path) {
  document_.SetPathName(path);
  SetTitle(path.filename().string());
  host_.AddToRecentFileList(path);
}

void DocumentManager::SetTitle(const std::string& title) {
  title_ = title;
  host_.DocumentTitleChanged(title_);
}

bool DocumentManager::Store() {
  Archive archive = Archive::ForStoring();
  document_.Serialize(archive);
  // A refusal leaves the modified flag as it was, so the changes still count as unsaved.
  if (archive.IsRefused()) return false;
  document_.SetModifiedFlag(false);
  return true;
}
