#include "app/about_dlg.h"

#include <QLabel>
#include <QPushButton>

#include "app/icons.h"
#include "res/qt_system_font.h"
#include "res/ui_words.h"
#include "view/qt_dialog_units.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromUtf8(ui_words::kAboutCaption));
  const QFont font = SystemFont(9);
  setFont(font);
  // Dialog units of the box's font, as the form's are.
  const QFontMetrics metrics(font);
  const int baseX = (metrics.horizontalAdvance(
                         QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                         26 +
                     1) /
                    2;
  const int baseY = metrics.height();
  auto rect = [&](int x, int y, int w, int h) {
    return QRect(x * baseX / 4, y * baseY / 8, w * baseX / 4, h * baseY / 8);
  };

  auto* icon = new QLabel(this);
  icon->setPixmap(AppIcon().pixmap(32, 32));
  icon->setGeometry(rect(11, 17, 20, 20));
  auto* version = new QLabel(QString::fromUtf8(ui_words::kAboutVersion), this);
  version->setTextFormat(Qt::PlainText);
  version->setGeometry(rect(40, 10, 119, 8));
  auto* rights = new QLabel(QString::fromUtf8(ui_words::kAboutRights), this);
  rights->setGeometry(rect(40, 25, 119, 8));
  auto* ok = new QPushButton(QString::fromUtf8(ui_words::kOk), this);
  ok->setDefault(true);
  ok->setGeometry(rect(178, 7, 50, 16));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  setFixedSize(rect(0, 0, 235, 55).size());
}
