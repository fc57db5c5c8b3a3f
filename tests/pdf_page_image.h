#pragma once

#include <QImage>
#include <QProcess>
#include <QString>

// One page of a PDF as pdftoppm renders it, at dpi; a null image when it cannot.
inline QImage PdfPageImage(const QString& pdf, int page, int dpi) {
  const QString prefix = pdf + QStringLiteral("-page");
  const QString number = QString::number(page);
  QProcess process;
  process.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                 QString::number(dpi), QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                 pdf, prefix});
  process.waitForFinished();
  return QImage(prefix + QStringLiteral(".png"));
}
