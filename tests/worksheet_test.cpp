#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "fake_line_breaks.h"
#include "print/worksheet_layout.h"
#include "res/command_ids.h"
#include "table_dictionary.h"
#include "text/cp932_text.h"
#include "view/drill_state.h"
#include "view_test_support.h"

namespace {

// width = 100 twips a byte at the normal size, unless a test says otherwise.
class FakeMeasure : public TextMeasure {
 public:
  int TextWidth(const std::string& text) override {
    return special ? special(text) : static_cast<int>(text.size()) * byteWidth;
  }
  std::function<int(const std::string&)> special;
  int byteWidth = 100;
};

using Page = std::vector<Placement>;

class WorksheetTest : public testing::Test {
 protected:
  std::vector<WorksheetPage> LayOut(const std::string& body, int pageHeight = 1 << 30,
                                    int pageWidth = 1 << 30) {
    file = SetFile(body);
    Archive archive = Archive::ForLoading(file);
    doc.Serialize(archive);
    return LayOutWorksheet(doc, 240, {pageWidth, pageHeight}, measure, breaks);
  }

  // A set's file at a size, in a font whose measures grow with it.
  std::vector<WorksheetPage> LayOutAt(const std::string& set, int percent, PrintableArea area) {
    file = set;
    Archive archive = Archive::ForLoading(file);
    doc.Serialize(archive);
    measure.byteWidth = percent;
    return LayOutWorksheet(doc, 240 * percent / 100, area, measure, breaks, {true, percent});
  }

  std::string file;
  RecordingMessageBox box;
  CRendoDoc doc{box};
  FakeMeasure measure;
  FakeLineBreaks breaks;
};

TEST_F(WorksheetTest, QuestionsWithTheirChoicesThenTheAnswers) {
  const auto pages = LayOut(
      "ab __\n\ncd\n#red#green#blue\n1\n"
      "#$red#green\n2,1\n"
      "x\n##a#b#0603100080\n1\n"
      "#red##green#blue\n1\n"
      "#\n3\n");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], (Page{
                          {240, -288, "Title"},
                          {480, -864, "01: ab __"},
                          {840, -1440, "cd"},  // the empty line between takes line 4
                          {1200, -1728, "red"},
                          {1900, -1728, "green"},
                          {2800, -1728, "blue"},
                          {480, -2016, "02: "},  // no text line: the label alone
                          {1200, -2304, "red"},
                          {1900, -2304, "green"},
                          {480, -2592, "03: x"},
                          {1200, -2880, "a"},  // listening: the grid is on no button
                          {1700, -2880, "b"},
                          {480, -3168, "04: "},
                          {1200, -3456, "red"},
                          {1900, -3456, "#green#blue"},  // an empty field ends the split
                          {480, -3744, "05: "},          // "#" alone prints nothing
                      }));
  EXPECT_EQ(pages[1], (Page{{480, -345, " 1: 1"},
                            {1480, -345, " 2: 2,1"},
                            {2680, -345, " 3: 1"},
                            {3680, -345, " 4: 1"},
                            {4680, -345, " 5: 3"}}));
}

// A listening question's choices as its buttons show them, spaced as any others; a last
// piece of ten bytes is its picture grid, a shorter or longer one a choice.
TEST_F(WorksheetTest, ListeningChoicesAsTheirButtonsShowThem) {
  const auto pages = LayOut(
      "a\n##dog#cat#bird\n1\n"
      "b\n##x#0404060060\n1\n"
      "c\n##x#040406006\n1\n"
      "d\n##0404060060\n1\n");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], (Page{
                          {240, -288, "Title"},
                          {480, -864, "01: a"},
                          {1200, -1152, "dog"},
                          {1900, -1152, "cat"},
                          {2600, -1152, "bird"},
                          {480, -1440, "02: b"},
                          {1200, -1728, "x"},
                          {480, -2016, "03: c"},
                          {1200, -2304, "x"},
                          {1700, -2304, "040406006"},
                          {480, -2592, "04: d"},
                      }));
}

TEST_F(WorksheetTest, PitchesFollowTheLineHeight) {
  file = SetFile("a\n#x\n1\n");
  Archive archive = Archive::ForLoading(file);
  doc.Serialize(archive);
  const auto pages = LayOutWorksheet(doc, 241, {1 << 30, 1 << 30}, measure, breaks);
  EXPECT_EQ(pages[0][1].y, -289 * 3);
  EXPECT_EQ(pages[1][0].y, -346);
}

TEST_F(WorksheetTest, AnswerRowsWrapOnlyOncePast9500) {
  std::string body;
  for (int i = 1; i <= 12; ++i) body += "#x\n1\n";
  auto pages = LayOut(body);
  const Page& answers = pages[1];
  EXPECT_EQ(answers[9].x, 9480);  // after it x is 10480: the row wraps
  EXPECT_EQ(answers[9].y, -345);
  EXPECT_EQ(answers[10].x, 480);
  EXPECT_EQ(answers[10].y, -690);

  measure.special = [](const std::string& text) { return text == " 1: 1" ? 8520 : 100; };
  pages = LayOut(body);
  EXPECT_EQ(pages[1][1].x, 9500);  // x exactly 9500 stays on the row
  EXPECT_EQ(pages[1][1].y, -345);
  EXPECT_EQ(pages[1][2].y, -690);  // that answer took x past 9500
}

TEST_F(WorksheetTest, EmptySetPrintsTheTitleAndAnEmptyAnswerPage) {
  const auto pages = LayOut("<<## End ##>>\n");
  EXPECT_EQ(pages, (std::vector<WorksheetPage>{{{240, -288, "Title"}}, {}}));
}

TEST_F(WorksheetTest, LinesBelowThePrintableAreaGoOnANewPage) {
  std::string body;
  for (int i = 1; i <= 4; ++i) body += "q\n#a#b\n1\n";
  // A line fits while its bottom, -y + 240, is within 2000 twips: lines 1 to 6.
  const auto pages = LayOut(body, 2000);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].back(), (Placement{1700, -1728, "b"}));     // line 6
  EXPECT_EQ(pages[1].front(), (Placement{480, -288, "03: q"}));  // line 1 of page 2
  EXPECT_EQ(pages[1].back(), (Placement{1700, -1152, "b"}));     // question 4's choices
  EXPECT_EQ(pages[2].front(), (Placement{480, -345, " 1: 1"}));  // answers on a page of their own
}

TEST_F(WorksheetTest, ChoicesPastThePrintableWidthGoOnBelow) {
  // red at 1200..1500, green at 1900..2400, blue would end at 3200: past 3000.
  const auto pages =
      LayOut("q\n#red#green#blue#x\n1\nr\n#" + std::string(30, 'w') + "#y\n1\n", 1 << 30, 3000);
  EXPECT_EQ(pages[0], (Page{
                          {240, -288, "Title"},
                          {480, -864, "01: q"},
                          {1200, -1152, "red"},
                          {1900, -1152, "green"},
                          {1200, -1440, "blue"},  // the choices' x, one line down
                          {2000, -1440, "x"},
                          {480, -1728, "02: r"},
                          {1200, -2016, std::string(30, 'w')},  // wider than the page alone
                          {1200, -2304, "y"},
                      }));
}

// A text line that its readings widen past the printable width goes on below, where its
// text began; a lead byte at a line's end stands alone and leaves the next line its own.
TEST_F(WorksheetTest, TextLinesWrapWhereTheWidenedTextSaysAndKeepTheirEnds) {
  const std::string open = "\x81\x73", close = "\x81\x74", higashi = "\x93\x8c",
                    higashigawa = "\x82\xd0\x82\xaa\x82\xb5\x82\xaa\x82\xed";
  // 01: at 480, its text from 880: "ab" to 1080, then 東 with a reading 500 wide to 1580.
  const auto wrapped =
      LayOut("ab" + higashi + open + higashigawa + close + "\n#x\n1\n", 1 << 30, 1400);
  EXPECT_EQ(wrapped[0], (Page{
                            {240, -288, "Title"},
                            {480, -864, "01: ab"},
                            {880, -1272, higashi},  // the block starts the line: no space
                            {880, -1152, higashigawa, true},
                            {1200, -1560, "x"},
                        }));
  const std::string stray = "\x88\xea" + open + "\x82\xa2" + close + "\x93\n\x93\xf1" + open +
                            "\x82\xc9" + close + "\n\x8e\x4f" + open + "\x82\xb3" + close +
                            "\n#x\n1\n";
  const auto pages = LayOut(stray);
  std::vector<Placement> texts, readings;
  for (const Placement& p : pages[0]) (p.reading ? readings : texts).push_back(p);
  ASSERT_EQ(texts.size(), 5u);  // the title, three lines and the choice
  EXPECT_EQ(texts[1], (Placement{480, -984, "01: \x88\xea\x93"}));
  EXPECT_EQ(texts[2], (Placement{840, -1392, "\x93\xf1"}));
  EXPECT_EQ(texts[3], (Placement{840, -1800, "\x8e\x4f"}));
  ASSERT_EQ(readings.size(), 3u);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(readings[k].y, texts[k + 1].y + 120);
}

TEST_F(WorksheetTest, AQuestionIsNotSplitByAPageBreak) {
  // Lines 1 to 6 fit: question 1 takes lines 3 to 5, so question 2 (three lines) starts
  // on the next page rather than at line 6.
  const auto pages = LayOut("a\nb\n#x\n1\nc\nd\n#y\n1\n", 2000);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].back(), (Placement{1200, -1440, "x"}));
  EXPECT_EQ(pages[1], (Page{{480, -288, "02: c"}, {840, -576, "d"}, {1200, -864, "y"}}));
}

// 東京《とうきょう》: the base printed without the marks, its reading over it in the
// reading font, and its line half a line lower; without readings, the base alone.
TEST_F(WorksheetTest, ReadingsStandOverTheirBases) {
  const std::string higashi = "\x93\x8c", kyo = "\x8b\x9e", tokyo = higashi + kyo,
                    reading = "\x82\xc6\x82\xa4\x82\xab\x82\xe5\x82\xa4";
  const std::string body = "a" + tokyo + "\x81\x73" + reading + "\x81\x74\nb\n#x#" + tokyo +
                           "\x81\x73" + reading + "\x81\x74\n1\n";
  const auto pages = LayOut(body);
  // "01: a" is 500 wide; the reading, 1000 / 2 wide, is 100 wider than its base, which is
  // spread for it: at the line's end, a third of that before 東 and two between.
  EXPECT_EQ(pages[0], (Page{
                          {240, -288, "Title"},
                          {480, -984, "01: a"},
                          {1013, -984, higashi},
                          {1280, -984, kyo},
                          {980, -864, reading, true},
                          {840, -1272, "b"},
                          {1200, -1560, "x"},
                          {1700, -1560, tokyo},  // choices print their bases
                      }));
  file = SetFile(body);
  Archive archive = Archive::ForLoading(file);
  doc.Serialize(archive);
  const auto bare = LayOutWorksheet(doc, 240, {1 << 30, 1 << 30}, measure, breaks, {false});
  EXPECT_EQ(bare[0][1], (Placement{480, -864, "01: a" + tokyo}));
  EXPECT_EQ(bare[0][2], (Placement{840, -1152, "b"}));
}

// The dictionary's readings over the kanji that the text gives none are laid out exactly as
// the same readings written in the file, wrapped lines and all, and only they are marked
// guessed: the file's own stay as they are, and the title and the choices get none.
// Without readings printed the dictionary changes nothing.
TEST_F(WorksheetTest, GuessedReadingsAreLaidOutAsTheFilesOwn) {
  const auto sjis = [](std::u16string_view text) { return cp932::FromUtf16(text); };
  const TableDictionary dictionary({{"東京へ行く __", "東京|トウキョウ へ|ヘ 行く|イク"},
                                    {"友達と力", "友達|トモダチ と|ト 力|チカラ"},
                                    {"日本", "日本|ニッポン"},
                                    {"大阪", "大阪|オオサカ"}});
  const std::u16string_view title = u"<<## Top ##>>\n日本\nset\n", choices = u"#大阪#x\n1\n";
  const std::string guessed =
      sjis(title) + sjis(u"東京《とうと》へ行く __\n友達《ともだち》と力\n") + sjis(choices);
  const std::string written = sjis(title) + sjis(u"東京《とうと》へ行《い》く __\n") +
                              sjis(u"友達《ともだち》と力《ちから》\n") + sjis(choices);
  const auto layOut = [&](const std::string& set, WorksheetStyle style) {
    file = set;
    Archive archive = Archive::ForLoading(file);
    doc.Serialize(archive);
    return LayOutWorksheet(doc, 240, {1700, 1 << 30}, measure, breaks, style);
  };
  std::vector<WorksheetPage> expected = layOut(written, {});
  int marked = 0;
  for (Placement& placement : expected[0]) {
    if (placement.reading && (placement.text == sjis(u"い") || placement.text == sjis(u"ちから"))) {
      placement.guessed = true;
      ++marked;
    }
  }
  ASSERT_EQ(marked, 2);
  std::set<int> rows;
  for (const Placement& placement : expected[0]) {
    if (!placement.reading) rows.insert(placement.y);
  }
  ASSERT_EQ(rows.size(), 7u) << "the title, each text line wrapped in two, two of choices";
  EXPECT_EQ(layOut(guessed, {true, 100, &dictionary}), expected);
  EXPECT_EQ(layOut(guessed, {false, 100, &dictionary}), layOut(guessed, {false}));
}

// Large print: every place, gap and pitch grows with the font, so that a page without
// edges is the normal page at that size, wraps and all.
TEST_F(WorksheetTest, LargePrintIsTheSamePagesAtThatSize) {
  const std::string higashi = "\x93\x8c", open = "\x81\x73", close = "\x81\x74",
                    higashigawa = "\x82\xd0\x82\xaa\x82\xb5\x82\xaa\x82\xed";
  std::string body =
      "a" + higashi + open + higashigawa + close + "b __\r\nfurther\n#$red#green\n2\n";
  for (int i = 2; i <= 24; ++i) body += "q __\n#x#y#z\n1,2\n";
  const PrintableArea endless{1 << 30, 1 << 30};
  const std::vector<WorksheetPage> normal = LayOutAt(SetFile(body), 100, endless);
  ASSERT_LT(normal[1].back().y, 2 * normal[1].front().y) << "the answers take three rows";
  for (int percent : {125, 150, 200, 300}) {
    const std::vector<WorksheetPage> large = LayOutAt(SetFile(body), percent, endless);
    ASSERT_EQ(large.size(), normal.size()) << percent;
    for (std::size_t page = 0; page < normal.size(); ++page) {
      ASSERT_EQ(large[page].size(), normal[page].size()) << percent << " page " << page;
      for (std::size_t k = 0; k < normal[page].size(); ++k) {
        const Placement& n = normal[page][k];
        const Placement& l = large[page][k];
        EXPECT_EQ(l.text, n.text) << percent;
        EXPECT_EQ(l.reading, n.reading) << percent;
        EXPECT_NEAR(l.x, n.x * percent / 100.0, 1) << percent << " " << n;
        // The answers' pitch is rounded once more than the lines': a twip a row.
        EXPECT_NEAR(l.y, n.y * percent / 100.0, 1 + std::abs(n.y) / 300.0) << percent << " " << n;
      }
    }
  }
}

// On the same paper the larger print wraps its title, texts, choices and answer rows at the
// printable width and goes on over as many pages as it needs; the answers still start on a
// page of their own.
TEST_F(WorksheetTest, LargePrintWrapsAndPagesOnThePaper) {
  const PrintableArea a4{11506, 16443};  // A4 within margins of 10 points
  const std::string answer = "1,2,3,1,2,3,1,2,3,1";
  std::string body;
  for (int i = 1; i <= 100; ++i) {
    body += std::string(60, 'w') + " __\n#red#green#blue#" + std::string(20, 'c') + "\n" + answer +
            "\n";
  }
  const std::string set = "<<## Top ##>>\n" + std::string(80, 'T') + "\nP\n" + body;
  const std::size_t normalPages = LayOutAt(set, 100, a4).size();
  for (int percent : {150, 200}) {
    const std::vector<WorksheetPage> pages = LayOutAt(set, percent, a4);
    const int h = 240 * percent / 100, p = -(6 * h / 5);
    EXPECT_GT(pages.size(), normalPages) << percent;
    std::size_t answersFrom = pages.size();
    int answers = 0;
    for (std::size_t page = 0; page < pages.size(); ++page) {
      if (!pages[page].empty() && pages[page].front().text == " 1: " + answer) answersFrom = page;
      for (const Placement& placed : pages[page]) {
        EXPECT_LE(placed.x + measure.TextWidth(placed.text), a4.width) << percent << " " << placed;
        EXPECT_LE(-placed.y + h, a4.height) << percent << " " << placed;
        if (page >= answersFrom) {
          EXPECT_TRUE(placed.text.ends_with(": " + answer)) << percent << " " << placed;
          ++answers;
        }
      }
    }
    EXPECT_EQ(answers, 100) << percent;
    ASSERT_LT(answersFrom + 1, pages.size()) << percent << ": the answers take two pages";
    EXPECT_EQ(pages[answersFrom].front().y, p * 6 / 5) << "row 1 of a page of their own";
    EXPECT_EQ(pages[answersFrom - 1].back().text, std::string(20, 'c')) << "question 100 before";
    const WorksheetPage& first = pages.front();
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(first[0].y, p);  // the title, wrapped onto line 2
    EXPECT_EQ(first[1].y, 2 * p);
    EXPECT_EQ(first[2].text.substr(0, 4), "01: ");
    EXPECT_EQ(first[2].y, 4 * p);  // a blank line after the title's last
  }
}

using PrintCommandTest = FakeViewTest;

TEST_F(PrintCommandTest, NothingWithoutASetOrWhenCancelled) {
  view.OnCommand(command_ids::ID_FILE_PRINT);
  EXPECT_EQ(world.printer.dialogs, 0);
  OpenSet(doc, view, SetFile("a __\n#$x#y\n1\n"));
  world.printer.confirm = false;
  view.OnCommand(command_ids::ID_FILE_PRINT);
  EXPECT_EQ(world.printer.dialogs, 1);
  EXPECT_EQ(world.printer.jobs, 0);
}

TEST_F(PrintCommandTest, AJobThatCannotStartOrFinishIsReported) {
  OpenSet(doc, view, SetFile("a __\n#$x#y\n1\n"));
  world.printer.starts = false;
  view.OnCommand(command_ids::ID_FILE_PRINT);
  EXPECT_EQ(world.box.shown, std::vector<std::string>{"cannot print"});
  EXPECT_EQ(world.printer.jobs, 0);
  world.printer.starts = true;
  world.printer.ends = false;
  view.OnCommand(command_ids::ID_FILE_PRINT);
  EXPECT_EQ(world.box.shown, (std::vector<std::string>{"cannot print", "cannot print"}));
  EXPECT_EQ(world.printer.jobs, 1);
}

// The job is laid out where the printer's text system lets lines break.
TEST_F(PrintCommandTest, TheJobBreaksWhereThePrintersTextSystemLetsIt) {
  OpenSet(doc, view, SetFile("abcdefghij __\n#$x#y\n1\n"));
  world.printer.pageWidth = 1800;
  world.printer.breaks.only = {{4}};
  view.OnCommand(command_ids::ID_FILE_PRINT);
  ASSERT_EQ(world.printer.pages.size(), 2u);
  const auto& page = world.printer.pages[0];
  ASSERT_GE(page.size(), 3u);
  EXPECT_EQ(page[1], (FakePrinter::Text{480, -864, "01: abcd"}));  // broken where it may be
  EXPECT_EQ(page[2], (FakePrinter::Text{880, -1152, "efghij __"}));
  EXPECT_EQ(world.printer.breaks.asked, std::vector<std::string>{"abcdefghij __"});
}

// The job is laid out at the printer's size, in its measures: the same line broken at the
// same place, its places twice as far in.
TEST_F(PrintCommandTest, TheJobIsLaidOutAtThePrintersSize) {
  OpenSet(doc, view, SetFile("abcdefghij __\n#$x#y\n1\n"));
  world.printer.scalePercent = 200;
  world.printer.pageWidth = 2400;
  world.printer.breaks.only = {{4}};
  view.OnCommand(command_ids::ID_FILE_PRINT);
  ASSERT_EQ(world.printer.pages.size(), 2u);
  const auto& page = world.printer.pages[0];
  ASSERT_GE(page.size(), 3u);
  EXPECT_EQ(page[0], (FakePrinter::Text{480, -288, "Title"}));
  EXPECT_EQ(page[1], (FakePrinter::Text{960, -864, "01: abcd"}));  // broken where it may be
  EXPECT_EQ(page[2].x, 960 + 400);
  EXPECT_EQ(page[2].text, "efghij __");
  EXPECT_EQ(world.printer.breaks.asked, std::vector<std::string>{"abcdefghij __"});
}

// The view prints with the dictionary it was given, its readings as guessed ones, and only
// when the job prints readings.
TEST_F(PrintCommandTest, TheDictionarysReadingsArePrintedAsGuessed) {
  const std::string go = cp932::FromUtf16(u"行く __"), i = cp932::FromUtf16(u"い");
  const TableDictionary dictionary({{"行く __", "行く|イク"}});
  OpenSet(doc, view, SetFile(go + "\n#$x#y\n1\n"));
  const auto readings = [&] {
    view.OnCommand(command_ids::ID_FILE_PRINT);
    std::vector<std::string> printed;
    for (const FakePrinter::Text& text : world.printer.pages.at(0)) {
      if (text.text.starts_with("reading ") || text.text.starts_with("guessed ")) {
        printed.push_back(text.text);
      }
    }
    return printed;
  };
  view.SetGuessedReadings(&dictionary);
  EXPECT_EQ(readings(), std::vector<std::string>{"guessed " + i});
  world.printer.readings = false;
  EXPECT_EQ(readings(), std::vector<std::string>{});
  world.printer.readings = true;
  view.SetGuessedReadings(nullptr);
  EXPECT_EQ(readings(), std::vector<std::string>{});
}

TEST_F(PrintCommandTest, PrintingLeavesTheDrillAsItWas) {
  OpenSet(doc, view, SetFile("a __ __\n#$x#y\n1,2\nb __\n#$x\n1\n"));
  view.OnCommand(ChoiceButtonId(1));
  const auto form = world.form.texts;
  const int blank = g_nBlank;
  view.OnCommand(command_ids::ID_FILE_PRINT);
  EXPECT_EQ(world.printer.jobs, 1);
  ASSERT_EQ(world.printer.pages.size(), 2u);
  EXPECT_EQ(world.printer.pages[0][1].text, "01: a __ __");
  EXPECT_EQ(world.form.texts, form);
  EXPECT_EQ(g_nBlank, blank);
  EXPECT_EQ(doc.m_nPending[1], 1);
}

}  // namespace
