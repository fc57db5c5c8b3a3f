#include "print/worksheet_layout.h"

#include <cstdio>
#include <string_view>
#include <utility>

#include "text/cp932.h"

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

  // y of line n at pitch; when that line would fall below the printable area, the filling
  // goes on at line 1 of a new page, and n becomes 1.
  int LineY(int& n, int pitch) {
    if (n > 1 && Below(n, pitch)) NewPage(n);
    return pitch * n;
  }

  // Lines n to n + count - 1 are kept on one page: when the last would fall below the
  // printable area, they start at line 1 of a new page.
  void KeepTogether(int& n, int pitch, int count) {
    if (n > 1 && Below(n + count - 1, pitch)) NewPage(n);
  }

  void Put(int x, int y, std::string_view text) {
    if (!text.empty()) pages_.back().push_back({x, y, std::string(text)});
  }

 private:
  bool Below(int n, int pitch) const { return -(pitch * n) + h_ > pageHeight_; }
  void NewPage(int& n) {
    pages_.emplace_back();
    n = 1;
  }

  std::vector<WorksheetPage>& pages_;
  int h_;
  int pageHeight_;
};

// The printed lines of one question, each a list of texts at their x.
using PrintedLine = std::vector<std::pair<int, std::string>>;

// The label with the text's first line, then its further lines.
void AddTextLines(std::vector<PrintedLine>& lines, int number, std::string_view text) {
  std::string first = Label("%.2d: ", number);
  std::size_t end = cp932::Find(text, "\r\n");
  if (end != cp932::npos) first.append(text.substr(0, end));
  lines.push_back({{kLabelX, first}});
  while (end != cp932::npos) {
    text.remove_prefix(end + 2);
    end = cp932::Find(text, "\r\n");
    if (end == cp932::npos) break;
    lines.push_back({{kFurtherLineX, std::string(text.substr(0, end))}});
  }
}

// The choices side by side; one that would run past the printable width goes on at the
// choices' x on a line of its own.
void AddChoiceLines(std::vector<PrintedLine>& lines, std::string_view choices, int pageWidth,
                    TextMeasure& measure) {
  std::string_view rest = choices.empty() ? choices : choices.substr(1);
  if (!rest.empty() && rest[0] == '$') rest.remove_prefix(1);
  lines.emplace_back();
  int x = kChoiceX;
  const auto add = [&](std::string_view piece) {
    if (piece.empty()) return;
    const std::string choice(piece);
    const int width = measure.TextWidth(choice);
    if (x > kChoiceX && x + width > pageWidth) {
      lines.emplace_back();
      x = kChoiceX;
    }
    lines.back().push_back({x, choice});
    x += width + kChoiceGap;
  };
  for (std::size_t hash = cp932::Find(rest, "#"); hash != cp932::npos && hash > 0;
       hash = cp932::Find(rest, "#")) {
    add(rest.substr(0, hash));
    rest.remove_prefix(hash + 1);
  }
  add(rest);
}

// A question is not split across a page break when it fits on a page.
void PutQuestion(PageFiller& page, int& line, int p, const std::vector<PrintedLine>& lines) {
  page.KeepTogether(line, p, static_cast<int>(lines.size()));
  for (const PrintedLine& printed : lines) {
    const int y = page.LineY(line, p);
    for (const auto& [x, text] : printed) page.Put(x, y, text);
    ++line;
  }
}

}  // namespace

std::vector<WorksheetPage> LayOutWorksheet(const CRendoDoc& doc, int h, PrintableArea area,
                                           TextMeasure& measure) {
  const int p = -((6 * h) / 5);
  const int q = (p * 6) / 5;
  std::vector<WorksheetPage> pages;
  std::vector<std::string> answers(static_cast<std::size_t>(doc.m_nCount) + 1);

  PageFiller questions(pages, h, area.height);
  questions.Put(kTitleX, p, doc.m_strTitle);
  int line = kFirstQuestionLine;
  for (int i = 1; i <= doc.m_nCount; ++i) {
    std::string text, choices;
    doc.GetQuestion(text, choices, answers[i], i);
    std::vector<PrintedLine> lines;
    AddTextLines(lines, i, text);
    AddChoiceLines(lines, choices, area.width, measure);
    PutQuestion(questions, line, p, lines);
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
