#include "print/worksheet_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

#include "text/cp932.h"
#include "text/ruby.h"
#include "text/ruby_layout.h"

namespace {

constexpr int kTitleX = 240;
constexpr int kLabelX = 480;
constexpr int kFurtherLineX = 840;
constexpr int kChoiceX = 1200;
constexpr int kChoiceGap = 400;
constexpr int kAnswerX = 480;
constexpr int kAnswerGap = 500;
constexpr int kAnswerWrapX = 9500;
constexpr int kFirstQuestionLine = 3;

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

  void Put(int x, int y, std::string_view text, bool reading = false) {
    if (!text.empty()) pages_.back().push_back({x, y, std::string(text), reading});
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

// The printed lines of one question: texts at their x, and readings at their x over them.
struct PrintedLine {
  std::vector<std::pair<int, std::string>> texts;
  std::vector<std::pair<int, std::string>> readings;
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

// What the lines of a question are laid out with.
struct LineSetting {
  TextMeasure& measure;
  LineBreaks& breaks;
  int pageWidth;
  bool readings;
};

// A line of text after prefix at x, its bases in place of the marks, and its readings over
// their bases when they are printed, laid out so that none can be misread; a line that
// would run past the printable width goes on below, where its text began, broken where
// the language lets a line break.
void AddTextLine(std::vector<PrintedLine>& lines, int x, std::string_view prefix,
                 std::string_view text, const LineSetting& setting) {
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
      for (const ruby::Piece& piece : reading.pieces) {
        line.readings.push_back(
            {start + Twips(piece.x),
             std::string(reading.text.substr(piece.begin, piece.end - piece.begin))});
      }
    }
  }
}

// The label with the text's first line, then its further lines.
void AddTextLines(std::vector<PrintedLine>& lines, int number, std::string_view text,
                  const LineSetting& setting) {
  const std::string label = Label("%.2d: ", number);
  std::size_t end = cp932::Find(text, "\r\n");
  AddTextLine(lines, kLabelX, label, end != cp932::npos ? text.substr(0, end) : "", setting);
  while (end != cp932::npos) {
    text.remove_prefix(end + 2);
    end = cp932::Find(text, "\r\n");
    if (end == cp932::npos) break;
    AddTextLine(lines, kFurtherLineX, "", text.substr(0, end), setting);
  }
}

// The choices side by side, as their buttons show them; one that would run past the
// printable width goes on at the choices' x on a line of its own. A listening question's
// line ("##") may end in its picture grid, ten bytes that no button shows.
void AddChoiceLines(std::vector<PrintedLine>& lines, std::string_view choices, int pageWidth,
                    TextMeasure& measure) {
  constexpr std::size_t kPictureGridBytes = 10;
  std::string_view rest = choices.empty() ? choices : choices.substr(1);
  const bool listening = !rest.empty() && rest[0] == '#';
  if (!rest.empty() && (rest[0] == '$' || listening)) rest.remove_prefix(1);
  lines.emplace_back();
  int x = kChoiceX;
  const auto add = [&](std::string_view piece) {
    if (piece.empty()) return;
    const std::string choice = ruby::BaseText(piece);
    const int width = measure.TextWidth(choice);
    if (x > kChoiceX && x + width > pageWidth) {
      lines.emplace_back();
      x = kChoiceX;
    }
    lines.back().texts.push_back({x, choice});
    x += width + kChoiceGap;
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
    for (const auto& [x, reading] : printed.readings) page.Put(x, y + readingHeight, reading, true);
    ++line;
  }
}

}  // namespace

std::vector<WorksheetPage> LayOutWorksheet(const CRendoDoc& doc, int h, PrintableArea area,
                                           TextMeasure& measure, LineBreaks& breaks,
                                           bool readings) {
  const int p = -((6 * h) / 5);
  const int q = (p * 6) / 5;
  const LineSetting setting{measure, breaks, area.width, readings};
  std::vector<WorksheetPage> pages;
  std::vector<std::string> answers(static_cast<std::size_t>(doc.m_nCount) + 1);

  PageFiller questions(pages, h, area.height);
  questions.Put(kTitleX, p, ruby::BaseText(doc.m_strTitle));
  int line = kFirstQuestionLine;
  for (int i = 1; i <= doc.m_nCount; ++i) {
    std::string text, choices;
    doc.GetQuestion(text, choices, answers[i], i);
    std::vector<PrintedLine> lines;
    AddTextLines(lines, i, text, setting);
    AddChoiceLines(lines, choices, area.width, measure);
    PutQuestion(questions, line, p, h, lines);
  }

  PageFiller answerPage(pages, h, area.height);
  int x = kAnswerX;
  int row = 1;
  for (int i = 1; i <= doc.m_nCount; ++i) {
    const std::string entry = Label("%2d: ", i) + answers[i];
    answerPage.Put(x, answerPage.LineY(row, q), entry);
    x += measure.TextWidth(entry) + kAnswerGap;
    if (x > kAnswerWrapX) {
      x = kAnswerX;
      ++row;
    }
  }
  return pages;
}
