// The order-entry rules and record commands of the main window, driven by keys and clicks as the
// office works, checked against what reached the database.
#include "mainwindowfixture.h"

#include "about/aboutbox.h"
#include "db/dataset.h"
#include "db/tabledataset.h"
#include "dbctrls/dbtext.h"
#include "main/subpagecontrol.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>

using namespace kevo;

namespace {

// A number as the user types it in the current locale.
QString num(const char *text)
{
    // Every '.' becomes the locale's decimal point, so "12.5" arrives as "12,5" under a locale
    // that uses a comma, and the edit parses it the way it would parse a user's typing.
    return QString::fromLatin1(text).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// Acts in the next modal dialog or message box once it shows (gives up after a while, so a
// dialog that never comes fails the test's own checks instead of hanging it).
void whenModal(const std::function<void(QWidget *)> &act, int tries = 300)
{
    // Arms a new single-shot timer for each try instead of waiting in a loop, so the event loop
    // stays free to open the dialog. With the default 300 tries at 10 ms each, it keeps looking
    // for about three seconds. The caller arms it first and then does what shows the dialog.
    QTimer::singleShot(10, qApp, [act, tries] {
        // Looks only when the timer fires. With no modal up yet it tries again with one try fewer.
        // Once the tries reach zero the action is dropped without being run.
        if (QWidget *modal = QApplication::activeModalWidget())
            act(modal);
        else if (tries > 0)
            whenModal(act, tries - 1);
    });
}

// Sends the key to the dialog's focused child, usually its focused button, so Return acts as a
// user's Enter would. It falls back to the dialog itself when nothing inside has the focus.
void pressIn(QWidget *dialog, Qt::Key key)
{
    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, key);
}

// Receives the URLs that the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // URLs are kept in the order they arrive, and the test compares the whole list, so a second
    // open call shows up as a failure.
    QList<QUrl> urls;
public Q_SLOTS:
    // Has to be a slot, because QDesktopServices::setUrlHandler calls it by the method name
    // "open".
    void open(const QUrl &url) { urls << url; }
};

} // namespace

// Each test function (and each data row) gets a fresh fixture from init(), which cleanup()
// destroys. The helpers drive real key and mouse events into whatever has the focus, so the
// window's own focus and shortcut handling runs.
class TestOrderRules : public QObject {
    Q_OBJECT
private:
    // Owned here and rebuilt for every test function, so database rows and window state never
    // carry over from one test to the next.
    std::unique_ptr<test::MainWindowFixture> f;

    main::TfrmMain &w() { return f->window(); }
    data::TVeriMod &m() { return f->module(); }
    db::TableDataset *orders() { return m().tbSip; }
    // Searches every descendant of the main window by object name. It returns null when nothing
    // has that name or the type does not match, so callers check the result.
    template <class T = QWidget> T *ctl(const QString &name) { return w().findChild<T *>(name); }
    QVariant value(db::Dataset *ds, const char *field)
    {
        return ds->fieldByName(QString::fromUtf8(field))->value();
    }
    // Reads the current order's total from the dataset, not from the edit, so it shows what the
    // price rule stored.
    double total() { return orders()->fieldByName("SToplamFiyat")->asFloat(); }
    QString focusName() const
    {
        // Gives an empty name when no widget has the focus, so name comparisons fail instead of
        // dereferencing null.
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    // Keys reach the window once it is active again after a dialog closed (the offscreen
    // platform, unlike a window manager, gives the activation back to nobody).
    void waitActive()
    {
        // Does nothing while a modal is up, so keys meant for the dialog are not redirected to the
        // main window.
        if (QApplication::activeModalWidget() || QApplication::activeWindow() == &w())
            return;
        w().activateWindow();
        // A failure here returns only from this helper; the calling test is marked failed.
        QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == &w(); }));
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        waitActive();
        // Falls back to the main window when nothing has the focus, so shortcuts such as F5 or
        // Ctrl+G still reach the window's actions.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &w();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    void focusOn(const QString &name)
    {
        QWidget *c = ctl(name);
        QVERIFY2(c, qPrintable(name));
        waitActive();
        // Mouse focus does not make a QLineEdit select its text, which is why type() selects it by
        // hand. Tab focus does select it, which is what newOrder relies on.
        c->setFocus(Qt::MouseFocusReason);
        // Retries, because the focus change can arrive through later events after the window is
        // activated.
        QTRY_VERIFY2(c->hasFocus(), qPrintable(name));
    }
    // Moves on with Tab until `name` has the focus.
    void tabTo(const QString &name)
    {
        // Stops after 40 presses, so a field that is not in the tab chain fails the compare below
        // instead of looping forever.
        for (int i = 0; i < 40 && focusName() != name; ++i)
            press(Qt::Key_Tab);
        QCOMPARE(focusName(), name);
    }
    // Replaces the text of an edit as the user does; "" clears it.
    void type(const QString &name, const QString &text)
    {
        focusOn(name);
        auto *edit = ctl<QLineEdit>(name);
        QVERIFY2(edit, qPrintable(name));
        // Home followed by Shift+End selects the whole text. Typing then replaces it, and for ""
        // the Delete removes it. Both go through key events, so the edit's change handling runs
        // and can start a dataset edit.
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
    }
    // Makes the order with this key the current record, and fails when there is no such order.
    void gotoOrder(int key) { QVERIFY(orders()->locate("SiparisKod", key)); }
    // Answers the question of F12.
    void send(const QString &answer)
    {
        // The queued answer must be taken by the question that F12 raises. A count of zero proves
        // that a question came, and the caption ties it to the send question rather than to
        // another box.
        f->answerNext(answer);
        press(Qt::Key_F12);
        QCOMPARE(f->pendingAnswers(), 0);
        QCOMPARE(f->captions.last(), "DİKKAT");
    }
    // A new order by keyboard: F5, the customer `downs` rows down the list, the unit price and
    // the pages delivered, then F8 into the held changes.
    void newOrder(int downs, const char *unitPrice, const char *pages)
    {
        // F5 starts a new order with the focus on the customer combo. Each Down moves one row down
        // its list; in the test data 2 lands on customer 2 and 1 on customer 1.
        press(Qt::Key_F5);
        QCOMPARE(orders()->state(), db::DatasetState::Insert);
        QCOMPARE(focusName(), "dbcbMAdi");
        for (int i = 0; i < downs; ++i)
            press(Qt::Key_Down);
        tabTo("EditSBirimFiyat");
        // The field got the focus by Tab, which selects any text already in a line edit, so these
        // keys replace it.
        QTest::keyClicks(QApplication::focusWidget(), num(unitPrice));
        tabTo("EditSCikanIs");
        QTest::keyClicks(QApplication::focusWidget(), num(pages));
        // Tab leaves the pages field, which runs the price rule (unit price times pages) before
        // the record is posted.
        press(Qt::Key_Tab);
        // F8 posts the record into the held changes. The dataset is back in Browse, but the
        // database is only written by F12.
        press(Qt::Key_F8);
        QCOMPARE(orders()->state(), db::DatasetState::Browse);
    }
    // Reads the key of every row the dataset shows, sorted. New orders that are not yet sent show
    // as 0 here, which the tests expect.
    QList<int> orderKeys()
    {
        QList<int> keys;
        const db::Field *key = orders()->fieldByName("SiparisKod");
        for (int r = 0; r < orders()->rowCount(); ++r)
            keys << key->valueAt(r).toInt();
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    // Queries the database directly, past the datasets, so it shows only what has really been
    // written.
    QVariant stored(const QString &sql) { return f->scalar(sql); }

private Q_SLOTS:
    // Without this, closing the main window in closing() would quit the application in the middle
    // of the run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { f = std::make_unique<test::MainWindowFixture>(); }
    void cleanup()
    {
        // Waits for every queued answer to be used. An answer still left means the question it was
        // meant for never came, and the test fails here before the fixture goes.
        QTRY_COMPARE(f->pendingAnswers(), 0);
        f.reset();
    }

    // --- the typical request of the office, by keyboard alone

    void typicalRequestByKeyboard()
    {
        // A new order of "Ege Lojistik", 12.5 a page, 8 pages delivered.
        newOrder(2, "12.5", "8");
        // Two Downs from the start of the list selected customer 2.
        QCOMPARE(orders()->fieldByName("SMusteri")->asInteger(), 2);
        QCOMPARE(m().tbMus->fieldByName("SirketAdi")->asString(), "Ege Lojistik");
        // The price rule ran when the pages field was left: 12.5 × 8 = 100.
        QCOMPARE(total(), 100.0);
        QVERIFY(orders()->updatesPending());
        // The database still holds its 4 orders, because the new one is only held.
        QCOMPARE(stored("SELECT COUNT(*) FROM Siparis").toInt(), 4);

        // Its translator cannot be saved before the order is sent.
        press(Qt::Key_G, Qt::ControlModifier);
        // Ctrl+G switches to the assignments sub-page, whose source becomes the one the window
        // acts on.
        QCOMPARE(w().routedSource(), m().dsSipAraB);
        press(Qt::Key_F5);
        QCOMPARE(focusName(), "dblcbSipArTer");
        press(Qt::Key_Down);
        // The "OK" acknowledges the warning that F8 raises because this order is not in the
        // database yet. The assignment is dropped, so its table stays empty and SipAra keeps its 2
        // rows.
        f->answerNext("OK");
        press(Qt::Key_F8);
        QCOMPARE(f->pendingAnswers(), 0);
        QVERIFY(f->messages.last().startsWith("Sipariş Formunda veritabanına gönderilmemiş"));
        QCOMPARE(f->captions.last(), "Dikkat!");
        QVERIFY(m().tbSipAraB->isEmpty());
        QCOMPARE(stored("SELECT COUNT(*) FROM SipAra").toInt(), 2);

        // F12, EVET: the order is written and gets its number.
        send("EVET");
        // The order that was held is written with key 5, the next one after the existing keys 1 to
        // 4, and with its total of 100.
        QCOMPARE(
            stored("SELECT SMusteri || ' ' || SToplamFiyat FROM Siparis WHERE SiparisKod = 5").toString(),
            "2 100.0");
        // Ctrl+A goes back to the orders page, whose key edit now shows the number the database
        // gave.
        press(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(ctl<QLineEdit>("EditSiparisKod")->text(), "5");

        // Now the translator: Ayşe Işık, English into Turkish (7 a page), 10 pages.
        press(Qt::Key_G, Qt::ControlModifier);
        press(Qt::Key_F5);
        QCOMPARE(focusName(), "dblcbSipArTer");
        press(Qt::Key_Down);
        tabTo("dblcDilSec");
        press(Qt::Key_Down);
        tabTo("dblkcbxHedDil");
        press(Qt::Key_Down);
        tabTo("DBEdit1");
        QTest::keyClicks(QApplication::focusWidget(), "10");
        // Leaving the pages field runs the fee rule. A new assignment has no fee yet, so the fee
        // becomes 7 × 10 = 70.
        press(Qt::Key_Return); // Enter moves on as Tab does
        QCOMPARE(m().tbSipAraB->fieldByName("SipTerTop")->asFloat(), 70.0);
        // An assignment's F8 writes to the database straight away, unlike an order's F8, as the
        // query right after shows.
        press(Qt::Key_F8);
        QCOMPARE(
            stored(
                "SELECT SipTer || ' ' || SipADil || ' ' || SipAHDil || ' ' || SipCikSa || ' ' || SipTerTop "
                "FROM SipAra WHERE SipNo = 5")
                .toString(),
            "1 2 1 10.0 70.0");
        // The only message in the whole run is the warning from the first F8.
        QVERIFY(f->messages.size() == 1);
    }

    // --- order price rule

    void priceRule_data()
    {
        QTest::addColumn<QString>("before"); // SQL run before the window re-reads the orders
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("unitPrice"); // typed; null: not touched
        QTest::addColumn<QString>("pages");     // typed; null: not touched, "": cleared
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("edits");
        // A null QString means "not touched", which is different from QString(""), the non-null
        // empty string that means "cleared".
        const QString none;
        // Order 1 is stored as 10 a page, 2 pages, total 20. Typing 12.5 and 8 gives 100.
        QTest::newRow("12.5 x 8 typed") << none << 1 << num("12.5") << num("8") << 100.0 << true;
        // Order 4 with 2.5 pages typed: the total, its stored unit price times 2.5, comes to 2.5.
        QTest::newRow("pages typed") << none << 4 << none << num("2.5") << 2.5 << true;
        // Clearing the pages gives a total of 0, and the record is still in an edit.
        QTest::newRow("pages cleared") << none << 1 << none << QString("") << 0.0 << true;
        // Order 1's stored total already equals 10 × 2, so merely leaving the field writes nothing
        // and starts no edit.
        QTest::newRow("agrees, untouched") << none << 1 << none << none << 20.0 << false;
        // Order 2 is stored at 90, while 12.5 × 8 is 100, so merely leaving the field corrects the
        // total and starts an edit.
        QTest::newRow("disagrees, untouched") << none << 2 << none << none << 100.0 << true;
        // With the unit price null, the total becomes 0 rather than null.
        QTest::newRow("no unit price") << "UPDATE Siparis SET SBirimFiyat = NULL WHERE SiparisKod = 3" << 3
                                       << none << none << 0.0 << true;
        // In doubles, 0.35 × 3 is not exactly 1.05. The rule has to count them as equal to the
        // cent, or leaving the field would start an edit here.
        QTest::newRow("agrees to the cent (0.35 x 3)") << "UPDATE Siparis SET SBirimFiyat = 0.35, SCikanIs2 "
                                                          "= 3, SToplamFiyat = 1.05 WHERE SiparisKod = 4"
                                                       << 4 << none << none << 1.05 << false;
    }
    void priceRule()
    {
        QFETCH(QString, before);
        QFETCH(int, order);
        QFETCH(QString, unitPrice);
        QFETCH(QString, pages);
        QFETCH(double, expected);
        QFETCH(bool, edits);
        // The refresh makes the dataset read the row again. Without it, the SQL change would be
        // unseen and the window would show the old values.
        if (!before.isEmpty()) {
            f->db().exec(before);
            orders()->refresh();
        }
        gotoOrder(order);
        // Whichever branch runs, the pages field ends up with the focus, so the Tab below always
        // leaves it and runs the rule.
        if (!unitPrice.isNull())
            type("EditSBirimFiyat", unitPrice);
        if (!pages.isNull())
            type("EditSCikanIs", pages);
        else
            focusOn("EditSCikanIs");
        press(Qt::Key_Tab);
        QCOMPARE(total(), expected);
        QCOMPARE(orders()->isEditing(), edits);
        // Posting first means the second pass starts from Browse, so it checks that the rule
        // starts no edit of its own.
        if (edits)
            press(Qt::Key_F8);

        // Leaving again changes nothing and starts no edit.
        focusOn("EditSCikanIs");
        press(Qt::Key_Tab);
        QVERIFY(!orders()->isEditing());
        QCOMPARE(total(), expected);
        // Only rows that were edited were posted, so changes are held exactly when the first pass
        // started an edit.
        QCOMPARE(orders()->updatesPending(), edits);
        if (edits)
            send("EVET");
        QCOMPARE(
            stored(QString("SELECT SToplamFiyat FROM Siparis WHERE SiparisKod = %1").arg(order)).toDouble(),
            expected);
        QVERIFY(f->messages.isEmpty());
    }

    void handTypedTotalSurvivesUntilThePagesAreLeft()
    {
        gotoOrder(1); // 10 a page, 2 pages, 20
        // Order 1 at 10 a page: 8 pages gives 80, and Tab goes on to the total field.
        type("EditSCikanIs", "8");
        press(Qt::Key_Tab);
        QCOMPARE(total(), 80.0);
        QCOMPARE(focusName(), "EditSToplamFiyat");
        // A total typed by hand is kept when the total field is left.
        type("EditSToplamFiyat", "75");
        press(Qt::Key_Tab);
        QCOMPARE(total(), 75.0);
        // Changing only the unit price does not recompute; the hand-typed 75 survives.
        type("EditSBirimFiyat", "12");
        press(Qt::Key_Tab);
        QCOMPARE(total(), 75.0);
        focusOn("EditSCikanIs");
        // Leaving the pages field recomputes and overwrites the hand-typed total: 12 × 8 = 96.
        press(Qt::Key_Tab);
        QCOMPARE(total(), 96.0);

        // Leaving the pages field by a page change runs the rule too.
        type("EditSBirimFiyat", "11");
        focusOn("EditSCikanIs");
        // Ctrl+T moves to the translators page, which takes the focus out of the pages field and
        // so runs the rule: 11 × 8 = 88.
        press(Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(w().routedSource(), m().dsTer);
        QCOMPARE(total(), 88.0);
        // Goes back to the orders page so that F8 and F12 act on the orders.
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_F8);
        send("EVET");
        QCOMPARE(stored("SELECT SBirimFiyat || ' ' || SCikanIs2 || ' ' || SToplamFiyat FROM Siparis WHERE "
                        "SiparisKod = 1")
                     .toString(),
                 "11.0 8.0 88.0");
    }

    // --- assignment fee rule

    void feeRule_data()
    {
        QTest::addColumn<bool>("feeCleared");     // the fee typed to 0 first
        QTest::addColumn<int>("translatorDowns"); // moves down the translator list
        QTest::addColumn<double>("expected");
        // Order 1's assignment: Ayşe Işık, English into Turkish (her pair at 7), 2 pages, fee 14.
        QTest::newRow("fee 0, 10 pages at 7") << true << 0 << 70.0;
        QTest::newRow("a fee present stays") << false << 0 << 14.0;
        // The second translator in the list has no language pairs, so no rate is found and the fee
        // becomes 0.
        QTest::newRow("translator without pairs") << true << 1 << 0.0;
    }
    void feeRule()
    {
        QFETCH(bool, feeCleared);
        QFETCH(int, translatorDowns);
        QFETCH(double, expected);
        db::Dataset *assignments = m().tbSipAraB;
        press(Qt::Key_G, Qt::ControlModifier);
        // The fixture starts on order 1, whose assignment is the row with SiraNo 1.
        QCOMPARE(assignments->fieldByName("SiraNo")->asInteger(), 1);
        if (feeCleared) {
            // Setting the fee to 0 makes the rule treat it as unset, so leaving the pages field
            // computes it.
            type("EditSipTerTop", "0");
            press(Qt::Key_Tab);
        }
        if (translatorDowns > 0) {
            focusOn("dblcbSipArTer");
            for (int i = 0; i < translatorDowns; ++i)
                press(Qt::Key_Down);
            QCOMPARE(m().tbTer->fieldByName("TAdiSoyadi")->asString(), "Mehmet Kaya");
            // Checks that the chosen translator really has no pairs, the precondition for a fee of
            // 0.
            QVERIFY(m().tbDilTerA->isEmpty());
        }
        type("DBEdit1", "10");
        press(Qt::Key_Tab);
        QCOMPARE(assignments->fieldByName("SipTerTop")->asFloat(), expected);
        // A translator without a rate gets 0, not null.
        QVERIFY(!assignments->fieldByName("SipTerTop")->isNull());
        // A fee once set is not recomputed.
        type("DBEdit1", "12");
        press(Qt::Key_Tab);
        QCOMPARE(assignments->fieldByName("SipTerTop")->asFloat(), expected);
        // F8 writes the assignment at once: the new 12 pages are stored and the fee is unchanged.
        press(Qt::Key_F8);
        QCOMPARE(stored("SELECT SipCikSa FROM SipAra WHERE SiraNo = 1").toDouble(), 12.0);
        QCOMPARE(stored("SELECT SipTerTop FROM SipAra WHERE SiraNo = 1").toDouble(), expected);
        QVERIFY(f->messages.isEmpty());
    }

    void leavingThePagesOfAnOrderWithoutAssignmentsStartsOne()
    {
        // Order 2 has no assignments.
        gotoOrder(2);
        press(Qt::Key_G, Qt::ControlModifier);
        QVERIFY(m().tbSipAraB->isEmpty());
        focusOn("DBEdit1");
        // Leaving the empty pages field of an order without assignments starts a new assignment
        // for that order, with a fee of 0.
        press(Qt::Key_Tab);
        QCOMPARE(m().tbSipAraB->state(), db::DatasetState::Insert);
        QCOMPARE(m().tbSipAraB->fieldByName("SipNo")->asInteger(), 2);
        QCOMPARE(value(m().tbSipAraB, "SipTerTop"), QVariant(0.0));
        // The focus moves through later events, hence the retrying compare.
        QTRY_COMPARE(focusName(), "dblcbSipArTer"); // the new assignment starts at its translator
        // F9 cancels the insertion, so nothing is written for order 2.
        press(Qt::Key_F9);
        QVERIFY(m().tbSipAraB->isEmpty());
        QCOMPARE(stored("SELECT COUNT(*) FROM SipAra WHERE SipNo = 2").toInt(), 0);
    }

    // Leaving a pages field by changing the page runs its rule; a new assignment whose first
    // field is no longer showing stays in insertion, and the page change goes on unhindered.
    void leavingAPagesFieldByChangingThePage_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("subPage");
        for (const char *field : {"EditSCikanIs", "DBEdit1"}) {
            const QString name = QString::fromLatin1(field);
            // Page 3 is the translators page. The sub-page button 2 keeps page 0 and shows the
            // files, and Ctrl+T also leads to page 3.
            QTest::addRow("%s, tab click", field) << name << "tab" << 3 << 0;
            QTest::addRow("%s, sub-page button", field) << name << "sub-page" << 0 << 2;
            QTest::addRow("%s, Ctrl+T", field) << name << "shortcut" << 3 << 0;
        }
    }
    void leavingAPagesFieldByChangingThePage()
    {
        QFETCH(QString, field);
        QFETCH(QString, way);
        QFETCH(int, page);
        QFETCH(int, subPage);
        gotoOrder(2); // 12.5 x 8 pages, total 90, no assignments
        const bool assignment = field == "DBEdit1";
        if (assignment)
            press(Qt::Key_G, Qt::ControlModifier);
        focusOn(field);
        if (way == "tab") {
            QTabBar *bar = w().pcMain->tabBar();
            // Clicks at the centre of that tab's rectangle so the click lands on that tab.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        } else if (way == "sub-page") {
            QTest::mouseClick(w().SipAlt->pageButton(subPage), Qt::LeftButton);
        } else {
            press(Qt::Key_T, Qt::ControlModifier);
        }
        // The page change went through even though a field with a rule had the focus.
        QCOMPARE(w().currentPage(), std::make_pair(page, subPage));
        // Page 3 acts on the translators; otherwise the window acts on the files of sub-page 2.
        QCOMPARE(w().routedSource(), page == 3 ? m().dsTer : m().dsSipDos);
        QCOMPARE(f->messages, QStringList());
        if (assignment) {
            // The assignment started on leaving is still in insertion, and no message came.
            QCOMPARE(m().tbSipAraB->state(), db::DatasetState::Insert);
            QCOMPARE(m().tbSipAraB->fieldByName("SipNo")->asInteger(), 2);
            QCOMPARE(value(m().tbSipAraB, "SipTerTop"), QVariant(0.0));
        } else {
            // The rule ran: order 2's stored 90 became 12.5 × 8 = 100. The order stays in Edit,
            // not posted.
            QCOMPARE(orders()->state(), db::DatasetState::Edit);
            QCOMPARE(total(), 100.0);
        }
    }

    // --- sending and discarding the held order changes

    void sendAsksOnlyWhenSomethingIsHeld()
    {
        gotoOrder(1);
        // Typing into the reference edit starts an edit of the order.
        type("EditMusRef", "acil");
        QVERIFY(orders()->isEditing());
        // An edit never posted is not a held change: no question.
        f->answerNext("HAYIR");
        // F12 with only an unposted edit asks nothing, so the queued answer is still waiting.
        press(Qt::Key_F12);
        QCOMPARE(f->pendingAnswers(), 1);
        QVERIFY(orders()->isEditing());
        // Posting makes the edit a held change.
        press(Qt::Key_F8);
        QVERIFY(orders()->updatesPending());
        // Now it asks; "HAYIR" keeps the change held.
        press(Qt::Key_F12);
        QCOMPARE(f->pendingAnswers(), 0);
        QVERIFY(orders()->updatesPending());
        QCOMPARE(orders()->fieldByName("SMusRef")->asString(), "acil");
        QVERIFY(stored("SELECT SMusRef FROM Siparis WHERE SiparisKod = 1").isNull());
        // Enter answers with the button that has the focus, "EVET" the first time.
        whenModal([](QWidget *dialog) { pressIn(dialog, Qt::Key_Return); });
        press(Qt::Key_F12);
        QVERIFY(!orders()->updatesPending());
        QCOMPARE(stored("SELECT SMusRef FROM Siparis WHERE SiparisKod = 1").toString(), "acil");
    }

    void sendWritesEveryHeldChangeAndShowsTheResult()
    {
        // Three held changes are built up: this new order, a changed reference on order 1, and
        // order 4 deleted after a confirmation.
        newOrder(2, "12.5", "8"); // Ege Lojistik, 100
        gotoOrder(1);
        type("EditMusRef", "degisti");
        press(Qt::Key_F8);
        gotoOrder(4);
        f->answerNext("Yes");
        press(Qt::Key_F6);
        QCOMPARE(f->pendingAnswers(), 0);
        newOrder(1, "5", "2"); // Anadolu Tekstil, 10
        // The two new orders show key 0. Order 4 has already left the window, while the database
        // still has its 4 rows.
        QCOMPARE(orderKeys(), (QList<int>{0, 0, 1, 2, 3}));
        QCOMPARE(stored("SELECT COUNT(*) FROM Siparis").toInt(), 4);

        send("EVET");
        QVERIFY(!orders()->updatesPending());
        // The new orders are numbered 5 and 6 in the order they were made, and key 4 is not given
        // again. Order 2 keeps its stored 90.
        QCOMPARE(stored("SELECT group_concat(SiparisKod || ':' || SMusteri || ':' || SToplamFiyat, ' ') FROM "
                        "(SELECT * FROM Siparis ORDER BY SiparisKod)")
                     .toString(),
                 "1:1:20.0 2:1:90.0 3:2:15.0 5:2:100.0 6:1:10.0");
        QCOMPARE(stored("SELECT SMusRef FROM Siparis WHERE SiparisKod = 1").toString(), "degisti");
        // The window shows the new numbers and the new total of all orders.
        QCOMPARE(orderKeys(), (QList<int>{1, 2, 3, 5, 6}));
        QCOMPARE(ctl<QLineEdit>("EditSiparisKod")->text(), "6");
        // The sum of all orders: 20 + 90 + 15 + 100 + 10 = 235, which the footer text shows.
        QCOMPARE(m().qSipHes->fieldByName("TOPLAM")->asFloat(), 235.0);
        QCOMPARE(w().DBText1->text(), m().qSipHes->fieldByName("TOPLAM")->displayText());
    }

    void aFailingSendWritesNothingAndKeepsEverythingHeld()
    {
        // The trigger aborts only the update that writes 'kilitli', which is held among the other
        // changes.
        f->db().exec("CREATE TRIGGER kilit BEFORE UPDATE ON \"Siparis\" WHEN NEW.\"SMusRef\" = 'kilitli' "
                     "BEGIN SELECT RAISE(ABORT, 'Siparis kilitli'); END");
        const QString before = "SELECT group_concat(SiparisKod || ':' || ifnull(SMusRef, '-'), ' ') FROM "
                               "(SELECT * FROM Siparis ORDER BY SiparisKod)";
        const QString original = stored(before).toString();
        newOrder(2, "12.5", "8");
        gotoOrder(1);
        type("EditMusRef", "once");
        press(Qt::Key_F8);
        gotoOrder(3);
        type("EditMusRef", "kilitli");
        press(Qt::Key_F8);
        gotoOrder(4);
        f->answerNext("Yes");
        press(Qt::Key_F6);

        send("EVET");
        // The delete confirmation is recorded too, so there are two messages: that question, then
        // the error.
        QCOMPARE(f->messages.size(), 2); // the delete question, then the error
        QVERIFY2(f->messages.last().contains("Siparis kilitli"), qPrintable(f->messages.last()));
        // Nothing was written, not even the changes made before the refused one: the send is all
        // or nothing.
        QCOMPARE(stored(before).toString(), original);
        QVERIFY(orders()->updatesPending());
        // Everything is still held: the new order shows key 0 and order 4 is still deleted in the
        // window.
        QCOMPARE(orderKeys(), (QList<int>{0, 1, 2, 3}));
        gotoOrder(1);
        QCOMPARE(orders()->fieldByName("SMusRef")->asString(), "once");

        // Once the database accepts them, the same changes go in, each once.
        f->db().exec("DROP TRIGGER kilit");
        send("EVET");
        QCOMPARE(stored(before).toString(), "1:once 2:- 3:kilitli 5:-");
        QCOMPARE(stored("SELECT SMusteri FROM Siparis WHERE SiparisKod = 5").toInt(), 2);
    }

    void undoOnAnyPageDiscardsTheHeldOrderChanges()
    {
        newOrder(2, "12.5", "8");
        gotoOrder(1);
        type("EditMusRef", "degisti");
        press(Qt::Key_F8);
        gotoOrder(4);
        f->answerNext("Yes");
        press(Qt::Key_F6);
        gotoOrder(2);
        type("EditMusRef", "yarim"); // an edit in progress
        // Ctrl+M moves to the customers page while the order edit is still unposted.
        press(Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(w().routedSource(), m().dsMus);
        focusOn("EditSirketAdi");
        // Ctrl+Z on the customers page still discards the held order changes and cancels the edit
        // in progress; the page stays where it is.
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w().routedSource(), m().dsMus);
        QVERIFY(!orders()->updatesPending());
        QVERIFY(!orders()->isEditing());
        // The deleted order 4 is back and the new order is gone.
        QCOMPARE(orderKeys(), (QList<int>{1, 2, 3, 4}));
        for (int key : {1, 2}) {
            gotoOrder(key);
            QVERIFY(orders()->fieldByName("SMusRef")->isNull());
        }
        QCOMPARE(stored("SELECT COUNT(*) FROM Siparis WHERE SMusRef IS NOT NULL").toInt(), 0);
        QCOMPARE(stored("SELECT COUNT(*) FROM Siparis").toInt(), 4);

        // Typing undone in the edit itself: the text goes, and leaving writes nothing.
        press(Qt::Key_A, Qt::ControlModifier);
        gotoOrder(1);
        type("EditMusRef", "tekrar");
        // Ctrl+Z right after typing cancels the order edit and empties the edit.
        press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!orders()->isEditing());
        QCOMPARE(ctl<QLineEdit>("EditMusRef")->text(), QString());
        // Leaving afterwards posts nothing.
        press(Qt::Key_Tab);
        QVERIFY(!orders()->isEditing());
        QVERIFY(!orders()->updatesPending());
    }

    // --- confirmed delete

    void deleteAsksFirst_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<bool>("held");
        // Only an order's deletion is held; customers and languages are deleted in the database at
        // once.
        QTest::newRow("customer, No") << "MusteriGoster"
                                      << "Musteri"
                                      << "SirketNo" << 3 << "No" << false << false;
        QTest::newRow("customer, Yes") << "MusteriGoster"
                                       << "Musteri"
                                       << "SirketNo" << 3 << "Yes" << true << false;
        QTest::newRow("order, No") << "Siparisler"
                                   << "Siparis"
                                   << "SiparisKod" << 4 << "No" << false << false;
        QTest::newRow("order, Yes: held until sent") << "Siparisler"
                                                     << "Siparis"
                                                     << "SiparisKod" << 4 << "Yes" << true << true;
        QTest::newRow("language, Yes") << "DilGos"
                                       << "Diller"
                                       << "DilSıraNo" << 3 << "Yes" << true << false;
    }
    void deleteAsksFirst()
    {
        QFETCH(QString, page);
        QFETCH(QString, table);
        QFETCH(QString, key);
        QFETCH(int, record);
        QFETCH(QString, answer);
        QFETCH(bool, deleted);
        QFETCH(bool, held);
        // The action name opens its page, and that page's source gives the dataset being deleted
        // from.
        f->trigger(page);
        db::Dataset *ds = w().routedSource()->dataset();
        QVERIFY(ds->locate(key, record));
        const int rows = ds->recordCount();
        // Counts this record's rows in its own table, before and after the delete.
        const QString count =
            QString("SELECT COUNT(*) FROM \"%1\" WHERE \"%2\" = %3").arg(table, key).arg(record);
        f->answerNext(answer);
        press(Qt::Key_F6);
        QCOMPARE(f->pendingAnswers(), 0);
        QCOMPARE(f->captions.last(), "Dikkat!");
        // The delete question is the only message.
        QCOMPARE(f->messages, QStringList{"Silmek istiyor musunuz?"});
        QCOMPARE(ds->recordCount(), deleted ? rows - 1 : rows);
        // The database still has the row when the answer was No, or when the deletion is only
        // held.
        QCOMPARE(stored(count).toInt(), deleted && !held ? 0 : 1);
        QCOMPARE(orders()->updatesPending(), held);
        if (held) {
            send("EVET");
            QCOMPARE(stored(count).toInt(), 0);
        }
    }

    void theNavigatorDeletesAtOnce()
    {
        f->trigger("MusteriGoster");
        QVERIFY(m().tbMus->locate("SirketNo", 3));
        // The first question that comes will take this answer.
        f->answerNext("No"); // taken by the first question that comes
        QTest::mouseClick(w().DBNavMain->button(dbctrls::DBNavigator::Delete), Qt::LeftButton);
        // The navigator's Delete asked nothing (the answer is still queued) and removed the
        // customer from the database at once, leaving 3 rows.
        QCOMPARE(f->pendingAnswers(), 1);
        QCOMPARE(stored("SELECT COUNT(*) FROM Musteri").toInt(), 3);
        // F6 on the record now current asks first, and the No keeps all 3.
        press(Qt::Key_F6);
        QCOMPARE(f->pendingAnswers(), 0);
        QCOMPARE(stored("SELECT COUNT(*) FROM Musteri").toInt(), 3);
    }

    // --- notarised box

    void notarisedBox()
    {
        auto *box = ctl<QCheckBox>("dbchbSNoter");
        QWidget *copies = ctl("dbSNoNus");
        gotoOrder(1); // not notarised, 2 copies stored
        QCOMPARE(box->text(), "Noterli değil");
        QVERIFY(!copies->isEnabled());

        // Clicks near the left edge at half height, on the check indicator, so the box toggles.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        // Ticking starts an order edit. The caption follows the tick, and the copies edit is
        // enabled only while the box is ticked.
        QCOMPARE(orders()->state(), db::DatasetState::Edit);
        QVERIFY(orders()->fieldByName("SNoter")->asBoolean());
        QCOMPARE(box->text(), "Noterli");
        QVERIFY(copies->isEnabled());
        press(Qt::Key_F8);
        send("EVET");
        // The flag is stored as 1, and the 2 copies are kept.
        QCOMPARE(stored("SELECT SNoter || ' ' || SNoNusha FROM Siparis WHERE SiparisKod = 1").toString(),
                 "1 2");

        // Unticking (Space on the box) greys the copies and keeps their number.
        focusOn("dbchbSNoter");
        // Space toggles the box that has the focus.
        press(Qt::Key_Space);
        QCOMPARE(orders()->state(), db::DatasetState::Edit);
        QCOMPARE(box->text(), "Noterli değil");
        QVERIFY(!copies->isEnabled());
        QCOMPARE(orders()->fieldByName("SNoNusha")->asInteger(), 2);
        QCOMPARE(ctl<QLineEdit>("dbSNoNus")->text(), "2");
        press(Qt::Key_F8);
        send("EVET");
        QCOMPARE(stored("SELECT SNoter || ' ' || SNoNusha FROM Siparis WHERE SiparisKod = 1").toString(),
                 "0 2");

        // A tick undone (F9, Ctrl+Z) takes the caption and the copies back with it.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QCOMPARE(box->text(), "Noterli");
        // Ctrl+Z cancels the edit; the tick, the caption and the copies edit follow the restored
        // value.
        press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!box->isChecked());
        QCOMPARE(box->text(), "Noterli değil");
        QVERIFY(!copies->isEnabled());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        // F9 cancels the same way.
        press(Qt::Key_F9);
        QCOMPARE(box->text(), "Noterli değil");
        QVERIFY(!copies->isEnabled());

        // Moving to another order shows that order's state.
        gotoOrder(3);
        QCOMPARE(box->text(), "Noterli");
        QVERIFY(copies->isEnabled());
        QCOMPARE(orders()->state(), db::DatasetState::Browse);
    }

    // --- jumps from the display-only pages

    void jumps_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("clickOn");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("toPage");
        QTest::addColumn<int>("toSubPage");
        QTest::addColumn<int>("order");      // tbSip afterwards
        QTest::addColumn<int>("translator"); // tbTer afterwards
        // Before each row the orders stand on order 2 and the translators on Mehmet Kaya (2).
        // Order 3's assignment is Ayşe Işık's: showing it moves the translators to her (1).
        QTest::newRow("customer's order, TAMAM") << "MusSip"
                                                 << "customer 2"
                                                 << "ScrollBox6"
                                                 << "TAMAM" << 0 << 0 << 3 << 1;
        QTest::newRow("customer's order, a greyed field") << "MusSip"
                                                          << "customer 2"
                                                          << "DBEdit2"
                                                          << "TAMAM" << 0 << 0 << 3 << 1;
        QTest::newRow("customer's order, İPTAL") << "MusSip"
                                                 << "customer 2"
                                                 << "ScrollBox6"
                                                 << "İPTAL" << 1 << 1 << 2 << 2;
        QTest::newRow("customer without orders") << "MusSip"
                                                 << "customer 3"
                                                 << "ScrollBox6"
                                                 << "TAMAM" << 0 << 0 << 2 << 2;
        QTest::newRow("translator's work") << "TercYaptIsler"
                                           << "work on order 3"
                                           << "ScrollBox15"
                                           << "TAMAM" << 0 << 1 << 3 << 1;
        QTest::newRow("translator's work, İPTAL") << "TercYaptIsler"
                                                  << "work on order 3"
                                                  << "DBEdit17"
                                                  << "İPTAL" << 3 << 2 << 2 << 1;
        QTest::newRow("translator of a language") << "TercDileGore"
                                                  << "language 2"
                                                  << "ScrollBox16"
                                                  << "TAMAM" << 3 << 0 << 2 << 1;
        QTest::newRow("translator of a language, İPTAL") << "TercDileGore"
                                                         << "language 2"
                                                         << "DBEdit27"
                                                         << "İPTAL" << 3 << 3 << 2 << 2;
    }
    void jumps()
    {
        QFETCH(QString, page);
        QFETCH(QString, setup);
        QFETCH(QString, clickOn);
        QFETCH(QString, answer);
        QFETCH(int, toPage);
        QFETCH(int, toSubPage);
        QFETCH(int, order);
        QFETCH(int, translator);
        // This sets up the starting state that the data comment describes.
        gotoOrder(2);
        m().tbTer->last();
        f->trigger(page);
        if (setup.startsWith("customer ")) {
            // mid(9) skips the 9 characters of "customer " and keeps the number.
            QVERIFY(m().tbMus->locate("SirketNo", setup.mid(9).toInt()));
        } else if (setup == "work on order 3") {
            // The first translator, Ayşe Işık (1), becomes current so that the work list is hers,
            // and then her work on order 3 is located.
            m().tbTer->first();
            QVERIFY(m().tbSipAraD->locate("SipNo", 3));
        } else if (setup == "language 2") {
            QVERIFY(m().tbTerDil->locate("DilSıraNo", 2));
            // Checks that the language's first translator is 1, the translator the jump should
            // move to.
            QCOMPARE(m().tblDilTer2->fieldByName("DTerCNo")->asInteger(), 1);
        }
        QWidget *target = ctl(clickOn);
        // The scroll area's inner widget covers its viewport, so the click goes to that widget.
        if (auto *area = qobject_cast<QScrollArea *>(target))
            target = area->widget();
        QVERIFY2(target && target->isVisible(), qPrintable(clickOn));
        f->answerNext(answer);
        // Clicks 2 pixels in from the widget's top-left corner.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
        // The question may show only after later events, hence the retrying compare.
        QTRY_COMPARE(f->pendingAnswers(), 0);
        QCOMPARE(f->captions.last(), "DİKKAT");
        QTRY_COMPARE(w().currentPage(), std::make_pair(toPage, toSubPage));
        QCOMPARE(orders()->fieldByName("SiparisKod")->asInteger(), order);
        QCOMPARE(m().tbTer->fieldByName("TercumanKodu")->asInteger(), translator);
        // Only the jump to page 0, sub-page 1 shows assignments, and those then belong to order 3.
        if (toPage == 0 && toSubPage == 1) // the located order's assignments
            QCOMPARE(m().tbSipAraB->fieldByName("SipNo")->asInteger(), 3);
        QVERIFY(f->messages.isEmpty());
    }

    // --- picking an order file

    void pickAFile_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("refused");
        // The states are kept as int and compared with int(files->state()).
        const int insert = int(db::DatasetState::Insert), edit = int(db::DatasetState::Edit),
                  browse = int(db::DatasetState::Browse);
        // "/" + 250 letters + ".txt" is 255 characters. Its name is the 254 after the slash, and
        // one more "x" makes 256, which is refused.
        const QString longest = "/" + QString(250, 'a') + ".txt";
        QTest::newRow("first file of an order") << 2 << "/home/ofis/çeviriler/sözleşme tr.pdf"
                                                << "sözleşme tr.pdf" << insert << false;
        QTest::newRow("the order's file is replaced") << 1 << "/arsiv/ek.docx"
                                                      << "ek.docx" << edit << false;
        // The name is what follows the last backslash, or the colon of a drive.
        QTest::newRow("a Windows path") << 2 << "C:\\Belgeler\\rapor.doc"
                                        << "rapor.doc" << insert << false;
        QTest::newRow("a drive and a name") << 2 << "D:ozet.txt"
                                            << "ozet.txt" << insert << false;
        QTest::newRow("255 characters") << 2 << longest << longest.mid(1) << insert << false;
        QTest::newRow("256 characters, refused") << 2 << longest + "x" << QString() << browse << true;
        // An empty choice means cancelled: nothing changes and no message comes.
        QTest::newRow("dialog cancelled") << 2 << QString() << QString() << browse << false;
    }
    void pickAFile()
    {
        QFETCH(int, order);
        QFETCH(QString, chosen);
        QFETCH(QString, name);
        QFETCH(int, state);
        QFETCH(bool, refused);
        // OpenDialog1 now returns `chosen`, so no real file dialog opens.
        w().OpenDialog1 = [chosen] { return chosen; };
        gotoOrder(order);
        // Ctrl+F moves to the files sub-page of the current order.
        press(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(w().routedSource(), m().dsSipDos);
        db::Dataset *files = m().tbSipDos;
        const QString listing =
            "SELECT group_concat(DoSipNo || '|' || DoDosYol || '|' || DosyaName || '|' || "
            "ifnull(DoSayfa, '-'), ' ') FROM SipDos";
        const QString before = stored(listing).toString();
        auto *button = ctl<QToolButton>("BitBtn1");
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        // Insert for an order's first file; Edit when order 1 already has one and it is replaced.
        QCOMPARE(int(files->state()), state);
        QCOMPARE(f->messages.size(), refused ? 1 : 0);
        if (refused)
            QVERIFY2(f->messages.last().contains("255"), qPrintable(f->messages.last()));
        // When nothing started, the file listing in the database must be unchanged.
        if (state == int(db::DatasetState::Browse)) {
            QCOMPARE(stored(listing).toString(), before);
            return;
        }
        QCOMPARE(files->fieldByName("DoDosYol")->asString(), chosen);
        QCOMPARE(files->fieldByName("DosyaName")->asString(), name);
        QCOMPARE(ctl<QLineEdit>("EditDoDosYol")->text(), chosen);
        press(Qt::Key_F8);
        QVERIFY(f->messages.isEmpty());
        const QString where = QString(" FROM SipDos WHERE DoSipNo = %1").arg(order);
        QCOMPARE(stored("SELECT COUNT(*)" + where).toInt(), 1);
        QCOMPARE(stored("SELECT DoDosYol" + where).toString(), chosen);
        QCOMPARE(stored("SELECT DosyaName" + where).toString(), name);
        // The page count is not touched: empty for a new file, kept for a replaced one.
        QCOMPARE(stored("SELECT ifnull(DoSayfa, '-')" + where).toString(), order == 1 ? "4" : "-");
    }

    // --- closing

    void closing_data()
    {
        QTest::addColumn<QString>("work");   // what is open when the window closes
        QTest::addColumn<QString>("answer"); // to the send question; empty: no question comes
        QTest::addColumn<bool>("byCommand"); // "Çık" rather than the close box
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("reference"); // order 1's SMusRef afterwards ("-": none)
        QTest::addColumn<QString>("customer");  // customer 3's name afterwards
        QTest::addColumn<bool>("error");
        const QString inci = "İnci Yayıncılık";
        QTest::newRow("nothing held") << ""
                                      << "" << false << true << "-" << inci << false;
        QTest::newRow("held, EVET") << "held"
                                    << "EVET" << false << true << "gonder" << inci << false;
        QTest::newRow("held, Çık, Enter") << "held"
                                          << "<Enter>" << true << true << "gonder" << inci << false;
        // HAYIR leaves the held order change unsent, yet the unposted customer edit is still
        // posted on close.
        QTest::newRow("held, HAYIR keeps other work") << "held, customer typed"
                                                      << "HAYIR" << false << true << "-"
                                                      << "Inci Kitap" << false;
        // Closing the question's window counts as not sending, and the main window still closes.
        QTest::newRow("held, question closed") << "held"
                                               << "<close>" << false << true << "-" << inci << false;
        QTest::newRow("unposted order edit, EVET") << "order typed"
                                                   << "EVET" << false << true << "gonder" << inci << false;
        // An unposted order edit answered with HAYIR is discarded, and the window closes.
        QTest::newRow("unposted order edit, HAYIR") << "order typed"
                                                    << "HAYIR" << true << true << "-" << inci << false;
        // A failed send keeps the window open and shows the error.
        QTest::newRow("send fails") << "held, refused"
                                    << "EVET" << false << false << "-" << inci << true;
        // A refused customer post keeps the window open, and no send question comes.
        QTest::newRow("customer's post fails") << "customer typed, refused"
                                               << "" << false << false << "-" << inci << true;
    }
    void closing()
    {
        QFETCH(QString, work);
        QFETCH(QString, answer);
        QFETCH(bool, byCommand);
        QFETCH(bool, closes);
        QFETCH(QString, reference);
        QFETCH(QString, customer);
        QFETCH(bool, error);
        int helpClosed = 0;
        // Counts calls to this external command, which runs once when the window really closes and
        // not when it stays open.
        w().externalCommands.insert("CloseHelpWindows", [&helpClosed] { ++helpClosed; });
        if (work.contains("refused")) {
            // Depending on the row, the trigger refuses every update of the orders or every update
            // of the customers.
            f->db().exec(work.startsWith("held")
                             ? "CREATE TRIGGER kilit BEFORE UPDATE ON \"Siparis\" BEGIN SELECT "
                               "RAISE(ABORT, 'Siparis kilitli'); END"
                             : "CREATE TRIGGER kilit BEFORE UPDATE ON \"Musteri\" BEGIN SELECT "
                               "RAISE(ABORT, 'Musteri kilitli'); END");
        }
        gotoOrder(1);
        if (work.startsWith("held") || work.startsWith("order typed"))
            type("EditMusRef", "gonder");
        if (work.startsWith("held"))
            press(Qt::Key_F8);
        if (work.contains("customer typed")) {
            press(Qt::Key_M, Qt::ControlModifier);
            QVERIFY(m().tbMus->locate("SirketNo", 3));
            type("EditSirketAdi", "Inci Kitap");
        }

        // Enter and closing the question have no fixed answer to queue, so they act in the dialog
        // once it shows.
        if (answer == "<Enter>")
            whenModal([](QWidget *dialog) { pressIn(dialog, Qt::Key_Return); });
        else if (answer == "<close>")
            whenModal([](QWidget *dialog) { dialog->windowHandle()->close(); });
        else if (!answer.isEmpty())
            f->answerNext(answer);
        // The captions are counted first, to prove below that exactly one question came.
        const int captionsBefore = f->captions.size();
        if (byCommand)
            f->trigger("Cik");
        else
            w().windowHandle()->close();
        QTRY_COMPARE(f->pendingAnswers(), 0);
        if (!answer.isEmpty() && !answer.startsWith('<'))
            QCOMPARE(f->captions.size(), captionsBefore + 1);

        // The window closes unless a write failed.
        QCOMPARE(w().isVisible(), !closes);
        QCOMPARE(helpClosed, closes ? 1 : 0);
        QCOMPARE(!f->messages.isEmpty(), error);
        if (error)
            QVERIFY2(f->messages.last().contains("kilitli"), qPrintable(f->messages.last()));
        QCOMPARE(stored("SELECT ifnull(SMusRef, '-') FROM Siparis WHERE SiparisKod = 1").toString(),
                 reference);
        QCOMPARE(stored("SELECT SirketAdi FROM Musteri WHERE SirketNo = 3").toString(), customer);
        // After a refused send the changes are still held, with the window open.
        if (work == "held, refused")
            QVERIFY(orders()->updatesPending()); // still held, the window still open
    }

    // --- about box and licence text

    void aboutBoxAndLicence()
    {
        // The queued answer names the box's button, which closes the box.
        f->answerNext("OKButton");
        f->trigger("Hakkinda");
        QCOMPARE(f->pendingAnswers(), 0);
        QVERIFY(about::AboutBox);
        // The box's timer has stopped by the time the box is closed.
        QVERIFY(!about::AboutBox->Timer1->isActive());

        // The licence goes to the desktop's handler; nothing is reported, whatever it answers.
        UrlCatcher catcher;
        // A handler for the "file" scheme makes QDesktopServices::openUrl call catcher.open
        // instead of the desktop. It is removed straight after, so later tests open URLs normally.
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        f->trigger("Lisans");
        QDesktopServices::unsetUrlHandler("file");
        // Exactly one URL was asked for: License.txt in the executable's directory.
        QCOMPARE(catcher.urls,
                 QList<QUrl>{QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/License.txt")});
        QVERIFY(f->messages.isEmpty());
    }
};

// QTEST_MAIN makes the QApplication and runs every private slot. The moc include is needed because
// Q_OBJECT classes are declared in this .cpp.
QTEST_MAIN(TestOrderRules)
#include "tst_orderrules.moc"
