#include "i18n/languagemodule.h"

#include "i18n/qttranslations.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

namespace kevo::i18n {

namespace {

// A module read whole from its file: exactly that file, never a neighbour with a ".qm" added
// or an extension taken off (as a translator loading by name would try).
class LanguageModule : public QTranslator {
public:
    LanguageModule(QString file, int languageId)
        : QTranslator(QCoreApplication::instance())
        , m_file(std::move(file))
        , m_languageId(languageId)
    {
    }

    bool read()
    {
        QFile in(m_file);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        m_data = in.readAll();
        // The translator reads the bytes where they are: they live as long as it does.
        return !m_data.isEmpty() &&
               load(reinterpret_cast<const uchar *>(m_data.constData()), int(m_data.size()));
    }

    QString file() const { return m_file; }
    int languageId() const { return m_languageId; }

private:
    QString m_file;
    int m_languageId;
    QByteArray m_data;
};

QPointer<LanguageModule> installed;

} // namespace

QString abbreviatedLanguageName(int languageId)
{
    switch (languageId) {
    case LangEnglish:
        return QStringLiteral("ENU");
    case LangTurkish:
        return QStringLiteral("TRK");
    }
    return {};
}

QStringList languageModuleFiles(const QString &programPath, const QString &abbreviation)
{
    if (programPath.isEmpty() || abbreviation.isEmpty())
        return {};
    // The extension is that of the file name: a dot in a folder's name is no extension.
    const qsizetype nameStart = programPath.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = programPath.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > nameStart ? programPath.left(dot + 1) : programPath + QLatin1Char('.');
    QStringList files{stem + abbreviation};
    if (abbreviation.size() > 2)
        files << stem + abbreviation.left(2);
    return files;
}

QTranslator *SwitchResourceModule(int languageId)
{
    const QStringList files =
        languageModuleFiles(QCoreApplication::applicationFilePath(), abbreviatedLanguageName(languageId));
    for (const QString &file : files) {
        if (!QFileInfo(file).isFile())
            continue;
        auto *module = new LanguageModule(file, languageId);
        if (!module->read()) {
            delete module;
            continue;
        }
        removeResourceModule();
        QCoreApplication::installTranslator(module);
        installed = module;
        return module;
    }
    return nullptr;
}

void removeResourceModule()
{
    if (!installed)
        return;
    QCoreApplication::removeTranslator(installed);
    delete installed.data();
}

QTranslator *resourceModule()
{
    return installed.data();
}

QString resourceModuleFile()
{
    return installed ? installed->file() : QString();
}

int resourceModuleLanguage()
{
    return installed ? installed->languageId() : LangTurkish;
}

void ReloadAllForms()
{
    // Installing a translator posts the change, for the next pass of the event loop, to every
    // window and to the platform window of every window shown so far (which passes it on to its
    // window again). It is delivered here instead, at once and once: to every window without a
    // parent, which passes it on to its children, the windows among them.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        QCoreApplication::removePostedEvents(w, QEvent::LanguageChange);
    const QWindowList platformWindows = QGuiApplication::topLevelWindows();
    for (QWindow *w : platformWindows)
        QCoreApplication::removePostedEvents(w, QEvent::LanguageChange);
    for (QWidget *w : windows) {
        if (w->parentWidget())
            continue;
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(w, &change);
    }
}

void switchInterfaceLanguage(int languageId)
{
    if (!SwitchResourceModule(languageId) && languageId == LangTurkish)
        removeResourceModule();
    // Qt's texts speak the language of the program's texts: English is Qt's own.
    const bool english = resourceModuleLanguage() == LangEnglish;
    if (qtTranslationsLanguage() != (english ? QString() : QStringLiteral("tr")))
        installQtTranslations(english ? QStringLiteral("en") : QStringLiteral("tr"));
    ReloadAllForms();
}

} // namespace kevo::i18n
