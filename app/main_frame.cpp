#include "app/main_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <cstring>
#include <span>

#include "app/about_dlg.h"
#include "app/command_name.h"
#include "app/export_window.h"
#include "app/icons.h"
#include "app/lock_keys.h"
#include "app/menu_item_accessible.h"
#include "app/private_settings.h"
#include "app/reading_refusal.h"
#include "app/reading_words.h"
#include "app/unreadable_text.h"
#include "media/qt_speech_engine.h"
#include "res/qt_translation.h"
#include "res/ui_words.h"
#include "text/qt_cp932.h"
#include "text/qt_file_name.h"
#include "view/qt_announcer.h"
#include "view/zoom.h"

using namespace ui_words;

namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// Null means that the command has no prompt; createActions then gives it a blank status tip.
const char* PromptOf(int id) {
  for (const Prompt& prompt : kPrompts) {
    if (prompt.id == id) return prompt.text;
  }
  return nullptr;
}

}  // namespace

CMainFrame::CMainFrame(const FrameSeams& seams)
    : messageBox_(seams.messageBox != nullptr ? *seams.messageBox : qtMessageBox_),
      fileDialogs_(seams.fileDialogs != nullptr ? *seams.fileDialogs : qtFileDialogs_),
      document_(messageBox_),
      manager_(document_, *this),
      history_(document_, manager_, this, [this](const QString& text) { ShowStatus(text); }),
      printer_(this),
      recentFiles_(kRecentFiles) {
  qtMessageBox_.SetParent(this);
  setWindowIcon(AppIcon());

  form_ = new FormWidget;
  scrollArea_ = new QScrollArea(this);
  scrollArea_->setFrameShape(QFrame::NoFrame);
  scrollArea_->setFocusPolicy(Qt::NoFocus);
  scrollArea_->setWidgetResizable(true);
  scrollArea_->setWidget(form_);
  setCentralWidget(scrollArea_);
  speaker_ = std::make_unique<EngineSpeaker>(
      FindSpeechEngine(QSettings().value(Utf8(kSpeechVoice)).toString()), SpeechCacheFolder(),
      [this](const QString& text) { ShowStatus(text); });
  view_ = std::make_unique<CRendoView>(
      document_, ViewServices{*form_, messageBox_, media_, random_, *form_, pictureDecoder_, sound_,
                              printer_, &history_.Listener(), speaker_.get()});
  history_.SetView(view_.get());
  history_.SetOnResults([this] { actions_.at(ID_FILE_RESULTS)->setEnabled(true); });
  form_->SetView(view_.get());
  form_->SetShrinkFrame([this] { ShrinkToForm(); });
  form_->SetZoomStepper([this](int direction) { ZoomTo(NextZoom(form_->Zoom(), direction)); });

  InstallMenuItemAccessibility();
  CreateActions();
  SetUpSpeech();
  CreateMenus();
  CreateToolBars();
  CreateStatusBar();
  HoldForm();
  ReadSettings();
  qApp->installEventFilter(this);
}

CMainFrame::~CMainFrame() {
  // The filter reads actions_, so it must stop before the members are destroyed.
  qApp->removeEventFilter(this);
  // view_ goes with the members, but the form lives on until the base class deletes its child
  // widgets. Clearing the form's pointer keeps it from reaching a view that is gone.
  form_->SetView(nullptr);
}

void CMainFrame::CreateActions() {
  auto make = [this](int id, const char* text, bool routed = true) {
    auto* action = new QAction(Tr(text), this);
    if (const char* prompt = PromptOf(id)) {
      const QString both = Tr(prompt);
      const qsizetype newline = both.indexOf(QLatin1Char('\n'));
      action->setStatusTip(newline < 0 ? both : both.left(newline));
      action->setToolTip(newline < 0 ? QString() : both.mid(newline + 1));
    } else {
      action->setStatusTip(QStringLiteral(" "));  // no prompt: the pane stays empty
    }
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    if (routed) actions_[id] = action;
    return action;
  };
  for (const Popup& popup : kMenu) {
    for (int i = 0; i < popup.count; ++i) {
      if (popup.items[i].id != ID_SEPARATOR) make(popup.items[i].id, popup.items[i].text);
    }
  }
  make(ID_NEXT_PANE, "");
  make(ID_PREV_PANE, "");
  for (int i = 0; i < kRecentFiles; ++i) {
    // The entries share their ids with the placeholder, which they replace.
    recentFileActions_[i] = make(ID_FILE_MRU_FILE1 + i, "", false);
    recentFileActions_[i]->setStatusTip(Tr(PromptOf(ID_FILE_MRU_FILE1)));
  }

  std::map<int, QList<QKeySequence>> keys;
  using Table = std::span<const Accelerator>;
  for (const Table table : {Table(kAccelerators), Table(kSpeechAccelerators)}) {
    for (const Accelerator& accelerator : table) {
      keys[accelerator.id].append(QKeySequence(Utf8(accelerator.keys)));
    }
  }
  for (const auto& [id, sequences] : keys) {
    actions_.at(id)->setShortcuts(sequences);
    actions_.at(id)->setShortcutContext(Qt::WindowShortcut);
    addAction(actions_.at(id));
  }
  // No part of the system handles these commands.
  for (int id : {ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE}) {
    actions_.at(id)->setEnabled(false);
  }
  actions_.at(ID_FILE_MRU_FILE1)->setEnabled(false);
  actions_.at(ID_FILE_RESULTS)->setEnabled(false);  // until a drill is completed
  for (int id : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_VIEW_READINGS, ID_VIEW_KEEP_HISTORY}) {
    actions_.at(id)->setCheckable(true);
    actions_.at(id)->setChecked(true);
  }
  actions_.at(ID_VIEW_GUESSED_READINGS)->setCheckable(true);
}

void CMainFrame::CreateMenus() {
  for (const Popup& popup : kMenu) {
    QMenu* menu = menuBar()->addMenu(Tr(popup.title));
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::OfferGuessedReadings);
    for (int i = 0; i < popup.count; ++i) {
      const int id = popup.items[i].id;
      if (id == ID_SEPARATOR) {
        menu->addSeparator();
        continue;
      }
      menu->addAction(actions_.at(id));
      if (id == ID_FILE_MRU_FILE1) {
        for (QAction* entry : recentFileActions_) menu->addAction(entry);
      }
    }
  }
}

void CMainFrame::CreateToolBars() {
  toolBar_ = new QToolBar(this);
  toolBar_->setObjectName(QStringLiteral("toolbar%1").arg(ID_VIEW_TOOLBAR));
  toolBar_->setMovable(true);
  toolBar_->setFloatable(true);
  toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
  toolBar_->setIconSize(QSize(16, 15));
  // The drawn images, not the desktop's icon theme: looking a name up there parses the
  // theme's index at start, for icons that few themes have at this size.
  for (int id : kToolbar) {
    if (id == ID_SEPARATOR) {
      toolBar_->addSeparator();
      continue;
    }
    QAction* action = actions_.at(id);
    action->setIcon(ToolbarIcon(id));
    toolBar_->addAction(action);
    toolBar_->widgetForAction(action)->setAccessibleName(CommandName(action->text()));
  }
  // Print has no tooltip.
  toolBar_->widgetForAction(actions_.at(ID_FILE_PRINT))->installEventFilter(this);
  addToolBar(Qt::TopToolBarArea, toolBar_);
  connect(toolBar_, &QToolBar::visibilityChanged, actions_.at(ID_VIEW_TOOLBAR),
          &QAction::setChecked);
}

void CMainFrame::CreateStatusBar() {
  messagePane_ = new QLabel(Tr(kReady));
  messagePane_->setTextFormat(Qt::PlainText);
  statusBar()->addWidget(messagePane_, 1);
  for (int i = 0; i < 3; ++i) {
    lockIndicators_[i] = new QLabel;
    lockIndicators_[i]->setFrameShape(QFrame::Panel);
    lockIndicators_[i]->setFrameShadow(QFrame::Sunken);
    lockIndicators_[i]->setAlignment(Qt::AlignCenter);
    lockIndicators_[i]->setMinimumWidth(
        lockIndicators_[i]->fontMetrics().horizontalAdvance(Utf8(kIndicators[i])) + 8);
    statusBar()->addPermanentWidget(lockIndicators_[i]);
  }
  UpdateLockIndicators();
}

void CMainFrame::ReadSettings() {
  QSettings settings;
  recentFiles_.ReadList(settings);
  settings.value(Utf8(kPreviewPages), 0).toInt();  // read as the framework does; unused
  ShowReadings(settings.value(Utf8(kShowReadings), true).toBool());
  SetZoom(ValidZoom(settings.value(Utf8(kZoom), kNormalZoom).toInt()));
  KeepHistory(settings.value(Utf8(kKeepHistory), true).toBool());
  SpeakAutomatically(settings.value(Utf8(kSpeakAutomatically), false).toBool());
  GuessReadings(settings.value(Utf8(kGuessReadings), false).toBool());
  UpdateRecentFileMenu();
}

// Each setting is written when it changes, so that a session that ends without closing
// the window (a logout, a shutdown) keeps it.
void CMainFrame::WriteSettings() {
  QSettings settings;
  MakeSettingsPrivate(settings);
  recentFiles_.WriteList(settings);
  settings.setValue(Utf8(kShowReadings), actions_.at(ID_VIEW_READINGS)->isChecked());
  settings.setValue(Utf8(kZoom), form_->Zoom());
  settings.setValue(Utf8(kKeepHistory), history_.Recording());
  settings.setValue(Utf8(kSpeakAutomatically),
                    actions_.at(ID_VIEW_SPEAK_AUTOMATICALLY)->isChecked());
  if (actions_.at(ID_VIEW_GUESSED_READINGS)->isEnabled()) {
    settings.setValue(Utf8(kGuessReadings), actions_.at(ID_VIEW_GUESSED_READINGS)->isChecked());
  }
}

// Readings from the dictionary where the file gives none. The dictionary is opened the first
// time they are asked for; one that cannot be used disables the item, which says why.
void CMainFrame::GuessReadings(bool guess) {
  QAction* action = actions_.at(ID_VIEW_GUESSED_READINGS);
  const ReadingDictionary* dictionary = nullptr;
  if (guess) {
    const OpenedReadings& readings = SystemReadings();
    dictionary = readings.dictionary.get();
    if (!dictionary) {
      RefuseGuessedReadings(ReadingsRefusalText(readings));
      ShowStatus(ReadingsRefusalText(readings));
    }
  }
  action->setChecked(dictionary != nullptr);
  form_->SetGuessedReadings(dictionary);
  view_->SetGuessedReadings(dictionary);
  if (dictionary) ShowStatus(Tr(reading_words::kLegend));
}

// Before a menu shows: whether the dictionary could be used, checked once without opening it.
void CMainFrame::OfferGuessedReadings() {
  if (readingsChecked_) return;
  readingsChecked_ = true;
  const OpenedReadings readings = CheckReadings(kSystemReadingDictionary);
  if (readings.refusal != OpenedReadings::Refusal::kNone) {
    RefuseGuessedReadings(ReadingsRefusalText(readings));
  }
}

void CMainFrame::RefuseGuessedReadings(const QString& why) {
  QAction* action = actions_.at(ID_VIEW_GUESSED_READINGS);
  if (!action->isEnabled()) return;
  action->setEnabled(false);
  action->setText(Tr(reading_words::kItemWhyNot).arg(action->text(), why));
}

// Whether answers are kept in the learner's history.
void CMainFrame::KeepHistory(bool keep) {
  actions_.at(ID_VIEW_KEEP_HISTORY)->setChecked(keep);
  history_.SetRecording(keep);
}

void CMainFrame::ZoomTo(int percent) {
  SetZoom(percent);
  WriteSettings();
}

// Without an engine, a dictionary or a voice the speech commands are grayed, and their
// prompt in the status bar says why.
void CMainFrame::SetUpSpeech() {
  actions_.at(ID_VIEW_SPEAK_AUTOMATICALLY)->setCheckable(true);
  if (speaker_->CanSpeak()) return;
  for (int id : {ID_VIEW_SPEAK_QUESTION, ID_VIEW_SPEAK_CHOICES, ID_VIEW_SPEAK_AUTOMATICALLY}) {
    actions_.at(id)->setEnabled(false);
    actions_.at(id)->setStatusTip(speaker_->Problem());
  }
}

// Whether each new question is said when it is shown, and each verdict.
void CMainFrame::SpeakAutomatically(bool speak) {
  actions_.at(ID_VIEW_SPEAK_AUTOMATICALLY)->setChecked(speak);
  view_->SetSpeaksOnShow(speak);
}

// What answers a command is said as well as shown; nothing is said over a window that is
// not shown yet, as while the settings are read at start.
void CMainFrame::ShowStatus(const QString& text) {
  messagePane_->setText(text);
  if (isVisible()) form_->Announcements().Say(text);
}

// Readings over the question text's kanji, on screen and on the worksheet, or the bases
// alone.
void CMainFrame::ShowReadings(bool show) {
  actions_.at(ID_VIEW_READINGS)->setChecked(show);
  form_->SetShowReadings(show);
  printer_.SetPrintsReadings(show);
}

// The whole form at a size; the window grows to hold it where the screen has room, and
// the form scrolls where it has not. The menus, toolbar and status bar keep their size.
void CMainFrame::SetZoom(int percent) {
  const QSize before = form_->FormSize();
  form_->SetZoom(percent);
  printer_.SetScalePercent(percent);  // File > Print prints at the window's size
  actions_.at(ID_VIEW_ZOOM_IN)->setEnabled(percent < NextZoom(percent, 1));
  actions_.at(ID_VIEW_ZOOM_OUT)->setEnabled(percent > NextZoom(percent, -1));
  if (form_->FormSize() == before) return;
  resize(WithinScreen(size() + form_->FormSize() - before).expandedTo(minimumSizeHint()));
}

// The view area as large as the whole form, where the screen has room.
void CMainFrame::HoldForm() {
  if (layout() != nullptr) layout()->activate();
  resize(WithinScreen(size() - scrollArea_->size() + form_->FormSize()));
}

QSize CMainFrame::WithinScreen(QSize wanted) const {
  const QScreen* display = screen();
  return display != nullptr ? wanted.boundedTo(display->availableGeometry().size()) : wanted;
}

void CMainFrame::OnCommand(int id) {
  if (view_->OnCommand(id)) return;
  if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + kRecentFiles) {
    OpenRecentFile(id - ID_FILE_MRU_FILE1);
    return;
  }
  switch (id) {
    case ID_FILE_NEW:
      manager_.OnFileNew();
      break;
    case ID_FILE_OPEN:
      OpenFile();
      break;
    case ID_FILE_SAVE:
      manager_.OnFileSave();
      break;
    case ID_FILE_SAVE_AS:
      manager_.OnFileSaveAs();
      break;
    case ID_APP_EXIT:
      close();
      break;
    case ID_APP_ABOUT: {
      CAboutDlg about(this);
      about.exec();
      break;
    }
    case ID_VIEW_TOOLBAR:
      toolBar_->setVisible(!toolBar_->isVisible());
      break;
    case ID_VIEW_STATUS_BAR:
      statusBar()->setVisible(!statusBar()->isVisible());
      actions_.at(ID_VIEW_STATUS_BAR)->setChecked(statusBar()->isVisible());
      break;
    case ID_VIEW_READINGS:
      // The action has already changed its check.
      ShowReadings(actions_.at(ID_VIEW_READINGS)->isChecked());
      WriteSettings();
      break;
    case ID_VIEW_ZOOM_IN:
      ZoomTo(NextZoom(form_->Zoom(), 1));
      break;
    case ID_VIEW_ZOOM_OUT:
      ZoomTo(NextZoom(form_->Zoom(), -1));
      break;
    case ID_VIEW_ZOOM_NORMAL:
      ZoomTo(kNormalZoom);
      break;
    case ID_VIEW_GUESSED_READINGS:
      GuessReadings(actions_.at(ID_VIEW_GUESSED_READINGS)->isChecked());
      WriteSettings();
      break;
    case ID_VIEW_KEEP_HISTORY:
      KeepHistory(actions_.at(ID_VIEW_KEEP_HISTORY)->isChecked());
      WriteSettings();
      break;
    case ID_VIEW_SPEAK_AUTOMATICALLY:
      SpeakAutomatically(actions_.at(ID_VIEW_SPEAK_AUTOMATICALLY)->isChecked());
      WriteSettings();
      break;
    case ID_FILE_REVIEW:
      history_.Review();
      break;
    case ID_FILE_FORGET:
      history_.Forget();
      break;
    case ID_FILE_RESULTS:
      history_.ShowResults();
      break;
    case ID_FILE_EXPORT:
      ExportOpenSet(document_, fileDialogs_, messageBox_, this,
                    [this](const QString& text) { ShowStatus(text); });
      break;
    default:  // next and previous pane: the window has one pane
      break;
  }
}

void CMainFrame::OpenFile() {
  const QString name = fileDialogs_.GetOpenFileName(this);
  // An empty name, as when nothing was chosen, leaves the open document alone.
  if (!name.isEmpty()) manager_.OpenDocumentFile(BytesOfFileName(name));
}

void CMainFrame::OpenRecentFile(int index) {
  if (index >= recentFiles_.Entries().size()) return;
  const QString path = recentFiles_.Entries().at(index);
  if (!manager_.OpenDocumentFile(BytesOfFileName(path))) {
    recentFiles_.Remove(index);
    UpdateRecentFileMenu();
    WriteSettings();
  }
}

void CMainFrame::UpdateRecentFileMenu() {
  const QStringList& entries = recentFiles_.Entries();
  // The placeholder and the entries take turns. With an empty list only the placeholder shows;
  // with two files the entries 0 and 1 show and the others hide.
  actions_.at(ID_FILE_MRU_FILE1)->setVisible(entries.isEmpty());
  for (int i = 0; i < kRecentFiles; ++i) {
    const bool used = i < entries.size();
    recentFileActions_[i]->setVisible(used);
    if (used) recentFileActions_[i]->setText(recentFiles_.MenuText(i, QDir::currentPath()));
  }
}

void CMainFrame::UpdateLockIndicators() {
  const LockKeys keys = ReadLockKeys();
  // The panes are filled by position, so this order must match that of kIndicators.
  const bool on[] = {keys.caps, keys.num, keys.scroll};
  for (int i = 0; i < 3; ++i) lockIndicators_[i]->setText(on[i] ? Utf8(kIndicators[i]) : QString());
}

// The view area no larger than the form, in each direction separately.
void CMainFrame::ShrinkToForm() {
  // Applies any pending layout first; otherwise the scroll area could still report its old size
  // and the surplus would come out wrong.
  if (layout() != nullptr) layout()->activate();
  const QSize area = scrollArea_->size();
  const QSize form = form_->FormSize();
  QSize size = this->size();
  // Only surplus is removed. With an area of 850x500 around a form of 800x520, the window becomes
  // 50 narrower and keeps its height, the form scrolling for the rest.
  if (area.width() > form.width()) size.rwidth() -= area.width() - form.width();
  if (area.height() > form.height()) size.rheight() -= area.height() - form.height();
  resize(size);
}

void CMainFrame::ReportFileError(FileError kind, const std::filesystem::path& path, int error) {
  const char* format = kind == FileError::kCannotOpen ? kCannotOpenFile : kCannotReadFile;
  // Both texts go into a single arg call, so a "%2" inside a file name stays as it is and is not
  // filled with the error text.
  const QString text = Tr(format).arg(ShownFileName(FileNameFromBytes(path.native())),
                                      QString::fromLocal8Bit(std::strerror(error)));
  // Show is given CP932 bytes, whereas ShowUtf8 below takes UTF-8; the two must not be mixed up.
  messageBox_.Show(ToCp932(text));
}

void CMainFrame::ReportUnreadableText(const std::filesystem::path&, const utf8::Fault& fault) {
  messageBox_.ShowUtf8(UnreadableTextMessage(fault).toStdString());
}

std::optional<std::filesystem::path> CMainFrame::AskSaveAsName(const std::string& suggested) {
  const QString name = fileDialogs_.GetSaveFileName(this, FileNameFromBytes(suggested));
  // No name becomes nullopt, so the caller can tell it from a path.
  if (name.isEmpty()) return std::nullopt;
  return std::filesystem::path(BytesOfFileName(name));
}

void CMainFrame::DocumentTitleChanged(const std::string& title) {
  setWindowTitle(Utf8(kAppName) + QStringLiteral(" - ") + ShownFileName(FileNameFromBytes(title)));
}

void CMainFrame::AddToRecentFileList(const std::filesystem::path& path) {
  recentFiles_.Add(FileNameFromBytes(path.native()));
  UpdateRecentFileMenu();
  WriteSettings();
}

void CMainFrame::ActivateFrame() {
  raise();
  activateWindow();
}

void CMainFrame::InitialUpdate() { view_->OnInitialUpdate(); }

// Keys that no control took, such as a choice key while the focus is outside the form.
void CMainFrame::keyPressEvent(QKeyEvent* event) {
  // When the form has no use for the key, it takes Qt's usual way.
  if (!form_->PressKey(*event)) QMainWindow::keyPressEvent(event);
}

// The settings are written as they change; what the history holds is written now, or
// said to be lost.
void CMainFrame::closeEvent(QCloseEvent* event) {
  if (const std::size_t lost = history_.WriteHeldAtQuit(); lost > 0) {
    messageBox_.ShowUtf8(Tr(kHistoryLostAtQuit).arg(lost).toStdString());
  }
  event->accept();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ToolTip:
      // Returning true ends the event here, before Qt can show a tip for the Print button.
      if (watched == toolBar_->widgetForAction(actions_.at(ID_FILE_PRINT))) return true;
      break;
    default:
      break;
  }
  // This test runs for nearly every event in the application, so it has to stay cheap. The event
  // is only looked at and still reaches its target.
  if (MayChangeLockKeys(*event)) UpdateLockIndicators();
  return QMainWindow::eventFilter(watched, event);
}
