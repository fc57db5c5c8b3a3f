#pragma once

#include <QString>
#include <QStringList>

// The program's own words in the learner's language. The Japanese text is the source of
// every translation, so that the Japanese interface is the texts as they stand.

// A table's text is marked for the translators as QT_TRANSLATE_NOOP("rendo", text).

// A text of the program, in the language installed for it; the text itself in Japanese.
QString Tr(const char* japanese);

// The first of the desktop's languages that rendo has a translation for, Japanese
// included; empty when none has one (as in the C and POSIX locales): then Japanese.
QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& translated);

// The translations that rendo carries, by language code ("en").
QStringList TranslatedLanguages();

// Installs rendo's translation and the toolkit's own for the language chosen from
// uiLanguages (the toolkit's Japanese where none was chosen), for the whole program;
// returns the language, empty for the Japanese that stands where no language was chosen.
QString InstallTranslations(const QStringList& uiLanguages);
