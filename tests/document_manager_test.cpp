/*
 * Runs the document manager against a real temporary folder and a recording host, and checks what
 * each open, new or save does to the document, the title, the recent files and the view. Much
 * turns on when an open fails: a refusal before reading leaves the shown set alone, while a
 * failure during reading leaves an empty document. Where a test opens a good set first, the
 * counters start from one, so that a later change, or its absence, shows.
 */
#include "doc/document_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "doc/rendo_doc.h"
#include "folder_snapshot.h"
#include "recording_message_box.h"
#include "res/words.h"
#include "watched_fifo.h"

namespace fs = std::filesystem;

namespace {

// Records what the manager asks or reports and shows nothing. The lists and counters run on
// through a whole test, so an expected count includes the first open unless the test clears the
// list.
class FakeHost : public DocumentHost {
 public:
  void ReportFileError(FileError kind, const fs::path& path, int) override {
    errors.push_back({kind, path});
  }
  void ReportUnreadableText(const fs::path&, const utf8::Fault& fault) override {
    faults.push_back(fault);
  }
  std::optional<fs::path> AskSaveAsName(const std::string& suggested) override {
    asked.push_back(suggested);
    return nextSaveAsName;
  }
  void DocumentTitleChanged(const std::string& t) override { title = t; }
  void AddToRecentFileList(const fs::path& path) override { recent.push_back(path); }
  void ActivateFrame() override { ++activations; }
  void InitialUpdate() override { ++initialUpdates; }

  std::vector<std::pair<FileError, fs::path>> errors;
  std::vector<utf8::Fault> faults;
  std::vector<std::string> asked;
  // Unset means that the user cancelled the dialog.
  std::optional<fs::path> nextSaveAsName;
  std::string title;
  std::vector<fs::path> recent;
  int activations = 0;
  int initialUpdates = 0;
};

// One question with its heading lines: the text has one blank, the choices are a and b, and the
// answer is choice 1.
const std::string kSet = "<<## Top ##>>\nTitle\nmedia/set\nq __\n#a#b\n1\n";

class DocumentManagerTest : public testing::Test {
 protected:
  fs::path Write(const std::string& name, const std::string& bytes) {
    const fs::path path = folder.path() / name;
    WriteFile(path, bytes);
    return path;
  }

  // The order of these members matters: doc is built on box, and manager on doc and host. The
  // folder comes first and so goes last, after the objects that may use it.
  TemporaryFolder folder;
  RecordingMessageBox box;
  CRendoDoc doc{box};
  FakeHost host;
  DocumentManager manager{doc, host};
};

TEST_F(DocumentManagerTest, OpenReadsTheFileAndEntersItsFolder) {
  const fs::path path = Write("set.txt", kSet);
  ASSERT_TRUE(manager.OpenDocumentFile(path));
  EXPECT_EQ(doc.m_nCount, 1);
  EXPECT_EQ(doc.GetPathName(), path);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(host.title, "set.txt");
  EXPECT_EQ(host.recent, std::vector<fs::path>{path});
  EXPECT_EQ(host.initialUpdates, 1);
  EXPECT_EQ(fs::current_path(), folder.path());
}

TEST_F(DocumentManagerTest, FileThatCannotBeOpenedChangesNothing) {
  ASSERT_TRUE(manager.OpenDocumentFile(Write("set.txt", kSet)));
  EXPECT_FALSE(manager.OpenDocumentFile(folder.path() / "missing.txt"));
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0].first, DocumentHost::FileError::kCannotOpen);
  EXPECT_EQ(doc.m_nCount, 1);
  EXPECT_EQ(host.title, "set.txt");
  EXPECT_EQ(host.initialUpdates, 1);
}

// A folder, a FIFO, a device or a file over the bound is refused before it is read, and
// the shown set stays; nothing waits on the FIFO.
TEST_F(DocumentManagerTest, WhatIsNoQuestionFileIsRefusedUnread) {
  ASSERT_TRUE(manager.OpenDocumentFile(Write("set.txt", kSet)));
  fs::create_directory(folder.path() / "folder");
  WatchedFifo fifo(folder.path() / "fifo");
  // One byte over the bound, the smallest size that must be refused. It is reported as
  // kCannotRead, where the other cases give kCannotOpen.
  fs::resize_file(Write("huge.txt", kSet), kMaxQuestionFileBytes + 1);  // sparse
  const std::pair<fs::path, DocumentHost::FileError> cases[] = {
      {folder.path() / "folder", DocumentHost::FileError::kCannotOpen},
      {fifo.path(), DocumentHost::FileError::kCannotOpen},
      {"/dev/zero", DocumentHost::FileError::kCannotOpen},
      {folder.path() / "huge.txt", DocumentHost::FileError::kCannotRead},
  };
  for (const auto& [path, kind] : cases) {
    host.errors.clear();
    EXPECT_FALSE(manager.OpenDocumentFile(path)) << path;
    ASSERT_EQ(host.errors.size(), 1u) << path;
    EXPECT_EQ(host.errors[0].first, kind) << path;
    EXPECT_EQ(doc.m_nCount, 1) << path;
    EXPECT_EQ(host.title, "set.txt") << path;
    EXPECT_EQ(host.initialUpdates, 1) << path;
  }
  EXPECT_FALSE(fifo.Blocked());
}

// A UTF-8 file with a character that CP932 cannot hold is refused as a whole, with the line
// and the character, before anything changes; its other forms open as usual.
TEST_F(DocumentManagerTest, TextTheCodePageCannotHoldIsRefusedBeforeAnythingChanges) {
  ASSERT_TRUE(manager.OpenDocumentFile(Write("set.txt", kSet)));
  // The refused file lies in a folder of its own, so that entering that folder too early would
  // show in the current directory checked below.
  fs::create_directory(folder.path() / "utf8");
  const std::string kanji = "\xe5\x90\x89";  // 吉, which CP932 holds; 𠮷 it does not
  const std::string top = "<<## Top ##>>\r\nTitle\r\nmedia/set\r\nq " + kanji;
  const fs::path refused = Write("utf8/refused.txt", top + " __\r\n\xf0\xa0\xae\xb7 __\n#a\n1\n");
  EXPECT_FALSE(manager.OpenDocumentFile(refused));
  EXPECT_EQ(host.faults,
            (std::vector<utf8::Fault>{{utf8::Fault::Kind::kNotInCp932, 5, U'\U00020BB7'}}));
  EXPECT_TRUE(host.errors.empty());
  EXPECT_TRUE(box.shown.empty());
  EXPECT_EQ(doc.m_strTitle, "Title");
  // Questions count from 1, and the document ends lines with \r\n although kSet has \n.
  EXPECT_EQ(doc.m_strQuestion[1], "q __\r\n");
  EXPECT_EQ(host.title, "set.txt");
  EXPECT_EQ(host.recent, std::vector<fs::path>{folder.path() / "set.txt"});
  EXPECT_EQ(host.initialUpdates, 1);
  EXPECT_EQ(fs::current_path(), folder.path());

  ASSERT_TRUE(manager.OpenDocumentFile(Write("utf8/read.txt", top + " __\r\n#a\n1\n")));
  EXPECT_EQ(doc.m_strQuestion[1], "q \x8b\x67 __\r\n");
  EXPECT_EQ(host.faults.size(), 1u);
}

// Here the failure comes after the old set has been given up, so the document ends empty and
// untitled instead of keeping it. The view is not updated: the count of one is the first open's.
TEST_F(DocumentManagerTest, InputErrorEmptiesTheDocumentWithoutUpdatingTheView) {
  ASSERT_TRUE(manager.OpenDocumentFile(Write("set.txt", kSet)));
  // A regular file whose first read fails.
  EXPECT_FALSE(manager.OpenDocumentFile("/proc/self/mem"));
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0].first, DocumentHost::FileError::kCannotRead);
  EXPECT_EQ(doc.m_nCount, 0);
  EXPECT_TRUE(doc.m_strMediaPrefix.empty());
  EXPECT_EQ(host.title, DocumentManager::kUntitled);
  EXPECT_EQ(host.initialUpdates, 1);
}

TEST_F(DocumentManagerTest, SameFileIsNotReadAgainUntilTheDocumentIsEmptied) {
  const fs::path path = Write("Set.txt", kSet);
  ASSERT_TRUE(manager.OpenDocumentFile(path));
  // The new contents tell a second read from none: as long as the title stays "Title", the file
  // was not read again.
  WriteFile(path, "<<## Top ##>>\nOther\nP\n");
  // The link gives the same file another name, so comparing names alone would read it again.
  fs::create_symlink(path, folder.path() / "link.txt");
  EXPECT_TRUE(manager.OpenDocumentFile(folder.path() / "link.txt"));
  EXPECT_EQ(host.activations, 1);
  EXPECT_EQ(doc.m_strTitle, "Title");
  // The manager takes no part in this emptying, yet the next open must read the file.
  doc.OnNewDocument();  // as the view's ClearForm does
  EXPECT_TRUE(manager.OpenDocumentFile(path));
  EXPECT_EQ(doc.m_strTitle, "Other");
}

// Names that differ by case are two files on this file system.
TEST_F(DocumentManagerTest, NameInOtherCaseIsAnotherFile) {
  ASSERT_TRUE(manager.OpenDocumentFile(Write("A.txt", kSet)));
  EXPECT_TRUE(manager.OpenDocumentFile(Write("a.txt", "<<## Top ##>>\nOther\nP\n")));
  EXPECT_EQ(host.activations, 0);
  EXPECT_EQ(doc.m_strTitle, "Other");
  EXPECT_EQ(host.recent.size(), 2u);
}

TEST_F(DocumentManagerTest, EmptyFileReadsAsRejected) {
  ASSERT_TRUE(manager.OpenDocumentFile(Write("set.txt", kSet)));
  // An empty file does open, so this returns true and the title and view follow it; the rejection
  // shows only as a message and an empty document.
  EXPECT_TRUE(manager.OpenDocumentFile(Write("empty.txt", "")));
  EXPECT_EQ(box.shown, std::vector<std::string>{words::kCannotRead});
  EXPECT_EQ(doc.m_nCount, 0);
  EXPECT_TRUE(doc.m_strMediaPrefix.empty());
  EXPECT_EQ(host.title, "empty.txt");
  EXPECT_EQ(host.initialUpdates, 2);
}

TEST_F(DocumentManagerTest, SaveIsRefusedAndWritesNothing) {
  const fs::path path = Write("set.txt", kSet);
  ASSERT_TRUE(manager.OpenDocumentFile(path));
  const auto before = SnapshotFolder(folder.path());
  manager.OnFileSave();
  EXPECT_EQ(box.shown, std::vector<std::string>{words::kNotImplemented});
  EXPECT_TRUE(host.asked.empty());
  EXPECT_EQ(SnapshotFolder(folder.path()), before);
}

TEST_F(DocumentManagerTest, SaveAsOnNewDocumentAsksRefusesCreatesNothingAndKeepsTheName) {
  manager.OnFileNew();
  host.recent.clear();
  const auto before = SnapshotFolder(folder.path());
  // A name is supplied, so the refusal is seen after the user has chosen one and is not mistaken
  // for a cancel.
  host.nextSaveAsName = folder.path() / "chosen.txt";
  manager.OnFileSave();  // a new document has no file: Save asks as Save As does
  EXPECT_EQ(host.asked, std::vector<std::string>{DocumentManager::kUntitled});
  EXPECT_EQ(box.shown, std::vector<std::string>{words::kNotImplemented});
  EXPECT_EQ(SnapshotFolder(folder.path()), before);
  EXPECT_FALSE(fs::exists(folder.path() / "chosen.txt"));
  EXPECT_EQ(host.title, DocumentManager::kUntitled);
  EXPECT_TRUE(host.recent.empty());
  EXPECT_TRUE(doc.GetPathName().empty());
}

TEST_F(DocumentManagerTest, CancelledSaveAsDoesNothing) {
  manager.OnFileSaveAs();
  EXPECT_EQ(host.asked.size(), 1u);
  EXPECT_TRUE(box.shown.empty());
  // Still the fake's initial value: no title was announced.
  EXPECT_EQ(host.title, "");
}

TEST_F(DocumentManagerTest, NewEmptiesTheDocument) {
  ASSERT_TRUE(manager.OpenDocumentFile(Write("set.txt", kSet)));
  EXPECT_TRUE(manager.OnFileNew());
  EXPECT_EQ(doc.m_nCount, 0);
  EXPECT_TRUE(doc.GetPathName().empty());
  EXPECT_EQ(host.title, DocumentManager::kUntitled);
  // One update for the open and one for the new document.
  EXPECT_EQ(host.initialUpdates, 2);
}

}  // namespace
