// Pages built from a table of rows, Enter moving on through them, and hints.
#include "db/field.h"
#include "dbctrls/dbcheckbox.h"
#include "dbctrls/dbedit.h"
#include "dbctrls/dbgrid.h"
#include "dbctrls/dblookupcombobox.h"
#include "dbctrls/dbmemo.h"
#include "dbctrls/dbtext.h"
#include "dbctrls/enterkeyfilter.h"
#include "dbctrls/formpage.h"
#include "dbctrls/hint.h"
#include "dbctrls/hinttracker.h"
#include "fixture.h"

#include <QAction>
#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using namespace kevo;
using namespace dbctrls;
using db::DatasetState;

class TestFormPage : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test::TempDatabase> m_db;
    std::unique_ptr<test::Bound> m_orders;
    std::unique_ptr<test::Bound> m_customers;
    std::unique_ptr<test::TestWindow> m_window;
    QAction *m_showCustomers = nullptr;

    // An order page as the main window declares one.
    QList<FormRow> orderRows(const QString &customerLabel = QStringLiteral("Müşterinin Adı")) const
    {
        db::DataSource *ds = m_orders->source.get();
        return {
            FormRow::edit(QStringLiteral("Sipariş Kodu"), QStringLiteral("EditSiparisKod"), ds,
                          QStringLiteral("SiparisKod"), RowFlag::Disabled),
            FormRow::lookup(
                customerLabel, QStringLiteral("dbcbMAdi"), ds, QStringLiteral("SMusteri"),
                {m_customers->source.get(), QStringLiteral("SirketNo"), QStringLiteral("SirketAdi")})
                .withButton({m_showCustomers, {}, QStringLiteral("BitBtn4"), {}}),
            FormRow::edit(QStringLiteral("Müşteri Referansı"), QStringLiteral("EditMusRef"), ds,
                          QStringLiteral("SMusRef")),
            FormRow::edit(QStringLiteral("Sipariş Alım Tarihi"), QStringLiteral("EditSAlimTarihi"), ds,
                          QStringLiteral("SAlimTarihi"))
                .withMaxLength(10),
            FormRow::edit(QStringLiteral("Birim Fiyatı"), QStringLiteral("EditSBirimFiyat"), ds,
                          QStringLiteral("SBirimFiyat"), RowFlag::NoTabStop),
            FormRow::checkBox(QStringLiteral("Noterli"), QStringLiteral("dbchbSNoter"), ds,
                              QStringLiteral("SNoter")),
            FormRow::edit(QStringLiteral("Nüsha Sayısı"), QStringLiteral("dbSNoNus"), ds,
                          QStringLiteral("SNoNusha"))
                .withHint(QStringLiteral("Nüsha | Noterden alınacak nüsha sayısı"))
                .withButton({nullptr, QStringLiteral("Göz At"), QStringLiteral("BitBtn1"),
                             QStringLiteral("Dosyaları Gösterir")}),
            FormRow::text(QStringLiteral("Toplam"), QStringLiteral("DBText1"), ds,
                          QStringLiteral("SBirimFiyat")),
            FormRow::memo(QStringLiteral("Önemli Notlar"), QStringLiteral("dbmmNotlar"), ds,
                          QStringLiteral("SNotlar")),
            FormRow::grid(QStringLiteral("Müşteriler"), QStringLiteral("dbgrMus"), m_customers->source.get(),
                          {GridColumn(QStringLiteral("SirketAdi"), QStringLiteral("Şirketin Adı"), 200)},
                          RowFlag::Editable),
        };
    }

    // The widgets Tab visits from `start`, in order, until it comes back.
    static QStringList tabRound(QWidget *start)
    {
        QStringList names;
        QWidget *w = start;
        do {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->objectName().isEmpty())
                names << w->objectName();
            w = w->nextInFocusChain();
        } while (w != start);
        return names;
    }

private Q_SLOTS:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        m_db = std::make_unique<test::TempDatabase>();
        test::fillOffice(*m_db);
        m_orders = std::make_unique<test::Bound>(*m_db, QStringLiteral("Siparis"));
        m_customers = std::make_unique<test::Bound>(*m_db, QStringLiteral("Musteri"));
        m_window = std::make_unique<test::TestWindow>();
        m_showCustomers = new QAction(QStringLiteral("Müşteriler"), &m_window->window);
        setHint(m_showCustomers,
                QStringLiteral("Müşterileri Gösterir | Müşteri bilgilerinin olduğu formu açar!.."));
    }
    void cleanup()
    {
        m_window.reset();
        m_customers.reset();
        m_orders.reset();
        m_db.reset();
        QLocale::setDefault(QLocale::c());
    }

    void buildsNamedLabelledBoundControls()
    {
        // Each test builds its own page; `show()` must succeed before geometry, focus and
        // tab-chain checks mean anything.
        auto *page = m_window->add(new FormPage(orderRows()));
        QVERIFY(m_window->show());

        // One entry per row of `orderRows()`, in table order. The check box has no label
        // (nullptr), because its row text becomes the box's own caption, as the `text()` check
        // further down shows.
        const struct {
            const char *name;
            const char *type;
            const char *label;
        } expected[] = {
            {"EditSiparisKod", "kevo::dbctrls::DBEdit", "Sipariş Kodu"},
            {"dbcbMAdi", "kevo::dbctrls::DBLookupComboBox", "Müşterinin Adı"},
            {"EditMusRef", "kevo::dbctrls::DBEdit", "Müşteri Referansı"},
            {"EditSAlimTarihi", "kevo::dbctrls::DBEdit", "Sipariş Alım Tarihi"},
            {"EditSBirimFiyat", "kevo::dbctrls::DBEdit", "Birim Fiyatı"},
            {"dbchbSNoter", "kevo::dbctrls::DBCheckBox", nullptr},
            {"dbSNoNus", "kevo::dbctrls::DBEdit", "Nüsha Sayısı"},
            {"DBText1", "kevo::dbctrls::DBText", "Toplam"},
            {"dbmmNotlar", "kevo::dbctrls::DBMemo", "Önemli Notlar"},
            {"dbgrMus", "kevo::dbctrls::DBGrid", "Müşteriler"},
        };
        // The page's controls are the ten bound widgets only. The two buttons beside rows are not
        // counted, although they are children of the window.
        QCOMPARE(page->controls().size(), std::size(expected));
        for (const auto &e : expected) {
            const QString name = QString::fromLatin1(e.name);
            auto *w = m_window->window.findChild<QWidget *>(name);
            QVERIFY2(w, e.name);
            QCOMPARE(page->control(name), w);
            QCOMPARE(w->metaObject()->className(), e.type);
            QLabel *label = page->labelOf(name);
            // With no label, `fromUtf8(nullptr)` gives an empty string, so the comparison still
            // holds for the check box row.
            QCOMPARE(label ? label->text() : QString(), QString::fromUtf8(e.label));
            if (label) {
                QCOMPARE(label->buddy(), w);
                QVERIFY(label->geometry().bottom() < w->geometry().top()); // the label sits above
            }
        }

        // Bound to their fields, with the flags of their rows.
        QCOMPARE(page->control<DBEdit>(QStringLiteral("EditSiparisKod"))->text(), QStringLiteral("1"));
        // The row's `RowFlag::Disabled` turns up as a disabled widget. That is also why this edit
        // is missing from the Tab round below.
        QVERIFY(!page->control(QStringLiteral("EditSiparisKod"))->isEnabled());
        QCOMPARE(page->control<DBLookupComboBox>(QStringLiteral("dbcbMAdi"))->currentText(),
                 QStringLiteral("Ege Dış Ticaret Ltd."));
        // This row has no `withMaxLength`, yet it reports 100. The row that does set
        // `withMaxLength(10)` is checked through `lengthLimit()` instead.
        QCOMPARE(page->control<DBEdit>(QStringLiteral("EditMusRef"))->maxLength(), 100);
        QCOMPARE(page->control<DBEdit>(QStringLiteral("EditSAlimTarihi"))->lengthLimit(), 10);
        QCOMPARE(page->control<DBCheckBox>(QStringLiteral("dbchbSNoter"))->text(), QStringLiteral("Noterli"));
        QCOMPARE(page->control<DBCheckBox>(QStringLiteral("dbchbSNoter"))->checkState(), Qt::Checked);
        QCOMPARE(page->control<DBMemo>(QStringLiteral("dbmmNotlar"))->toPlainText(), QStringLiteral("Acele"));
        QCOMPARE(page->control<DBGrid>(QStringLiteral("dbgrMus"))
                     ->model()
                     ->headerData(0, Qt::Horizontal)
                     .toString(),
                 QStringLiteral("Şirketin Adı"));
        // `RowFlag::Editable` on the grid row is what makes the grid editable here.
        QVERIFY(page->control<DBGrid>(QStringLiteral("dbgrMus"))->isEditable());
        QCOMPARE(hintOf(page->control(QStringLiteral("dbSNoNus"))),
                 QStringLiteral("Nüsha | Noterden alınacak nüsha sayısı"));

        // Tab order is the table's, leaving out disabled controls, no-tab-stop rows, the
        // buttons and the grid.
        QCOMPARE(tabRound(page->control(QStringLiteral("dbcbMAdi"))),
                 (QStringList{"dbcbMAdi", "EditMusRef", "EditSAlimTarihi", "dbchbSNoter", "dbSNoNus",
                              "dbmmNotlar"}));

        // The buttons beside their controls.
        auto *command = qobject_cast<QToolButton *>(page->buttonBeside(QStringLiteral("dbcbMAdi")));
        // The button built from a `QAction` comes out as a `QToolButton`. The row with a null
        // action and its own text comes out as a `QPushButton` (see `plain` below).
        QVERIFY(command);
        QCOMPARE(command->objectName(), QStringLiteral("BitBtn4"));
        QCOMPARE(command->text(), QStringLiteral("Müşteriler"));
        // Click focus only, without Tab focus, which keeps the button out of `tabRound`.
        QCOMPARE(command->focusPolicy(), Qt::ClickFocus);
        QSignalSpy triggered(m_showCustomers, &QAction::triggered);
        command->click();
        QCOMPARE(triggered.count(), 1);
        // The button follows the action's enabled state after it is built, not just at creation.
        m_showCustomers->setEnabled(false);
        QVERIFY(!command->isEnabled());
        // The status text is the long part of the action's hint set in `init()`. The button shows
        // it without a hint of its own.
        QCOMPARE(statusTextAt(command), QStringLiteral("Müşteri bilgilerinin olduğu formu açar!.."));
        auto *plain = m_window->window.findChild<QPushButton *>(QStringLiteral("BitBtn1"));
        QVERIFY(plain);
        QCOMPARE(page->buttonBeside(QStringLiteral("dbSNoNus")), plain);
        QCOMPARE(plain->text(), QStringLiteral("Göz At"));
        QCOMPARE(plain->toolTip(), QStringLiteral("Dosyaları Gösterir"));
        // "Beside" means strictly to the right of the control's geometry.
        QVERIFY(plain->geometry().left() > page->control(QStringLiteral("dbSNoNus"))->geometry().right());

        // Nothing overlaps.
        const QList<QWidget *> all = page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // Every pair of direct children is compared both ways. Identical and hidden widgets are
        // skipped, so only visible, distinct widgets must not intersect.
        for (QWidget *a : all)
            for (QWidget *b : all)
                QVERIFY2(a == b || !a->isVisible() || !b->isVisible() ||
                             !a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + u'/' + b->objectName()));
    }

    // Data sources and datasets may go before the controls bound to them (a data module closing
    // before its windows): the controls then show nothing and keep working.
    void controlsOutliveTheirDataSources()
    {
        // `m_orders` and `m_customers` are reset below while the page and its controls still
        // exist, so the controls must cope with their sources being gone.
        auto *page = m_window->add(new FormPage(orderRows()));
        QVERIFY(m_window->show());
        auto *ref = page->control<DBEdit>(QStringLiteral("EditMusRef"));
        // Focus is placed before the sources go, so typing and the later focus move run an edit
        // and an exit with no dataset behind the control.
        ref->setFocus();
        m_orders.reset();
        m_customers.reset();
        QCOMPARE(ref->text(), QString());
        // Losing its source leaves the edit read-only, so the typed "x" has nowhere to go.
        QVERIFY(ref->isReadOnly());
        QTest::keyClicks(ref, "x");
        // Moving focus away triggers the edit's exit path, which must not need the dataset that
        // was just destroyed.
        page->control(QStringLiteral("dbmmNotlar"))->setFocus();
        QCOMPARE(page->control<DBGrid>(QStringLiteral("dbgrMus"))->model()->rowCount(), 0);
        QCOMPARE(page->control<DBLookupComboBox>(QStringLiteral("dbcbMAdi"))->count(), 0);
        // A check box with no field shows the partial state rather than checked or unchecked.
        QCOMPARE(page->control<DBCheckBox>(QStringLiteral("dbchbSNoter"))->checkState(),
                 Qt::PartiallyChecked);
        QCOMPARE(page->control<DBText>(QStringLiteral("DBText1"))->text(), QString());
    }

    void retranslateShowsTheNewTexts()
    {
        auto *page = m_window->add(new FormPage(orderRows()));
        // The same rows are passed again, with only the lookup label changed. Labels of other rows
        // keep their text.
        page->retranslate(orderRows(QStringLiteral("Customer")));
        QCOMPARE(page->labelOf(QStringLiteral("dbcbMAdi"))->text(), QStringLiteral("Customer"));
        QCOMPARE(page->labelOf(QStringLiteral("EditMusRef"))->text(), QStringLiteral("Müşteri Referansı"));
    }

    // Enter moves on as Tab does: the control never sees it and its exit rules run.
    void enterMovesOn()
    {
        auto *page = m_window->add(new FormPage(orderRows()));
        // The filter is parented to the window, so it lives and dies with it and covers every
        // control inside it.
        new EnterKeyFilter(&m_window->window);
        auto *done = m_window->add(new QPushButton(QStringLiteral("Tamam")));
        // An auto-default push button, used at the end to show the filter leaves Return to
        // buttons.
        done->setAutoDefault(true);
        QVERIFY(m_window->show());
        auto *ref = page->control<DBEdit>(QStringLiteral("EditMusRef"));
        auto *date = page->control<DBEdit>(QStringLiteral("EditSAlimTarihi"));
        auto *memo = page->control<DBMemo>(QStringLiteral("dbmmNotlar"));
        QSignalSpy exits(ref, &DBEdit::exited);

        ref->setFocus();
        // Selecting all first makes the typed text replace the field's current value rather than
        // append to it.
        ref->selectAll();
        QTest::keyClicks(ref, "EGE-9");
        // Return acts like Tab: focus moves to the next row, `exited` fires once and the typed
        // value reaches the dataset field.
        QTest::keyClick(ref, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), date);
        QCOMPARE(exits.count(), 1);
        QCOMPARE(m_orders->field(QStringLiteral("SMusRef"))->asString(), QStringLiteral("EGE-9"));
        // Keypad Enter moves on too. It skips `EditSBirimFiyat` because that row is
        // `RowFlag::NoTabStop`, landing on the check box.
        QTest::keyClick(date, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), page->control(QStringLiteral("dbchbSNoter")));

        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, "!");
        // In a memo, Return would normally add a line break. Here the text stays on one line,
        // focus leaves and the memo's text is written back to the field.
        QTest::keyClick(memo, Qt::Key_Return);
        QCOMPARE(memo->toPlainText(), QStringLiteral("Acele!"));
        QVERIFY(QApplication::focusWidget() != memo);
        QCOMPARE(m_orders->field(QStringLiteral("SNotlar"))->asString(), QStringLiteral("Acele!"));

        // A grid, focused by a click, does not get the Enter either: no cell editor opens.
        auto *grid = page->control<DBGrid>(QStringLiteral("dbgrMus"));
        // The grid is not in the Tab chain, so it can only get focus by a click, imitated here
        // with the mouse reason.
        grid->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(QApplication::focusWidget() != grid && !grid->isAncestorOf(QApplication::focusWidget()));
        // The dataset stays in Browse state, which shows no editing was started by the Return.
        QCOMPARE(m_customers->dataset->state(), DatasetState::Browse);

        // A push button keeps its Enter.
        QSignalSpy clicked(done, &QPushButton::clicked);
        done->setFocus();
        QTest::keyClick(done, Qt::Key_Return);
        QCOMPARE(clicked.count(), 1);
    }

    // The split is at the first '|', with spaces around it trimmed. For example "a | b | c" gives
    // "a" and "b | c". With no bar, both parts are the whole text.
    void hintParts_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("status");
        QTest::newRow("short | long") << "İlk Kayıt | İlk kayda gitmek için"
                                      << "İlk Kayıt"
                                      << "İlk kayda gitmek için";
        QTest::newRow("no spaces") << "Kısa|Uzun açıklama"
                                   << "Kısa"
                                   << "Uzun açıklama";
        QTest::newRow("no bar: both") << "Rapor hazırlar"
                                      << "Rapor hazırlar"
                                      << "Rapor hazırlar";
        QTest::newRow("first bar splits") << "a | b | c"
                                          << "a"
                                          << "b | c";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }
    void hintParts()
    {
        QFETCH(QString, hint);
        QFETCH(QString, tooltip);
        QFETCH(QString, status);
        QCOMPARE(shortHint(hint), tooltip);
        QCOMPARE(longHint(hint), status);
        // `setHint` puts the short part into the widget's tool tip and makes the long part its
        // status text.
        QWidget w;
        setHint(&w, hint);
        QCOMPARE(w.toolTip(), tooltip);
        QCOMPARE(statusTextAt(&w), status);
    }

    void theCurrentHintFollowsThePointerAndTheMenus()
    {
        // `instance()` hands back the same tracker each time, so the spy below sees hints from all
        // widgets.
        HintTracker *tracker = HintTracker::instance();
        QCOMPARE(HintTracker::instance(), tracker);
        QSignalSpy changes(tracker, &HintTracker::hintChanged);
        QWidget panel;
        setHint(&panel, QStringLiteral("Panel | Sol panel"));
        // Entering `plain` reports the panel's long hint, so a widget without a hint takes its
        // parent's.
        auto *plain = new QWidget(&panel); // no hint of its own: the panel's
        auto *button = new QPushButton(&panel);
        setHint(button, QStringLiteral("Gönder | Değişiklikleri gönderir"));
        // `sendEvent` delivers synchronously, so `currentHint()` can be checked straight after
        // each call.
        const auto enter = [](QWidget *w) {
            QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QCoreApplication::sendEvent(w, &e);
        };

        enter(button);
        QCOMPARE(tracker->currentHint(), QStringLiteral("Değişiklikleri gönderir"));
        enter(plain);
        QCOMPARE(tracker->currentHint(), QStringLiteral("Sol panel"));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&panel, &leave);
        QCOMPARE(tracker->currentHint(), QString());
        // One change per step: button, plain widget, then leaving the panel, which clears the hint
        // to an empty string.
        QCOMPARE(changes.count(), 3);
        QCOMPARE(changes.last().at(0).toString(), QString());

        QMenu menu;
        QAction *send = menu.addAction(QStringLiteral("Gönder"));
        setHint(send,
                QStringLiteral("Gönder | Yapılan değişiklikleri veritabanına kalıcı olarak kaydeder!.."));
        QCOMPARE(send->toolTip(), QStringLiteral("Gönder"));
        // The menu is popped up before an action is made active. Activating the action makes the
        // tracker report the action's long hint.
        menu.popup(QPoint(0, 0));
        menu.setActiveAction(send);
        QCOMPARE(tracker->currentHint(),
                 QStringLiteral("Yapılan değişiklikleri veritabanına kalıcı olarak kaydeder!.."));
        // Hides the popup before the menu on the stack is destroyed.
        menu.hide();
    }
};

QTEST_MAIN(TestFormPage)
#include "tst_formpage.moc"
