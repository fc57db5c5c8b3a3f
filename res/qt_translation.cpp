#include "res/qt_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

const QString kJapanese = QStringLiteral("ja");
const QString kTranslations = QStringLiteral(":/translations");

// "en-US" and "en_US" both stand for the language "en".
QString LanguageOf(const QString& uiLanguage) {
  return uiLanguage.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

// The translator lives as long as the application object, which takes it down with it.
void Install(const QString& name, const QString& folder) {
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (translator->load(name, folder)) QCoreApplication::installTranslator(translator.release());
}

}  // namespace

QString Tr(const char* japanese) { return QCoreApplication::translate("rendo", japanese); }

QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& translated) {
  for (const QString& uiLanguage : uiLanguages) {
    const QString language = LanguageOf(uiLanguage);
    if (language == kJapanese || translated.contains(language)) return language;
  }
  return QString();
}

QStringList TranslatedLanguages() {
  QStringList languages;
  for (const QString& file : QDir(kTranslations).entryList({QStringLiteral("rendo_*.qm")})) {
    languages << file.mid(6, file.size() - 9);  // rendo_XX.qm
  }
  return languages;
}

QString InstallTranslations(const QStringList& uiLanguages) {
  const QString language = ChooseLanguage(uiLanguages, TranslatedLanguages());
  // The toolkit's dialogs (files, printing) speak the language of rendo's own words, the
  // Japanese included where none was chosen; the toolkit's source is English.
  const QString shown = language.isEmpty() ? kJapanese : language;
  Install(QStringLiteral("qtbase_") + shown, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (shown != kJapanese) Install(QStringLiteral("rendo_") + shown, kTranslations);
  return language;
}
