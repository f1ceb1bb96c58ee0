// The main window as the office uses it: pages, routing, commands and shortcuts, bindings.
#include "mainwindowfixture.h"

#include "db/dataset.h"
#include "dbctrls/dbcheckbox.h"
#include "dbctrls/dbedit.h"
#include "dbctrls/dbgrid.h"
#include "dbctrls/dblookupcombobox.h"
#include "dbctrls/dbmemo.h"
#include "dbctrls/dbtext.h"
#include "dbctrls/hint.h"
#include "main/clockformat.h"
#include "main/subpagecontrol.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace kevo;

namespace {

// One expected route: the tab index in `pcMain`, the sub-page index (-1 on tabs without
// sub-pages), and the object name of the data source that must be routed and shown in the
// navigator.
struct Route {
    int page;
    int subPage;
    const char *source;
};

// Visited in this order by `routesFollowClicks`. Pages 2 and 4 have no sub-page control, so their
// sub-page is -1.
const Route Routes[] = {
    {0, 0, "dsSip"},     {0, 1, "dsSipAraB"}, {0, 2, "dsSipDos"},  {1, 0, "dsMus"},     {1, 1, "dsSip2"},
    {2, -1, "dsDil"},    {3, 0, "dsTer"},     {3, 1, "dbDilTerA"}, {3, 2, "dsSipAraD"}, {3, 3, "dsTerDil"},
    {4, -1, "dsTeklif"}, {5, 0, "dsTerDur"},  {5, 1, "dsMusDur"},
};

// Maps a tab index to its sub-page control, with null for pages 2 and 4. `clickPage` asks for it
// only when `subPage` is 0 or more.
main::SubPageControl *subControl(main::TfrmMain &w, int page)
{
    main::SubPageControl *const subs[] = {w.SipAlt, w.MusAlt, nullptr, w.TercAlt, nullptr, w.GPAlt};
    return subs[page];
}

// Clicks a tab and a sub-page button as the user does.
void clickPage(main::TfrmMain &w, int page, int subPage)
{
    QTabBar *bar = w.pcMain->tabBar();
    // Clicks the centre of the tab's rectangle, as a user would.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    // The sub-page button is clicked only when another sub-page is showing. With -1 only the tab
    // is clicked, so the page keeps whichever sub-page it had.
    if (subPage >= 0 && subControl(w, page)->currentIndex() != subPage)
        QTest::mouseClick(subControl(w, page)->pageButton(subPage), Qt::LeftButton);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test::MainWindowFixture> f;
    // Counts openings of the orders total query since the last reset. By the comment in `init`,
    // each DataRefresh adds one, so this counts refreshes.
    int m_refreshes = 0;

    // Object name of the data source the window currently routes to.
    QString routed() const { return f->window().routedSource()->objectName(); }
    // Object name of the main navigator's data source, which must always agree with the routed
    // source.
    QString navigated() const { return f->window().DBNavMain->dataSource()->objectName(); }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<test::MainWindowFixture>();
        m_refreshes = 0;
        // Every DataRefresh reopens the total of all orders.
        f->module().qSipHes->events.afterOpen = [this](db::Dataset &) { ++m_refreshes; };
    }
    void cleanup() { f.reset(); }

    void opensOnTheOrders()
    {
        // The window must start on the orders tab, its first sub-page, with dsSip routed.
        QCOMPARE(f->window().pcMain->currentWidget()->objectName(), "TabSip");
        QCOMPARE(f->window().SipAlt->page(f->window().SipAlt->currentIndex())->objectName(), "SipAlt1");
        QCOMPARE(routed(), "dsSip");
        QCOMPARE(navigated(), "dsSip");
        for (auto *sub : {f->window().MusAlt, f->window().TercAlt, f->window().GPAlt})
            QCOMPARE(sub->currentIndex(), 0);
        QCOMPARE(f->window().windowTitle(), "KEVO (Kevolant)");
        // The window is expected to carry exactly 39 actions, so adding or removing a command
        // changes this count.
        QCOMPARE(f->window().actions().size(), 39);
    }

    // The keyboard works from the start: the orders' sub-pages have the focus, the arrow keys
    // choose a sub-page as a click does (routing once each), Tab moves into its fields.
    void startsWithTheKeyboardOnTheOrdersSubPages()
    {
        main::TfrmMain &w = f->window();
        // `QTRY_` waits because the focus arrives through the event loop after the window is
        // shown.
        QTRY_COMPARE(QApplication::focusWidget(), w.SipAlt);
        // Pairs of a key and the source expected after it. A third Right on the last sub-page must
        // stay on dsSipDos.
        const std::pair<Qt::Key, const char *> steps[] = {
            {Qt::Key_Right, "dsSipAraB"}, {Qt::Key_Right, "dsSipDos"}, {Qt::Key_Right, "dsSipDos"},
            {Qt::Key_Left, "dsSipAraB"},  {Qt::Key_Up, "dsSip"},       {Qt::Key_Down, "dsSipAraB"}};
        int expectedRefreshes = 0;
        for (const auto &[key, source] : steps) {
            const QString before = routed();
            QTest::keyClick(QApplication::focusWidget(), key);
            // A refresh is expected only when the key changed the route. For these steps the
            // expected count goes 1, 2, 2, 3, 4, 5.
            expectedRefreshes += before != QLatin1String(source);
            QCOMPARE(routed(), QString::fromLatin1(source));
            QCOMPARE(navigated(), QString::fromLatin1(source));
            QCOMPARE(m_refreshes, expectedRefreshes);
            // The focus must stay on the sub-page control after each arrow key.
            QCOMPARE(QApplication::focusWidget(), w.SipAlt);
        }
        // Tab leaves the sub-page control for the showing sub-page's first field, expected to be
        // dblcbSipArTer.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), "dblcbSipArTer");
    }

    void routesFollowClicks()
    {
        // Each route is clicked in table order, and both the page pair and the sources are
        // checked.
        for (const Route &r : Routes) {
            clickPage(f->window(), r.page, r.subPage);
            // `currentPage` reports the tab and sub-page as a pair, with -1 where the tab has no
            // sub-pages.
            QCOMPARE(f->window().currentPage(), std::make_pair(r.page, r.subPage));
            QCOMPARE(routed(), QString::fromLatin1(r.source));
            QCOMPARE(navigated(), QString::fromLatin1(r.source));
        }
    }

    void jumpsRouteAndRefreshOnce_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("source");
        QTest::newRow("Siparisler") << "Siparisler"
                                    << "dsSip";
        QTest::newRow("SipGorTerGos") << "SipGorTerGos"
                                      << "dsSipAraB";
        QTest::newRow("SipDosGoster") << "SipDosGoster"
                                      << "dsSipDos";
        QTest::newRow("MusteriGoster") << "MusteriGoster"
                                       << "dsMus";
        QTest::newRow("MusSip") << "MusSip"
                                << "dsSip2";
        QTest::newRow("MusDurGoster") << "MusDurGoster"
                                      << "dsMusDur";
        QTest::newRow("DilGos") << "DilGos"
                                << "dsDil";
        QTest::newRow("TercumanGoster") << "TercumanGoster"
                                        << "dsTer";
        QTest::newRow("TercDil") << "TercDil"
                                 << "dbDilTerA";
        QTest::newRow("TercYaptIsler") << "TercYaptIsler"
                                       << "dsSipAraD";
        QTest::newRow("TercDileGore") << "TercDileGore"
                                      << "dsTerDil";
        QTest::newRow("TercDurGos") << "TercDurGos"
                                    << "dsTerDur";
        QTest::newRow("Teklifler") << "Teklifler"
                                   << "dsTeklif";
    }
    void jumpsRouteAndRefreshOnce()
    {
        QFETCH(QString, command);
        QFETCH(QString, source);
        // The window opens on the orders, so starting elsewhere makes "Siparisler" a real jump.
        if (command == "Siparisler")
            f->trigger("Teklifler"); // start elsewhere
        // Reset after the setup jump so that only the tested command's refreshes are counted.
        m_refreshes = 0;
        f->trigger(command);
        QCOMPARE(routed(), source);
        QCOMPARE(navigated(), source);
        // Each jump must cause exactly one refresh, even when it changes both the tab and the
        // sub-page.
        QCOMPARE(m_refreshes, 1);
    }

    void aPageRemembersItsSubPage()
    {
        // This command leaves the translators tab on its sub-page for dsSipAraD.
        f->trigger("TercYaptIsler");
        clickPage(f->window(), 0, -1);
        QCOMPARE(routed(), "dsSip");
        clickPage(f->window(), 3, -1);
        // Returning to the translators tab must bring back that sub-page, not the first one.
        QCOMPARE(routed(), "dsSipAraD");
        // The customers tab is left on its dsSip2 sub-page, and the test passes through the
        // languages tab before returning.
        f->trigger("MusSip");
        clickPage(f->window(), 2, -1);
        clickPage(f->window(), 1, -1);
        QCOMPARE(routed(), "dsSip2");
    }

    void recordCommandsFollowTheRoutedDataset()
    {
        // These commands change records and must follow the routed dataset's state.
        const QStringList changes{"DsEkle", "DSSil", "DsDuzenle"};
        f->trigger("MusSip"); // a read-only view
        for (const QString &name : changes)
            QVERIFY2(!f->window().action(name)->isEnabled(), qPrintable(name));
        // Refreshing stays allowed on a read-only view.
        QVERIFY(f->window().action("DsTazele")->isEnabled());
        f->trigger("MusteriGoster");
        for (const QString &name : changes)
            QVERIFY2(f->window().action(name)->isEnabled(), qPrintable(name));
        // There is nothing to post while no record is being edited.
        QVERIFY(!f->window().action("DsPost")->isEnabled());
        QVERIFY(!f->window().action("DsIlk")->isEnabled()); // at the first customer
        // Moves to the last customer, which enables the first-record command and disables the
        // next-record command.
        f->trigger("DsSon");
        QVERIFY(f->window().action("DsIlk")->isEnabled());
        QVERIFY(!f->window().action("DsSonraki")->isEnabled());
        // Editing enables post and cancel and disables another edit.
        f->trigger("DsDuzenle");
        QVERIFY(f->window().action("DsPost")->isEnabled());
        QVERIFY(f->window().action("DsDuzIptal")->isEnabled());
        QVERIFY(!f->window().action("DsDuzenle")->isEnabled());
        // Cancels the edit so the test ends with no record left in edit mode.
        f->trigger("DsDuzIptal");
    }

    void shortcutsWinInsideAnEdit()
    {
        auto *ref = f->window().findChild<QLineEdit *>("EditMusRef");
        ref->setFocus();
        QTRY_VERIFY(ref->hasFocus());
        // Ctrl+F must reach the window's shortcut even though a line edit has the focus.
        QTest::keyClick(ref, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(routed(), "dsSipDos");
        // Falls back to the window in case the page change left no widget focused.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f->window(), Qt::Key_A,
                        Qt::ControlModifier);
        QCOMPARE(routed(), "dsSip");

        // Ctrl+Z in an edit discards the held order changes instead of undoing the typing.
        f->module().tbSip->edit();
        f->module().tbSip->fieldByName("SMusRef")->setAsString("yeni");
        f->module().tbSip->post();
        QVERIFY(f->module().tbSip->updatesPending());
        ref->setFocus();
        // Ctrl+Z in the edit is expected to drop the held order changes, putting the reference
        // field back to empty.
        QTest::keyClick(ref, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!f->module().tbSip->updatesPending());
        QCOMPARE(f->module().tbSip->fieldByName("SMusRef")->asString(), QString());
    }

    void functionKeysActOnTheVisiblePage()
    {
        // Ctrl+T jumps to the translators, so the function keys must act on them.
        QTest::keyClick(&f->window(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(routed(), "dsTer");
        // F4 moves the translators from record 1 to record 2.
        QTest::keyClick(&f->window(), Qt::Key_F4);
        QCOMPARE(f->module().tbTer->recNo(), 2);
        QTest::keyClick(&f->window(), Qt::Key_F1); // first record, no help
        QCOMPARE(f->module().tbTer->recNo(), 1);
        // The orders stay on record 1, so the keys act only on the visible page's dataset.
        QCOMPARE(f->module().tbSip->recNo(), 1);
        // F3 takes the translators from record 1 to record 2.
        QTest::keyClick(&f->window(), Qt::Key_F3);
        QCOMPARE(f->module().tbTer->recNo(), 2);
    }

    void everyControlIsBoundToAnExistingField()
    {
        int bound = 0;
        // A failed `QVERIFY2` marks the test failed and returns only from this lambda, so the
        // loops go on and later controls are still checked.
        auto check = [&](QWidget *w, db::DataSource *source, const QString &field) {
            QVERIFY2(source && source->dataset(), qPrintable(w->objectName()));
            // A dataset whose object name starts with 'q' may be closed; every other bound dataset
            // must be open.
            QVERIFY2(source->dataset()->isOpen() || source->dataset()->objectName().startsWith('q'),
                     qPrintable(w->objectName()));
            // An empty field name passes, so controls bound only to a source are accepted.
            QVERIFY2(field.isEmpty() || source->dataset()->findField(field),
                     qPrintable(w->objectName() + " -> " + field));
            ++bound;
        };
        f->module().DataRefresh(); // the totals' queries exist from the first page change on
        for (auto *e : f->window().findChildren<dbctrls::DBEdit *>())
            check(e, e->dataSource(), e->dataField());
        for (auto *e : f->window().findChildren<dbctrls::DBMemo *>())
            check(e, e->dataSource(), e->dataField());
        for (auto *e : f->window().findChildren<dbctrls::DBCheckBox *>())
            check(e, e->dataSource(), e->dataField());
        for (auto *e : f->window().findChildren<dbctrls::DBText *>())
            check(e, e->dataSource(), e->dataField());
        // A lookup combo box is checked three times: its own field, and its key and list fields in
        // the list source.
        for (auto *e : f->window().findChildren<dbctrls::DBLookupComboBox *>()) {
            check(e, e->dataSource(), e->dataField());
            check(e, e->listSource(), e->keyField());
            check(e, e->listSource(), e->listField());
        }
        // Each grid column's field must exist in the grid's dataset.
        for (auto *g : f->window().findChildren<dbctrls::DBGrid *>()) {
            for (const auto &c : g->columns())
                check(g, g->dataSource(), c.field);
        }
        // More than 100 bindings guards against the loops finding no controls and passing with
        // nothing checked.
        QVERIFY(bound > 100);

        // Every named widget must be found by object name somewhere under the window.
        const QStringList named{"EditSiparisKod",
                                "dbcbMAdi",
                                "EditMusRef",
                                "EditSAlimTarihi",
                                "EditSTeslimTarihi",
                                "EditSBirimFiyat",
                                "DBEdit16",
                                "EditSCikanIs",
                                "EditSToplamFiyat",
                                "dbchbSNoter",
                                "dbSNoNus",
                                "dbmmNotlar",
                                "dbgrdGorTer",
                                "BitBtn4",
                                "BitBtn2",
                                "BitBtn3",
                                "v",
                                "EditSiraNo",
                                "EditSipNo",
                                "dblcbSipArTer",
                                "EditSGonTar",
                                "EditSipAlinTar",
                                "dblcDilSec",
                                "dblkcbxHedDil",
                                "DBEdit1",
                                "EditSipTerTop",
                                "DBLookupComboBox1",
                                "dbgrdSipAra",
                                "EditDosyaSiraNo",
                                "EditDoSipNo",
                                "EditDoDosYol",
                                "BitBtn1",
                                "EditSayfa",
                                "dbgrdDosya",
                                "EditSirketNo",
                                "EditSirketAdi",
                                "EditSTemasKisi",
                                "EditSAdres",
                                "EditMVergiDairesi",
                                "EditVergiNo",
                                "EditSTelefon",
                                "EditGSM",
                                "EditSFaks",
                                "EditSWeb",
                                "EditSEmail",
                                "dblucbDurum",
                                "btnMusDur",
                                "DbMus",
                                "dbgrMus",
                                "DBEdit2",
                                "EditMusteriAdi",
                                "DBEdit9",
                                "DBEdit3",
                                "DBEdit4",
                                "DBEdit5",
                                "DBEdit28",
                                "DBEdit6",
                                "DBEdit7",
                                "DBText2",
                                "DBCheckBox1",
                                "DBEdit8",
                                "DBMemo1",
                                "DBGrid2",
                                "DBGrid3",
                                "Button1",
                                "DBGrid1",
                                "EditDilSraNo",
                                "EditDil",
                                "EditDUcreti",
                                "DBGrid4",
                                "EditTercumanKodu",
                                "EditTAdiSoyadi",
                                "EditTAdresi",
                                "EditTTelefonNo",
                                "EditTFaksNo",
                                "EditTGSMNo",
                                "EditTEMail",
                                "dblcDurumu",
                                "dbTer",
                                "dbgrd2",
                                "dbgrTer",
                                "EditDilTerAraNo",
                                "EditDTerCNo",
                                "dblcbDDil",
                                "dblcbDHDil",
                                "EditDBirimFiyat",
                                "EditDKapasite",
                                "dbdDilTerA",
                                "DBEdit17",
                                "DBEdit20",
                                "DBLookupComboBox4",
                                "DBEdit21",
                                "DBEdit22",
                                "DBLookupComboBox5",
                                "DBLookupComboBox7",
                                "DBEdit18",
                                "DBEdit19",
                                "DBEdit12",
                                "DBText3",
                                "DBGrid9",
                                "DBEdit23",
                                "DBEdit24",
                                "DBEdit25",
                                "DBGrid10",
                                "DBEdit26",
                                "DBEdit27",
                                "DBGrid11",
                                "EditTeklifKod",
                                "EditTeklifKime",
                                "EditTeklifVermeTarihi",
                                "EDITDili",
                                "DBEdit10",
                                "DBCheckBox2",
                                "EditTeklifKabulTarihi",
                                "DBEdit11",
                                "DBMemTeklif",
                                "DBGrid5",
                                "EditTReytingKodu",
                                "EditTReytingi",
                                "dbgrdTerDur",
                                "EditReytingKody",
                                "EditReyting",
                                "dbgrdMusDur",
                                "pnMainTop",
                                "DBNavMain",
                                "BitBtn5",
                                "pnMainLeft",
                                "bibtnGuncelle",
                                "biBtnGeriAl",
                                "Label116",
                                "Label117",
                                "DBText1",
                                "pcMain",
                                "stbMain",
                                "SipAlt",
                                "MusAlt",
                                "TercAlt",
                                "GPAlt",
                                "ScrollBox6",
                                "ScrollBox15",
                                "ScrollBox16"};
        for (const QString &name : named)
            QVERIFY2(f->window().findChild<QWidget *>(name), qPrintable(name));
    }

    void displayOnlyPagesTakeNoInput()
    {
        // Each listed control belongs to a display-only view and must be disabled.
        for (const char *name : {"DBEdit2", "DBEdit7", "DBMemo1", "DBCheckBox1", "DBGrid2", "DBEdit17",
                                 "DBLookupComboBox4", "DBEdit23", "DBGrid10", "DBEdit27", "EditSiparisKod"})
            QVERIFY2(!f->window().findChild<QWidget *>(QString::fromLatin1(name))->isEnabled(), name);
        // DBGrid11 is enabled, and the two grids below must accept editing while dbgrMus must not.
        QVERIFY(f->window().findChild<QWidget *>("DBGrid11")->isEnabled());
        QVERIFY(f->window().findChild<dbctrls::DBGrid *>("dbdDilTerA")->isEditable());
        QVERIFY(f->window().findChild<dbctrls::DBGrid *>("dbgrdTerDur")->isEditable());
        QVERIFY(!f->window().findChild<dbctrls::DBGrid *>("dbgrMus")->isEditable());

        // The languages view greys its labels like its fields.
        const auto labels = f->window().findChild<QWidget *>("ScrollBox16")->findChildren<QLabel *>();
        // The languages view is expected to hold exactly five labels, all disabled.
        QCOMPARE(labels.size(), 5);
        for (QLabel *label : labels)
            QVERIFY2(!label->isEnabled(), qPrintable(label->text()));
        // The translator's fee total carries its hint on its label.
        auto *total = f->window().findChild<QLabel *>("DBText3");
        QLabel *totalLabel = nullptr;
        // Finds the label whose buddy is the total. If several labels match, the last one found
        // wins.
        for (QLabel *label : f->window().findChildren<QLabel *>()) {
            if (label->buddy() == total)
                totalLabel = label;
        }
        QVERIFY(totalLabel);
        QCOMPARE(totalLabel->text(), "Toplam tercüman sipariş");
        // The hint is carried by the label, while the total itself carries none.
        QCOMPARE(dbctrls::hintOf(totalLabel), "Toplam tercüman sipariş!...");
        QCOMPARE(dbctrls::hintOf(total), QString());
    }

    void enterMovesOnFromTheLastFieldAndTheNotes()
    {
        auto *notes = f->window().findChild<QPlainTextEdit *>("dbmmNotlar");
        notes->setFocus();
        QTRY_VERIFY(notes->hasFocus());
        // Return in the notes memo must move the focus on rather than insert a line break.
        QTest::keyClick(notes, Qt::Key_Return);
        QVERIFY(!notes->hasFocus());
        QVERIFY(!notes->toPlainText().contains('\n'));

        f->trigger("DilGos");
        // The fee field is the last field on the languages page.
        auto *fee = f->window().findChild<QLineEdit *>("EditDUcreti");
        fee->setFocus();
        QTRY_VERIFY(fee->hasFocus());
        QTest::keyClick(fee, Qt::Key_Return);
        QVERIFY(!fee->hasFocus());
        // Return moves the focus on, but not into a grid.
        QVERIFY(!qobject_cast<dbctrls::DBGrid *>(QApplication::focusWidget()));
    }

    void ordersMoveTheCustomerAndTranslatorPages()
    {
        // Locating order 3 must move the customers to that order's customer.
        f->module().tbSip->locate("SiparisKod", 3);
        QCOMPARE(f->module().tbMus->fieldByName("SirketAdi")->asString(), "Ege Lojistik");
        f->module().tbSip->first();
        QCOMPARE(f->module().tbMus->fieldByName("SirketAdi")->asString(), "Anadolu Tekstil A.Ş.");
        // The translators are moved to the last record, so only following the orders can bring
        // them back.
        f->module().tbTer->last();
        f->module().tbSipAraB->first(); // the assignment box positions the translators
        // The orders were already on their first record. Moving next and then first makes a real
        // move back to order 1, which repositions the translators.
        f->module().tbSip->next();
        f->module().tbSip->first();
        QCOMPARE(f->module().tbTer->fieldByName("TAdiSoyadi")->asString(), "Ayşe Işık");
    }

    void clockWritesDateAndTime()
    {
        // Waits up to 2.5 s for the clock's first update to fill the date label.
        QTRY_VERIFY_WITH_TIMEOUT(!f->window().Label116->text().isEmpty(), 2500);
        const QLocale locale;
        // The date must parse in the default locale's short format, and the time in
        // `clockTimeFormat`.
        QVERIFY(locale.toDate(f->window().Label116->text(), QLocale::ShortFormat).isValid());
        QVERIFY(locale.toTime(f->window().Label117->text(), main::clockTimeFormat(locale)).isValid());
    }

    // The clock shows the locale's hours, minutes and seconds, never the time zone.
    void clockFormat_data()
    {
        QTest::addColumn<QString>("locale");
        // Every row expects this fixed time, written the locale's way, with no time zone.
        QTest::addColumn<QString>("shown"); // at 20:03:39
        QTest::newRow("Turkish") << "tr_TR"
                                 << "20:03:39";
        QTest::newRow("English (US)") << "en_US"
                                      << "8:03:39 PM";
        QTest::newRow("German") << "de_DE"
                                << "20:03:39";
        QTest::newRow("Spanish, zone in brackets") << "es_ES"
                                                   << "20:03:39";
        QTest::newRow("Chinese, zone first") << "zh_CN"
                                             << "20:03:39";
        QTest::newRow("Japanese") << "ja_JP"
                                  << "20時03分39秒";
        QTest::newRow("C") << "C"
                           << "20:03:39";
    }
    void clockFormat()
    {
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        const QLocale l(locale);
        // The row names for Spanish and Chinese note where the time zone sits in those locales;
        // `clockTimeFormat` must leave it out, and show only hours, minutes and seconds.
        QCOMPARE(l.toString(QTime(20, 3, 39), main::clockTimeFormat(l)), shown);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
