// "Bul ve Konumlandır": the find dialog as the office uses it, opened with Shift+F4 over the
// main window and typed into key by key.
#include "mainwindowfixture.h"

#include "db/dataset.h"
#include "db/field.h"
#include "db/tabledataset.h"
#include "dbctrls/hint.h"
#include "main/bulvelocate.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace kevo;

namespace {

// Backspace in a typed sequence.
constexpr QChar Backspace = QLatin1Char('\b');

// Types into the widget as the keyboard does, Turkish letters included (QTest::keyClicks
// knows only Latin-1). A backspace character presses Backspace.
void type(QWidget *widget, const QString &keys)
{
    // Each character becomes one key click. The key code is the code point of the character's
    // upper-case form, and the event text is the character as written. So 'ş' sends the key U+015E
    // with the text "ş", and 'ı' sends the key for 'I' with the text "ı".
    for (const QChar c : keys) {
        if (c == Backspace)
            QTest::keyClick(widget, Qt::Key_Backspace);
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

// Counts how often a widget is shown.
class ShowCounter : public QObject {
public:
    // The filter is installed in the constructor, so the counter must exist before the widget is
    // shown for any showing to be counted.
    explicit ShowCounter(QWidget *widget) { widget->installEventFilter(this); }
    int shows = 0;

protected:
    // Only Show events are counted. Returning false passes every event on to the widget, so
    // counting never changes how the dialog behaves.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

} // namespace

// QTest calls `init()` before and `cleanup()` after each test function, so every test gets its own
// fixture and its own find dialog.
class TestFind : public QObject {
    Q_OBJECT
private:
    // Owns the main window and its data module. Resetting it also deletes the dialog, which is
    // created as a child of the window.
    std::unique_ptr<test::MainWindowFixture> f;
    // Does not own the dialog. It is set in `init()` and cleared in `cleanup()` after the window
    // that owns the dialog is gone.
    main::TBulVeLocate *dlg = nullptr;

    // Reads the company name of the customers dataset's current record afresh on each call, so it
    // reflects any move the search made.
    QString customer() const { return f->module().tbMus->fieldByName("SirketAdi")->asString(); }
    // Key presses go to whichever of the dialog's controls holds focus at that moment, as keyboard
    // input would.
    QWidget *focused() const { return dlg->focusWidget(); }

    // Presses Shift+F4 on the main window (or runs `open`); once the dialog is the modal
    // window runs `body`, and closes the dialog if `body` left it open. Returns whether the
    // dialog opened.
    bool whileOpen(const std::function<void()> &body, std::function<void()> open = {})
    {
        // Back in the main window after an earlier opening, as the window manager does.
        f->window().activateWindow();
        // Shift+F4 goes to the main window's focus widget, so that window must be active first. If
        // it is not, this only warns, and the test then sees the dialog fail to open.
        if (!QTest::qWaitFor([this] { return f->window().isActiveWindow(); }))
            qWarning("the main window is not active");
        if (!open) {
            // By default the shortcut is sent to the window's focus widget, or to the window
            // itself when nothing in it has focus.
            open = [this] {
                QWidget *focus = f->window().focusWidget();
                QTest::keyClick(focus ? focus : &f->window(), Qt::Key_F4, Qt::ShiftModifier);
            };
        }
        bool opened = false;
        // The zero-interval timer can fire only while events are processed. A modal dialog opened
        // by `open()` runs its own event loop, so the timer fires inside it and `body()` runs
        // while the dialog is showing. If `open()` shows nothing and returns, the timer is
        // destroyed at return without firing, and `opened` stays false.
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, dlg, [&] {
            if (!dlg->isVisible())
                return;
            opened = true;
            // `body()` runs only when the dialog is the active modal widget. A dialog that is
            // visible but not modal on top still counts as opened and is still closed.
            if (QApplication::activeModalWidget() == dlg)
                body();
            // Rejecting ends the dialog's modal loop so that `open()` returns. If `body` left the
            // dialog open and this step were missing, the test would wait inside the dialog
            // indefinitely.
            if (dlg->isVisible())
                dlg->reject();
        });
        // The timer is started before `open()`, so its event is already queued when the dialog's
        // event loop begins.
        timer.start(0);
        open();
        return opened;
    }

    // Opens the dialog, types every step and notes what each step left current.
    QStringList typeSteps(const QStringList &steps, const std::function<QString()> &current)
    {
        // One entry is recorded per step, read after that step's keys. A wrong step therefore
        // shows at its own position in the comparison.
        QStringList seen;
        const bool opened = whileOpen([&] {
            for (const QString &keys : steps) {
                // Keys go to the dialog's focused control, which the focus test expects to be the
                // text box at every opening.
                type(focused(), keys);
                seen << current();
            }
        });
        // The marker line makes the comparison fail with a readable reason rather than with a
        // shorter list.
        if (!opened)
            seen << QStringLiteral("(the dialog did not open)");
        return seen;
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<test::MainWindowFixture>();
        // More customers, so that a match is not simply the first record and letter case and
        // the Turkish i's decide.
        f->db().exec("INSERT INTO \"Musteri\" (\"SirketNo\", \"SirketAdi\", \"Reyting\") VALUES "
                     "(5, 'abaküs Yazılım', 1), (6, 'Abide Hukuk Bürosu', 1), (7, 'Işıl Tasarım', 2), "
                     "(8, 'iklim Enerji', 2)");
        // `refresh()` rereads the table so the inserted rows reach the dataset. `first()` then
        // puts the customers on their first record before any test moves them.
        f->module().tbMus->refresh();
        f->module().tbMus->first();
        // Created and wired as start-up does.
        f->window().externalCommands.insert("BulVeri", [this] { dlg->BulVeriExecute(); });
        // The lambda reports the window's current page each time it is called, so the dialog sees
        // the page at the moment it opens, not the page at construction.
        dlg = new main::TBulVeLocate(
            &f->module(), [this] { return f->window().currentPage(); }, &f->window());
        // The global pointer is set so that code reaching the dialog through it finds this
        // instance. `cleanup()` clears it before the next test creates another dialog.
        main::BulVeLocate = dlg;
    }
    void cleanup()
    {
        // Resetting the fixture deletes the window and, with it, the dialog. Both pointers are
        // then cleared so neither refers to deleted memory.
        f.reset(); // the dialog goes with the window
        dlg = nullptr;
        main::BulVeLocate = nullptr;
    }

    void looksAsDescribed()
    {
        QCOMPARE(dlg->windowTitle(), "Bul ve Konumlandır");
        QCOMPARE(dlg->size(), QSize(313, 214));
        // Equal minimum and maximum sizes keep the user from resizing the dialog.
        QCOMPARE(dlg->minimumSize(), dlg->maximumSize()); // a fixed border
        QVERIFY(dlg->isModal());
        auto *label = dlg->findChild<QLabel *>();
        QVERIFY(label);
        QCOMPARE(label->text(), "Bulunacak metin :");
        QCOMPARE(label->toolTip(), "Bulunacak metin");
        QCOMPARE(dlg->edtBul->objectName(), "edtBul");
        QCOMPARE(dlg->edtBul->width(), 121);
        QCOMPARE(dlg->edtBul->toolTip(), "Buraya bulunacak kelimeyi girin");
        // The label must sit entirely above the text box.
        QVERIFY(label->geometry().bottom() < dlg->edtBul->geometry().top());
        QCOMPARE(dlg->CancelBtn->objectName(), "CancelBtn");
        QCOMPARE(dlg->CancelBtn->text(), "Kapat");
        QCOMPARE(dlg->CancelBtn->size(), QSize(75, 25));
        auto *bevel = dlg->findChild<QFrame *>("Bevel1");
        QVERIFY(bevel);
        QCOMPARE(bevel->size(), QSize(297, 161));
        QVERIFY(bevel->geometry().bottom() < dlg->CancelBtn->geometry().top());
        // "Kapat" must be horizontally centred under the bevel frame.
        QCOMPARE(dlg->CancelBtn->geometry().center().x(), bevel->geometry().center().x());

        // Tab order: "Kapat" first, then the text box, and round again.
        QList<QWidget *> order;
        // Walks the focus chain from the widget after the dialog round to the dialog itself. Only
        // widgets accepting Tab focus are kept, so the label and the bevel frame drop out.
        for (QWidget *w = dlg->nextInFocusChain(); w != dlg; w = w->nextInFocusChain()) {
            if (w->focusPolicy() & Qt::TabFocus)
                order << w;
        }
        QCOMPARE(order, (QList<QWidget *>{dlg->CancelBtn, dlg->edtBul}));
    }

    // Each step types its keys (\b is Backspace) with the dialog open over the page that the
    // command shows, and names the record that must then be current. The dataset starts on
    // its last record, so that staying and finding the first record differ.
    void keystrokes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dataset");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("current");

        const QString Anadolu = "Anadolu Tekstil A.Ş.", abakus = "abaküs Yazılım",
                      Abide = "Abide Hukuk Bürosu";
        const QString Inci = "İnci Yayıncılık", isik = "ışık Elektronik", Isil = "Işıl Tasarım",
                      iklim = "iklim Enerji";
        // Returns the new row so that the step list and the expected list can be streamed after
        // the three fixed columns.
        auto row = [](const char *name, const char *command, const char *dataset,
                      const char *field) -> QTestData & {
            return QTest::newRow(name) << QString::fromLatin1(command) << QString::fromLatin1(dataset)
                                       << QString::fromLatin1(field);
        };
        row("customers: a finds the first with a or A", "MusteriGoster", "tbMus", "SirketAdi")
            << QStringList{"a"} << QStringList{Anadolu};
        // The text grows a → ab → abİ → abİd. "a" finds Anadolu, "ab" finds abaküs, "abİ" finds
        // Abide because İ matches i, and the added d still leaves Abide.
        row("customers: typing on narrows", "MusteriGoster", "tbMus", "SirketAdi")
            << QStringList{"a", "b", "İ", "d"} << QStringList{Anadolu, abakus, Abide, Abide};
        // After "Abi" finds Abide, "Abix" and "Abixyz" match nothing, and the current record must
        // stay Abide.
        row("customers: no match leaves the last match", "MusteriGoster", "tbMus", "SirketAdi")
            << QStringList{"Abi", "x", "yz"} << QStringList{Abide, Abide, Abide};
        // "abi" finds Abide. One Backspace leaves "ab", which finds abaküs. Two more empty the
        // text, and Anadolu is expected as current.
        row("customers: deleting moves back", "MusteriGoster", "tbMus", "SirketAdi")
            << QStringList{"abi", "\b", "\b\b"} << QStringList{Abide, abakus, Anadolu};
        row("customers: capitals find small letters", "MusteriGoster", "tbMus", "SirketAdi")
            << QStringList{"ABAKÜS", "\b\b\b\b\bNADOLU"} << QStringList{abakus, Anadolu};
        // "ik" reaches iklim. After Backspace, "i" finds İnci again. "iş" must then leave İnci
        // current, so ışık, spelt with ı, must not match it.
        row("customers: i finds İ and i, never ı", "MusteriGoster", "tbMus", "SirketAdi")
            << QStringList{"i", "k", "\bş"} << QStringList{Inci, iklim, Inci};
        // "İ" finds İnci, "İK" finds iklim, and Backspace back to "İ" returns to İnci, which "İN",
        // "İNC" and "İNCİ" keep.
        row("customers: İ finds İ and i", "MusteriGoster", "tbMus", "SirketAdi")
            << QStringList{"İ", "K", "\bNCİ"} << QStringList{Inci, iklim, Inci};
        // "ı" finds ışık and "ışıl" finds Işıl. Three Backspaces leave "ı" again, which finds
        // ışık. "ın" then matches neither İnci nor iklim, so ışık stays.
        row("customers: ı finds ı and I, never İ", "MusteriGoster", "tbMus", "SirketAdi")
            << QStringList{"ı", "şıl", "\b\b\bn"} << QStringList{isik, Isil, isik};
        // "I" finds ışık and "IŞIK" still matches it. Back to "I" and then "IŞIL" reaches Işıl.
        row("customers: I finds I and ı", "MusteriGoster", "tbMus", "SirketAdi")
            << QStringList{"I", "ŞIK", "\b\b\bŞIL"} << QStringList{isik, isik, Isil};
        row("languages", "DilGos", "tbDil", "Dil")
            << QStringList{"i", "\bA", "\bTÜR"} << QStringList{"İngilizce", "Almanca", "Türkçe"};
        row("translators", "TercumanGoster", "tbTer", "TAdiSoyadi")
            << QStringList{"ay", "\b\bmehmet k", "x"}
            << QStringList{"Ayşe Işık", "Mehmet Kaya", "Mehmet Kaya"};
        row("translators by language", "TercDileGore", "tbTerDil", "Dil")
            << QStringList{"ingi", "\b\b\b\bal", "\b\b"} << QStringList{"İngilizce", "Almanca", "Türkçe"};
        // After "BOĞ" finds Boğaziçi, the text goes to "ıl". Boğaziçi must stay current, so "ıl"
        // must not reach ilgaz Turizm, which starts with a dotted i.
        row("offers", "Teklifler", "tblTeklif", "TeklifKime")
            << QStringList{"İ", "\bBOĞ", "\b\b\bıl"}
            << QStringList{"ilgaz Turizm", "Boğaziçi Hukuk", "Boğaziçi Hukuk"};
    }
    void keystrokes()
    {
        QFETCH(QString, command);
        QFETCH(QString, dataset);
        QFETCH(QString, field);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, current);

        // Shows the page whose dataset the dialog is expected to search.
        f->trigger(command);
        // The dataset is looked up by object name among the data module's children.
        auto *ds = f->module().findChild<db::Dataset *>(dataset);
        QVERIFY(ds);
        // Moves to the last record, as the row comment explains.
        ds->last();
        const QStringList seen = typeSteps(steps, [&] { return ds->fieldByName(field)->asString(); });
        QCOMPARE(seen, current);
        // No message may be raised while searching; the collected messages are printed if any
        // appear.
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
    }

    // On the orders page the customer is found, then that customer's first order. The steps
    // note "customer / order's customer number / order number (empty while held)".
    void ordersPage_data()
    {
        QTest::addColumn<bool>("heldOrderForInci");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("current");

        QTest::newRow("a company shows its first order")
            << false << QStringList{"ege", "\b\b\bana"}
            << QStringList{"Ege Lojistik / 2 / 3", "Anadolu Tekstil A.Ş. / 1 / 1"};
        QTest::newRow("a customer without orders leaves the order")
            << false << QStringList{"İnci"} << QStringList{"İnci Yayıncılık / 1 / 2"};
        QTest::newRow("a held order is found like a stored one")
            << true << QStringList{"e", "\bi"}
            << QStringList{"Ege Lojistik / 2 / 3", "İnci Yayıncılık / 3 / "};
        QTest::newRow("no match still shows the current customer's first order")
            << false << QStringList{"x"} << QStringList{"Anadolu Tekstil A.Ş. / 1 / 1"};
    }
    void ordersPage()
    {
        QFETCH(bool, heldOrderForInci);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, current);

        // Reference to the orders table dataset, which the held-order row changes before the page
        // is shown.
        db::TableDataset &orders = *f->module().tbSip;
        if (heldOrderForInci) {
            // The new order, for customer number 3, is posted into held updates rather than sent.
            // Its order number stays empty, as the last expected step shows.
            orders.append();
            orders.fieldByName("SMusteri")->setAsInteger(3);
            orders.post();
            QVERIFY(orders.updatesPending());
        }
        // The orders page must be showing for the search to act on customers and then on orders.
        f->trigger("Siparisler");
        orders.first();
        orders.next(); // Anadolu's second order
        QCOMPARE(customer(), "Anadolu Tekstil A.Ş.");
        // Each step reports the customer, the current order's customer number and its order
        // number.
        const QStringList seen = typeSteps(steps, [&] {
            return QStringLiteral("%1 / %2 / %3")
                .arg(customer(), orders.fieldByName("SMusteri")->asString(),
                     orders.fieldByName("SiparisKod")->asString());
        });
        QCOMPARE(seen, current);
        // Searching must neither send a held order nor discard it.
        QCOMPARE(orders.updatesPending(), heldOrderForInci); // nothing sent, nothing lost
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
    }

    void noCustomersLeaveTheOrders()
    {
        db::TableDataset &orders = *f->module().tbSip;
        orders.append(); // a draft without a customer, held
        orders.post();
        // With every customer deleted there is nothing to find. Typing "a" and then emptying the
        // text must leave order 1 current.
        f->db().exec("DELETE FROM \"Musteri\"");
        f->module().tbMus->refresh();
        QVERIFY(f->module().tbMus->isEmpty());
        f->trigger("Siparisler");
        orders.first();
        QCOMPARE(typeSteps({"a", "\b"}, [&] { return orders.fieldByName("SiparisKod")->asString(); }),
                 (QStringList{"1", "1"}));
        QVERIFY2(f->messages.isEmpty(), qPrintable(f->messages.join('\n')));
    }

    // Each row is named after the sub-page that its command shows. On these pages the find dialog
    // must not open at all.
    void pagesOutsideTheTableDoNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("SipAlt2") << "SipGorTerGos";
        QTest::newRow("SipAlt3") << "SipDosGoster";
        QTest::newRow("MusteriAlt3") << "MusSip";
        QTest::newRow("TercAlt2") << "TercDil";
        QTest::newRow("TercAlt3") << "TercYaptIsler";
        QTest::newRow("GPAlt1") << "TercDurGos";
        QTest::newRow("GPAlt2") << "MusDurGoster";
    }
    void pagesOutsideTheTableDoNothing()
    {
        QFETCH(QString, command);
        // This text would move the customers away from Anadolu if the dialog opened and searched
        // with it.
        dlg->edtBul->setText("Ege"); // a text that would move the customers
        f->module().tbMus->first();
        f->trigger(command);
        const auto page = f->window().currentPage();
        // Any Show event counts, so even a brief showing of the dialog fails the test.
        ShowCounter counter(dlg);
        // Neither the Shift+F4 shortcut nor the menu command may open the dialog.
        QVERIFY(!whileOpen([] {}));
        QVERIFY(!whileOpen([] {}, [this] { f->trigger("BulVeri"); })); // the menu item: the same
        QCOMPARE(counter.shows, 0);
        // The attempt must not switch pages.
        QCOMPARE(f->window().currentPage(), page);
        // The customers must stay on Anadolu, proving no search ran with the preset text.
        QCOMPARE(customer(), "Anadolu Tekstil A.Ş.");
    }

    void reopeningShowsTheLastTextWithoutMoving()
    {
        f->trigger("MusteriGoster");
        // A first opening stores "Ege" as the dialog's text and moves to Ege Lojistik.
        QCOMPARE(typeSteps({"Ege"}, [this] { return customer(); }), QStringList{"Ege Lojistik"});
        // The test moves away from Ege so the next opening can show whether opening by itself
        // searches.
        f->module().tbMus->first();
        QString shownText, selected, shownCustomer;
        // These values are read inside the dialog while it is open, before `whileOpen` rejects it.
        QVERIFY(whileOpen([&] {
            shownText = dlg->edtBul->text();
            selected = dlg->edtBul->selectedText();
            shownCustomer = customer();
        }));
        QCOMPARE(shownText, "Ege");
        QCOMPARE(selected, "Ege"); // typing replaces it
        QCOMPARE(shownCustomer, "Anadolu Tekstil A.Ş.");
        QCOMPARE(customer(), "Anadolu Tekstil A.Ş.");
        // The first change searches again, with the whole text.
        QCOMPARE(typeSteps({"i"}, [this]() -> QString { return dlg->edtBul->text() + " -> " + customer(); }),
                 QStringList{"i -> İnci Yayıncılık"});
        // Moving back to the first customer means only a new search can reach İnci.
        f->module().tbMus->first();
        QString edited;
        QVERIFY(whileOpen([&] {
            // End clears the selection, so the typed keys append to "i" instead of replacing it.
            // "inci" and one Backspace leave "inc", which still finds İnci.
            QTest::keyClick(focused(), Qt::Key_End);
            type(focused(), "nci\b");
            edited = dlg->edtBul->text() + " -> " + customer();
        }));
        QCOMPARE(edited, "inc -> İnci Yayıncılık");
    }

    void focusIsOnTheTextAtEachOpening()
    {
        f->trigger("MusteriGoster");
        // Three openings in a row check that the focus is reset to the text box each time, not
        // only the first time.
        for (int opening = 0; opening < 3; ++opening) {
            QWidget *focus = nullptr;
            QVERIFY(whileOpen([&] {
                focus = focused();
                // Closing with the focus on "Kapat" is what would leave the focus away from the
                // text box at the next opening.
                QTest::keyClick(focused(), Qt::Key_Return); // on to "Kapat"
                QTest::keyClick(focused(), Qt::Key_Escape); // closed with the focus on "Kapat"
            }));
            QCOMPARE(focus, dlg->edtBul);
        }
    }

    // Keys pressed one after another on the focused control; after each, whether the dialog
    // is still open and which control has the focus.
    void keys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("after");

        // In the text box, Return moves the focus to "Kapat". A second Return, pressed on the
        // button, closes the dialog.
        QTest::newRow("Enter, Enter closes")
            << QList<int>{Qt::Key_Return, Qt::Key_Return} << QStringList{"open CancelBtn", "closed"};
        QTest::newRow("keypad Enter twice")
            << QList<int>{Qt::Key_Enter, Qt::Key_Enter} << QStringList{"open CancelBtn", "closed"};
        QTest::newRow("Esc in the text") << QList<int>{Qt::Key_Escape} << QStringList{"closed"};
        // Tab moves from the text box to "Kapat", where Escape closes the dialog.
        QTest::newRow("Esc on Kapat")
            << QList<int>{Qt::Key_Tab, Qt::Key_Escape} << QStringList{"open CancelBtn", "closed"};
        // Return then Tab shows the focus going round: "Kapat", back to the text box, then "Kapat"
        // again.
        QTest::newRow("Tab goes round") << QList<int>{Qt::Key_Return, Qt::Key_Tab, Qt::Key_Return}
                                        << QStringList{"open CancelBtn", "open edtBul", "open CancelBtn"};
    }
    void keys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, after);

        f->trigger("MusteriGoster");
        // The text is set before opening. Any search would move the customers off Anadolu, which
        // the last check rules out.
        dlg->edtBul->setText("Ege");
        f->module().tbMus->first();
        QStringList seen;
        QVERIFY(whileOpen([&] {
            for (int key : keys) {
                QTest::keyClick(focused(), Qt::Key(key));
                // After each key, records "open" with the focused control's object name, or
                // "closed".
                seen << (dlg->isVisible() ? "open " + focused()->objectName() : QStringLiteral("closed"));
                // Stops after closing so that no further key is sent to a hidden dialog.
                if (!dlg->isVisible())
                    break;
            }
        }));
        QCOMPARE(seen, after);
        QCOMPARE(dlg->edtBul->text(), "Ege");         // the keys typed nothing
        QCOMPARE(customer(), "Anadolu Tekstil A.Ş."); // and searched nothing
    }

    void closeBoxCloses()
    {
        f->trigger("MusteriGoster");
        bool visibleAfter = true;
        QVERIFY(whileOpen([&] {
            // `close()` sends a close event, as the window's close box does.
            dlg->close();
            visibleAfter = dlg->isVisible();
        }));
        QVERIFY(!visibleAfter);
        // Closing this way must count as a rejection.
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
    }

    void centredFirstThenWhereLeft()
    {
        f->trigger("MusteriGoster");
        QPoint centre, shownAt;
        QVERIFY(whileOpen([&] {
            // Records the frame's centre at the first showing, then moves the dialog as a user
            // would drag it.
            centre = dlg->frameGeometry().center();
            dlg->move(dlg->pos() + QPoint(-70, 40)); // the user drags it away
        }));
        // Centre of the available area of the screen the dialog is on.
        const QPoint screenCentre = dlg->screen()->availableGeometry().center();
        // A total tolerance of two pixels allows small rounding between the two centres.
        QVERIFY2((centre - screenCentre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
        QVERIFY(whileOpen([&] { shownAt = dlg->frameGeometry().center(); }));
        // The second opening must appear where the dialog was left, not centred again.
        QCOMPARE(shownAt, centre + QPoint(-70, 40));
    }
};

QTEST_MAIN(TestFind)
#include "tst_find.moc"
