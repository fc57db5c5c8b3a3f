/*
 * Lays out the About box in its constructor, each part placed in dialog units that are turned into
 * pixels through the dialog's own font. The labels and the button are children of the dialog,
 * which deletes them with itself, and the button closes it through accept().
 */
#include "app/about_dlg.h"

#include <QLabel>
#include <QPushButton>

#include "app/icons.h"
#include "res/qt_system_font.h"
#include "res/qt_translation.h"
#include "res/ui_words.h"
#include "view/qt_dialog_units.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Tr(ui_words::kAboutCaption));
  const QFont font = SystemFont(9);
  setFont(font);
  const DialogUnits units(font);

  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("icon"));
  icon->setPixmap(AppIcon().pixmap(32, 32));
  icon->setGeometry(units.ToPixels(11, 17, 20, 20));
  auto* version = new QLabel(QString::fromUtf8(ui_words::kAboutVersion), this);
  version->setTextFormat(Qt::PlainText);
  version->setGeometry(units.ToPixels(40, 10, 119, 8));
  auto* rights = new QLabel(Tr(ui_words::kAboutRights), this);
  rights->setTextFormat(Qt::PlainText);
  rights->setObjectName(QStringLiteral("rights"));
  rights->setGeometry(units.ToPixels(40, 25, 119, 8));
  // The speech voice's licence asks for its credit wherever it is used.
  const char* voiceLines[] = {ui_words::kAboutVoice, ui_words::kAboutVoiceCredit};
  for (int i = 0; i < 2; ++i) {
    auto* voice = new QLabel(Tr(voiceLines[i]), this);
    voice->setTextFormat(Qt::PlainText);
    voice->setObjectName(QStringLiteral("voice%1").arg(i + 1));
    // Rows are 10 units apart and 8 high: the first line starts at 45, the second at 55 and ends
    // at 63, inside the height of 75 set below.
    voice->setGeometry(units.ToPixels(40, 45 + 10 * i, 188, 8));
  }
  auto* ok = new QPushButton(QString::fromUtf8(ui_words::kOk), this);
  ok->setDefault(true);
  ok->setGeometry(units.ToPixels(178, 7, 50, 16));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  setFixedSize(units.ToPixels(0, 0, 235, 75).size());
}
