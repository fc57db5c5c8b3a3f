// Menu titles, menu items and toolbar buttons as a screen reader names them: the command
// alone, with its mnemonic and its shortcut as key bindings, in Japanese and in English.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenuBar>
#include <QRegularExpression>
#include <QToolBar>
#include <optional>

#include "english_words.h"
#include "ui_test_support.h"

using namespace ui_words;

namespace {

enum class Language { kJapanese, kEnglish };

class MenuNamesTest : public UiTest, public testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (English()) {
      english.emplace();
      ASSERT_TRUE(english->Loaded());
    }
    ASSERT_TRUE(Start());
  }
  void TearDown() override {
    UiTest::TearDown();
    english.reset();
  }
  static bool English() { return GetParam() == Language::kEnglish; }
  QString InLanguage(const char* japanese, const char* english) const {
    return QString::fromUtf8(English() ? english : japanese);
  }
  std::optional<EnglishWords> english;
};

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// The key bindings of an item's action, as the accessibility bus passes them on.
QStringList Bindings(QAccessibleInterface* item) {
  QAccessibleActionInterface* actions = item->actionInterface();
  if (actions == nullptr || actions->actionNames().isEmpty()) return {};
  return actions->keyBindingsForAction(actions->actionNames().front());
}

// The menu titles and every item of their menus, as the menu bar's accessible tree holds them.
std::vector<QAccessibleInterface*> MenuTree(CMainFrame* frame) {
  std::vector<QAccessibleInterface*> items;
  QAccessibleInterface* bar = Accessible(frame->menuBar());
  for (int i = 0; i < bar->childCount(); ++i) {
    QAccessibleInterface* title = bar->child(i);
    items.push_back(title);
    QAccessibleInterface* menu = title->child(0);
    for (int j = 0; menu != nullptr && j < menu->childCount(); ++j) {
      items.push_back(menu->child(j));
    }
  }
  return items;
}

// No item reads its shortcut, its mnemonic or a dialog's dots as text; the shortcut is
// given as the item's accelerator and as the last of its key bindings.
TEST_P(MenuNamesTest, EveryMenuItemIsNamedByItsCommandAlone) {
  static const QRegularExpression kMarks(QStringLiteral("[\\t&]|\\(.\\)|\\.\\.\\.|\u2026"));
  const std::vector<QAccessibleInterface*> items = MenuTree(Frame());
  ASSERT_GT(items.size(), 30u);
  for (QAccessibleInterface* item : items) {
    auto* action = qobject_cast<QAction*>(item->object());
    ASSERT_NE(action, nullptr);
    if (action->isSeparator()) continue;
    const QString name = item->text(QAccessible::Name);
    const std::string shown = action->text().toStdString();
    EXPECT_EQ(item->role(), QAccessible::MenuItem) << shown;
    if (action->isVisible()) {
      EXPECT_FALSE(name.isEmpty()) << shown;
    }
    EXPECT_FALSE(name.contains(kMarks)) << shown << " is named " << name.toStdString();
    const QKeySequence shortcut = action->shortcut();
    if (shortcut.isEmpty()) continue;
    EXPECT_FALSE(name.contains(shortcut.toString())) << shown;
    EXPECT_EQ(item->text(QAccessible::Accelerator), shortcut.toString()) << shown;
    const QStringList bindings = Bindings(item);
    ASSERT_EQ(bindings.size(), 3) << shown;
    EXPECT_FALSE(bindings[2].isEmpty()) << shown;
  }
}

struct NamedItem {
  int id;  // a command, or -1 for the File menu's title
  const char* japanese;
  const char* english;
  // "mnemonic;path from the window;shortcut", as the accessibility bus gives them
  const char* japaneseBindings;
  const char* englishBindings;
};

TEST_P(MenuNamesTest, ItemsAreNamedWithTheirMnemonicAndShortcutAsBindings) {
  const std::vector<NamedItem> cases = {
      {-1, "ファイル", "File", "<Alt>F;<Alt>F;", "<Alt>F;<Alt>F;"},
      {ID_FILE_NEW, "新規作成", "New", "N;<Alt>F:N;<Control>N", "N;<Alt>F:N;<Control>N"},
      {ID_FILE_OPEN, "開く", "Open", "O;<Alt>F:O;<Control>O", "O;<Alt>F:O;<Control>O"},
      {ID_FILE_SAVE_AS, "名前を付けて保存", "Save As", "A;<Alt>F:A;", "A;<Alt>F:A;"},
      {ID_FILE_PRINT, "印刷", "Print", "", "P;<Alt>F:P;"},
      {ID_FILE_RESULTS, "結果", "Results", "", ""},
      {ID_EDIT_CUT, "切り取り", "Cut", "T;<Alt>E:T;<Control>X", "T;<Alt>E:T;<Control>X"},
      {ID_VIEW_SPEAK_CHOICES, "選択肢の読み上げ", "Speak Choices", ";;<Shift>F5",
       "C;<Alt>V:C;<Shift>F5"},
      {ID_VIEW_ZOOM_IN, "拡大", "Zoom In", ";;<Control>plus", "I;<Alt>V:I;<Control>plus"},
      {ID_APP_ABOUT, "バージョン情報 rendo", "About rendo", "A;<Alt>H:A;", "A;<Alt>H:A;"},
  };
  for (const NamedItem& c : cases) {
    QAction* action = c.id < 0 ? Frame()->menuBar()->actions().front() : Frame()->Action(c.id);
    QAccessibleInterface* item = Accessible(action);
    ASSERT_NE(item, nullptr) << c.japanese;
    EXPECT_EQ(item->text(QAccessible::Name), InLanguage(c.japanese, c.english));
    EXPECT_EQ(Bindings(item).join(u';'), InLanguage(c.japaneseBindings, c.englishBindings))
        << c.japanese;
    // Its place in the tree: under the menu or the menu bar that shows it.
    auto* holder = qobject_cast<QWidget*>(item->parent() ? item->parent()->object() : nullptr);
    EXPECT_TRUE(holder != nullptr && holder->actions().contains(action)) << c.japanese;
  }
  // The menu shows what it showed before.
  EXPECT_EQ(Frame()->Action(ID_FILE_NEW)->text(),
            InLanguage("新規作成\tCtrl+N(&N)", "&New\tCtrl+N"));
}

TEST_P(MenuNamesTest, ToolbarButtonsAreNamedByTheirCommandAlone) {
  QStringList names;
  for (QAction* action : Frame()->ToolBar()->actions()) {
    if (action->isSeparator()) continue;
    names << Accessible(Frame()->ToolBar()->widgetForAction(action))->text(QAccessible::Name);
  }
  EXPECT_EQ(names.join(u'|'), English()
                                  ? QStringLiteral("New|Open|Save|Cut|Copy|Paste|Print|About rendo")
                                  : QString::fromUtf8("新規作成|開く|上書き保存|切り取り|"
                                                      "コピー|貼り付け|印刷|バージョン情報 rendo"));
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuNamesTest,
                         testing::Values(Language::kJapanese, Language::kEnglish),
                         [](const testing::TestParamInfo<Language>& info) {
                           return info.param == Language::kEnglish ? "English" : "Japanese";
                         });

}  // namespace
