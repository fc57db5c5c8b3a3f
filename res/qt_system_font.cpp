/*
 * Picks one font family for the program by preference, not by the order of the installed list, and
 * keeps it.
 */
#include "res/qt_system_font.h"

#include <QFontDatabase>
#include <QStringList>

QString SystemFontFamily() {
  static const QString family = [] {
    const QStringList wanted = {QStringLiteral("MS UI Gothic"), QStringLiteral("IPAGothic"),
                                QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                                QStringLiteral("VL Gothic")};
    const QStringList installed = QFontDatabase::families();
    // The outer loop runs over the wanted names: with IPAGothic and VL Gothic both installed,
    // IPAGothic wins whatever order the toolkit lists them in.
    for (const QString& name : wanted) {
      if (installed.contains(name, Qt::CaseInsensitive)) return name;
    }
    return wanted.first();  // the toolkit's own fallback picks a face
  }();
  return family;
}

QFont SystemFont(int points) { return QFont(SystemFontFamily(), points, QFont::Normal, false); }
