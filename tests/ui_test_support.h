#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QSettings>
#include <QStringList>
#include <QTest>
#include <filesystem>
#include <string>

#include "app/rendo_app.h"
#include "folder_snapshot.h"
#include "media/qt_speech_engine.h"
#include "recording_message_box.h"
#include "res/ui_words.h"

// What --check --verbose says at its end where questions cannot be spoken on this machine.
inline QString SpeechNote() {
  const QString lacks = SpeechProblem(FindSpeechEngine(QString()));
  return lacks.isEmpty() ? QString() : QStringLiteral("rendo: ") + lacks + u'\n';
}

// Open and Save As dialogs that answer what the test told them.
class ScriptedFileDialogs : public FileDialogs {
 public:
  QString GetOpenFileName(QWidget*) override {
    ++openAsked;
    return nextOpen;
  }
  QString GetSaveFileName(QWidget*, const QString&) override {
    ++saveAsked;
    return nextSave;
  }
  QString GetExportFileName(QWidget*, const QString& suggested,
                            ExportRequest::Format& format) override {
    ++exportAsked;
    exportSuggested = suggested;
    format = nextExportFormat;
    return nextExport;
  }
  QString nextOpen, nextSave, nextExport, exportSuggested;
  ExportRequest::Format nextExportFormat = ExportRequest::Format::kMoodleXml;
  int openAsked = 0, saveAsked = 0, exportAsked = 0;
};

// Starts the application afresh for each test, with an empty settings store.
class UiTest : public testing::Test {
 public:
  static CRendoApp* App() { return static_cast<CRendoApp*>(qApp); }
  static CMainFrame* Frame() { return App()->MainFrame(); }

 protected:
  // The settings key is the one that start-up sets.
  void SetUp() override {
    QCoreApplication::setOrganizationName(QString::fromUtf8(ui_words::kSettingsKey));
    QSettings().clear();
  }
  void TearDown() override {
    if (Frame() != nullptr) Frame()->close();
  }

  bool Start(const QStringList& files = {}) {
    const bool started =
        App()->InitInstance(QStringList{QStringLiteral("rendo")} + files, {&box, &dialogs});
    if (started) QApplication::setActiveWindow(Frame());
    return started;
  }

  // File > Print of the open set, the print dialog answered with the PDF printer.
  void PrintToPdf(const QString& pdf) {
    Frame()->Printer().SetDialog([pdf](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      return true;
    });
    Frame()->Action(ui_words::ID_FILE_PRINT)->trigger();
  }

  QString Path(const std::string& name) const {
    return QString::fromStdString((folder.path() / name).string());
  }
  QString Write(const std::string& name, const std::string& bytes) {
    WriteFile(folder.path() / name, bytes);
    return Path(name);
  }

  TemporaryFolder folder;
  RecordingMessageBox box;
  ScriptedFileDialogs dialogs;
};
