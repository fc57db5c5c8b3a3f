#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "doc/document.h"
#include "text/utf8_text.h"

// What the document sequences ask of the windows around them.
class DocumentHost {
 public:
  enum class FileError { kCannotOpen, kCannotRead };

  virtual ~DocumentHost() = default;
  // The framework's own report of a file that failed; error is the errno.
  virtual void ReportFileError(FileError kind, const std::filesystem::path& path, int error) = 0;
  // A question file saved as UTF-8 that cannot be read in the code page: the first fault.
  virtual void ReportUnreadableText(const std::filesystem::path& path,
                                    const utf8::Fault& fault) = 0;
  // The Save As dialog; nothing when it was cancelled.
  virtual std::optional<std::filesystem::path> AskSaveAsName(const std::string& suggested) = 0;
  // The document's name (caption) or path (recent-file list) changed.
  virtual void DocumentTitleChanged(const std::string& title) = 0;
  virtual void AddToRecentFileList(const std::filesystem::path& path) = 0;
  virtual void ActivateFrame() = 0;
  // The view shows the document afresh (its OnInitialUpdate).
  virtual void InitialUpdate() = 0;
};

// A question file larger than this is refused unread: 100 questions take far less.
inline constexpr std::size_t kMaxQuestionFileBytes = 64u << 20;

// The single-document framework's new, open and save sequences.
class DocumentManager {
 public:
  static constexpr char kUntitled[] = "Untitled";

  DocumentManager(Document& document, DocumentHost& host) : document_(document), host_(host) {}

  bool OnFileNew();
  // Opens path as File > Open does; false when the file did not open.
  bool OpenDocumentFile(const std::filesystem::path& path);
  void OnFileSave();
  void OnFileSaveAs();

  const std::string& GetTitle() const { return title_; }

 private:
  bool IsCurrentPath(const std::filesystem::path& path) const;
  void SetPathName(const std::filesystem::path& path);
  void SetTitle(const std::string& title);
  // Whether the document wrote itself.
  bool Store();

  Document& document_;
  DocumentHost& host_;
  std::string title_ = kUntitled;
};
