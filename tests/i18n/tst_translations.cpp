// The English translation source: every text of the program has a finished translation that
// keeps what the program relies on (placeholders, the hint bar, line breaks, accelerators).
#include "testsupport/languagemodule.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kevo;
using test::ModuleBesideProgram;
using test::TsMessage;

namespace {

// What a translation must keep of its source, in the order met.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d{1,2}|n)(?!\\d)"));
    QStringList found;
    for (const auto &m : marker.globalMatch(text))
        found << m.captured();
    found.sort();
    return found;
}
int accelerators(const QString &text)
{
    return int(text.count(QLatin1Char('&'))) - 2 * int(text.count(QLatin1String("&&")));
}

QString describe(const TsMessage &m)
{
    return QStringLiteral("[%1] \"%2\" -> \"%3\"").arg(m.context, m.source, m.translations.join(u'/'));
}

// The texts that read the same in both languages.
const QStringList SameInEnglish{"KEVO (Kevolant)",
                                "English",
                                "Türkçe",
                                "Dil - Language",
                                "E-mail",
                                "%1 (%2)",
                                "Cannot retrieve Version Information for %1",
                                "www.kevo.example.org"};

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyTextIsTranslatedWhole()
    {
        const QList<TsMessage> messages =
            test::readTranslationSource(ModuleBesideProgram::translationSource());
        QVERIFY(messages.size() > 300);
        QStringList faults;
        for (const TsMessage &m : messages) {
            if (!m.type.isEmpty()) {
                faults << m.type + QLatin1String(": ") + describe(m);
                continue;
            }
            if (m.translations.contains(QString())) {
                faults << QLatin1String("empty: ") + describe(m);
                continue;
            }
            for (const QString &t : m.translations) {
                if (placeholders(t) != placeholders(m.source))
                    faults << QLatin1String("placeholders differ: ") + describe(m);
                // The part before the bar is the tooltip, the rest goes to the status bar.
                if (t.count(u'|') != m.source.count(u'|'))
                    faults << QLatin1String("hint bar: ") + describe(m);
                if (t.count(u'\n') != m.source.count(u'\n'))
                    faults << QLatin1String("line breaks differ: ") + describe(m);
                if (accelerators(t) != accelerators(m.source))
                    faults << QLatin1String("accelerator: ") + describe(m);
                if (t == m.source && !SameInEnglish.contains(m.source))
                    faults << QLatin1String("left in Turkish: ") + describe(m);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The source holds every text of the program as the code has it now: refreshed from the
    // code as the kevo_lupdate target does, nothing is new and nothing has gone.
    void nothingInTheCodeIsMissing()
    {
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("kevo_en.ts"));
        QVERIFY(QFile::copy(ModuleBesideProgram::translationSource(), copy));
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(KEVO_SOURCE_DIR));
        lupdate.start(QStringLiteral(KEVO_LUPDATE), QString::fromUtf8(KEVO_LUPDATE_OPTIONS).split(u'|') +
                                                        QStringList{QStringLiteral("-ts"), copy});
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
        QStringList faults;
        for (const TsMessage &m : test::readTranslationSource(copy)) {
            if (m.type == QLatin1String("unfinished"))
                faults << QLatin1String("not in the translation source: ") + describe(m);
            else if (!m.type.isEmpty())
                faults << QLatin1String("no longer in the code: ") + describe(m);
        }
        QVERIFY2(
            faults.isEmpty(),
            qPrintable(QStringLiteral("run: cmake --build build --target kevo_lupdate, then translate\n") +
                       faults.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
