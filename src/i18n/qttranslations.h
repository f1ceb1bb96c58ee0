#pragma once

#include <QString>

namespace kevo::i18n {

// Qt's own texts (standard buttons, file and print dialogs) in the interface language: the
// translations Qt ships as qtbase_<language>.qm, looked up beside the program (its
// "translations" folder) and then in Qt's translations folder.

// Installs Qt's translations for `language` ("tr", "de", ...) in place of any installed before.
// English, Qt's own language, needs none: "en" (or an empty name) only removes the earlier one.
// Returns false when no translations for the language were found; Qt's texts are then English.
bool installQtTranslations(const QString &language);

// Removes Qt's installed translations: Qt's texts are English again.
void removeQtTranslations();

// The language of the installed translations; empty when none is installed.
QString qtTranslationsLanguage();

} // namespace kevo::i18n
