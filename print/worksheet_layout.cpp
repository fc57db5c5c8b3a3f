#include "print/worksheet_layout.h"

#include <cstdio>
#include <string_view>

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
    if (n > 1 && -(pitch * n) + h_ > pageHeight_) {
      pages_.emplace_back();
      n = 1;
    }
    return pitch * n;
  }

  void Put(int x, int y, std::string_view text) {
    if (!text.empty()) pages_.back().push_back({x, y, std::string(text)});
  }

 private:
  std::vector<WorksheetPage>& pages_;
  int h_;
  int pageHeight_;
};

void PutText(PageFiller& page, int& line, int p, int number, std::string_view text) {
  std::string first = Label("%.2d: ", number);
  std::size_t end = cp932::Find(text, "\r\n");
  if (end != cp932::npos) first.append(text.substr(0, end));
  page.Put(kLabelX, page.LineY(line, p), first);
  ++line;
  while (end != cp932::npos) {
    text.remove_prefix(end + 2);
    end = cp932::Find(text, "\r\n");
    if (end == cp932::npos) break;
    page.Put(kFurtherLineX, page.LineY(line, p), text.substr(0, end));
    ++line;
  }
}

void PutChoices(PageFiller& page, int& line, int p, std::string_view choices,
                TextMeasure& measure) {
  const int y = page.LineY(line, p);
  std::string_view rest = choices.empty() ? choices : choices.substr(1);
  if (!rest.empty() && rest[0] == '$') rest.remove_prefix(1);
  int x = kChoiceX;
  for (std::size_t hash = cp932::Find(rest, "#"); hash != cp932::npos && hash > 0;
       hash = cp932::Find(rest, "#")) {
    const std::string choice(rest.substr(0, hash));
    page.Put(x, y, choice);
    x += measure.TextWidth(choice) + kChoiceGap;
    rest.remove_prefix(hash + 1);
  }
  page.Put(x, y, rest);
  ++line;
}

}  // namespace

std::vector<WorksheetPage> LayOutWorksheet(const CRendoDoc& doc, int h, int pageHeight,
                                           TextMeasure& measure) {
  const int p = -((6 * h) / 5);
  const int q = (p * 6) / 5;
  std::vector<WorksheetPage> pages;
  std::vector<std::string> answers(static_cast<std::size_t>(doc.m_nCount) + 1);

  PageFiller questions(pages, h, pageHeight);
  questions.Put(kTitleX, p, doc.m_strTitle);
  int line = kFirstQuestionLine;
  for (int i = 1; i <= doc.m_nCount; ++i) {
    std::string text, choices;
    doc.GetQuestion(text, choices, answers[i], i);
    PutText(questions, line, p, i, text);
    PutChoices(questions, line, p, choices, measure);
  }

  PageFiller answerPage(pages, h, pageHeight);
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
