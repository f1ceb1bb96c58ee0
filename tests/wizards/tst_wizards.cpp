// The wizards driven as the office uses them: the texts and buttons of every page, when records
// are stored, settled or left alone, refusals, the general wizard, the launch commands, and the
// main window's own work left as it was.
#include "wizardfixture.h"

#include "db/tabledataset.h"
#include "dbctrls/dbmemo.h"
#include "dbctrls/formpage.h"
#include "wizards/generalwizard.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>

using namespace kevo;
using wizards::WizardFrame;

namespace {

// Tables whose row counts are compared before and after, to show that a wizard stored nothing.
const QStringList Tables{"Siparis", "SipAra", "SipDos", "Musteri", "Tercuman", "DilTerAra", "Diller"};

// Another interface language: every text of the wizards comes back marked.
class MarkingTranslator : public QTranslator {
public:
    // Only contexts starting with kevo::wizards:: are translated, each as its source text with "EN
    // " in front. Returning an empty string leaves every other text as it was.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (!QByteArray(context).startsWith("kevo::wizards::"))
            return {};
        return QStringLiteral("EN ") + QString::fromUtf8(source);
    }
    // Reports that there is content, since no translation file is loaded into this translator.
    bool isEmpty() const override { return false; }
};

} // namespace

// Each test gets its own WizardFixture. Wizards are found by object name among the main window's
// children.
class TestWizards : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test::WizardFixture> f;

    // qFatal stops the whole run, not only the current test, when no wizard has that name.
    WizardFrame *wizard(const QString &name)
    {
        auto *w = f->main().window().findChild<WizardFrame *>(name);
        if (!w)
            qFatal("no wizard %s", qPrintable(name));
        return w;
    }
    // Gives the row counts in the order of Tables, so two snapshots compare element by element.
    QList<int> counts()
    {
        QList<int> list;
        for (const QString &t : Tables)
            list << f->count(t);
        return list;
    }
    // The first edit of a data page that takes typing.
    QLineEdit *firstEdit(WizardFrame *w, int page)
    {
        for (QWidget *c : w->form(page)->controls()) {
            if (auto *edit = qobject_cast<QLineEdit *>(c); edit && edit->isEnabled())
                return edit;
        }
        return nullptr;
    }
    QString header(WizardFrame *w) { return w->headerText()->text(); }

private Q_SLOTS:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { f = std::make_unique<test::WizardFixture>(); }
    void cleanup() { f.reset(); }

    // --- the frame

    void textsAndButtonsOnEveryPage_data()
    {
        // For each wizard: the title, one header and one instruction per page with the closing
        // page last, and the pages whose form is off while the master record is untouched. The
        // order wizard's are 2 and 3, and the translator wizard's is 2.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QStringList>("instructions");
        QTest::addColumn<QList<int>>("disabledPages"); // untouched master: the detail page is off
        const QString intro = "KEVO Sihirbazı", done = "İşlem tamam!...";
        QTest::newRow("order")
            << "frmYenSipWTC"
            << "Yeni Sipariş Sihirbazı"
            << QStringList{intro, "Yeni Sipariş", "Yeni siparişte görevli tercüman",
                           "Yeni siparişin dosyaları", done}
            << QStringList{"Merhaba!... Ben KEVO Sihirbazı. Yeni sipariş girmenizde size yardımcı "
                           "olacağım.",
                           "Lütfen yeni sipariş verilerini girin.",
                           "Lütfen girmiş olduğunuz yeni sipariş için tercüman verilerini girin.",
                           "Lütfen girmiş olduğunuz yeni sipariş için dosyaları girin.", done}
            << QList<int>{2, 3};
        QTest::newRow("customer")
            << "frmYenMusWTC"
            << "Yeni Müşteri Sihirbazı" << QStringList{intro, "Yeni Müşteri", done}
            << QStringList{"Merhaba!... Ben KEVO Sihirbazı. Yeni müşteri girmenizde size "
                           "yardımcı olacağım.",
                           "Lütfen yeni müşteri verilerini girin.", done}
            << QList<int>{};
        QTest::newRow("translator")
            << "frmYenTerWizTC"
            << "Yeni Tercüman Sihirbazı" << QStringList{intro, "Yeni Tercüman", "Bildiği Diller", done}
            << QStringList{"Merhaba!... Ben KEVO Sihirbazı. Yeni tercüman girmenizde size "
                           "yardımcı olacağım.",
                           "Lütfen yeni tercüman verilerini girin.", "Tercümanın bildiği dilleri girin.",
                           done}
            << QList<int>{2};
        QTest::newRow("language")
            << "frmYenDilTC"
            << "Yeni Dil Sihirbazı" << QStringList{intro, "Yeni Dil", done}
            << QStringList{"Merhaba!... Ben KEVO Sihirbazı. Yeni dil girmenizde size yardımcı "
                           "olacağım.",
                           "Lütfen yeni dil verilerini girin.", done}
            << QList<int>{};
    }
    void textsAndButtonsOnEveryPage()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, instructions);
        QFETCH(QList<int>, disabledPages);
        WizardFrame *w = wizard(name);
        const QList<int> before = counts();
        // last is the index of the closing page, and the page count must equal the number of
        // headers.
        const int last = int(headers.size()) - 1;
        QCOMPARE(w->pageCount(), int(headers.size()));
        // Back is enabled on every page but the first, and Next reads Finish only on the last. All
        // three buttons stay visible and enabled. Pages without a form skip the enabled check.
        auto check = [&](int page) {
            QCOMPARE(w->currentPage(), page);
            QCOMPARE(header(w), headers[page]);
            QCOMPARE(w->instructionText()->text(), instructions[page]);
            QCOMPARE(w->backButton()->text(), "<< Ö&nceki");
            QCOMPARE(w->backButton()->isEnabled(), page > 0);
            QCOMPARE(w->nextButton()->text(), QString::fromUtf8(page == last ? "Bi&tir" : "Son&raki >>"));
            QVERIFY(w->nextButton()->isEnabled() && w->exitButton()->isEnabled());
            QVERIFY(w->backButton()->isVisible() && w->nextButton()->isVisible() &&
                    w->exitButton()->isVisible());
            if (w->form(page))
                QCOMPARE(w->form(page)->isEnabled(), !disabledPages.contains(page));
        };

        f->start(w);
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(w->exitButton()->text(), "Çık");
        check(0);
        // Walks forward to the closing page, then back to the introduction, checking each page
        // both ways.
        for (int page = 1; page <= last; ++page) {
            f->next(w);
            check(page);
        }
        for (int page = last - 1; page >= 0; --page) {
            f->back(w);
            check(page);
        }
        // Closed on its closing page, the wizard starts again on its introduction.
        for (int page = 1; page <= last; ++page)
            f->next(w);
        w->close();
        f->start(w);
        check(0);
        f->next(w);
        w->close();
        // Nothing was typed: Back, Next and Exit wrote nothing.
        QCOMPARE(counts(), before);
        QVERIFY(f->messages().isEmpty());
        // Only the language wizard has equal minimum and maximum sizes.
        QCOMPARE(w->minimumSize() == w->maximumSize(), name == "frmYenDilTC"); // only this one keeps its size
    }

    void escapeOnEveryPageStoresNothing()
    {
        // For every wizard and page: start, move to the page, type "7" into the first enabled edit
        // if there is one, then press Esc. The window must close and no table may change.
        for (const char *name : {"frmYenSipWTC", "frmYenMusWTC", "frmYenTerWizTC", "frmYenDilTC", "frmGWT"}) {
            WizardFrame *w = wizard(QString::fromLatin1(name));
            for (int page = 0; page < w->pageCount(); ++page) {
                f->start(w);
                // Next on the general wizard's introduction opens another wizard, so it is tested
                // on page 0 only and the loop stops there.
                if (w->objectName() != "frmGWT") {
                    for (int p = 0; p < page; ++p)
                        f->next(w);
                }
                // Something typed and not left: still Esc stores nothing and closes.
                if (QLineEdit *edit =
                        w->form(page) && w->form(page)->isEnabled() ? firstEdit(w, page) : nullptr)
                    f->type(w, edit->objectName(), "7");
                const QList<int> before = counts();
                QWidget *focus = QApplication::focusWidget();
                QTest::keyClick(focus ? focus : w, Qt::Key_Escape);
                // Polls until the window is hidden, with the wizard's name as the failure text.
                QTRY_VERIFY2(!w->isVisible(), name);
                QCOMPARE(counts(), before);
                if (w->objectName() == "frmGWT")
                    break; // its closing page comes only after another wizard
            }
        }
        QVERIFY(f->messages().isEmpty());
    }

    // Return in the notes memo moves focus on instead of adding a line. The text stays as typed,
    // and Next stores it on the new customer, SirketNo 5.
    void enterInNotesMovesOn()
    {
        WizardFrame *w = wizard("frmYenMusWTC");
        f->start(w);
        f->next(w);
        auto *notes = w->findChild<dbctrls::DBMemo *>("DbMusYMWT");
        notes->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(notes->hasFocus());
        test::typeKeys(notes, "Önce ara");
        QTest::keyClick(notes, Qt::Key_Return);
        QVERIFY(!notes->hasFocus());
        QCOMPARE(notes->toPlainText(), "Önce ara");
        f->next(w);
        QCOMPARE(f->scalar("SELECT Notlar FROM Musteri WHERE SirketNo = 5").toString(), "Önce ara");
    }

    // The translator is installed while the order wizard is open on page 1. Its title, header,
    // instruction, buttons, labels and closing text must change, and so must the general wizard's
    // controls. Removing the translator brings the original texts back.
    void followsTheInterfaceLanguage()
    {
        auto *o = wizard("frmYenSipWTC");
        auto *g = qobject_cast<wizards::TfrmGWT *>(wizard("frmGWT"));
        f->start(o);
        f->next(o);
        MarkingTranslator english;
        QCoreApplication::installTranslator(&english);
        QCoreApplication::processEvents(); // the change of language arrives with the event loop
        QCOMPARE(o->windowTitle(), "EN Yeni Sipariş Sihirbazı");
        QCOMPARE(header(o), "EN Yeni Sipariş");
        QCOMPARE(o->instructionText()->text(), "EN Lütfen yeni sipariş verilerini girin.");
        QCOMPARE(o->backButton()->text(), "EN << Ö&nceki");
        QCOMPARE(o->nextButton()->text(), "EN Son&raki >>");
        QCOMPARE(o->exitButton()->text(), "EN Çık");
        QCOMPARE(o->form(1)->labelOf("EditSCikanIsYSW")->text(), "EN Çıkan Sayfa Sayısı");
        QCOMPARE(o->findChild<QAbstractButton *>("BitBtn1YSW")->text(), "EN Göz At");
        // Each line of the two-line text is translated on its own, so each carries its own prefix.
        QCOMPARE(o->page(4)->findChild<QLabel *>()->text(), "EN Tebrikler!!\nEN İşlem tamam...");
        QCOMPARE(g->RadioButton4->text(), "EN Yeni Tercüman Gir");
        QCOMPARE(g->RadioGroup1->title(), "EN Yapılacak İşlemler");
        f->start(g);
        QCOMPARE(g->instructionText()->text(),
                 "EN Merhaba!... Ben KEVO Sihirbazı. Lütfen yapmak istediğiniz işlemi seçin.");
        QCoreApplication::removeTranslator(&english);
        QCoreApplication::processEvents();
        QCOMPARE(header(o), "Yeni Sipariş");
        QCOMPARE(header(g), "KEVO Sihirbazı");
    }

    // --- storing and settling

    void storedWhen_data()
    {
        // typed holds at most one control=value per data page, in page order. added[k] gives, per
        // table, the rows added since the start after the k-th Next, and the last entry is after
        // Finish. A customer is stored on leaving its page, but a language only on Finish.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("typed"); // per data page: control=value
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QList<QList<int>>>("added"); // rows added after each Next (and Finish)
        QTest::newRow("order") << "frmYenSipWTC"
                               << QStringList{"EditMusRefYSW=R-1", "EditSipTerTopYSW=5",
                                              "EditDoDosYolYSW=/b/a.doc"}
                               << QStringList{"Siparis", "SipAra", "SipDos"}
                               << QList<QList<int>>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 1, 1}};
        QTest::newRow("customer") << "frmYenMusWTC" << QStringList{"EditSirketAdiYMWT=Yıldız Ltd."}
                                  << QStringList{"Musteri"} << QList<QList<int>>{{0}, {1}, {1}};
        QTest::newRow("translator") << "frmYenTerWizTC"
                                    << QStringList{"EditTAdiSoyadiWT=Zeynep Ak", "EditDKapasiteWT=10"}
                                    << QStringList{"Tercuman", "DilTerAra"}
                                    << QList<QList<int>>{{0, 0}, {1, 0}, {1, 1}, {1, 1}};
        QTest::newRow("language") << "frmYenDilTC" << QStringList{"EditDilYDWT=Farsça"}
                                  << QStringList{"Diller"} << QList<QList<int>>{{0}, {0}, {1}};
    }
    void storedWhen()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, tables);
        QFETCH(QList<QList<int>>, added);
        WizardFrame *w = wizard(name);
        QList<int> start;
        for (const QString &t : tables)
            start << f->count(t);
        auto check = [&](int step) {
            for (int i = 0; i < tables.size(); ++i)
                QCOMPARE(f->count(tables[i]) - start[i], added[step][i]);
        };
        f->start(w);
        int step = 0;
        // Goes from page 1 to the last page, checking counts after each Next and then typing into
        // the page just reached.
        for (int page = 1; page < w->pageCount(); ++page) {
            f->next(w);
            check(step++);
            // page - 1 indexes typed because page 0 is the introduction.
            if (page - 1 < typed.size()) {
                const QStringList pair = typed[page - 1].split('=');
                f->type(w, pair[0], pair[1]);
            }
        }
        f->next(w); // Finish
        check(step);
        QVERIFY(!w->isVisible());
        QVERIFY(f->messages().isEmpty());
    }

    void detailsTakeTheNewMastersNumber()
    {
        // The translator, then a pair English to Turkish at 20 a page, 10 pages a day.
        WizardFrame *w = wizard("frmYenTerWizTC");
        f->start(w);
        f->next(w);
        QCOMPARE(f->focusName(), "EditTAdiSoyadiWT");
        f->type(w, "EditTAdiSoyadiWT", "Zeynep Ak");
        f->next(w);
        QCOMPARE(f->focusName(), "dblcbDDilWT");
        // The languages page shows the translator's name in the number field.
        QCOMPARE(w->findChild<QLineEdit *>("EditDTerCNoWT")->text(), "Zeynep Ak");
        f->choose(w, "dblcbDDilWT", "İngilizce");
        f->choose(w, "dblcbDHDilWT", "Türkçe");
        f->type(w, "EditDBirimFiyatWT", "20");
        f->type(w, "EditDKapasiteWT", "10");
        f->next(w);
        // The new translator takes TercumanKodu 3 after the fixture's two. The pair, stored on
        // leaving the languages page, carries that 3 as DTerCNo.
        QCOMPARE(f->scalar("SELECT TercumanKodu || ' ' || TAdiSoyadi FROM Tercuman WHERE TercumanKodu = 3")
                     .toString(),
                 "3 Zeynep Ak");
        QCOMPARE(
            f->scalar(
                 "SELECT DTerCNo || ' ' || DDil || ' ' || DHDil || ' ' || DBirimFiyat || ' ' || DKapasite "
                 "FROM DilTerAra WHERE DilTerAraNo = 3")
                .toString(),
            "3 2 1 20.0 10");
        // Back shows the stored pair with the languages page's texts.
        f->back(w);
        QCOMPARE(header(w), "Bildiği Diller");
        QCOMPARE(w->nextButton()->text(), "Son&raki >>");
        QCOMPARE(w->findChild<QLineEdit *>("EditDilTerAraNoWT")->text(), "3");
    }

    void backAndForwardAddsARecord()
    {
        WizardFrame *w = wizard("frmYenTerWizTC");
        f->start(w);
        f->next(w);
        f->type(w, "EditTAdiSoyadiWT", "Zeynep Ak");
        f->next(w);
        f->type(w, "EditDBirimFiyatWT", "20");
        f->next(w); // the pair is stored
        f->back(w);
        // Back twice returns to the stored translator, whose number is 3.
        f->back(w); // the translator page, the stored translator
        QCOMPARE(w->findChild<QLineEdit *>("EditTercumanKoduWT")->text(), "3");
        f->next(w); // unchanged: not stored again; a further pair starts
        f->type(w, "EditDBirimFiyatWT", "30");
        // Both pairs end up under translator 3, at 20.0 and 30.0, and no second translator is
        // stored.
        f->next(w);
        QCOMPARE(f->count("Tercuman"), 3);
        QCOMPARE(
            f->scalar("SELECT group_concat(DBirimFiyat, ' ') FROM DilTerAra WHERE DTerCNo = 3").toString(),
            "20.0 30.0");

        // Back to the introduction and on: the customer still unstored is settled first.
        WizardFrame *c = wizard("frmYenMusWTC");
        f->start(c);
        f->next(c);
        f->type(c, "EditSirketAdiYMWT", "Yıldız Ltd.");
        // Back does not store the typed customer, so the count stays at 4. The Next from the
        // introduction stores it before the customer page starts another record.
        f->back(c);
        QCOMPARE(f->count("Musteri"), 4);
        f->next(c);
        QCOMPARE(f->count("Musteri"), 5);
        // The next record is begun but never touched, so the closing page and Finish add nothing.
        f->next(c); // the new one untouched: nothing more
        f->next(c);
        QCOMPARE(f->count("Musteri"), 5);
    }

    void recordLeftByExitIsSettledInTheNextRun_data()
    {
        QTest::addColumn<QString>("typed"); // into the language's name; "" leaves it untouched
        QTest::addColumn<int>("added");
        QTest::newRow("changed: stored") << "Farsça" << 1;
        QTest::newRow("untouched: dropped") << "" << 0;
    }
    // Exit on the closing page leaves the language unstored, and starting again changes nothing.
    // The first Next of the new run settles it: stored if it was typed into, dropped if not, while
    // the language page opens a new record in Insert.
    void recordLeftByExitIsSettledInTheNextRun()
    {
        QFETCH(QString, typed);
        QFETCH(int, added);
        WizardFrame *w = wizard("frmYenDilTC");
        f->start(w);
        f->next(w);
        if (!typed.isEmpty())
            f->type(w, "EditDilYDWT", typed);
        f->next(w);
        QTest::mouseClick(w->exitButton(), Qt::LeftButton); // on the closing page: not stored yet
        QVERIFY(!w->isVisible());
        QCOMPARE(f->count("Diller"), 3);
        f->start(w);
        QCOMPARE(f->count("Diller"), 3);
        f->next(w); // the language page starts the next language
        QCOMPARE(f->count("Diller"), 3 + added);
        QCOMPARE(m().tbDilYDW->state(), db::DatasetState::Insert);
        f->next(w);
        f->next(w); // Finish: the new one was not touched
        QCOMPARE(f->count("Diller"), 3 + added);
        if (added)
            QCOMPARE(f->scalar("SELECT Dil FROM Diller WHERE DilSıraNo = 4").toString(), typed);
    }

    // The language is left in editing by Exit. Closing the main window must succeed and drop it,
    // leaving the fixture's three languages.
    void recordLeftByExitIsDroppedWhenTheProgramCloses()
    {
        WizardFrame *w = wizard("frmYenDilTC");
        f->start(w);
        f->next(w);
        f->type(w, "EditDilYDWT", "Farsça");
        f->next(w);
        QTest::mouseClick(w->exitButton(), Qt::LeftButton); // on the closing page: not stored yet
        QVERIFY(m().tbDilYDW->isEditing());
        QVERIFY(f->main().window().close());
        QCOMPARE(f->count("Diller"), 3);
    }

    // --- refusals

    void refusedRecordStaysForCorrection()
    {
        // A SQLite trigger aborts inserting this company name. Next then reports the trigger's
        // message, moves to the closing page and keeps the record in Insert so it can be
        // corrected.
        f->main().db().exec("CREATE TRIGGER kapali BEFORE INSERT ON Musteri WHEN NEW.SirketAdi = 'Kapalı' "
                            "BEGIN SELECT RAISE(ABORT, 'bu müşteri kapalı'); END");
        WizardFrame *w = wizard("frmYenMusWTC");
        f->start(w);
        f->next(w);
        f->type(w, "EditSirketAdiYMWT", "Kapalı");
        f->next(w);
        QCOMPARE(f->messages().size(), 1);
        QVERIFY(f->messages().first().contains("bu müşteri kapalı"));
        QCOMPARE(w->currentPage(), 2);
        QCOMPARE(header(w), "İşlem tamam!...");
        QCOMPARE(m().tbMusYMW->state(), db::DatasetState::Insert);
        QCOMPARE(f->count("Musteri"), 4);
        // Back shows the refused name still typed. Correcting it and pressing Next stores it as
        // SirketNo 5.
        f->back(w);
        QCOMPARE(w->findChild<QLineEdit *>("EditSirketAdiYMWT")->text(), "Kapalı");
        f->type(w, "EditSirketAdiYMWT", "Açık");
        f->next(w);
        QCOMPARE(f->scalar("SELECT SirketAdi FROM Musteri WHERE SirketNo = 5").toString(), "Açık");

        // An order refused: the translator page starts nothing and stays off.
        f->main().db().exec(
            "CREATE TRIGGER yok BEFORE INSERT ON Siparis BEGIN SELECT RAISE(ABORT, 'kapalı'); END");
        WizardFrame *o = wizard("frmYenSipWTC");
        f->start(o);
        f->next(o);
        f->type(o, "EditMusRefYSW", "R-9");
        f->next(o);
        // Messages add up across the refusals in this test, so this is the second one.
        QCOMPARE(f->messages().size(), 2);
        QCOMPARE(o->currentPage(), 2);
        QVERIFY(!o->form(2)->isEnabled());
        QVERIFY(m().tbSipAraBW->state() != db::DatasetState::Insert);
        QCOMPARE(f->count("Siparis"), 4);

        // A language refused on Finish: the window stays open on its closing page.
        f->main().db().exec(
            "CREATE TRIGGER dil BEFORE INSERT ON Diller BEGIN SELECT RAISE(ABORT, 'dil kapalı'); END");
        WizardFrame *l = wizard("frmYenDilTC");
        f->start(l);
        f->next(l);
        f->type(l, "EditDilYDWT", "Farsça");
        f->next(l);
        f->next(l);
        // The third message is the language refusal.
        QCOMPARE(f->messages().size(), 3);
        QVERIFY(f->messages().last().contains("dil kapalı"));
        QVERIFY(l->isVisible());
        QCOMPARE(l->currentPage(), 2);
        QCOMPARE(m().tbDilYDW->state(), db::DatasetState::Insert);
        QCOMPARE(f->count("Diller"), 3);
    }

    void badInputKeepsThePage_data()
    {
        // Each bad value is tried both by Alt+R and by clicking Next, and message is a fragment of
        // the expected error. An empty message marks the length case: 101 characters are cut to
        // 100 with no message, and the order is stored.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("byKey"); // Alt+R, or a click on Next
        for (bool byKey : {true, false}) {
            const char *how = byKey ? "Alt+R" : "click";
            QTest::addRow("letters in an amount, %s", how) << "EditSBirimFiyatYSW"
                                                           << "on iki"
                                                           << "geçerli bir sayı değil" << byKey;
            // The typed digits give 31 February 2024, a day that does not exist.
            QTest::addRow("impossible date, %s", how) << "EditSAlimTarihiYSW"
                                                      << "31022024"
                                                      << "geçerli bir tarih değil" << byKey;
        }
        QTest::newRow("text too long") << "EditMusRefYSW" << QString(101, 'x') << "" << true;
    }
    void badInputKeepsThePage()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(bool, byKey);
        WizardFrame *w = wizard("frmYenSipWTC");
        f->start(w);
        f->next(w);
        f->type(w, control, text);
        if (byKey)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
        else
            f->next(w);
        if (message.isEmpty()) {
            QCOMPARE(f->messages(), QStringList());
            // The edit takes no more than the field holds: 100 characters go through.
            QCOMPARE(w->findChild<QLineEdit *>(control)->text().size(), 100);
            QCOMPARE(w->currentPage(), 2);
            QCOMPARE(f->count("Siparis"), 5);
            return;
        }
        // A refusal keeps page 1 and stores nothing, so Siparis stays at the fixture's 4. Focus
        // returns to the faulty control once the message is shown, which is why it is polled.
        QCOMPARE(w->currentPage(), 1);
        QTRY_COMPARE(f->focusName(), control); // back in the field, once told why
        QCOMPARE(f->messages().size(), 1);
        QVERIFY2(f->messages().first().contains(message), qPrintable(f->messages().first()));
        QCOMPARE(w->currentPage(), 1);
        QCOMPARE(f->count("Siparis"), 4);
    }

    // --- the general wizard and the launch commands

    void generalWizardRunsTheChosenWizard()
    {
        // RadioButton3 selects the language wizard, and Next on the introduction opens it as a
        // modal. The handler given to whenModal receives that window and leaves it with Exit.
        auto *g = qobject_cast<wizards::TfrmGWT *>(wizard("frmGWT"));
        f->start(g);
        QVERIFY(g->RadioButton1->isChecked());
        QCOMPARE(g->RadioGroup1->title(), "Yapılacak İşlemler");
        g->RadioButton3->setChecked(true);
        QString opened;
        int openedOn = -1;
        test::whenModal([&](QWidget *modal) {
            opened = modal->objectName();
            openedOn = qobject_cast<WizardFrame *>(modal)->currentPage();
            QTest::mouseClick(qobject_cast<WizardFrame *>(modal)->exitButton(), Qt::LeftButton);
        });
        f->next(g);
        QCOMPARE(opened, "frmYenDilTC");
        QCOMPARE(openedOn, 0);
        // Left with Exit, still the general wizard's closing page.
        QCOMPARE(g->currentPage(), 1);
        QCOMPARE(header(g), "İşlem tamam!...");
        QCOMPARE(g->instructionText()->text(), "İşlem tamam!...");
        QCOMPARE(g->nextButton()->text(), "Bi&tir");
        QVERIFY(g->backButton()->isEnabled());
        f->back(g);
        QCOMPARE(g->currentPage(), 0);
        QCOMPARE(header(g), "KEVO Sihirbazı");
        QVERIFY(!g->backButton()->isEnabled());
        QVERIFY(g->RadioButton3->isChecked()); // kept within the run
        // The general wizard is activated again before the second launch. This time the modal is
        // left with Esc, and the closing page still follows.
        f->activate(g);
        test::whenModal([&](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        f->next(g);
        QCOMPARE(g->currentPage(), 1);
        f->next(g); // Finish
        QVERIFY(!g->isVisible());
        // The next launch selects the first option again.
        f->start(g);
        QVERIFY(g->RadioButton1->isChecked());
        QVERIFY(!g->RadioButton3->isChecked());
    }

    void launchCommands_data()
    {
        // Each launch command is paired with the object name of the wizard it must open.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("SihGen") << "SihGen"
                                << "frmGWT";
        QTest::newRow("SihYenSip") << "SihYenSip"
                                   << "frmYenSipWTC";
        QTest::newRow("SihYenMus") << "SihYenMus"
                                   << "frmYenMusWTC";
        QTest::newRow("SihYenDil") << "SihYenDil"
                                   << "frmYenDilTC";
        QTest::newRow("SihYenTer") << "SihYenTer"
                                   << "frmYenTerWizTC";
    }
    void launchCommands()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        // Left the last time on a later page, it opens on its introduction, modal.
        WizardFrame *w = wizard(window);
        f->start(w);
        // The general wizard is not moved on, since its Next would open another wizard.
        if (command != "SihGen")
            f->next(w);
        w->close();
        QString shown, headerShown;
        int page = -1;
        test::whenModal([&](QWidget *modal) {
            auto *opened = qobject_cast<WizardFrame *>(modal);
            shown = modal->objectName();
            page = opened->currentPage();
            headerShown = opened->headerText()->text();
            opened->close();
        });
        // trigger runs the named main-window action. The wizard must open modally on page 0 with
        // the introduction header.
        f->main().trigger(command);
        QCOMPARE(shown, window);
        QCOMPARE(page, 0);
        QCOMPARE(headerShown, "KEVO Sihirbazı");
        // Only SihGen has a shortcut, Ctrl+S. The others have none, which toString gives as an
        // empty string.
        QCOMPARE(f->main().window().action(command)->shortcut().toString(),
                 QString::fromLatin1(command == "SihGen" ? "Ctrl+S" : ""));
    }

    // --- the main window's work stays as it was

    void mainWindowWorkIsLeftAlone()
    {
        // First leaves work in the main window: a posted but unsent change to order 3, and the
        // reference of order 2 still being typed. Then it runs the customer and order wizards and
        // checks that this work survives and can still be posted and sent.
        data::TVeriMod &module = m();
        main::TfrmMain &main = f->main().window();
        // Held: order 3 changed, not sent. Pending: the reference of order 2 being typed.
        QVERIFY(module.tbSip->locate("SiparisKod", 3));
        module.tbSip->edit();
        module.tbSip->fieldByName("SMusRef")->setAsString("tutulan");
        // The post keeps the change held. updatesPending stays true until Postala runs later.
        module.tbSip->post();
        QVERIFY(module.tbSip->locate("SiparisKod", 2));
        auto *reference = main.findChild<QLineEdit *>("EditMusRef");
        f->activate(&main);
        reference->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(reference->hasFocus());
        // Typing the reference puts order 2 into Edit without posting it.
        QTest::keyClicks(reference, "R-2");
        QCOMPARE(module.tbSip->state(), db::DatasetState::Edit);

        // A customer, then an order of that customer with Mehmet Kaya assigned.
        WizardFrame *c = wizard("frmYenMusWTC");
        f->start(c);
        f->next(c);
        f->type(c, "EditSirketAdiYMWT", "Yıldız Ltd.");
        f->next(c);
        f->next(c);
        // The module's customer dataset shows the new customer at once: five rows.
        QCOMPARE(module.tbMus->recordCount(), 5);
        WizardFrame *o = wizard("frmYenSipWTC");
        f->start(o);
        f->next(o);
        f->choose(o, "dbcbMAdiYSW", "Yıldız Ltd."); // in the list at once
        f->type(o, "EditSToplamFiyatYSW", "40");
        f->next(o);
        f->choose(o, "dblcbSipArTerYSW", "Mehmet Kaya");
        // The first Next stores the assignment, the second passes the untouched files page, and
        // the third is Finish.
        f->next(o);
        f->next(o);
        f->next(o);
        QCOMPARE(
            f->scalar("SELECT SMusteri || ' ' || SToplamFiyat FROM Siparis WHERE SiparisKod = 5").toString(),
            "5 40.0");
        // SipTer 2 is the translator chosen on the translator page.
        QCOMPARE(f->scalar("SELECT SipNo || ' ' || SipTer FROM SipAra WHERE SiraNo = 3").toString(), "5 2");
        QVERIFY(f->messages().isEmpty());

        // The main window shows the new order and total; its edit and held change are intact.
        QCOMPARE(module.tbSip->state(), db::DatasetState::Edit);
        QCOMPARE(module.tbSip->fieldByName("SiparisKod")->asInteger(), 2);
        QCOMPARE(reference->text(), "R-2");
        QVERIFY(module.tbSip->updatesPending());
        QCOMPARE(module.tbSip->recordCount(), 5);
        // The total is read straight after Finish, so it must already count the new order's 40.
        QCOMPARE(module.qSipHes->fieldByName("TOPLAM")->asFloat(), 166.0);
        f->activate(&main);
        // DsPost posts order 2's edit. answerNext supplies the answer to the question Postala then
        // asks, and Postala sends the held changes.
        f->main().trigger("DsPost");
        f->main().answerNext("EVET");
        f->main().trigger("Postala");
        QVERIFY(!module.tbSip->updatesPending());
        QCOMPARE(
            f->scalar("SELECT group_concat(SMusRef, ' ') FROM Siparis WHERE SiparisKod IN (2, 3)").toString(),
            "R-2 tutulan");
        QCOMPARE(f->count("Siparis"), 5);
    }

private:
    // Gives the fixture's data module to the tests above.
    data::TVeriMod &m() { return f->module(); }
};

QTEST_MAIN(TestWizards)
#include "tst_wizards.moc"
