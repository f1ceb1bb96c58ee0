// Text that arrives without typing: pasted, cut, undone, dropped. It never crashes a control,
// never puts a record into edit state for nothing, and never reaches a field cut short.
#include "db/field.h"
#include "dbctrls/dbedit.h"
#include "dbctrls/dbgrid.h"
#include "dbctrls/dbmemo.h"
#include "fixture.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>

using namespace kevo;
using db::DatasetState;

// init gives each test function, and each data row, a fresh database, an order dataset and a
// window; cleanup drops them all. Edits made by one row therefore never reach the next.
class TestClipboard : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test::TempDatabase> m_db;
    std::unique_ptr<test::Bound> m_orders;
    std::unique_ptr<test::TestWindow> m_window;

    // Builds a W in the test window, bound to one field of the orders. W must offer setDataSource
    // and setDataField.
    template <class W> W *bound(const QString &field)
    {
        auto *w = m_window->add(new W);
        w->setDataSource(m_orders->source.get());
        w->setDataField(field);
        return w;
    }
    // Drops `text` (null: data of no format) where a user would: a memo's text area.
    static void drop(QWidget *control, const QString &text)
    {
        // The mime data lives on the stack. sendEvent delivers both events synchronously, so the
        // data outlives them.
        QMimeData data;
        if (!text.isNull())
            data.setText(text);
        // A memo is a scroll area, and a real drop lands on its viewport. An edit takes the events
        // on itself.
        auto *area = qobject_cast<QAbstractScrollArea *>(control);
        QWidget *target = area ? area->viewport() : control;
        const QPointF at(target->rect().topLeft() + QPoint(2, 2));
        // A drag enter is sent before the drop, in the same order a real drag produces them. Both
        // use a point just inside the target's top-left corner.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &dropped);
    }
    // Null: a clipboard that no program owns, which hands out data of no format at all;
    // "-": a clipboard that hands out nothing.
    static void setClipboard(const QString &text)
    {
        // "-" is tested first because it is a non-null string and would otherwise be pasted as
        // text.
        if (text == QLatin1String("-"))
            QGuiApplication::clipboard()->clear();
        else if (text.isNull())
            QGuiApplication::clipboard()->setMimeData(new QMimeData);
        else
            QGuiApplication::clipboard()->setText(text);
    }

private Q_SLOTS:
    // The locale is set before the dataset opens, so texts follow Turkish formats.
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        m_db = std::make_unique<test::TempDatabase>();
        // The dataset opens on the first order, whose SMusRef is "EGE-1" and whose notes are
        // "Acele". These are the texts the rows expect when nothing arrives.
        test::fillOffice(*m_db);
        m_orders = std::make_unique<test::Bound>(*m_db, QStringLiteral("Siparis"));
        m_window = std::make_unique<test::TestWindow>();
    }
    // Teardown runs in reverse order of creation: the bound controls go before their dataset, and
    // the dataset before the database. The clipboard is cleared so no text carries into the next
    // test.
    void cleanup()
    {
        m_window.reset();
        m_orders.reset();
        m_db.reset();
        QGuiApplication::clipboard()->clear();
        QLocale::setDefault(QLocale::c());
    }

    // Each way text reaches a memo or an edit of a browsing order: what the control shows
    // then, and whether the order went into edit state.
    void memoAndEditTakeTextWithoutTyping_data()
    {
        QTest::addColumn<QString>("control");   // memo | edit
        QTest::addColumn<QString>("action");    // paste | menupaste | drop | undo | cut
        QTest::addColumn<QString>("clipboard"); // see setClipboard
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("editing");
        // A null string stands for a clipboard, or dropped data, with no format. Every row that
        // uses it expects "Acele" or "EGE-1" unchanged and no edit state.
        const QString none;
        QTest::newRow("memo, Ctrl+V, clipboard of no owner") << "memo"
                                                             << "paste" << none << "Acele" << false;
        QTest::newRow("memo, Ctrl+V, nothing in the clipboard") << "memo"
                                                                << "paste"
                                                                << "-"
                                                                << "Acele" << false;
        QTest::newRow("memo, menu paste, clipboard of no owner") << "memo"
                                                                 << "menupaste" << none << "Acele" << false;
        QTest::newRow("memo, drop of nothing") << "memo"
                                               << "drop" << none << "Acele" << false;
        // The cursor is placed at the start first. A paste of "Yarın " therefore gives "Yarın
        // Acele".
        QTest::newRow("memo, Ctrl+V") << "memo"
                                      << "paste"
                                      << "Yarın "
                                      << "Yarın Acele" << true;
        QTest::newRow("memo, drop") << "memo"
                                    << "drop"
                                    << "Yarın "
                                    << "Yarın Acele" << true;
        // "Z" is typed and posted, which brings the record back to Browse. The memo's own undo
        // then removes the "Z", so the text is "Acele" again, and that change puts the record into
        // edit state once more.
        QTest::newRow("memo, undo after a post") << "memo"
                                                 << "undo" << none << "Acele" << true;
        QTest::newRow("edit, Ctrl+V, clipboard of no owner") << "edit"
                                                             << "paste" << none << "EGE-1" << false;
        QTest::newRow("edit, Ctrl+V") << "edit"
                                      << "paste"
                                      << "X-"
                                      << "X-EGE-1" << true;
        // Cutting the whole selected "EGE-1" leaves an empty edit and the record in edit state.
        // Posting afterwards stores the empty text.
        QTest::newRow("edit, cut") << "edit"
                                   << "cut" << none << "" << true;
    }
    void memoAndEditTakeTextWithoutTyping()
    {
        QFETCH(QString, control);
        QFETCH(QString, action);
        QFETCH(QString, clipboard);
        QFETCH(QString, shown);
        QFETCH(bool, editing);
        // Messages are caught here rather than shown in boxes. A row passes only if none were
        // reported.
        test::ReportedErrors errors;
        const bool memo = control == QLatin1String("memo");
        auto *m = memo ? bound<dbctrls::DBMemo>(QStringLiteral("SNotlar")) : nullptr;
        auto *e = memo ? nullptr : bound<dbctrls::DBEdit>(QStringLiteral("SMusRef"));
        // Only one of m and e was built for this row. w is that control as a plain widget.
        QWidget *w = memo ? static_cast<QWidget *>(m) : e;
        QVERIFY(m_window->show());
        w->setFocus();
        // The lambda reads the current text from whichever control the row uses.
        const auto text = [&] { return memo ? m->toPlainText() : e->text(); };

        // The undo rows only exist for the memo, so m is non-null on this branch.
        if (action == QLatin1String("undo")) {
            // Typed, posted: the memo's own undo history outlives the edit.
            m->moveCursor(QTextCursor::Start);
            QTest::keyClicks(w, "Z");
            m_orders->dataset->post();
            QCOMPARE(m_orders->dataset->state(), DatasetState::Browse);
            m->undo();
        } else {
            // The clipboard is set even for a drop. drop() itself uses the same text argument and
            // does not read the clipboard.
            setClipboard(clipboard);
            // The cursor goes to the start, so that text which arrives is put before the existing
            // text.
            if (memo)
                m->moveCursor(QTextCursor::Start);
            else
                e->home(false);
            if (action == QLatin1String("paste")) {
                QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
            } else if (action == QLatin1String("menupaste")) {
                // The menu paste row only uses the memo, so m is non-null here. Likewise the cut
                // row only uses the edit, so e is non-null there.
                m->paste();
            } else if (action == QLatin1String("drop")) {
                drop(w, clipboard);
            } else if (action == QLatin1String("cut")) {
                e->selectAll();
                QTest::keyClick(w, Qt::Key_X, Qt::ControlModifier);
            }
        }
        // settle() runs queued work, such as refusal reports, before the checks look at the
        // control and the dataset.
        test::settle();
        QCOMPARE(text(), shown);
        QCOMPARE(m_orders->dataset->isEditing(), editing);
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(u'\n')));
        // The post proves that the text the control shows reaches the field in full. For the undo
        // row that text is "Acele" without the "Z".
        if (editing) { // what arrived reaches the field with the post
            m_orders->dataset->post();
            QCOMPARE(
                m_orders->field(memo ? QStringLiteral("SNotlar") : QStringLiteral("SMusRef"))->asString(),
                shown);
        }
    }

    // A paste or drop that does not fit the field is refused whole, with a message naming the
    // field and its limit; typing stops at the limit as before.
    void overLongTextIsRefusedWhole_data()
    {
        QTest::addColumn<QString>("where");  // edit | grid
        QTest::addColumn<QString>("action"); // paste | drop | menupaste
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("fits");
        // The edit already holds "EGE-1", which is 5 of the field's 100 characters. A paste of 95
        // makes exactly 100 and fits; 96 makes 101 and is refused; 120 is refused.
        QTest::newRow("edit, Ctrl+V of 120 into 100") << "edit"
                                                      << "paste" << 120 << false;
        QTest::newRow("edit, menu paste of 120") << "edit"
                                                 << "menupaste" << 120 << false;
        QTest::newRow("edit, drop of 120") << "edit"
                                           << "drop" << 120 << false;
        QTest::newRow("edit, Ctrl+V that just fits") << "edit"
                                                     << "paste" << 95 << true;
        QTest::newRow("edit, Ctrl+V one too many") << "edit"
                                                   << "paste" << 96 << false;
        QTest::newRow("grid cell, Ctrl+V of 120") << "grid"
                                                  << "paste" << 120 << false;
    }
    void overLongTextIsRefusedWhole()
    {
        QFETCH(QString, where);
        QFETCH(QString, action);
        QFETCH(int, length);
        QFETCH(bool, fits);
        test::ReportedErrors errors;
        // The text that is pasted or dropped is length copies of 'x'.
        const QString pasted(length, QLatin1Char('x'));
        QLineEdit *line = nullptr;
        if (where == QLatin1String("edit")) {
            line = bound<dbctrls::DBEdit>(QStringLiteral("SMusRef"));
            QVERIFY(m_window->show());
        } else {
            // The grid path builds a single editable SMusRef column and opens an editor on row 0,
            // which holds "EGE-1". The editor's QLineEdit is then found among the grid's children.
            auto *grid = m_window->add(new dbctrls::DBGrid);
            grid->setColumns({dbctrls::GridColumn(QStringLiteral("SMusRef"))});
            grid->setEditable(true);
            grid->setDataSource(m_orders->source.get());
            QVERIFY(m_window->show());
            grid->setFocus();
            grid->edit(grid->model()->index(0, 0));
            line = grid->findChild<QLineEdit *>();
            QVERIFY(line);
        }
        line->setFocus();
        // end(false) moves the cursor to the end without selecting. The pasted text therefore
        // appends and does not replace.
        line->end(false); // after "EGE-1": 5 of 100 characters are taken
        setClipboard(pasted);
        if (action == QLatin1String("paste")) {
            QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
        } else if (action == QLatin1String("menupaste")) {
            // invokeMethod calls the line edit's paste slot by name, the way a context menu would.
            QMetaObject::invokeMethod(line, "paste");
        } else {
            drop(line, pasted);
        }
        test::settle();
        if (fits) {
            QCOMPARE(line->text(), QStringLiteral("EGE-1") + pasted);
            QVERIFY(errors.messages.isEmpty());
            return;
        }
        // A refused paste is refused whole: the text stays "EGE-1", and exactly one message is
        // reported that names the field's label and its limit.
        QCOMPARE(line->text(), QStringLiteral("EGE-1"));
        QCOMPARE(errors.messages.size(), 1);
        const QString &message = errors.messages.first();
        // "Müşteri Referansı" is the label the message is expected to use for SMusRef.
        QVERIFY2(message.contains(QStringLiteral("Müşteri Referansı")) &&
                     message.contains(QStringLiteral("100")),
                 qPrintable(message));

        // Typing still stops at the limit, silently.
        errors.messages.clear();
        // The select-all makes the 101 typed letters replace the text. The line then stops at 100
        // and reports nothing.
        line->selectAll();
        QTest::keyClicks(line, QString(101, QLatin1Char('y')));
        QCOMPARE(line->text(), QString(100, QLatin1Char('y')));
        QVERIFY(errors.messages.isEmpty());
    }
};

// QTEST_MAIN creates the QApplication that the clipboard, windows and key events need.
QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
