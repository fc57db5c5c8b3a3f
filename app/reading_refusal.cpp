/*
 * Gives each kind of refusal its own translated sentence, with the detail, read as UTF-8, in place
 * of %1.
 */
#include "app/reading_refusal.h"

#include "app/reading_words.h"
#include "res/qt_translation.h"

QString ReadingsRefusalText(const OpenedReadings& readings) {
  using Refusal = OpenedReadings::Refusal;
  const QString detail = QString::fromStdString(readings.detail);
  switch (readings.refusal) {
    case Refusal::kNone:
      return {};
    case Refusal::kNoModule:
      return Tr(reading_words::kNoModule).arg(detail);
    case Refusal::kNoDictionary:
      return Tr(reading_words::kNoDictionary).arg(detail);
    case Refusal::kDamaged:
      return Tr(reading_words::kDamaged).arg(detail);
    case Refusal::kCannotOpen:
      return Tr(reading_words::kCannotOpen).arg(detail);
  }
  // Reached only by a value outside the enum; having no default lets compilers warn of an
  // unhandled refusal.
  return {};
}
