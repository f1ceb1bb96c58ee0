// The new order wizard's own rules: the order total, the assignment fee from the pair the
// latest choice made current, the file picked from disk, and a whole order by keyboard alone.
#include "wizardfixture.h"

#include "db/tabledataset.h"
#include "dbctrls/dblookupcombobox.h"
#include "wizards/orderwizard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace kevo;

// Each test gets a fresh WizardFixture and drops it afterwards. w is the order wizard instance,
// taken from wizards::frmYenSipWTC.
class TestOrderWizard : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test::WizardFixture> f;
    wizards::TfrmYenSipWTC *w = nullptr;

    data::TVeriMod &m() { return f->module(); }
    // Reads the named field of a dataset as a float, for comparing totals and fees.
    double value(db::Dataset *ds, const char *field)
    {
        return ds->fieldByName(QString::fromUtf8(field))->asFloat();
    }
    // Finds a line edit of the wizard by object name and returns what it shows.
    QString text(const char *control)
    {
        return w->findChild<QLineEdit *>(QString::fromUtf8(control))->text();
    }
    // The order stored, the wizard on the translator page.
    void toTranslatorPage()
    {
        f->start(w);
        // The first Next leaves the introduction. Typing a reference and pressing Next again
        // stores the order, so the fixture's four orders become five, with the new one as
        // SiparisKod 5.
        f->next(w);
        f->type(w, "EditMusRefYSW", "R-1");
        f->next(w);
        QCOMPARE(f->count("Siparis"), 5);
        QCOMPARE(w->currentPage(), 2);
    }

private Q_SLOTS:
    // Closing a wizard window must not quit the application in the middle of the run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init()
    {
        f = std::make_unique<test::WizardFixture>();
        w = wizards::frmYenSipWTC;
        QVERIFY(w);
    }
    void cleanup() { f.reset(); }

    // Each row types an optional total first, then the unit price and the pages. On leaving the
    // pages field the total becomes price times pages. So 12 x 8 gives 96 and replaces the typed
    // 90. With no unit price the total becomes 0 rather than keeping 90. 0.35 x 3 must come out as
    // exactly 1.05 when compared as a double.
    void orderTotal_data()
    {
        QTest::addColumn<QString>("typedTotal"); // before the price and the pages
        QTest::addColumn<QString>("unitPrice");
        QTest::addColumn<QString>("pages");
        QTest::addColumn<double>("total");
        QTest::newRow("12 x 8 over a typed 90") << "90"
                                                << "12"
                                                << "8" << 96.0;
        QTest::newRow("no unit price") << "90"
                                       << ""
                                       << "8" << 0.0;
        QTest::newRow("to the cent: 0.35 x 3") << "" << test::num("0.35") << "3" << 1.05;
    }
    void orderTotal()
    {
        QFETCH(QString, typedTotal);
        QFETCH(QString, unitPrice);
        QFETCH(QString, pages);
        QFETCH(double, total);
        f->start(w);
        f->next(w);
        if (!typedTotal.isEmpty())
            f->type(w, "EditSToplamFiyatYSW", typedTotal);
        if (!unitPrice.isEmpty())
            f->type(w, "EditSBirimFiyatYSW", unitPrice);
        f->type(w, "EditSCikanIsYSW", pages);
        // Leaving the pages field with Tab is what makes the total be computed again.
        f->tab(w);
        QCOMPARE(value(m().tbSipW, "SToplamFiyat"), total);
        // Next stores the order, and the stored total must equal the one the dataset showed.
        f->next(w);
        QCOMPARE(f->scalar("SELECT SToplamFiyat FROM Siparis WHERE SiparisKod = 5").toDouble(), total);

        // Back on the stored order: leaving the pages field with the total agreeing changes nothing.
        f->back(w);
        // Focus is given as a click would give it. Tabbing out again, with the total already
        // matching, must not put the dataset back into editing or raise a message.
        w->findChild<QLineEdit *>("EditSCikanIsYSW")->setFocus(Qt::MouseFocusReason);
        f->tab(w);
        QCOMPARE(m().tbSipW->state(), db::DatasetState::Browse);
        QVERIFY(f->messages().isEmpty());
    }

    // With 10 pages, 150 is the 15-a-page pair the test inserts, and 70 is the 7-a-page pair.
    // Whichever box was chosen last decides which pair is current. A translator with no pairs
    // gives a fee of 0.
    void assignmentFee_data()
    {
        QTest::addColumn<QString>("translator");
        QTest::addColumn<QStringList>("choices"); // lists chosen in order: box=entry
        QTest::addColumn<double>("fee");
        const QString source = "dblcDilSecYSW", target = "dblkcbxHedDilYSW";
        QTest::newRow("source chooses the pair") << "Ayşe Işık" << QStringList{source + "=Türkçe"} << 150.0;
        QTest::newRow("a later target chooses another pair")
            << "Ayşe Işık" << QStringList{source + "=İngilizce", target + "=Almanca"} << 150.0;
        QTest::newRow("a later source chooses again")
            << "Ayşe Işık" << QStringList{target + "=Almanca", source + "=İngilizce"} << 70.0;
        QTest::newRow("translator without pairs") << "Mehmet Kaya" << QStringList{} << 0.0;
    }
    void assignmentFee()
    {
        QFETCH(QString, translator);
        QFETCH(QStringList, choices);
        QFETCH(double, fee);
        // Ayşe Işık also translates Turkish into German, at 15 a page.
        f->main().db().exec("INSERT INTO DilTerAra (DTerCNo, DDil, DHDil, DBirimFiyat) VALUES (1, 1, 3, 15)");
        m().tbDilTerA->refresh();
        toTranslatorPage();
        // Before a translator is chosen the languages are those of the main window's translator.
        QCOMPARE(m().tbTer->fieldByName("TercumanKodu")->asInteger(), 1);
        // With the extra pair, translator 1 offers three entries in the source list.
        QCOMPARE(w->findChild<QComboBox *>("dblcDilSecYSW")->count(), 3);

        f->choose(w, "dblcbSipArTerYSW", translator);
        for (const QString &choice : choices) {
            // Each entry is split at '=' into a combo's object name and the entry to pick. The
            // entries are applied in list order, so the last choice counts.
            const QStringList pair = choice.split('=');
            f->choose(w, pair[0], pair[1]);
        }
        f->type(w, "DBEdit1YSW", "10");
        f->tab(w);
        QCOMPARE(value(m().tbSipAraBW, "SipTerTop"), fee);
        // A fee once computed stays when the pages change.
        f->type(w, "DBEdit1YSW", "12");
        f->tab(w);
        QCOMPARE(value(m().tbSipAraBW, "SipTerTop"), fee);
        f->next(w);
        // SQLite renders real columns with one decimal when concatenated, so the expected text has
        // 12.0 and the fee with one fixed decimal. SiraNo 3 follows the fixture's two assignments.
        QCOMPARE(f->scalar("SELECT SipNo || ' ' || SipCikSa || ' ' || SipTerTop FROM SipAra WHERE SiraNo = 3")
                     .toString(),
                 QString("5 12.0 %1").arg(fee, 0, 'f', 1));
    }

    // chosen is what the fixture's file dialog answers with. path and name are what end up in the
    // path field and in the stored DosyaName. With backslashes, only the part after the last one
    // becomes the name. A cancel keeps the hand-typed path and stores no name. A path over 250
    // characters is refused with one message, and the typed path stays.
    void browse_data()
    {
        QTest::addColumn<QString>("chosen"); // what the dialog answers; "" cancelled
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a file") << "/belgeler/sözleşme.doc"
                                << "/belgeler/sözleşme.doc"
                                << "sözleşme.doc" << false;
        QTest::newRow("a drive and backslashes") << "C:\\Belgeler\\sozlesme.doc"
                                                 << "C:\\Belgeler\\sozlesme.doc"
                                                 << "sozlesme.doc" << false;
        QTest::newRow("cancelled") << ""
                                   << "elle/yazılan.doc"
                                   << "" << false;
        const QString deep = "/" + QString(250, 'a') + "/b.doc";
        QTest::newRow("longer than the field") << deep << "elle/yazılan.doc"
                                               << "" << true;
    }
    void browse()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(bool, refused);
        toTranslatorPage();
        // Passing the untouched translator page stores no assignment, so SipAra keeps its two
        // rows, as checked after the final Next.
        f->next(w); // the assignment untouched: not stored
        QCOMPARE(f->focusName(), "EditDoDosYolYSW");
        f->type(w, "EditDoDosYolYSW", "elle/yazılan.doc"); // typed by hand: no file name
        // The fixture's dialog returns this string instead of asking.
        f->chosenFile = chosen;
        auto *browse = w->findChild<QAbstractButton *>("BitBtn1YSW");
        QCOMPARE(browse->text(), "Göz At");
        // The browse button takes no Tab focus, so only a click reaches it.
        QVERIFY(!(browse->focusPolicy() & Qt::TabFocus));
        QTest::mouseClick(browse, Qt::LeftButton);
        QCOMPARE(f->dialogsOpened, 1);
        QCOMPARE(f->messages().size(), refused ? 1 : 0);
        QCOMPARE(text("EditDoDosYolYSW"), path);
        f->next(w);
        QCOMPARE(f->count("SipAra"), 2);
        // ifnull turns a missing DosyaName into '', so the expected text then ends in a space.
        // DosyaSiraNo 2 follows the fixture's one file.
        QCOMPARE(
            f->scalar("SELECT DoSipNo || ' ' || DoDosYol || ' ' || ifnull(DosyaName, '') FROM SipDos WHERE "
                      "DosyaSiraNo = 2")
                .toString(),
            "5 " + path + " " + name);
    }

    // Drives a whole order by keyboard alone. Return moves between fields, Alt+R presses Next
    // through the & in Son&raki, and Alt+T presses Finish through Bi&tir. Focus and each stored
    // row are checked along the way.
    void wholeOrderByKeyboard()
    {
        f->start(w);
        // Keys go to whichever widget holds focus, or to the wizard itself when none does.
        auto key = [&](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : static_cast<QWidget *>(w), k, mods);
        };
        auto typeHere = [&](const QString &text) { test::typeKeys(QApplication::focusWidget(), text); };
        QCOMPARE(f->focusName(), "BtnYSWT2");
        key(Qt::Key_Return); // Next
        QCOMPARE(f->focusName(), "dbcbMAdiYSW");
        key(Qt::Key_Down);
        key(Qt::Key_Down); // Ege Lojistik
        key(Qt::Key_Return);
        QCOMPARE(f->focusName(), "EditMusRefYSW");
        typeHere("R-7");
        key(Qt::Key_Return);
        // The date is typed as day, month and year digits, so 01022024 is stored as 2024-02-01.
        typeHere("01022024");
        key(Qt::Key_Return);
        // Return presses with no typing pass over fields that keep their values.
        key(Qt::Key_Return);
        typeHere("12");
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        typeHere("8");
        key(Qt::Key_Return); // leaves the pages: 96
        QCOMPARE(f->focusName(), "EditSToplamFiyatYSW");
        // Alt+R stores the order from the order page, as a Next click would.
        key(Qt::Key_R, Qt::AltModifier);
        QCOMPARE(
            f->scalar("SELECT SMusteri || ' ' || SMusRef || ' ' || SAlimTarihi || ' ' || SToplamFiyat FROM "
                      "Siparis WHERE SiparisKod = 5")
                .toString(),
            "2 R-7 2024-02-01 00:00:00 96.0");
        QCOMPARE(f->focusName(), "dblcbSipArTerYSW");
        key(Qt::Key_Down); // Ayşe Işık
        // Three Returns carry focus from the translator box to the source-language box.
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Return);
        QCOMPARE(f->focusName(), "dblcDilSecYSW");
        key(Qt::Key_Down); // English, 7 a page
        // 10 pages at 7 a page give the stored fee of 70.0.
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(f->focusName(), "DBEdit1YSW");
        typeHere("10");
        key(Qt::Key_Return);
        key(Qt::Key_R, Qt::AltModifier);
        QCOMPARE(
            f->scalar("SELECT SipNo || ' ' || SipTer || ' ' || SipADil || ' ' || SipTerTop FROM SipAra WHERE "
                      "SiraNo = 3")
                .toString(),
            "5 1 2 70.0");
        QCOMPARE(f->focusName(), "EditDoDosYolYSW");
        typeHere("/işler/r7.doc");
        key(Qt::Key_Return);
        typeHere("8");
        key(Qt::Key_R, Qt::AltModifier);
        QCOMPARE(
            f->scalar("SELECT DoSipNo || ' ' || DoDosYol || ' ' || DoSayfa FROM SipDos WHERE DosyaSiraNo = 2")
                .toString(),
            "5 /işler/r7.doc 8.0");
        // On the files page, the last data page, Next has become Finish, so Alt+T triggers it.
        QCOMPARE(w->nextButton()->text(), "Bi&tir");
        key(Qt::Key_T, Qt::AltModifier);
        QVERIFY(!w->isVisible());
        QVERIFY(f->messages().isEmpty());
        // At once on the main window's pages.
        QVERIFY(m().tbSip->locate("SiparisKod", 5));
        QCOMPARE(m().tbSipAra->recordCount(), 1);
        QCOMPARE(m().tbSipDos->recordCount(), 1);
    }
};

QTEST_MAIN(TestOrderWizard)
#include "tst_orderwizard.moc"
