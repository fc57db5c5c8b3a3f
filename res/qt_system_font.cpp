#include "res/qt_system_font.h"

#include <QFontDatabase>
#include <QStringList>
#include <vector>

namespace {

// Each face by every name that the font database may list it under: a Japanese locale lists
// the IPA faces by their Japanese names alone.
const std::vector<QStringList>& WantedFaces() {
  static const std::vector<QStringList> faces = {
      {QStringLiteral("MS UI Gothic")},
      {QStringLiteral("IPAGothic"), QString::fromUtf8("IPAゴシック")},
      {QStringLiteral("IPAPGothic"), QString::fromUtf8("IPA Pゴシック")},
      {QStringLiteral("Noto Sans CJK JP")},
      {QStringLiteral("VL Gothic")}};
  return faces;
}

}  // namespace

QString SystemFontFamily() {
  static const QString family = [] {
    const QStringList installed = QFontDatabase::families();
    for (const QStringList& names : WantedFaces()) {
      for (const QString& name : names) {
        if (installed.contains(name, Qt::CaseInsensitive)) return name;
      }
    }
    return WantedFaces().front().front();  // the toolkit's own fallback picks a face
  }();
  return family;
}

QFont SystemFont(int points) { return QFont(SystemFontFamily(), points, QFont::Normal, false); }
