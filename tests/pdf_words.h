#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <vector>

// The words of a PDF with their pages and places, as pdftotext -bbox reads them back.
struct Word {
  int page;
  double x, y;  // top-left, points from the page's corner
  QString text;
  double right = 0, bottom = 0;
};

inline std::vector<Word> PdfWords(const QString& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  process.waitForFinished();
  const QString html = QString::fromUtf8(process.readAllStandardOutput());
  std::vector<Word> words;
  int page = 0;
  static const QRegularExpression token(QStringLiteral(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  for (auto match = token.globalMatch(html); match.hasNext();) {
    const auto m = match.next();
    if (m.captured(0).startsWith(QStringLiteral("<page"))) {
      ++page;
    } else {
      words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(5),
                       m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
  }
  return words;
}
