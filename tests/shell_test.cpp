#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>

#include "app/about_dlg.h"
#include "res/ui_words.h"
#include "res/words.h"
#include "ui_test_support.h"

using namespace ui_words;

namespace {

// The smallest set the tests open: one question, "q __", with its choices. Only the question line
// is checked, in StartsWithAFile.
const std::string kSet = "<<## Top ##>>\nTitle\nset\nq __\n#$a#b\n1\n";

// Flattens the menu bar into one list: each popup's title, then its visible items, with "-" for a
// separator. It goes one level deep, so an item with a submenu gives only its own title. Hidden
// actions are left out.
QStringList MenuTexts(CMainFrame* frame) {
  QStringList texts;
  for (QAction* popup : frame->menuBar()->actions()) {
    texts << popup->text();
    for (QAction* item : popup->menu()->actions()) {
      if (item->isVisible()) texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
  }
  return texts;
}

TEST_F(UiTest, StartsWithAnEmptyDocument) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("rendo - Untitled"));
  EXPECT_EQ(Frame()->toolBarArea(Frame()->ToolBar()), Qt::TopToolBarArea);
  EXPECT_EQ(Frame()->MessagePane()->text(), QString::fromUtf8(kReady));
  EXPECT_EQ(Frame()->Form().GetText(IDC_TITLE), words::kTitle);
  // Texts are compared with their shortcut after the tab and their mnemonic, so adding, moving or
  // renaming any visible item means changing this string too.
  EXPECT_EQ(MenuTexts(Frame()).join(QLatin1Char('|')),
            QString::fromUtf8("ファイル(&F)|新規作成\tCtrl+N(&N)|開く...\tCtrl+O(&O)|"
                              "上書き保存\tCtrl+S(&S)|名前を付けて保存(&A)...|-|"
                              "印刷|エクスポート…|-|"
                              "復習|結果|学習記録を消去…|-|"
                              "最近使ったファイル|-|アプリケーションの終了(&X)|"
                              "編集(&E)|元に戻す\tCtrl+Z(&U)|-|切り取り\tCtrl+X(&T)|"
                              "コピー\tCtrl+C(&C)|貼り付け\tCtrl+V(&P)|"
                              "表示(&V)|ツール バー(&T)|ステータス "
                              "バー(&S)|ふりがな|読みを自動で付ける|学習記録を残す|-|"
                              "読み上げ\tF5|選択肢の読み上げ\tShift+F5|問題を自動で読み上げる|-|"
                              "拡大\tCtrl++|縮小\tCtrl+-|標準のサイズ\tCtrl+0|"
                              "ヘルプ(&H)|バージョン情報 rendo(&A)..."));
  EXPECT_FALSE(Frame()->Action(ID_FILE_MRU_FILE1)->isEnabled());
  EXPECT_FALSE(Frame()->windowIcon().availableSizes().isEmpty());
}

TEST_F(UiTest, StartsWithAFile) {
  const QString path = Write("set.txt", kSet);
  ASSERT_TRUE(Start({path}));
  EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("rendo - set.txt"));
  EXPECT_EQ(Frame()->RecentFiles().Entries().value(0), path);
  // The file ends its lines with a bare line feed, but the form's text comes back with CR LF.
  EXPECT_EQ(Frame()->Form().GetText(IDC_QUESTION_TEXT), "q __\r\n");
}

// A failed open at the start leaves no window at all, after exactly one message.
TEST_F(UiTest, AFileThatCannotBeOpenedEndsTheProgram) {
  EXPECT_FALSE(Start({Path("missing.txt")}));
  EXPECT_EQ(Frame(), nullptr);
  EXPECT_EQ(box.shown.size(), 1u);
}

TEST_F(UiTest, CtrlSRefusesAndLeavesTheFileAsItWas) {
  ASSERT_TRUE(Start({Write("set.txt", kSet)}));
  // The snapshot is taken after the set is written, so the comparison covers the set itself as
  // well as any file a save might add.
  const auto before = SnapshotFolder(folder.path());
  QTest::keyClick(Frame(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(box.shown, std::vector<std::string>{words::kNotImplemented});
  EXPECT_EQ(SnapshotFolder(folder.path()), before);
}

TEST_F(UiTest, SaveAsOnANewDocumentAsksRefusesAndKeepsTheName) {
  ASSERT_TRUE(Start());
  dialogs.nextSave = Path("chosen.txt");
  Frame()->Action(ID_FILE_SAVE_AS)->trigger();
  EXPECT_EQ(dialogs.saveAsked, 1);
  EXPECT_EQ(box.shown, std::vector<std::string>{words::kNotImplemented});
  // Nothing was written before the command, so an empty folder proves that the chosen name was not
  // created either.
  EXPECT_TRUE(SnapshotFolder(folder.path()).empty());
  EXPECT_EQ(Frame()->windowTitle(), QStringLiteral("rendo - Untitled"));
  EXPECT_TRUE(Frame()->RecentFiles().Entries().isEmpty());
}

TEST_F(UiTest, EditCommandsAreDisabledAndPrintHasNoPrompt) {
  ASSERT_TRUE(Start());
  for (int id : {ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE}) {
    EXPECT_FALSE(Frame()->Action(id)->isEnabled()) << id;
    // widgetForAction gives null for an action that has no button on the tool bar; such a command
    // is checked by its action alone.
    if (QWidget* button = Frame()->ToolBar()->widgetForAction(Frame()->Action(id))) {
      EXPECT_FALSE(button->isEnabled()) << id;
    }
  }
  EXPECT_EQ(Frame()->Action(ID_FILE_NEW)->statusTip(), QString::fromUtf8("新規にファイルを作成"));
  EXPECT_EQ(Frame()->Action(ID_FILE_NEW)->toolTip(), QString::fromUtf8("新規ファイル"));
  // Trimming lets a tip made only of blanks count as no prompt.
  EXPECT_EQ(Frame()->Action(ID_FILE_PRINT)->statusTip().trimmed(), QString());
  QTest::keyClick(Frame(), Qt::Key_F6);  // next pane: nothing happens
  EXPECT_TRUE(box.shown.empty());
}

TEST_F(UiTest, RecentFilesKeepTheLastFourAcrossARestart) {
  ASSERT_TRUE(Start());
  QStringList paths;
  for (int i = 1; i <= 5; ++i) {
    paths << Write("set" + std::to_string(i) + ".txt", kSet);
    dialogs.nextOpen = paths.last();
    Frame()->Action(ID_FILE_OPEN)->trigger();
  }
  // The newest comes first and the fifth file pushes out the oldest: after set1 to set5 the list
  // is set5, set4, set3, set2.
  const QStringList expected{paths[4], paths[3], paths[2], paths[1]};
  EXPECT_EQ(Frame()->RecentFiles().Entries(), expected);
  // The second window has to get the list from what the first one stored, since nothing is opened
  // after this.
  Frame()->close();
  ASSERT_TRUE(Start());
  EXPECT_EQ(Frame()->RecentFiles().Entries(), expected);
  QStringList texts = MenuTexts(Frame());
  // The item shows its number as the mnemonic and here just the file's name, while the entry
  // itself holds the full path.
  EXPECT_TRUE(texts.contains(QStringLiteral("&1 set5.txt")))
      << texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(UiTest, RecentFileThatCannotBeOpenedIsReportedAndRemoved) {
  ASSERT_TRUE(Start());
  const QString path = Write("gone.txt", kSet);
  dialogs.nextOpen = path;
  Frame()->Action(ID_FILE_OPEN)->trigger();
  Frame()->Action(ID_FILE_NEW)->trigger();
  std::filesystem::remove(path.toStdString());
  QMenu* file = Frame()->menuBar()->actions().first()->menu();
  // actions() returns the list by value, so the loop walks its own copy even though triggering the
  // item changes the recent files.
  for (QAction* item : file->actions()) {
    if (item->text().startsWith(QStringLiteral("&1 "))) item->trigger();
  }
  EXPECT_EQ(box.shown.size(), 1u);
  EXPECT_TRUE(Frame()->RecentFiles().Entries().isEmpty());
}

TEST_F(UiTest, AboutBoxOpensAndClosesWithOkAndEscape) {
  ASSERT_TRUE(Start());
  for (bool escape : {false, true}) {
    bool seen = false;
    // The timer is queued before the command because the modal box runs its own event loop and
    // trigger returns only when the box has closed. The lambda therefore runs while the box is up,
    // and its reference to seen is still valid.
    QTimer::singleShot(0, [&] {
      auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
      ASSERT_NE(about, nullptr);
      seen = about->windowTitle() == QString::fromUtf8(kAboutCaption);
      // The icon reaches the program, and the notice fits its label in the box's font.
      EXPECT_FALSE(about->findChild<QLabel*>(QStringLiteral("icon"))->pixmap().isNull());
      const auto* rights = about->findChild<QLabel*>(QStringLiteral("rights"));
      EXPECT_LE(rights->fontMetrics().horizontalAdvance(rights->text()), rights->width());
      if (escape) {
        QTest::keyClick(about, Qt::Key_Escape);
      } else {
        about->findChild<QAbstractButton*>()->click();
      }
    });
    Frame()->Action(ID_APP_ABOUT)->trigger();
    // Fails when the lambda never ran as well as when the caption differed.
    EXPECT_TRUE(seen);
  }
}

TEST_F(UiTest, AbbreviatedMenuPaths) {
  EXPECT_EQ(AbbreviatePath(QStringLiteral("/short/path.txt"), 30),
            QStringLiteral("/short/path.txt"));
  // Whole parts are kept from the end while they fit the limit. "/..." with "/drills", "/japanese"
  // and "/unit3.txt" is 4 + 7 + 9 + 10 = 30 characters, exactly the limit; "/learner" would make
  // it 38.
  EXPECT_EQ(AbbreviatePath(QStringLiteral("/home/learner/drills/japanese/unit3.txt"), 30),
            QStringLiteral("/.../drills/japanese/unit3.txt"));
  // A file name that is too long by itself is not cut: it comes back whole, without folder or
  // dots, though it has 40 characters against a limit of 30.
  EXPECT_EQ(AbbreviatePath(QStringLiteral("/a/") + QString(40, QLatin1Char('x')), 30),
            QString(40, QLatin1Char('x')));
  // Each part is measured once: a path of 100,000 parts is shortened at once.
  EXPECT_EQ(AbbreviatePath(QStringLiteral("/a").repeated(100000) + QStringLiteral("/b.txt"), 30),
            QStringLiteral("/...") + QStringLiteral("/a").repeated(10) + QStringLiteral("/b.txt"));
}

// Entries are one file each as the file system decides; one too long to name a file is
// dropped when the list is read.
TEST_F(UiTest, RecentFilesAreFilesOfTheFileSystem) {
  {
    // The entry must be stored before Start, which is when the list is read. It is 100,000
    // characters long.
    QSettings settings;
    settings.setValue(QStringLiteral("Recent File List/File1"),
                      QStringLiteral("/x").repeated(50000));
  }
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Frame()->RecentFiles().Entries().isEmpty());
  // Names that differ only in case are two files, and a link is the file it points to. Opening
  // A.txt, a.txt and then link.txt gives A, then a A, then link a: the link takes the place of
  // A.txt and moves to the front.
  const QString upper = Write("A.txt", kSet), lower = Write("a.txt", kSet);
  std::filesystem::create_symlink(upper.toStdString(), Path("link.txt").toStdString());
  for (const QString& path : {upper, lower, Path("link.txt")}) {
    dialogs.nextOpen = path;
    Frame()->Action(ID_FILE_OPEN)->trigger();
  }
  EXPECT_EQ(Frame()->RecentFiles().Entries(), (QStringList{Path("link.txt"), lower}));
}

}  // namespace
