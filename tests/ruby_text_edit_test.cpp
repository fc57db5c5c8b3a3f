#include "view/qt_ruby_text_edit.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "res/qt_system_font.h"
#include "text/qt_cp932.h"
#include "text/ruby.h"
#include "ui_test_support.h"
#include "view/form_template.h"

namespace {

const std::string kOpen = "\x81\x73", kClose = "\x81\x74", kBar = "\x81\x62";

std::string Ruby(const char* base, const char* reading) {
  return ToCp932(QString::fromUtf8(base)) + kOpen + ToCp932(QString::fromUtf8(reading)) + kClose;
}
std::string Sjis(const char* text) { return ToCp932(QString::fromUtf8(text)); }

// The per-kanji sentence of learner material.
const std::string kPerKanji = Ruby("東", "とう") + Ruby("京", "きょう") + Ruby("都", "と") +
                              Ruby("庁", "ちょう") + Sjis("の __ は ") + Ruby("新", "しん") +
                              Ruby("宿", "じゅく") + Sjis("です。");

// Where each character of a line is drawn: its glyph, without the space after it.
std::vector<std::pair<qreal, qreal>> Glyphs(const RubyTextEdit& edit, const QTextBlock& block) {
  const QTextLine line = block.layout()->lineAt(0);
  const QFontMetricsF metrics(edit.font());
  std::vector<std::pair<qreal, qreal>> glyphs;
  for (int i = 0; i < block.text().size(); ++i) {
    const qreal left = line.cursorToX(i);
    glyphs.push_back({left, left + metrics.horizontalAdvance(block.text().at(i))});
  }
  return glyphs;
}

// No reading over another, over a character not of its base, past the edit's left or right
// edge, or anywhere but above its base.
void ExpectReadable(const RubyTextEdit& edit) {
  const std::vector<RubyTextEdit::ShownReading> shown = edit.ShownReadings();
  ASSERT_FALSE(shown.empty());
  const QRect area = edit.viewport()->geometry();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const QRect& r = shown[i].reading;
    EXPECT_GE(r.left(), area.left()) << shown[i].text.toStdString();
    EXPECT_LE(r.right(), area.right()) << shown[i].text.toStdString();
    EXPECT_LE(r.bottom(), shown[i].base.top()) << "above its base";
    EXPECT_GT(r.bottom(), shown[i].base.top() - r.height() - 1) << "just above";
    for (std::size_t k = i + 1; k < shown.size(); ++k) {
      EXPECT_FALSE(r.adjusted(1, 0, -1, 0).intersects(shown[k].reading))
          << shown[i].text.toStdString() << " and " << shown[k].text.toStdString();
    }
    const QRect& base = shown[i].base;
    const QTextBlock block =
        edit.cursorForPosition(base.center() - edit.viewport()->geometry().topLeft()).block();
    const qreal origin = block.layout()->position().x() + area.left();
    for (const auto& [left, right] : Glyphs(edit, block)) {
      const bool ofBase = left + origin >= base.left() - 1 && right + origin <= base.right() + 2;
      const bool beside = right + origin <= r.left() + 1 || left + origin >= r.right();
      EXPECT_TRUE(ofBase || beside) << shown[i].text.toStdString() << " over a glyph at " << left;
    }
  }
}

class RubyTextEditTest : public testing::Test {
 protected:
  RubyTextEditTest() : edit(nullptr) {
    edit.setFont(SystemFont(9));
    edit.setReadOnly(true);
    edit.setLineWrapMode(QTextEdit::NoWrap);
    edit.resize(600, 200);
    edit.show();
  }
  RubyTextEdit edit;
};

TEST_F(RubyTextEditTest, TypesettingCasesThroughTheLayoutsRectangles) {
  const std::string cases[] = {
      kPerKanji,
      Sjis("の") + Ruby("東", "ひがしがわ") + Sjis("の"),         // one kanji between kana
      Sjis("京") + kBar + Ruby("東", "ひがしがわ") + Sjis("京"),  // between two kanji
      Ruby("東", "ひがしがわ") + Sjis("の"),                      // at the start of a line
      Sjis("の") + Ruby("東", "ひがしがわ"),                      // at its end
      Sjis("の") + kBar + Ruby("東京", "とうきょう") + Sjis("の"),
      Sjis("の") + Ruby("東京都", "とうと") + Sjis("の"),  // narrower than its base
  };
  for (const std::string& text : cases) {
    edit.SetRubyText(text + "\r\n" + text);
    ExpectReadable(edit);
    // The document holds the text as shown and read, and Qt copies it as it is.
    edit.selectAll();
    edit.copy();
    const QString bases = FromCp932(Cp932(ruby::BaseText(text)));
    EXPECT_EQ(QApplication::clipboard()->text(), bases + QLatin1Char('\n') + bases);
  }
}

// Per-kanji readings side by side: each over its own kanji, the wider ones spreading it.
TEST_F(RubyTextEditTest, PerKanjiReadingsEachOverTheirOwnKanji) {
  edit.SetRubyText(kPerKanji);
  const auto shown = edit.ShownReadings();
  ASSERT_EQ(shown.size(), 6u);
  for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
    EXPECT_LE(shown[i].reading.right(), shown[i + 1].reading.left());
  }
  // A reading is never drawn below the legible floor, whatever half the text's size is.
  EXPECT_GE(QFontInfo(edit.ReadingFont()).pixelSize(), 8);
  edit.SetShowReadings(false);
  EXPECT_TRUE(edit.ShownReadings().empty());
  EXPECT_EQ(edit.toPlainText(), FromCp932(Cp932(ruby::BaseText(kPerKanji))));
}

// A lead byte at a line's end stands alone: three lines stay three, each reading over its
// own line; a blank inside a reading stays as written.
TEST_F(RubyTextEditTest, StrayLeadByteAndBlankInAReading) {
  edit.SetRubyText(Ruby("一行目", "いちぎょうめ") + Sjis("の文") + "\x93\r\n" +
                   Ruby("二行目", "にぎょうめ") + "\r\n" + Ruby("三行目", "さんぎょうめ"));
  EXPECT_EQ(edit.document()->blockCount(), 3);
  const auto shown = edit.ShownReadings();
  ASSERT_EQ(shown.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(edit.cursorForPosition(shown[k].base.center() - edit.viewport()->geometry().topLeft())
                  .blockNumber(),
              k);
  }
  ExpectReadable(edit);
  edit.SetRubyText(Ruby("東京", " __") + Sjis("です。"));
  EXPECT_TRUE(edit.ShownReadings().empty());
  EXPECT_EQ(edit.toPlainText(), QString::fromUtf8("東京《 __》です。"));
}

// The drill's marks as a screen reader reads them, every blank as 空欄 and a wrong choice
// with its verdict, each word drawn over the characters it stands for: found where it is
// drawn, and the caret carried between the document and the spoken text both ways.
TEST_F(RubyTextEditTest, TheDrillsMarksAreSaidAsWordsWhereTheyAreDrawn) {
  const struct {
    std::string text;
    const char* said;
  } cases[] = {
      {Sjis("これは __ です。"), "これは 空欄 です。"},
      {Sjis("これは ____ です。"), "これは 空欄 です。"},
      {Sjis("A _______________. B"), "A 空欄. B"},
      {Sjis(" __"), " 空欄"},
      {Sjis("これは ペン です。"), "これは ペン です。"},  // right
      {Sjis("いち、 に 、さん、  [[ご]] 、 __ 。"), "いち、 に 、さん、 ご（不正解） 、 空欄 。"},
      {Sjis("は  [[") + Ruby("東京", "とうきょう") + Sjis("]] です"),
       "は 東京（とうきょう）（不正解） です"},
      // underscores that stay after a caption, or stand without a space, are no blank
      {Sjis("I  [[go]]______________."), "I go（不正解）______________."},
      {Sjis("a__b"), "a__b"},
      {Sjis("A __\r\nB  [[x]]"), "A 空欄\nB x（不正解）"},
  };
  QAccessibleTextInterface* spoken = QAccessible::queryAccessibleInterface(&edit)->textInterface();
  ASSERT_NE(spoken, nullptr);
  for (const auto& c : cases) {
    edit.SetRubyText(c.text);
    const QString said = QString::fromUtf8(c.said);
    ASSERT_EQ(edit.SpokenText(), said) << c.said;
    ASSERT_EQ(spoken->text(0, spoken->characterCount()), said) << c.said;
    const bool readings = !edit.ShownReadings().empty();
    QRect previous;
    for (int offset = 0; offset < said.size(); ++offset) {
      if (said[offset] == QLatin1Char('\n')) {
        previous = QRect();
        continue;
      }
      const QRect box = spoken->characterRect(offset);
      // Only a reading's parentheses are drawn as nothing.
      EXPECT_TRUE(box.width() > 0 || readings) << c.said << " " << offset;
      if (box.width() == 0) continue;
      EXPECT_EQ(spoken->offsetAtPoint(box.center()), offset) << c.said << " " << offset;
      if (!readings && !previous.isNull()) {
        EXPECT_GT(box.left(), previous.right()) << c.said << " " << offset;  // in order
      }
      previous = box;
    }
    for (int position = 0; position <= edit.document()->characterCount() - 1; ++position) {
      QTextCursor cursor = edit.textCursor();
      cursor.setPosition(position);
      edit.setTextCursor(cursor);
      const int offset = spoken->cursorPosition();
      spoken->setCursorPosition(offset);
      EXPECT_EQ(spoken->cursorPosition(), offset) << c.said << " " << position;
    }
  }
}

using QuestionAreaTest = UiTest;

// The longest question the form shows, four lines as wide as it holds, with readings on
// every line and its blank on the fourth: every line in view, no scroll bar.
TEST_F(QuestionAreaTest, FourLinesWithReadingsFitWhereTheyFitWithout) {
  ASSERT_TRUE(Start());
  const QRect area = Frame()->Form().Control(IDC_QUESTION_TEXT)->contentsRect();
  const QFontMetricsF metrics(Frame()->Form().Control(IDC_QUESTION_TEXT)->font());
  const int units =
      static_cast<int>((area.width() - 8 - metrics.horizontalAdvance(QStringLiteral(" __"))) /
                       metrics.horizontalAdvance(QString::fromUtf8("漢字を")));
  std::string text;
  for (int line = 1; line <= 4; ++line) {
    for (int k = 0; k < units; ++k) text += Ruby("漢字", "かんじ") + Sjis("を");
    text += std::string(line == 4 ? " __" : "") + "\n";
  }
  Frame()->close();
  ASSERT_TRUE(Start({Write("set.txt", "<<## Top ##>>\nT\nset\n" + text + "#x#y\n1\n")}));
  auto* edit = qobject_cast<RubyTextEdit*>(Frame()->Form().Control(IDC_QUESTION_TEXT));
  ASSERT_NE(edit, nullptr);
  QApplication::processEvents();
  EXPECT_FALSE(edit->verticalScrollBar()->isVisible());
  EXPECT_EQ(edit->verticalScrollBar()->maximum(), 0);
  const QTextBlock last = edit->document()->findBlockByNumber(3);
  const QRectF lastLine = edit->document()->documentLayout()->blockBoundingRect(last);
  EXPECT_LE(lastLine.bottom(), edit->viewport()->height());
  EXPECT_EQ(edit->ShownReadings().size(), 4u * 3 * units);  // かんじ in three pieces
  ExpectReadable(*edit);
  Frame()->Action(ui_words::ID_VIEW_READINGS)->trigger();
  EXPECT_EQ(edit->verticalScrollBar()->maximum(), 0);
}

}  // namespace
