// The floor for rendo --worksheet: a bare Qt program that writes the same pages with
// QPdfWriter, with no layout of its own: the title, each question's text and its four
// choices a line apiece at the worksheet's pitch, then a page of the answers, in the
// same font. Usage: bare_pdf OUT.pdf QUESTIONS
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) return 1;
  const int questions = QString::fromLocal8Bit(argv[2]).toInt();
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly)) return 1;
  QPdfWriter writer(&file);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(10, 10, 10, 10), QPageLayout::Point));
  writer.setResolution(1200);
  QPainter painter(&writer);
  QFont font(QStringLiteral("IPAGothic"));
  font.setPixelSize(200);  // 240 twips at 1200 dpi
  painter.setFont(font);
  const int pitch = 240, height = writer.height();
  int y = pitch;
  const auto line = [&](int x, const QString& text) {
    if (y + pitch > height) {
      writer.newPage();
      y = pitch;
    }
    painter.drawText(x, y, text);
    y += pitch;
  };
  line(200, QStringLiteral("Hundred"));
  y += pitch;
  for (int i = 1; i <= questions; ++i) {
    line(400, QStringLiteral("%1: question %2 __").arg(i, 2, 10, QLatin1Char('0')).arg(i));
    const int choices = y;
    for (const char* choice : {"a", "b", "c", "d"}) {
      y = choices;
      line(1000 + 500 * (choice[0] - 'a'), QString::fromLatin1(choice));
    }
  }
  writer.newPage();
  for (int i = 1; i <= questions; ++i) {
    painter.drawText(400 + (i - 1) % 10 * 900, pitch * (1 + (i - 1) / 10),
                     QStringLiteral("%1: 2").arg(i, 2));
  }
  return painter.end() && file.flush() ? 0 : 1;
}
