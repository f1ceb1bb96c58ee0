// The interface language of the running program: chosen at start-up from the keyboard layout,
// switched from the "Dil - Language" menu with the work in progress kept.
#include "app/startup.h"
#include "data/globals.h"
#include "db/errors.h"
#include "db/tabledataset.h"
#include "dbctrls/dbedit.h"
#include "i18n/languagemodule.h"
#include "main/mainwindowfixture.h"
#include "main/subpagecontrol.h"
#include "testsupport/languagemodule.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace kevo;
using test::ModuleBesideProgram;

namespace {

QStringList diagnostics;
void collect(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    if (QLatin1String(context.category) == QLatin1String("kevo.diagnostic"))
        diagnostics << text;
}

// Starts the program's windows over the fixture's database with this keyboard layout, the
// language commands wired as start-up wires them.
std::unique_ptr<test::MainWindowFixture> startWith(
    const char *layout, const std::function<void(main::TfrmMain &)> &wire = [](main::TfrmMain &w) {
        app::connectLanguageCommands(w);
    })
{
    qputenv("KEVO_KEYBOARD_LAYOUT", layout);
    return std::make_unique<test::MainWindowFixture>(wire);
}

QString yesButton()
{
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text();
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        ModuleBesideProgram::removeAll();
    }
    void cleanup()
    {
        ModuleBesideProgram::removeAll();
        i18n::removeResourceModule();
    }

    void startUpFollowsTheKeyboard_data()
    {
        QTest::addColumn<QByteArray>("layout");
        QTest::addColumn<bool>("module"); // an English module beside the program
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("helpFile");
        QTest::newRow("Turkish Q") << QByteArray("0000041f") << true << false << "KEVO_Tur.chm";
        QTest::newRow("Turkish F, upper case") << QByteArray("0001041F") << true << false << "KEVO_Tur.chm";
        QTest::newRow("US, with the module") << QByteArray("00000409") << true << true << "KEVO_Eng.chm";
        // No module: the texts stay Turkish, the help file is the English one all the same.
        QTest::newRow("US, without the module") << QByteArray("00000409") << false << false << "KEVO_Eng.chm";
        QTest::newRow("German") << QByteArray("00000407") << true << true << "KEVO_Eng.chm";
    }
    void startUpFollowsTheKeyboard()
    {
        QFETCH(QByteArray, layout);
        QFETCH(bool, module);
        QFETCH(bool, english);
        QFETCH(QString, helpFile);
        std::unique_ptr<ModuleBesideProgram> placed;
        if (module)
            placed = std::make_unique<ModuleBesideProgram>();
        auto f = startWith(layout.constData());
        main::TfrmMain &w = f->window();
        QCOMPARE(w.Postala->text(), QString::fromUtf8(english ? "Send" : "Gönder"));
        QCOMPARE(w.pcMain->tabText(1), QString::fromUtf8(english ? "Customers" : "Müşteriler"));
        QCOMPARE(w.BitBtn5->text(), QString::fromUtf8(english ? "Help" : "Yardım"));
        QCOMPARE(yesButton(), QString::fromUtf8(english ? "&Yes" : "&Evet"));
        QCOMPARE(QApplication::applicationDisplayName(), "KEVO (Kevolant)");
        QCOMPARE(YardimDosyasi, QCoreApplication::applicationDirPath() + '/' + helpFile);
        QVERIFY(f->messages.isEmpty());
    }

    // A failure of the language command at start-up is written to the diagnostic channel, and
    // start-up goes on without a message box.
    void startUpFailureIsOnlyWrittenDown()
    {
        diagnostics.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        auto f = startWith("00000409", [](main::TfrmMain &w) {
            w.externalCommands.insert(QStringLiteral("DilDegistir"), [] {
                throw db::DatabaseError(QStringLiteral("dil modülü okunamadı"));
            });
        });
        qInstallMessageHandler(previous);
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join(u'\n')));
        QVERIFY2(diagnostics.contains("Hata : dil modülü okunamadı"), qPrintable(diagnostics.join(u'\n')));
        QVERIFY(f->module().tbSip->isOpen()); // start-up went on
    }

    void switchingKeepsTheWork()
    {
        ModuleBesideProgram placed;
        auto f = startWith("0000041f");
        main::TfrmMain &w = f->window();
        data::TVeriMod &m = f->module();
        db::TableDataset *orders = m.tbSip;

        // A held change of order 2, then order 3 (notarised) being typed into.
        QVERIFY(orders->locate("SiparisKod", 2));
        orders->edit();
        orders->fieldByName("SMusRef")->setAsString("REF-2");
        orders->post();
        QVERIFY(orders->updatesPending());
        QVERIFY(orders->locate("SiparisKod", 3));
        auto *reference = w.findChild<dbctrls::DBEdit *>("EditMusRef");
        QVERIFY(reference);
        reference->setFocus();
        QTRY_VERIFY(reference->hasFocus());
        QTest::keyClicks(reference, "REF-3");
        QVERIFY(orders->isEditing());
        QVERIFY(m.tbTer->locate("TercumanKodu", 2));

        // English while typing: nothing typed is lost, the orders page stays.
        w.DilDegistir->trigger();
        QCOMPARE(w.Postala->text(), "Send");
        QCOMPARE(reference->text(), "REF-3");
        QVERIFY(reference->hasFocus());
        QVERIFY(orders->isEditing());
        QCOMPARE(w.findChild<QAbstractButton *>("dbchbSNoter")->text(), "Notarised");
        QCOMPARE(w.Label116->text().isEmpty(), false);

        // Türkçe from another page: the window comes back on the orders, every page control on
        // its first page, the navigator on the orders; the work stays as it was.
        w.showPage(3, 1);
        w.MusAlt->setCurrentIndex(1);
        w.GPAlt->setCurrentIndex(1);
        QCOMPARE(w.routedSource(), m.dbDilTerA);
        const QRect place = w.geometry();
        w.DilDegistirE->trigger();
        QCOMPARE(w.Postala->text(), "Gönder");
        QCOMPARE(w.pcMain->tabText(0), "Siparişler");
        QCOMPARE(w.currentPage(), std::make_pair(0, 0));
        for (main::SubPageControl *sub : {w.SipAlt, w.MusAlt, w.TercAlt, w.GPAlt})
            QCOMPARE(sub->currentIndex(), 0);
        QCOMPARE(w.routedSource(), m.dsSip);
        QCOMPARE(w.DBNavMain->dataSource(), m.dsSip);
        QVERIFY(w.DsPost->isEnabled()); // the commands act on the order being edited
        QCOMPARE(w.geometry(), place);
        QVERIFY(orders->isEditing());
        QCOMPARE(orders->fieldByName("SiparisKod")->asInteger(), 3);
        QCOMPARE(orders->fieldByName("SMusRef")->asString(), "REF-3");
        QVERIFY(orders->updatesPending());
        QCOMPARE(m.tbTer->fieldByName("TercumanKodu")->asInteger(), 2);
        QCOMPARE(w.findChild<QAbstractButton *>("dbchbSNoter")->text(), "Noterli");
        QCOMPARE(i18n::resourceModule(), nullptr);

        // Nothing was lost on the way: both changes reach the database.
        w.DsPost->trigger();
        f->answerNext("EVET");
        w.Postala->trigger();
        QTRY_COMPARE(f->pendingAnswers(), 0);
        QCOMPARE(f->scalar("SELECT SMusRef FROM Siparis WHERE SiparisKod = 2").toString(), "REF-2");
        QCOMPARE(f->scalar("SELECT SMusRef FROM Siparis WHERE SiparisKod = 3").toString(), "REF-3");
        QVERIFY(f->messages.isEmpty());
    }

    // What the tables declare is shown in the interface's language too: column titles taken
    // from the fields' labels, the Yes/No of a flag, the field named in a refusal.
    void fieldTextsFollow()
    {
        ModuleBesideProgram placed;
        auto f = startWith("00000409");
        db::TableDataset *orders = f->module().tbSip;
        QVERIFY(orders->locate("SiparisKod", 3));
        QCOMPARE(orders->fieldByName("SNoter")->displayText(), "Yes");
        QCOMPARE(orders->fieldByName("SAlimTarihi")->displayLabel(), "Date Received");
        orders->edit();
        try {
            orders->fieldByName("SAlimTarihi")->setEditText("kırk");
            QFAIL("a date that is no date was taken");
        } catch (const db::DatabaseError &e) {
            QCOMPARE(e.message(), "\"kırk\" is not a valid date for the field \"Date Received\".");
        }
        orders->cancel();
        f->window().DilDegistirE->trigger();
        QCOMPARE(orders->fieldByName("SNoter")->displayText(), "Evet");
        QCOMPARE(orders->fieldByName("SAlimTarihi")->displayLabel(), "Teslim Alındığı Tarih");
    }

    // Messages are read in the current language when they show, Qt's buttons too.
    void messagesSpeakTheCurrentLanguage()
    {
        ModuleBesideProgram placed;
        auto f = startWith("00000409");
        f->answerNext("No");
        f->trigger("DSSil");
        QTRY_COMPARE(f->pendingAnswers(), 0);
        f->window().DilDegistirE->trigger();
        f->answerNext("Hayır");
        f->trigger("DSSil");
        QTRY_COMPARE(f->pendingAnswers(), 0);
        QCOMPARE(f->captions, QStringList({"Attention!", "Dikkat!"}));
        QCOMPARE(f->messages, QStringList({"Do you want to delete?", "Silmek istiyor musunuz?"}));
        QCOMPARE(f->scalar("SELECT COUNT(*) FROM Siparis").toInt(), 4);
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
