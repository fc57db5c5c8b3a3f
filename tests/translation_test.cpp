/*
 * Checks which language is picked from a desktop's ordered list, and that menus, messages and the
 * toolkit's dialogs follow it. The tests share one application object, so translators left
 * installed would leak into the next test. ToolkitLanguageTest therefore deletes and reinstalls
 * them and restores the system's choice afterwards, while EnglishTest holds its English words as a
 * fixture member for the length of one test. The menu checks in both languages use the same search
 * for clashing accelerator letters.
 */
#include <QDialogButtonBox>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <map>

#include "app/about_dlg.h"
#include "english_words.h"
#include "res/qt_translation.h"
#include "res/words.h"
#include "text/qt_cp932.h"
#include "ui_test_support.h"

using namespace ui_words;

namespace {

// An empty chosen means that no language in the list is Japanese or has a translation.
struct LanguageCase {
  QStringList uiLanguages;
  QString chosen;
};

TEST(ChooseLanguageTest, TheFirstLanguageWithATranslationJapaneseIncluded) {
  // Japanese is not listed here, yet it can be chosen: ja-JP before en-US gives ja, so a desktop
  // that prefers Japanese does not fall through to English.
  const QStringList translated{QStringLiteral("en")};
  const std::vector<LanguageCase> cases = {
      {{QStringLiteral("en-US"), QStringLiteral("en")}, QStringLiteral("en")},
      {{QStringLiteral("en_GB")}, QStringLiteral("en")},
      {{QStringLiteral("fr-FR"), QStringLiteral("fr"), QStringLiteral("en-GB")},
       QStringLiteral("en")},
      {{QStringLiteral("ja-JP"), QStringLiteral("en-US")}, QStringLiteral("ja")},
      {{QStringLiteral("de-DE"), QStringLiteral("ja")}, QStringLiteral("ja")},
      {{QStringLiteral("C")}, QString()},
      {{QStringLiteral("de-DE")}, QString()},
      {{}, QString()},
  };
  for (const LanguageCase& c : cases) {
    EXPECT_EQ(ChooseLanguage(c.uiLanguages, translated), c.chosen)
        << c.uiLanguages.join(u',').toStdString();
  }
  // Ties the list used above to the real one; adding a translation fails here until the cases are
  // brought up to date.
  EXPECT_EQ(TranslatedLanguages(), translated);
}

// The toolkit's own words after installing the translations for a desktop's languages;
// the translations that start-up installed are put back after each test.
class ToolkitLanguageTest : public testing::Test {
 protected:
  void TearDown() override { Reinstall(QLocale::system().uiLanguages()); }
  static void Reinstall(const QStringList& uiLanguages) {
    // Finds only translators whose parent is the application itself; one with another parent would
    // stay installed and still be asked for words. The search returns its own list, so deleting
    // inside the loop does not disturb it.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
      delete translator;  // which takes it out of the application's translators
    }
    InstallTranslations(uiLanguages);
  }
  // As a print or file dialog shows its button.
  static QString CancelButton() {
    // A new box for each call, because the button takes its text when it is created, from the
    // translators installed at that moment.
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    return buttons.button(QDialogButtonBox::Cancel)->text();
  }
};

TEST_F(ToolkitLanguageTest, TheToolkitsDialogsSpeakTheLanguageOfRendosWords) {
  const QString cancel = QString::fromUtf16(u"\u30ad\u30e3\u30f3\u30bb\u30eb");  // キャンセル
  const QString print = QString::fromUtf16(u"\u5370\u5237");                     // 印刷
  const struct {
    QStringList uiLanguages;
    QString cancel, print;
  } cases[] = {
      {{QStringLiteral("C")}, cancel, print},  // rendo's words are Japanese there
      {{}, cancel, print},
      {{QStringLiteral("de-DE")}, cancel, print},
      {{QStringLiteral("ja-JP"), QStringLiteral("en-US")}, cancel, print},
      {{QStringLiteral("en-US")}, QStringLiteral("Cancel"), QStringLiteral("Print")},
      {{QStringLiteral("fr-FR"), QStringLiteral("en-GB")},
       QStringLiteral("Cancel"),
       QStringLiteral("Print")},
  };
  for (const auto& c : cases) {
    Reinstall(c.uiLanguages);
    const std::string desktop = c.uiLanguages.join(u',').toStdString();
    EXPECT_EQ(CancelButton().toStdString(), c.cancel.toStdString()) << desktop;
    // Asks for the print dialog's word without opening one. Where no translator knows the text,
    // the source text "Print" comes back, so only the Japanese rows prove that a translation was
    // found.
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print").toStdString(),
              c.print.toStdString())
        << desktop;
  }
}

// The menus as the learner sees them: each popup's title, then its items.
std::vector<QMenu*> Menus(CMainFrame* frame) {
  // Every entry of the menu bar must carry a menu, since the callers use each pointer without a
  // check.
  std::vector<QMenu*> menus;
  for (QAction* popup : frame->menuBar()->actions()) menus.push_back(popup->menu());
  return menus;
}

// The letters after "&" in the texts, and the texts that share one.
QStringList AcceleratorClashes(const QList<QAction*>& actions) {
  std::map<QChar, QString> seen;
  QStringList clashes;
  static const QRegularExpression kMnemonic(QStringLiteral("&([^&])"));
  for (QAction* action : actions) {
    // Hidden items cannot be reached by a letter, so they may share one with a visible item.
    if (action->isSeparator() || !action->isVisible()) continue;
    const QRegularExpressionMatch match = kMnemonic.match(action->text());
    if (!match.hasMatch()) continue;
    const QChar letter = match.captured(1).at(0).toLower();
    // The letter then passes to the later text, so three items on one letter give two clashes:
    // first with second, second with third. Case is folded, so "&Open" and "&other" clash on o.
    if (seen.count(letter) > 0) clashes << seen[letter] + QStringLiteral(" / ") + action->text();
    seen[letter] = action->text();
  }
  return clashes;
}

bool IsEnglish(const QString& text) {
  for (QChar c : text) {
    // The ellipsis is the one character beyond ASCII that is let through. An empty text passes
    // too, so callers that need some text must check for it themselves.
    if (c.unicode() > 0x7e && c != QChar(u'\u2026')) return false;
  }
  return true;
}

class EnglishTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so Japanese words are not judged
    // as English when the translation fails to load.
    ASSERT_TRUE(english.Loaded());
  }
  // Being a member, it is built before SetUp and destroyed only after TearDown has closed the
  // window.
  EnglishWords english;
};

TEST_F(EnglishTest, MenusPromptsAndPanesAreEnglishWithOneAcceleratorEach) {
  ASSERT_TRUE(Start());
  QStringList titles;
  for (QAction* popup : Frame()->menuBar()->actions()) titles << popup->text();
  // One comparison of the joined titles checks their number, order and accelerator letters
  // together.
  EXPECT_EQ(titles.join(u'|'), QStringLiteral("&File|&Edit|&View|&Help"));
  EXPECT_TRUE(AcceleratorClashes(Frame()->menuBar()->actions()).isEmpty());
  for (QMenu* menu : Menus(Frame())) {
    EXPECT_TRUE(AcceleratorClashes(menu->actions()).isEmpty())
        << AcceleratorClashes(menu->actions()).join(u'\n').toStdString();
    for (QAction* item : menu->actions()) {
      EXPECT_TRUE(IsEnglish(item->text())) << item->text().toStdString();
      EXPECT_TRUE(IsEnglish(item->statusTip())) << item->statusTip().toStdString();
      EXPECT_TRUE(IsEnglish(item->toolTip())) << item->toolTip().toStdString();
      // Catches the visible item without a text, which IsEnglish would accept.
      EXPECT_FALSE(item->isVisible() && !item->isSeparator() && item->text().isEmpty());
    }
  }
  EXPECT_EQ(Frame()->Action(ID_FILE_OPEN)->text(), QStringLiteral("&Open...\tCtrl+O"));
  EXPECT_EQ(Frame()->Action(ID_FILE_OPEN)->toolTip(), QStringLiteral("Open"));
  EXPECT_EQ(Frame()->MessagePane()->text(), QStringLiteral("Ready"));
  CAboutDlg about(Frame());
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About rendo"));
  for (const QLabel* label : about.findChildren<QLabel*>()) {
    EXPECT_TRUE(IsEnglish(label->text())) << label->text().toStdString();
  }
}

TEST_F(EnglishTest, TheCoresMessagesAreEnglishAndTheDrillsWordsJapanese) {
  for (const char* message : {words::kCannotRead, words::kNotImplemented, words::kNoBlank}) {
    // The core's messages are CP932 bytes, while the lookup key is the same Japanese text in
    // UTF-8, hence the two conversions before Tr.
    const QString japanese = FromCp932(Cp932(message));
    const QString shown = Tr(japanese.toUtf8().constData());
    EXPECT_NE(shown, japanese);
    EXPECT_TRUE(IsEnglish(shown)) << shown.toStdString();
  }
  const QString completed = FromCp932(Cp932(words::kCompleted));
  // The completion message must come back unchanged even with the English words loaded.
  EXPECT_EQ(Tr(completed.toUtf8().constData()), completed);
}

// Runs on the plain fixture, without EnglishWords. Each language places its own letters after "&",
// so a pass in English says nothing about the Japanese menus.
TEST_F(UiTest, JapaneseMenusHaveOneAcceleratorEach) {
  ASSERT_TRUE(Start());
  EXPECT_TRUE(AcceleratorClashes(Frame()->menuBar()->actions()).isEmpty());
  for (QMenu* menu : Menus(Frame())) {
    EXPECT_TRUE(AcceleratorClashes(menu->actions()).isEmpty())
        << AcceleratorClashes(menu->actions()).join(u'\n').toStdString();
  }
}

}  // namespace
