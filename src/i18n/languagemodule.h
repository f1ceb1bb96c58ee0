#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

namespace kevo::i18n {

// The platform's primary language identifiers of the two interface languages.
constexpr int LangEnglish = 9;
constexpr int LangTurkish = 31;

// A language module is a compiled translation of the program's texts lying beside the program,
// named after the program file with the abbreviated name of its language as extension:
// "kevo.ENU", else "kevo.EN" for English. The built-in texts are Turkish.

// The abbreviated name of a language ("ENU" for 9, "TRK" for 31); empty for any other id.
QString abbreviatedLanguageName(int languageId);

// The files tried, in order, for the module of `abbreviation` beside `programPath`: the
// extension of the program's file name replaced by the full abbreviation, then by its first two
// letters. A program file without an extension gets the name after a "." of its own. None
// without an abbreviation.
QStringList languageModuleFiles(const QString &programPath, const QString &abbreviation);

// Loads the module of `languageId` beside the program and installs it as the source of the
// program's texts in place of the one installed before. Returns the module now installed, or
// null when none was found: then the source of the texts stays as it was. Windows change
// language only when ReloadAllForms() tells them to.
QTranslator *SwitchResourceModule(int languageId);

// Removes the installed module: the built-in Turkish texts are the source again.
void removeResourceModule();

// The installed module (null: the built-in texts), its file and its language id (the built-in
// Turkish when none).
QTranslator *resourceModule();
QString resourceModuleFile();
int resourceModuleLanguage();

// Every existing window takes the texts of the current source now: each receives the language
// change at once (not on the next pass of the event loop), and retranslates itself.
void ReloadAllForms();

// What a language command does beyond the title and the help file: installs the module of
// `languageId` (choosing Turkish with no Turkish module removes the installed one, so that the
// built-in texts return), lets Qt's own texts (standard buttons, file and print dialogs) follow
// the language the program's texts are now in, and reloads every window.
void switchInterfaceLanguage(int languageId);

} // namespace kevo::i18n
