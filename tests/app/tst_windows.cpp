// Every window of the program, created as start-up creates it and opened as the user opens it,
// shows its texts whole: no label, button or check box is narrower or lower than its text in
// the fonts at hand. Windows are found, not listed: every top-level window that start-up
// creates, every page of every page control in them, and every window or message box that a
// command of the main window opens. Then the same walk in English: no text the user reads is
// still the Turkish one, and every text the program looked up had its English translation.
#include "app/startup.h"
#include "data/verimod.h"
#include "help/helpcommand.h"
#include "main/mainwindow.h"
#include "testsupport/languagemodule.h"
#include "testsupport/tempdatabase.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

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

// Runs `look` on the window as it shows now and on every page of every page control of it,
// one after the other.
void onEveryPage(QWidget *window, const std::function<void()> &look)
{
    settle();
    look();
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
            look();
        }
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        showPage(it.key(), it.value());
    settle();
}

// What the user reads, by where it stands: "window/path#kind".
using Texts = QMap<QString, QString>;

// Where a widget stands in its window: object names, else the class and the place among the
// siblings of that class.
QString pathOf(const QWidget *w)
{
    QStringList path;
    for (const QWidget *p = w; p && !p->isWindow(); p = p->parentWidget()) {
        QString step = p->objectName();
        if (step.isEmpty()) {
            const char *kind = p->metaObject()->className();
            int index = 0;
            for (const QObject *sibling : p->parentWidget()->children()) {
                if (sibling == p)
                    break;
                if (qstrcmp(sibling->metaObject()->className(), kind) == 0)
                    ++index;
            }
            step = QStringLiteral("%1[%2]").arg(QLatin1String(kind)).arg(index);
        }
        path.prepend(step);
    }
    return path.join(u'/');
}

void readActions(const QList<QAction *> &actions, const QString &where, Texts &texts, int depth = 0)
{
    for (QAction *a : actions) {
        const QString at = where + u'/' + (a->objectName().isEmpty() ? a->text() : a->objectName());
        texts.insert(at + QStringLiteral("#text"), a->text());
        texts.insert(at + QStringLiteral("#tooltip"), a->toolTip());
        texts.insert(at + QStringLiteral("#statustip"), a->statusTip());
        if (a->menu() && depth < 3)
            readActions(a->menu()->actions(), at, texts, depth + 1);
    }
}

// The texts the user reads in the window as it shows now: titles, labels, captions, hints,
// menus, tabs, column titles, lists of choices. Not the data: bound texts, edits, grid cells.
void readTexts(QWidget *window, const QString &where, Texts &texts)
{
    texts.insert(where + QStringLiteral("#title"), window->windowTitle());
    readActions(window->actions(), where + QStringLiteral("/actions"), texts);
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || (!w->isVisible() && !qobject_cast<QMenuBar *>(w)))
            continue;
        bool inStatusBar = false;
        for (QWidget *p = w; p && !inStatusBar; p = p->parentWidget())
            inStatusBar = qobject_cast<QStatusBar *>(p);
        const bool bound = QByteArray(w->metaObject()->className()).startsWith("kevo::dbctrls::");
        if (inStatusBar)
            continue;
        const QString at = where + u'/' + pathOf(w);
        auto add = [&](const char *kind, const QString &text) {
            texts.insert(at + u'#' + QLatin1String(kind), text);
        };
        add("tooltip", w->toolTip());
        add("statustip", w->statusTip());
        // Its own commands, in its context menu (a grid's "save as CSV") or its tool bar.
        readActions(w->findChildren<QAction *>(Qt::FindDirectChildrenOnly), at, texts, 3);
        if (auto *label = qobject_cast<QLabel *>(w); label && !bound)
            add("text", label->textFormat() == Qt::PlainText
                            ? label->text()
                            : QTextDocumentFragment::fromHtml(label->text()).toPlainText());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            add("text", button->text());
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            add("text", box->title());
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            add("placeholder", edit->placeholderText());
        else if (auto *bar = qobject_cast<QMenuBar *>(w))
            readActions(bar->actions(), at, texts);
        if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(qPrintable(QStringLiteral("tab%1").arg(i)), tabs->tabText(i));
                add(qPrintable(QStringLiteral("tabtip%1").arg(i)), tabs->tabToolTip(i));
            }
        }
        if (auto *header = qobject_cast<QHeaderView *>(w);
            header && header->orientation() == Qt::Horizontal) {
            for (int i = 0; header->model() && i < header->count(); ++i)
                add(qPrintable(QStringLiteral("column%1").arg(i)),
                    header->model()->headerData(i, Qt::Horizontal).toString());
        }
        if (auto *combo = qobject_cast<QComboBox *>(w); combo && !bound) {
            for (int i = 0; i < combo->count(); ++i)
                add(qPrintable(QStringLiteral("item%1").arg(i)), combo->itemText(i));
        }
    }
}

// One walk over every window: what is cut, what is read.
struct Walk {
    QStringList cuts;
    Texts texts;
    void check(QWidget *window, const QString &where)
    {
        onEveryPage(window, [&] {
            cuts << cutTexts(window);
            readTexts(window, where, texts);
        });
    }
};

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
    explicit WindowWatcher(Walk *walk)
        : m_walk(walk)
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &WindowWatcher::look);
        m_timer.start();
    }
    Walk *walk() const { return m_walk; }
    void setWalk(Walk *walk) { m_walk = walk; }
    QStringList seen;    // the titles of the windows checked
    QStringList buttons; // the buttons of the message boxes among them
    // A window the test checks itself: left alone while it shows.
    QPointer<QWidget> besides;
    // What opened the windows now opening (a command's name).
    QString opener = QStringLiteral("start-up");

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
            const QString name = window->objectName().isEmpty()
                                     ? QLatin1String(window->metaObject()->className())
                                     : window->objectName();
            m_walk->check(window, QStringLiteral("%1:%2#%3").arg(opener, name).arg(m_opened[opener]++));
        }
        if (m_tries[window] > 5) {
            m_walk->cuts << QStringLiteral("%1 does not close when told no").arg(describe(window));
            window->hide();
        } else {
            dismiss(window);
        }
        if (!window->isVisible())
            m_tries.remove(window);
        m_busy = false;
    }

    Walk *m_walk;
    QTimer m_timer;
    QHash<QWidget *, int> m_tries;
    QHash<QString, int> m_opened;
    bool m_busy = false;
};

// Every window start-up made (hidden ones shown for the while, and checked here, not by the
// watcher, though they be modal), then every window and message a command of the main window
// opens, checked and closed by the watcher. Gives the number of windows commands opened.
int walkEveryWindow(main::TfrmMain *window, WindowWatcher &watcher)
{
    Walk &walk = *watcher.walk();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!isWindowOfItsOwn(w) || w->windowFlags().testFlag(Qt::Popup))
            continue;
        const bool hidden = !w->isVisible();
        watcher.besides = w;
        if (hidden) {
            w->show();
            if (!QTest::qWaitForWindowExposed(w))
                walk.cuts << describe(w) + QStringLiteral(" does not show");
        }
        walk.check(w,
                   w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName());
        if (hidden)
            w->hide();
        watcher.besides = nullptr;
    }

    const QSet<QString> leftOut{QStringLiteral("Cik"), QStringLiteral("Lisans"),
                                QStringLiteral("DilDegistir"), QStringLiteral("DilDegistirE")};
    int opened = 0;
    for (QAction *command : window->actions()) {
        if (leftOut.contains(command->objectName()) || !command->isEnabled())
            continue;
        const int before = watcher.seen.size();
        watcher.opener = command->objectName();
        command->trigger();
        if (!QTest::qWaitFor([] { return !openedWindow(); }))
            walk.cuts << command->objectName() + QStringLiteral(" leaves a window open");
        opened += watcher.seen.size() - before;
    }
    // A refusal of the data module: a "Dikkat!" box with the longest message the program has.
    watcher.opener = QStringLiteral("refusal");
    window->showAttention(
        QCoreApplication::translate("kevo::data::TVeriMod",
                                    "Sipariş Formunda veritabanına gönderilmemiş durumda "
                                    "güncellemeleriniz var!") +
        QStringLiteral("\n\r") +
        QCoreApplication::translate("kevo::data::TVeriMod",
                                    "Burada veri girmek ve veritabına kaydetmek için, önce bu "
                                    "verileri veritabanına gönderin (F12)"));
    if (!QTest::qWaitFor([] { return !openedWindow(); }))
        walk.cuts << QStringLiteral("the refusal stays open");
    walk.cuts.removeDuplicates();
    return opened;
}

// Asked last of all translations: notes every text of the program that none of them has.
class MissingTranslations : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QString text = QString::fromUtf8(source);
        if (QByteArray(context).startsWith("kevo::") &&
            std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); }))
            missing.insert(QStringLiteral("[%1] %2").arg(QLatin1String(context), text));
        return {};
    }
    mutable QSet<QString> missing;
};

bool hasLetter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

} // namespace

class TestWindows : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test::TempDatabase> m_db;
    Walk m_turkish;

private Q_SLOTS:
    void cleanupTestCase()
    {
        // As the program ends: the windows first, then the data module they show.
        delete main::frmMain;
        delete data::VeriMod;
        test::ModuleBesideProgram::removeAll();
    }

    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        test::ModuleBesideProgram::removeAll();
        m_db = std::make_unique<test::TempDatabase>();
        QProcess demo; // an office's worth of realistic data: long names, totals, dates
        demo.start(QStringLiteral(KEVODB_PATH),
                   {QStringLiteral("demo"), QStringLiteral("--scale"), QStringLiteral("20")});
        QVERIFY(demo.waitForFinished(60000));
        QCOMPARE(demo.exitCode(), 0);
    }

    void everyTextIsWhole()
    {
        WindowWatcher watcher(&m_turkish);
        help::startHelp({QStringLiteral("kevo")}); // as main() does first: the help viewer loaded
        app::setUpApplication();
        QVERIFY(app::createWindows()); // the start-up screen is checked as it shows
        QVERIFY(watcher.seen.size() >= 1);
        main::TfrmMain *window = main::frmMain;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(!window->Label117->text().isEmpty()); // the clock has ticked

        const int opened = walkEveryWindow(window, watcher);
        QVERIFY2(opened >= 3, qPrintable(watcher.seen.join(QStringLiteral(", "))));
        QVERIFY2(watcher.seen.contains(QStringLiteral("Dikkat!")),
                 qPrintable(watcher.seen.join(QStringLiteral(", "))));
        // Qt's own buttons speak the built-in interface's Turkish: the delete question, the refusal.
        for (const char *button : {"&Evet", "&Hayır", "Tamam"})
            QVERIFY2(watcher.buttons.contains(QString::fromUtf8(button)),
                     qPrintable(watcher.buttons.join(u' ')));
        QVERIFY(!watcher.buttons.contains(QStringLiteral("&Yes")));
        QVERIFY2(m_turkish.cuts.isEmpty(),
                 qPrintable(QStringLiteral("\n") + m_turkish.cuts.join(QLatin1Char('\n'))));
    }

    // "English" from the menu with every window created: every window, page, menu, hint, column
    // title, message and Qt's own button reads English, and nothing is cut.
    void everyTextInEnglish()
    {
        main::TfrmMain *window = main::frmMain;
        QVERIFY(window && !m_turkish.texts.isEmpty());
        test::ModuleBesideProgram module;
        MissingTranslations missing;
        QCoreApplication::installTranslator(&missing);
        window->DilDegistir->trigger();
        QCOMPARE(window->Postala->text(), QStringLiteral("Send"));

        Walk english;
        WindowWatcher watcher(&english);
        walkEveryWindow(window, watcher);
        QCoreApplication::removeTranslator(&missing);
        for (const char *button : {"&Yes", "&No", "OK"})
            QVERIFY2(watcher.buttons.contains(QString::fromUtf8(button)),
                     qPrintable(watcher.buttons.join(u' ')));

        // The texts that read the same in both languages, and the Turkish texts of the program.
        const QStringList same = test::sameInBothLanguages();
        QSet<QString> turkishSources;
        for (const test::TsMessage &m :
             test::readTranslationSource(test::ModuleBesideProgram::translationSource())) {
            if (!same.contains(m.source))
                turkishSources.insert(m.source);
        }
        QStringList stillTurkish;
        for (auto it = english.texts.cbegin(); it != english.texts.cend(); ++it) {
            const QString &text = it.value();
            if (!hasLetter(text) || same.contains(text) || text.startsWith(u'/')) // a path is no text
                continue;
            if (m_turkish.texts.value(it.key()) == text || turkishSources.contains(text))
                stillTurkish << it.key() + QStringLiteral(": ") + text;
        }
        QVERIFY2(english.texts.size() > m_turkish.texts.size() / 2, "the English walk saw too little");
        QVERIFY2(stillTurkish.isEmpty(), qPrintable(QStringLiteral("\n") + stillTurkish.join(u'\n')));
        QStringList notTranslated = missing.missing.values();
        notTranslated.sort();
        QVERIFY2(notTranslated.isEmpty(), qPrintable(QStringLiteral("\n") + notTranslated.join(u'\n')));
        QVERIFY2(english.cuts.isEmpty(), qPrintable(QStringLiteral("\n") + english.cuts.join(u'\n')));

        // And back: the built-in Turkish texts everywhere again.
        window->DilDegistirE->trigger();
        QCOMPARE(window->Postala->text(), QStringLiteral("Gönder"));
    }
};

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
