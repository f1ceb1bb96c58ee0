// Qt's own buttons and dialogs speak the interface's language.
#include "i18n/qttranslations.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace kevo;

namespace {

// What the user reads on a Yes/No question and in the file-open dialog.
QStringList seenTexts()
{
    // The box is only built, never shown or run, so its button texts can be read at once in
    // whatever language the installed translations give.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Dikkat!"),
                    QStringLiteral("Silmek istiyor musunuz?"), QMessageBox::Yes | QMessageBox::No);
    QFileDialog dialog;
    // Qt's own widget dialog is asked for so that its child widgets exist and can be found by name
    // below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    auto *lookIn = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    // A missing label or button box puts an empty string in its place, so the list still has five
    // entries and the comparison shows which text is absent.
    return {box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
            lookIn ? lookIn->text() : QString(),
            buttons ? buttons->button(QDialogButtonBox::Open)->text() : QString(),
            buttons ? buttons->button(QDialogButtonBox::Cancel)->text() : QString()};
}

} // namespace

class TestQtTranslations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void followTheLanguage_data()
    {
        QTest::addColumn<QStringList>("languages"); // installed one after the other
        QTest::addColumn<bool>("found");            // the last one
        QTest::addColumn<QStringList>("texts");
        // Both lists follow the order of seenTexts: Yes, No, the "Look in" label, Open, Cancel.
        const QStringList english{"&Yes", "&No", "Look in:", "&Open", "Cancel"};
        const QStringList turkish{"&Evet", "&Hayır", "Arama konumu:", "&Aç", "İptal"};
        // With no languages the loop never runs, `last` keeps its start value true, and Qt's
        // built-in English texts show.
        QTest::newRow("none") << QStringList{} << true << english;
        QTest::newRow("Turkish") << QStringList{"tr"} << true << turkish;
        QTest::newRow("Turkish, then English") << QStringList{"tr", "en"} << true << english;
        QTest::newRow("English, then Turkish") << QStringList{"en", "tr"} << true << turkish;
        // The failed install of "xx" leaves English texts, not the Turkish installed just before
        // it.
        QTest::newRow("Turkish, then one Qt does not have") << QStringList{"tr", "xx"} << false << english;
    }
    void followTheLanguage()
    {
        QFETCH(QStringList, languages);
        QFETCH(bool, found);
        QFETCH(QStringList, texts);
        // Starts true so that an empty list of languages compares equal to the row's `found`.
        bool last = true;
        for (const QString &language : languages)
            last = i18n::installQtTranslations(language);
        QCOMPARE(last, found);
        QCOMPARE(seenTexts(), texts);
        // Expected as the installed language: nothing when no language was given, the last install
        // failed, or the last was English; for example {"en", "tr"} gives "tr" and {"tr", "en"}
        // gives an empty string.
        const QString expected =
            languages.isEmpty() || !found || languages.last() == "en" ? QString() : languages.last();
        QCOMPARE(i18n::qtTranslationsLanguage(), expected);
        // Removed at the end of each row, so the next row starts again from Qt's built-in texts.
        i18n::removeQtTranslations();
        QCOMPARE(i18n::qtTranslationsLanguage(), QString());
    }
};

QTEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
