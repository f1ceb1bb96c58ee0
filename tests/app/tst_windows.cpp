// Every window of the program, created as start-up creates it and opened as the user opens it,
// shows its texts whole: no label, button or check box is narrower or lower than its text in
// the fonts at hand. Windows are found, not listed: every top-level window that start-up
// creates, every page of every page control in them, and every window or message box that a
// command of the main window opens.
#include "app/startup.h"
#include "data/verimod.h"
#include "help/helpcommand.h"
#include "main/mainwindow.h"
#include "testsupport/tempdatabase.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace kevo;

namespace {

QString describe(const QWidget *w)
{
    QStringList path;
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            path.prepend(p->objectName());
        if (p->isWindow())
            break;
    }
    return path.join(QLatin1Char('/'));
}

// The room a push button gives its caption, and what the caption (with its icon) needs.
std::pair<QSize, QSize> captionRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (!button->icon().isNull())
        needed = QSize(needed.width() + button->iconSize().width() + 4,
                       std::max(needed.height(), button->iconSize().height()));
    return {room.size(), needed};
}

// What the user cannot read whole in the window as it shows now.
QStringList cutTexts(QWidget *window)
{
    QStringList cuts;
    auto report = [&](QWidget *w, const QString &text, QSize room, QSize needed) {
        if (room.width() < needed.width() || room.height() < needed.height())
            cuts << QStringLiteral("%1 \"%2\": room %3 x %4, needs %5 x %6")
                        .arg(describe(w), text)
                        .arg(room.width())
                        .arg(room.height())
                        .arg(needed.width())
                        .arg(needed.height());
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->window() != window)
            continue;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->text().isEmpty())
                continue;
            if (label->wordWrap())
                report(w, label->text(), label->size(), QSize(0, label->heightForWidth(label->width())));
            else
                report(w, label->text(), label->size(), label->sizeHint());
        } else if (auto *button = qobject_cast<QPushButton *>(w)) {
            if (button->text().isEmpty())
                continue;
            const auto [room, needed] = captionRoom(button);
            report(w, button->text(), room, needed);
        } else if (auto *tool = qobject_cast<QToolButton *>(w)) {
            if (tool->text().isEmpty() || tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                continue;
            report(w, tool->text(), tool->size(), tool->sizeHint());
        } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            auto *box = static_cast<QAbstractButton *>(w);
            if (!box->text().isEmpty())
                report(w, box->text(), box->size(), box->sizeHint());
        }
    }
    return cuts;
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Shows page `index` of a page control as the user would see it.
void showPage(QStackedWidget *stack, int index)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget())) {
        tabs->setCurrentIndex(index);
    } else {
        const QSignalBlocker quiet(stack);
        stack->setCurrentIndex(index);
    }
}

// Every page of every page control of the window, one after the other: what is cut anywhere.
QStringList cutTextsOnEveryPage(QWidget *window)
{
    settle();
    QStringList cuts = cutTexts(window);
    const auto stacks = window->findChildren<QStackedWidget *>();
    QHash<QStackedWidget *, int> before;
    for (QStackedWidget *stack : stacks)
        before.insert(stack, stack->currentIndex());
    for (QStackedWidget *stack : stacks) {
        if (stack->window() != window)
            continue;
        for (int i = 0; i < stack->count(); ++i) {
            // The stack itself must show: bring up the pages that hold it.
            for (QWidget *inner = stack, *p = stack->parentWidget(); p && p != window;
                 inner = p, p = p->parentWidget()) {
                if (auto *outer = qobject_cast<QStackedWidget *>(p))
                    showPage(outer, outer->indexOf(inner));
            }
            showPage(stack, i);
            settle();
            cuts << cutTexts(window);
        }
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        showPage(it.key(), it.value());
    settle();
    cuts.removeDuplicates();
    return cuts;
}

bool isWindowOfItsOwn(const QWidget *w)
{
    return w->windowType() == Qt::Window || w->windowType() == Qt::Dialog;
}

// A window showing besides the main window (and `besides`), modal ones first; none: null.
QWidget *openedWindow(const QWidget *besides = nullptr)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != besides)
        return modal;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != main::frmMain && w != besides && w->isVisible() && isWindowOfItsOwn(w) &&
            !w->windowFlags().testFlag(Qt::Popup))
            return w;
    }
    return nullptr;
}

// Closes a window the way its user says no.
void dismiss(QWidget *window)
{
    if (auto *box = qobject_cast<QMessageBox *>(window)) {
        if (QAbstractButton *no = box->escapeButton())
            no->click();
        else
            box->done(QMessageBox::Cancel);
    } else if (auto *dialog = qobject_cast<QDialog *>(window)) {
        dialog->reject();
    } else {
        window->close();
    }
}

// Checks every window other than the main window as it opens (the start-up screen, questions,
// wizards, dialogs, a preview or help window running its own loop), then closes it.
class WindowWatcher : public QObject {
public:
    explicit WindowWatcher(QStringList &cuts)
        : m_cuts(cuts)
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &WindowWatcher::look);
        m_timer.start();
    }
    QStringList seen;    // the titles of the windows checked
    QStringList buttons; // the buttons of the message boxes among them
    // A window the test checks itself: left alone while it shows.
    QPointer<QWidget> besides;

private:
    void look()
    {
        QWidget *window = openedWindow(besides);
        if (!window || !window->isVisible() || m_busy)
            return;
        m_busy = true;
        if (m_tries[window]++ == 0) {
            seen << window->windowTitle();
            if (auto *box = qobject_cast<QMessageBox *>(window)) {
                for (QAbstractButton *b : box->buttons())
                    buttons << b->text();
            }
            m_cuts << cutTextsOnEveryPage(window);
        }
        if (m_tries[window] > 5) {
            m_cuts << QStringLiteral("%1 does not close when told no").arg(describe(window));
            window->hide();
        } else {
            dismiss(window);
        }
        if (!window->isVisible())
            m_tries.remove(window);
        m_busy = false;
    }

    QStringList &m_cuts;
    QTimer m_timer;
    QHash<QWidget *, int> m_tries;
    bool m_busy = false;
};

} // namespace

class TestWindows : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test::TempDatabase> m_db;

private Q_SLOTS:
    void cleanupTestCase()
    {
        // As the program ends: the windows first, then the data module they show.
        delete main::frmMain;
        delete data::VeriMod;
    }

    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        m_db = std::make_unique<test::TempDatabase>();
        QProcess demo; // an office's worth of realistic data: long names, totals, dates
        demo.start(QStringLiteral(KEVODB_PATH),
                   {QStringLiteral("demo"), QStringLiteral("--scale"), QStringLiteral("20")});
        QVERIFY(demo.waitForFinished(60000));
        QCOMPARE(demo.exitCode(), 0);
    }

    void everyTextIsWhole()
    {
        QStringList cuts;
        WindowWatcher watcher(cuts);
        help::startHelp({QStringLiteral("kevo")}); // as main() does first: the help viewer loaded
        app::setUpApplication();
        QVERIFY(app::createWindows()); // the start-up screen is checked as it shows
        QVERIFY(watcher.seen.size() >= 1);
        main::TfrmMain *window = main::frmMain;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(!window->Label117->text().isEmpty()); // the clock has ticked

        // Every window start-up made, hidden ones shown for the while (and checked here, not
        // by the watcher, though they be modal).
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!isWindowOfItsOwn(w) || w->windowFlags().testFlag(Qt::Popup))
                continue;
            const bool hidden = !w->isVisible();
            watcher.besides = w;
            if (hidden) {
                w->show();
                QVERIFY2(QTest::qWaitForWindowExposed(w), qPrintable(describe(w)));
            }
            cuts << cutTextsOnEveryPage(w);
            if (hidden)
                w->hide();
            watcher.besides = nullptr;
        }

        // Every window and message a command opens, checked and closed by the watcher.
        const QSet<QString> leftOut{QStringLiteral("Cik"), QStringLiteral("Lisans"),
                                    QStringLiteral("DilDegistir"), QStringLiteral("DilDegistirE")};
        int opened = 0;
        for (QAction *command : window->actions()) {
            if (leftOut.contains(command->objectName()) || !command->isEnabled())
                continue;
            const int modalsBefore = watcher.seen.size();
            command->trigger();
            QTRY_VERIFY2(!openedWindow(), qPrintable(command->objectName())); // checked and closed
            opened += watcher.seen.size() - modalsBefore;
        }
        // A refusal of the data module: a "Dikkat!" box with the longest message the program has.
        window->showAttention(
            QStringLiteral("Sipariş Formunda veritabanına gönderilmemiş durumda güncellemeleriniz var!\n\r"
                           "Burada veri girmek ve veritabına kaydetmek için, önce bu verileri veritabanına "
                           "gönderin (F12)"));
        QTRY_VERIFY(!openedWindow());
        QVERIFY2(opened >= 3, qPrintable(watcher.seen.join(QStringLiteral(", "))));
        QVERIFY2(watcher.seen.contains(QStringLiteral("Dikkat!")),
                 qPrintable(watcher.seen.join(QStringLiteral(", "))));
        // Qt's own buttons speak the built-in interface's Turkish: the delete question, the refusal.
        for (const char *button : {"&Evet", "&Hayır", "Tamam"})
            QVERIFY2(watcher.buttons.contains(QString::fromUtf8(button)),
                     qPrintable(watcher.buttons.join(u' ')));
        QVERIFY(!watcher.buttons.contains(QStringLiteral("&Yes")));

        cuts.removeDuplicates();
        QVERIFY2(cuts.isEmpty(), qPrintable(QStringLiteral("\n") + cuts.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
