#include "print/worksheet_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

#include "text/cp932.h"
#include "text/reading_guess.h"
#include "text/reading_marks.h"
#include "text/ruby.h"
#include "text/ruby_layout.h"

namespace {

// The worksheet's places at its size: the normal ones, in twips, times the scale.
struct Geometry {
  explicit Geometry(int percent) : percent(percent) {}
  int Scaled(int twips) const { return static_cast<int>(std::lround(twips * percent / 100.0)); }
  const int percent;
  const int titleX = Scaled(240);
  const int labelX = Scaled(480);
  const int furtherLineX = Scaled(840);
  const int choiceX = Scaled(1200);
  const int choiceGap = Scaled(400);
  const int answerX = Scaled(480);
  const int answerGap = Scaled(500);
  const int answerWrapX = Scaled(9500);
};

std::string Label(const char* format, int i) {
  char label[32];
  std::snprintf(label, sizeof label, format, i);
  return label;
}

// Pages being filled, line by line at a fixed pitch.
class PageFiller {
 public:
  PageFiller(std::vector<WorksheetPage>& pages, int h, int pageHeight)
      : pages_(pages), h_(h), pageHeight_(pageHeight) {
    pages_.emplace_back();
  }

  // y of line n at pitch, taller by above for its readings; when that line would fall
  // below the printable area, the filling goes on at line 1 of a new page, and n becomes 1.
  int LineY(int& n, int pitch, int above = 0) {
    if (n > 1 && Below(n, pitch, above)) NewPage(n);
    above_ += above;
    return pitch * n - above_;
  }

  // Lines n to n + count - 1, with above added for their readings, are kept on one page:
  // when the last would fall below the printable area, they start at line 1 of a new page.
  void KeepTogether(int& n, int pitch, int count, int above) {
    if (n > 1 && Below(n + count - 1, pitch, above)) NewPage(n);
  }

  void Put(int x, int y, std::string_view text, bool reading = false, bool guessed = false) {
    if (!text.empty()) pages_.back().push_back({x, y, std::string(text), reading, guessed});
  }

 private:
  bool Below(int n, int pitch, int above) const {
    return -(pitch * n) + above_ + above + h_ > pageHeight_;
  }
  void NewPage(int& n) {
    pages_.emplace_back();
    n = 1;
    above_ = 0;
  }

  std::vector<WorksheetPage>& pages_;
  int h_;
  int pageHeight_;
  int above_ = 0;  // added on this page for the lines' readings
};

struct PrintedReading {
  int x = 0;
  std::string text;
  bool guessed = false;
};

// The printed lines of one question: texts at their x, and readings at their x over them.
struct PrintedLine {
  std::vector<std::pair<int, std::string>> texts;
  std::vector<PrintedReading> readings;
};

// The printing font's widths, the readings' at half the size.
class PrintedWidths : public ruby::WidthMeasure {
 public:
  explicit PrintedWidths(TextMeasure& measure) : measure_(measure) {}
  double BaseWidth(std::string_view text) override { return measure_.TextWidth(std::string(text)); }
  double ReadingWidth(std::string_view text) override {
    return measure_.TextWidth(std::string(text)) / 2.0;
  }

 private:
  TextMeasure& measure_;
};

int Twips(double x) { return static_cast<int>(std::lround(x)); }

// What the lines of the worksheet are laid out with.
struct LineSetting {
  TextMeasure& measure;
  LineBreaks& breaks;
  const Geometry& at;
  int pageWidth;
  bool readings;
  const ReadingDictionary* guesses;
};

// A line of text after prefix at x, its bases in place of the marks, and its readings over
// their bases when they are printed, laid out so that none can be misread; a line that
// would run past the printable width goes on below, where its text began, broken where
// the language lets a line break. The dictionary's readings go in as marks first, so that
// they are laid out as the text's own.
void AddTextLine(std::vector<PrintedLine>& lines, int x, std::string_view prefix,
                 std::string_view text, const LineSetting& setting) {
  MarkedLine marked;
  if (setting.readings && setting.guesses) {
    marked = WithReadingMarks(text, GuessReadings(text, *setting.guesses));
    text = marked.text;
  }
  std::size_t k = 0;  // the reading's place in the line, as marked.guessed counts them
  PrintedWidths widths(setting.measure);
  const int start = x + (prefix.empty() ? 0 : setting.measure.TextWidth(std::string(prefix)));
  const ruby::RubyLayout layout = ruby::LayOutRuby(text, widths, setting.breaks, setting.readings,
                                                   std::max(setting.pageWidth - start, 1));
  for (const ruby::LaidLine& laid : layout.lines) {
    PrintedLine& line = lines.emplace_back();
    for (const ruby::Piece& piece : laid.text) {
      const std::string_view shown =
          std::string_view(layout.shown).substr(piece.begin, piece.end - piece.begin);
      if (&laid == &layout.lines.front() && piece.x == 0 && !prefix.empty()) {
        line.texts.push_back({x, std::string(prefix) + std::string(shown)});
      } else {
        line.texts.push_back({start + Twips(piece.x), std::string(shown)});
      }
    }
    if (line.texts.empty() && &laid == &layout.lines.front())
      line.texts.push_back({x, std::string(prefix)});
    for (const ruby::PlacedReading& reading : laid.readings) {
      const bool guessed = k < marked.guessed.size() && marked.guessed[k];
      ++k;
      for (const ruby::Piece& piece : reading.pieces) {
        line.readings.push_back(
            {start + Twips(piece.x),
             std::string(reading.text.substr(piece.begin, piece.end - piece.begin)), guessed});
      }
    }
  }
}

// The label with the text's first line, then its further lines.
void AddTextLines(std::vector<PrintedLine>& lines, int number, std::string_view text,
                  const LineSetting& setting) {
  const std::string label = Label("%.2d: ", number);
  std::size_t end = cp932::Find(text, "\r\n");
  AddTextLine(lines, setting.at.labelX, label, end != cp932::npos ? text.substr(0, end) : "",
              setting);
  while (end != cp932::npos) {
    text.remove_prefix(end + 2);
    end = cp932::Find(text, "\r\n");
    if (end == cp932::npos) break;
    AddTextLine(lines, setting.at.furtherLineX, "", text.substr(0, end), setting);
  }
}

// The choices side by side, as their buttons show them; one that would run past the
// printable width goes on at the choices' x on a line of its own. A listening question's
// line ("##") may end in its picture grid, ten bytes that no button shows.
void AddChoiceLines(std::vector<PrintedLine>& lines, std::string_view choices,
                    const LineSetting& setting) {
  constexpr std::size_t kPictureGridBytes = 10;
  std::string_view rest = choices.empty() ? choices : choices.substr(1);
  const bool listening = !rest.empty() && rest[0] == '#';
  if (!rest.empty() && (rest[0] == '$' || listening)) rest.remove_prefix(1);
  lines.emplace_back();
  const int choiceX = setting.at.choiceX;
  int x = choiceX;
  const auto add = [&](std::string_view piece) {
    if (piece.empty()) return;
    const std::string choice = ruby::BaseText(piece);
    const int width = setting.measure.TextWidth(choice);
    if (x > choiceX && x + width > setting.pageWidth) {
      lines.emplace_back();
      x = choiceX;
    }
    lines.back().texts.push_back({x, choice});
    x += width + setting.at.choiceGap;
  };
  for (std::size_t hash = cp932::Find(rest, "#"); hash != cp932::npos && hash > 0;
       hash = cp932::Find(rest, "#")) {
    add(rest.substr(0, hash));
    rest.remove_prefix(hash + 1);
  }
  if (!listening || rest.size() != kPictureGridBytes) add(rest);
}

// A question is not split across a page break when it fits on a page. A line with
// readings is half a line taller, the readings standing in that half over their bases.
void PutQuestion(PageFiller& page, int& line, int p, int h, const std::vector<PrintedLine>& lines) {
  const int readingHeight = h / 2;
  int above = 0;
  for (const PrintedLine& printed : lines) above += printed.readings.empty() ? 0 : readingHeight;
  page.KeepTogether(line, p, static_cast<int>(lines.size()), above);
  for (const PrintedLine& printed : lines) {
    const int y = page.LineY(line, p, printed.readings.empty() ? 0 : readingHeight);
    for (const auto& [x, text] : printed.texts) page.Put(x, y, text);
    for (const PrintedReading& reading : printed.readings) {
      page.Put(reading.x, y + readingHeight, reading.text, true, reading.guessed);
    }
    ++line;
  }
}

}  // namespace

std::vector<WorksheetPage> LayOutWorksheet(const CRendoDoc& doc, int h, PrintableArea area,
                                           TextMeasure& measure, LineBreaks& breaks,
                                           WorksheetStyle style) {
  const int p = -((6 * h) / 5);
  const int q = (p * 6) / 5;
  const Geometry at(style.scalePercent);
  const LineSetting setting{measure, breaks, at, area.width, style.readings, style.guesses};
  std::vector<WorksheetPage> pages;
  std::vector<std::string> answers(static_cast<std::size_t>(doc.m_nCount) + 1);

  PageFiller questions(pages, h, area.height);
  std::vector<PrintedLine> title;
  LineSetting bare = setting;  // the title's readings are never printed
  bare.readings = false;
  AddTextLine(title, at.titleX, "", doc.m_strTitle, bare);
  int line = 1;
  PutQuestion(questions, line, p, h, title);
  ++line;  // a blank line before the first question
  for (int i = 1; i <= doc.m_nCount; ++i) {
    std::string text, choices;
    doc.GetQuestion(text, choices, answers[i], i);
    std::vector<PrintedLine> lines;
    AddTextLines(lines, i, text, setting);
    AddChoiceLines(lines, choices, setting);
    PutQuestion(questions, line, p, h, lines);
  }

  // Rows wrap once past the wrap x, and before an entry that would run past the width.
  PageFiller answerPage(pages, h, area.height);
  int x = at.answerX;
  int row = 1;
  for (int i = 1; i <= doc.m_nCount; ++i) {
    const std::string entry = Label("%2d: ", i) + answers[i];
    const int width = measure.TextWidth(entry);
    if (x > at.answerX && x + width > area.width) {
      x = at.answerX;
      ++row;
    }
    answerPage.Put(x, answerPage.LineY(row, q), entry);
    x += width + at.answerGap;
    if (x > at.answerWrapX) {
      x = at.answerX;
      ++row;
    }
  }
  return pages;
}
