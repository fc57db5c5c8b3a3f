#include "res/qt_system_font.h"

#include <QStringList>

namespace {
const QString kFamily = QStringLiteral("MS UI Gothic");
}

QFont SystemFont(int points) {
  // Once for the program: every text of the system asks for the same face.
  [[maybe_unused]] static const bool substituted =
      (QFont::insertSubstitutions(
           kFamily, {QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic"),
                     QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL Gothic")}),
       true);
  return QFont(kFamily, points, QFont::Normal, false);
}
