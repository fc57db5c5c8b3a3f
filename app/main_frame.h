#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QToolBar>
#include <map>
#include <memory>

#include "app/file_dialogs.h"
#include "app/learner_history.h"
#include "app/recent_file_list.h"
#include "doc/document_manager.h"
#include "doc/rendo_doc.h"
#include "media/qt_media_files.h"
#include "media/qt_picture_decoder.h"
#include "media/qt_speaker.h"
#include "media/sound_module.h"
#include "print/qt_printer_module.h"
#include "view/qt_form_widget.h"
#include "view/qt_message_box.h"
#include "view/rendo_view.h"
#include "view/standard_random.h"

// What tests put in place of the modal dialogs; nothing means the real ones.
struct FrameSeams {
  MessageBox* messageBox = nullptr;
  FileDialogs* fileDialogs = nullptr;
};

// The main window: menu, accelerators, toolbar and status bar around the form view, and
// the document it shows.
class CMainFrame : public QMainWindow, public DocumentHost {
  Q_OBJECT

 public:
  explicit CMainFrame(const FrameSeams& seams = {});
  ~CMainFrame() override;

  // Routes a command to the view, then the document, the frame and the application.
  void OnCommand(int id);
  QAction* Action(int id) const { return actions_.at(id); }
  QToolBar* ToolBar() const { return toolBar_; }
  QLabel* MessagePane() const { return messagePane_; }
  // A message in the status bar's message pane, until the next one, and said to the screen
  // reader.
  void ShowStatus(const QString& text);
  DocumentManager& Documents() { return manager_; }
  CRendoDoc& Document() { return document_; }
  FormWidget& Form() const { return *form_; }
  CRendoView& View() const { return *view_; }
  ModulePrinter& Printer() { return printer_; }
  RecentFileList& RecentFiles() { return recentFiles_; }
  LearnerHistory& History() { return history_; }
  EngineSpeaker& Speech() { return *speaker_; }

  // DocumentHost
  void ReportFileError(FileError kind, const std::filesystem::path& path, int error) override;
  void ReportUnreadableText(const std::filesystem::path& path, const utf8::Fault& fault) override;
  std::optional<std::filesystem::path> AskSaveAsName(const std::string& suggested) override;
  void DocumentTitleChanged(const std::string& title) override;
  void AddToRecentFileList(const std::filesystem::path& path) override;
  void ActivateFrame() override;
  void InitialUpdate() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateActions();
  void CreateMenus();
  void CreateToolBars();
  void CreateStatusBar();
  void ReadSettings();
  void WriteSettings();

  void OpenFile();
  void OpenRecentFile(int index);
  void UpdateRecentFileMenu();
  void UpdateLockIndicators();
  void ShrinkToForm();
  void ShowReadings(bool show);
  void SetZoom(int percent);
  void ZoomTo(int percent);  // as the learner asks: kept in the settings
  void HoldForm();
  QSize WithinScreen(QSize wanted) const;
  void KeepHistory(bool keep);
  void SetUpSpeech();
  void SpeakAutomatically(bool speak);
  void GuessReadings(bool guess);
  void OfferGuessedReadings();
  void RefuseGuessedReadings(const QString& why);

  QtMessageBox qtMessageBox_;
  QtFileDialogs qtFileDialogs_;
  MessageBox& messageBox_;
  FileDialogs& fileDialogs_;
  CRendoDoc document_;
  DocumentManager manager_;
  LearnerHistory history_;
  QtMediaFiles media_;
  QtPictureDecoder pictureDecoder_;
  StandardRandom random_;
  ModuleSoundDevice sound_{messageBox_};
  ModulePrinter printer_;
  std::unique_ptr<EngineSpeaker> speaker_;
  QScrollArea* scrollArea_ = nullptr;
  bool readingsChecked_ = false;  // whether the dictionary's files have been looked at
  FormWidget* form_ = nullptr;
  // Declared after the services it is built with, so it is destroyed before them.
  std::unique_ptr<CRendoView> view_;
  RecentFileList recentFiles_;
  // One action per command id; the recent-file entries are kept apart in recentFileActions_.
  std::map<int, QAction*> actions_;
  // Needs at least kRecentFiles elements, since the loops over it run to that count.
  QAction* recentFileActions_[4] = {};
  QToolBar* toolBar_ = nullptr;
  QLabel* messagePane_ = nullptr;
  // In the order caps, num, scroll.
  QLabel* lockIndicators_[3] = {};
};
