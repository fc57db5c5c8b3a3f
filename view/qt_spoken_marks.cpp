#include "view/qt_spoken_marks.h"

#include <QRegularExpression>

#include "res/ui_words.h"

std::vector<SpokenMark> SpokenMarks(const QString& line) {
  // A blank is a space and two or more underscores; a wrong choice is written in after a
  // blank's space, between " [[" and "]]".
  static const QRegularExpression marks(QStringLiteral("(?<= )(_{2,})|( \\[\\[).+?(\\]\\])"));
  const QString blank = QString::fromUtf8(ui_words::kSpokenBlank);
  const QString wrong = QChar(0xFF08) + QString::fromUtf8(ui_words::kSpokenWrong) + QChar(0xFF09);
  std::vector<SpokenMark> found;
  for (auto match = marks.globalMatch(line); match.hasNext();) {
    const QRegularExpressionMatch mark = match.next();
    const auto span = [&mark](int group, const QString& said) {
      return SpokenMark{static_cast<int>(mark.capturedStart(group)),
                        static_cast<int>(mark.capturedEnd(group)), said};
    };
    if (mark.hasCaptured(1)) {
      found.push_back(span(1, blank));
    } else {
      found.push_back(span(2, QString()));
      found.push_back(span(3, wrong));
    }
  }
  return found;
}
