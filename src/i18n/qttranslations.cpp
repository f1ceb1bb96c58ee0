/*
 * Loads Qt's own qtbase translation file for a language into one QTranslator owned by the
 * application, and tracks it with a guarded pointer. Each install first removes the earlier
 * translator, so at most one is installed at a time. The translator's object name carries the
 * language, and qtTranslationsLanguage reads it back from there.
 */
#include "i18n/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace kevo::i18n {

namespace {

// The one translator of Qt's texts, owned by the application.
QPointer<QTranslator> installed;

} // namespace

bool installQtTranslations(const QString &language)
{
    // Removing first means that a failed or English request leaves no earlier language behind.
    removeQtTranslations();
    if (language.isEmpty() || language == QLatin1String("en"))
        return true;
    // The translator is parented to the application object, so it is destroyed with the
    // application if it is never removed.
    auto *translator = new QTranslator(QCoreApplication::instance());
    const QString name = QStringLiteral("qtbase_") + language;
    const QString folders[] = {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString &folder : folders) {
        // The first folder that both loads and installs the file wins. For "de" the file looked
        // for is qtbase_de, first in the program's folder and then in Qt's.
        if (translator->load(name, folder) && QCoreApplication::installTranslator(translator)) {
            translator->setObjectName(language);
            installed = translator;
            return true;
        }
    }
    // Neither folder had a loadable file, so the translator is discarded and Qt's texts stay
    // English.
    delete translator;
    return false;
}

void removeQtTranslations()
{
    if (!installed)
        return;
    QCoreApplication::removeTranslator(installed);
    // Deleting the translator nulls the QPointer, so qtTranslationsLanguage then returns an empty
    // string.
    delete installed.data();
}

QString qtTranslationsLanguage()
{
    return installed ? installed->objectName() : QString();
}

} // namespace kevo::i18n
