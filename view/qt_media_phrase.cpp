#include "view/qt_media_phrase.h"

#include <QStringList>

#include "res/ui_words.h"
#include "text/qt_cp932.h"
#include "view/qt_announcer.h"
#include "view/qt_choice_keys.h"

QString MediaPhrase(const ShownPicture& picture, bool hasSound) {
  QStringList said;
  if (picture.drawn) said << QString::fromUtf8(ui_words::kSpokenPicture);
  if (picture.drawn && !picture.description.empty()) {
    said << FromCp932(Cp932(picture.description));
  }
  if (const int cells = KeyCells(picture.grid); cells > 0) {
    // The keys once here, not at every cell the learner steps on.
    said << QString::fromUtf8(ui_words::kSpokenGridCells).arg(cells) + QStringLiteral("、") +
                QString::fromUtf8(ui_words::kSpokenCellKeys);
  }
  if (hasSound) {
    said << QString::fromUtf8(ui_words::kSpokenSound) + QStringLiteral("、") + PlayKeyDescription();
  }
  // Each part a sentence; a description that ends one already is not ended again.
  return Sentences(said);
}

QString PlayKeyDescription() {
  return QString::fromUtf8(ui_words::kSpokenPlayKey).arg(PlayKeyLabel());
}
