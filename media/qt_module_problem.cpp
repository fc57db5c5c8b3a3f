/*
 * Turns a module's refusal into one translated sentence. ModuleProblem fills the frame with the
 * module's name, its path and the text that Reason picks for the refusal.
 */
#include "media/qt_module_problem.h"

#include <QFile>

#include "res/qt_translation.h"
#include "res/ui_words.h"

namespace {

QString Reason(const LoadedModule& module, const QString& name) {
  using namespace ui_words;
  switch (module.refusal) {
    case ModuleRefusal::kNone:
      break;
    case ModuleRefusal::kNowhere:
      return Tr(kModuleNowhere);
    case ModuleRefusal::kMissing:
      return Tr(kModuleMissing);
    case ModuleRefusal::kCannotOpen:
    case ModuleRefusal::kCannotLoad:
      // This detail is decoded from the locale's 8-bit encoding, whereas the version detail below
      // is decoded as UTF-8.
      return QString::fromLocal8Bit(module.detail);
    case ModuleRefusal::kNotLibrary:
      return Tr(kModuleNotLibrary);
    case ModuleRefusal::kTruncated:
      return Tr(kModuleTruncated);
    case ModuleRefusal::kNoEntry:
      return Tr(kModuleNoEntry).arg(name);
    case ModuleRefusal::kOtherVersion:
      return Tr(kModuleVersion)
          .arg(QString::fromUtf8(module.detail), QStringLiteral(RENDO_VERSION));
  }
  // Reached for kNone, which ModuleProblem has already answered with an empty string.
  return {};
}

}  // namespace

QString ModuleProblem(const LoadedModule& module, const char* moduleName) {
  if (module.refusal == ModuleRefusal::kNone) return {};
  const QString name = Tr(moduleName);
  return Tr(ui_words::kModuleUnusable)
      .arg(name, QFile::decodeName(module.path.c_str()), Reason(module, name));
}
