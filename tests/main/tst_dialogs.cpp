// The two confirmation dialogs as the user meets them: what they show, which key or click gives
// which answer, and where the focus and the window are the next time they open.
#include "main/dlga.h"
#include "main/mainwindow.h"
#include "main/okbottomdlg.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

using namespace kevo;

namespace {

// Selects which of the two dialogs a data row tests.
enum class Kind { Send, Attention };

// A dialog with its affirmative and negative buttons, so that each test can treat both dialogs
// alike.
struct Parts {
    QDialog *dialog;
    QPushButton *yes;
    QPushButton *no;
};

QWidget *focused()
{
    return QApplication::focusWidget();
}

// Keys go to whichever widget has the focus, as a real key press would, so the tests also check
// where the focus is.
void press(Qt::Key key)
{
    QWidget *target = focused();
    QVERIFY2(target, "no control has the focus");
    QTest::keyClick(target, key);
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT
private:
    // The dialogs belong to the main window, whose Enter and shortcut handling is alive.
    std::unique_ptr<main::TfrmMain> m_window;
    // Both dialogs are parented to the window and reused across the runs inside one test, which is
    // what lets focus and position carry over from one showing to the next.
    std::unique_ptr<main::TOKBottomDlg> m_send;
    std::unique_ptr<main::TfrmDlgA> m_attention;

    Parts parts(Kind kind)
    {
        if (kind == Kind::Send)
            return {m_send.get(), m_send->OKBtn, m_send->CancelBtn};
        return {m_attention.get(), m_attention->Button1, m_attention->Button2};
    }

    // Opens the dialog modally, as its callers do, lets `act` work in it once it is active
    // and returns its result. A dialog that `act` leaves open fails the test and is closed.
    int run(QDialog *dialog, const std::function<void()> &act)
    {
        bool leftOpen = false;
        // The single-shot timer fires inside exec()'s event loop; the by-reference captures stay
        // valid because the lambda runs before run() returns.
        QTimer::singleShot(0, dialog, [&] {
            // act runs only once the dialog is the active window; if it never becomes active
            // within qWaitFor's timeout, act is skipped and the dialog is rejected below.
            if (QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }))
                act();
            if (dialog->isVisible()) {
                leftOpen = true;
                dialog->reject();
            }
        });
        const int result = dialog->exec();
        // Wrapped in a lambda because QVERIFY2 returns nothing on failure, which would not compile
        // in a function that returns int.
        [&] { QVERIFY2(!leftOpen, "the dialog stayed open"); }();
        return result;
    }

private Q_SLOTS:
    // Each test gets a new shown window and new dialogs, so no focus or position carries over
    // between tests.
    void init()
    {
        m_window = std::make_unique<main::TfrmMain>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_send = std::make_unique<main::TOKBottomDlg>(m_window.get());
        m_attention = std::make_unique<main::TfrmDlgA>(m_window.get());
    }
    void cleanup()
    {
        // The dialogs go before the window, since deleting the window would also delete its child
        // dialogs and leave these pointers dangling.
        m_send.reset();
        m_attention.reset();
        m_window.reset();
    }

    void showsItsQuestion_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::addColumn<QString>("yesName");
        QTest::addColumn<QString>("noName");
        QTest::newRow("send") << int(Kind::Send) << QSize(313, 152)
                              << "Verileri kalıcı olarak kaydetmek istiyor musunuz?"
                              << "EVET"
                              << "HAYIR"
                              << "OKBtn"
                              << "CancelBtn";
        QTest::newRow("attention")
            << int(Kind::Attention) << QSize(394, 225)
            << "Eğer bu verileri değiştirmek istiyorsanız\n\nSipariş sayfasına giderek\n\n"
               "ilgili siparişin verilerini değiştirin!.\n\n\n"
               "İlgili sipariş sayfasına gitmek istiyor musunuz?"
            << "TAMAM"
            << "İPTAL"
            << "Button1"
            << "Button2";
    }
    void showsItsQuestion()
    {
        QFETCH(int, kind);
        QFETCH(QSize, size);
        QFETCH(QString, text);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        QFETCH(QString, yesName);
        QFETCH(QString, noName);
        const Parts p = parts(Kind(kind));
        QCOMPARE(p.dialog->windowTitle(), "DİKKAT");
        QVERIFY(p.dialog->isModal());
        // A fixed border: the client area cannot be resized. Its size is a minimum; it grows
        // where the texts need more room in the fonts at hand.
        QVERIFY2(p.dialog->width() >= size.width() && p.dialog->height() >= size.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(p.dialog->width()).arg(p.dialog->height())));
        // Minimum, maximum and current size are equal, which makes the size fixed whatever it
        // ended up as.
        QCOMPARE(p.dialog->minimumSize(), p.dialog->size());
        QCOMPARE(p.dialog->maximumSize(), p.dialog->size());

        QStringList texts;
        for (QLabel *label : p.dialog->findChildren<QLabel *>())
            texts << label->text();
        // Exactly one label, holding the whole question including its line breaks.
        QCOMPARE(texts, QStringList{text});

        QCOMPARE(p.yes->text(), yes);
        QCOMPARE(p.no->text(), no);
        QCOMPARE(p.yes->objectName(), yesName);
        QCOMPARE(p.no->objectName(), noName);
        QVERIFY(p.yes->isDefault());
        QVERIFY(!p.no->isDefault());
        // Two 75 x 25 buttons side by side, under the text, centred together.
        for (QPushButton *b : {p.yes, p.no})
            QVERIFY(b->width() >= 75 && b->height() >= 25);
        QCOMPARE(p.yes->y(), p.no->y());
        QVERIFY(p.yes->geometry().right() < p.no->x());
        // Centre of the two buttons taken together; QRect::right() is left + width - 1, hence the
        // + 1. For buttons at 100 and 180, each 75 wide, this gives (100 + 255) / 2 = 177,
        // matching a 354-wide dialog.
        const int middle = (p.yes->geometry().left() + p.no->geometry().right() + 1) / 2;
        QVERIFY2(qAbs(middle - p.dialog->width() / 2) <= 1, qPrintable(QString::number(middle)));
        // Every label's bottom edge must lie above the buttons.
        for (QLabel *label : p.dialog->findChildren<QLabel *>())
            QVERIFY(label->mapTo(p.dialog, label->rect().bottomLeft()).y() < p.yes->y());
        if (Kind(kind) == Kind::Send) {
            auto *bevel = p.dialog->findChild<QFrame *>("Bevel1");
            QVERIFY(bevel);
            QVERIFY(bevel->width() >= 297 && bevel->height() >= 81);
            QVERIFY(bevel->geometry().bottom() < p.yes->y());
        }
    }

    void answers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        // Seven rows per dialog, named like "send: Tab, Esc"; only Enter with the first focus and
        // a click on the affirmative button accept.
        for (Kind kind : {Kind::Send, Kind::Attention}) {
            const char *k = kind == Kind::Send ? "send" : "attention";
            auto row = [&](const char *how, int result) {
                QTest::addRow("%s: %s", k, how) << int(kind) << QString::fromLatin1(how) << result;
            };
            row("Enter", QDialog::Accepted);
            row("Tab, Enter", QDialog::Rejected);
            row("Esc", QDialog::Rejected);
            row("Tab, Esc", QDialog::Rejected);
            row("click yes", QDialog::Accepted);
            row("click no", QDialog::Rejected);
            row("close box", QDialog::Rejected);
        }
    }
    void answers()
    {
        QFETCH(int, kind);
        QFETCH(QString, how);
        QFETCH(int, result);
        const Parts p = parts(Kind(kind));
        // Each way of answering starts from the first showing, where the affirmative button must
        // have the focus.
        const int answer = run(p.dialog, [&] {
            // The first time, the affirmative button has the focus.
            QCOMPARE(focused(), p.yes);
            if (how == "Enter") {
                press(Qt::Key_Return);
            } else if (how.startsWith("Tab, ")) {
                press(Qt::Key_Tab);
                QCOMPARE(focused(), p.no);
                press(how.endsWith("Enter") ? Qt::Key_Return : Qt::Key_Escape);
            } else if (how == "Esc") {
                press(Qt::Key_Escape);
            } else if (how == "click yes") {
                QTest::mouseClick(p.yes, Qt::LeftButton);
            } else if (how == "click no") {
                QTest::mouseClick(p.no, Qt::LeftButton);
            } else if (how == "close box") {
                // Closing the native window stands for the title-bar close box.
                p.dialog->windowHandle()->close();
            }
        });
        QCOMPARE(answer, result);
        QVERIFY(!p.dialog->isVisible());
    }

    void reopensWithTheButtonLastFocused_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("send") << int(Kind::Send);
        QTest::newRow("attention") << int(Kind::Attention);
    }
    // Six showings in a row trace the focus: after a click on the negative button it stays there;
    // Enter there rejects; Esc leaves it there; Tab then Enter moves it to the affirmative button
    // and accepts; closing keeps it there; and Enter then accepts.
    void reopensWithTheButtonLastFocused()
    {
        QFETCH(int, kind);
        const Parts p = parts(Kind(kind));
        // A click on the negative button leaves the focus there: the next Enter answers it.
        QCOMPARE(run(p.dialog, [&] { QTest::mouseClick(p.no, Qt::LeftButton); }), int(QDialog::Rejected));
        QCOMPARE(run(p.dialog,
                     [&] {
                         QCOMPARE(focused(), p.no);
                         press(Qt::Key_Return);
                     }),
                 int(QDialog::Rejected));
        // Esc does not move the focus.
        QCOMPARE(run(p.dialog, [&] { press(Qt::Key_Escape); }), int(QDialog::Rejected));
        QCOMPARE(run(p.dialog,
                     [&] {
                         QCOMPARE(focused(), p.no);
                         press(Qt::Key_Tab);
                         press(Qt::Key_Return);
                     }),
                 int(QDialog::Accepted));
        QCOMPARE(run(p.dialog,
                     [&] {
                         QCOMPARE(focused(), p.yes);
                         p.dialog->windowHandle()->close();
                     }),
                 int(QDialog::Rejected));
        QCOMPARE(run(p.dialog,
                     [&] {
                         QCOMPARE(focused(), p.yes);
                         press(Qt::Key_Return);
                     }),
                 int(QDialog::Accepted));
    }

    // Uses the same two rows as the focus test.
    void opensCentredThenWhereLeft_data() { reopensWithTheButtonLastFocused_data(); }
    void opensCentredThenWhereLeft()
    {
        QFETCH(int, kind);
        const Parts p = parts(Kind(kind));
        // Away from the centre, so that the first showing has to place it.
        m_window->move(0, 0);
        // The centre of the whole available screen area, not of the parent window.
        const QPoint centre = p.dialog->screen()->availableGeometry().center();
        // The first showing must be centred within 2 pixels, counted as a Manhattan distance
        // between the frame centre and the screen centre.
        run(p.dialog, [&] {
            const QPoint mine = p.dialog->frameGeometry().center();
            QVERIFY2((mine - centre).manhattanLength() <= 2,
                     qPrintable(QStringLiteral("%1,%2").arg(mine.x()).arg(mine.y())));
            p.dialog->move(40, 50);
            press(Qt::Key_Escape);
        });
        // The position moved to in the previous showing must survive Esc, a click on the
        // affirmative button and the close box alike.
        run(p.dialog, [&] {
            QCOMPARE(p.dialog->pos(), QPoint(40, 50));
            p.dialog->move(120, 30);
            QTest::mouseClick(p.yes, Qt::LeftButton);
        });
        run(p.dialog, [&] {
            QCOMPARE(p.dialog->pos(), QPoint(120, 30));
            p.dialog->windowHandle()->close();
        });
        run(p.dialog, [&] {
            QCOMPARE(p.dialog->pos(), QPoint(120, 30));
            press(Qt::Key_Escape);
        });
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
