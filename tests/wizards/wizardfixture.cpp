/*
 * Test helpers that build the main window with its wizards and drive a shown wizard through real
 * mouse and key events, waiting wherever Qt's activation and focus arrive later through events.
 * The constructor registers the wizards in the window's external commands and hands them a
 * file-chooser callback that counts each call in dialogsOpened and returns chosenFile, so a test
 * sets chosenFile before the wizard asks. Call start before next, back, type, choose or tab; those
 * helpers need the wizard shown and active.
 */
#include "wizardfixture.h"

#include "dbctrls/dblookupcombobox.h"
#include "wizards/wizards.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace kevo::test {

WizardFixture::WizardFixture()
    : m_main(std::make_unique<MainWindowFixture>())
{
    // The callback captures this; m_main is declared after chosenFile and dialogsOpened, so it is
    // destroyed first and the wizards never reach freed members.
    m_main->window().externalCommands.insert(wizards::createWizards(m_main->module(), &m_main->window(),
                                                                    [this] {
                                                                        ++dialogsOpened;
                                                                        return chosenFile;
                                                                    },
                                                                    {}));
}

WizardFixture::~WizardFixture() = default; // the wizards go with the main window

void WizardFixture::activate(QWidget *window)
{
    window->activateWindow();
    // Activation is asynchronous, so this polls until the wizard is the active window; on timeout
    // QVERIFY fails the test and returns from this helper.
    QVERIFY(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
}

void WizardFixture::start(wizards::WizardFrame *wizard)
{
    wizard->begin();
    wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    activate(wizard);
}

void WizardFixture::next(wizards::WizardFrame *wizard)
{
    QTest::mouseClick(wizard->nextButton(), Qt::LeftButton);
}

void WizardFixture::back(wizards::WizardFrame *wizard)
{
    QTest::mouseClick(wizard->backButton(), Qt::LeftButton);
}

void WizardFixture::type(wizards::WizardFrame *wizard, const QString &control, const QString &text)
{
    auto *edit = wizard->findChild<QLineEdit *>(control);
    // The control's name goes into the failure message so a failing test says which edit was
    // missing or disabled.
    QVERIFY2(edit && edit->isEnabled(), qPrintable(control));
    edit->setFocus(Qt::MouseFocusReason);
    // Focus changes arrive through events, so this retries until the edit reports focus.
    QTRY_VERIFY2(edit->hasFocus(), qPrintable(control));
    // Home then Shift+End selects the whole text, so the typed keys or the Delete replace it
    // rather than add to it.
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        typeKeys(edit, text);
}

void WizardFixture::choose(wizards::WizardFrame *wizard, const QString &control, const QString &text)
{
    auto *box = wizard->findChild<dbctrls::DBLookupComboBox *>(control);
    QVERIFY2(box && box->isEnabled(), qPrintable(control));
    // findText gives the first matching row, or -1 when no entry shows the text.
    const int row = box->findText(text);
    QVERIFY2(row >= 0, qPrintable(text));
    box->setFocus(Qt::MouseFocusReason);
    box->choose(row);
}

void WizardFixture::tab(wizards::WizardFrame *wizard)
{
    QWidget *focus = QApplication::focusWidget();
    // With no focused widget the Tab goes to the wizard itself.
    QTest::keyClick(focus ? focus : wizard, Qt::Key_Tab);
}

QString WizardFixture::focusName() const
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

int WizardFixture::count(const QString &table)
{
    // toInt turns a null or non-numeric answer into 0.
    return m_main->scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt();
}

void typeKeys(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // ASCII goes through keyClick so Qt maps it to a real key; any other character is sent as
        // Key_unknown carrying the character as the event's text, which the edit still inserts.
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QString num(const char *text)
{
    // Every dot is replaced; for example "3.5" becomes "3,5" in a locale whose decimal point is a
    // comma.
    return QString::fromLatin1(text).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

void whenModal(const std::function<void(QWidget *)> &act, int tries)
{
    // Polls every 10 ms, so the default 300 tries wait about 3 s; when they run out it gives up
    // silently and act is never called.
    QTimer::singleShot(10, qApp, [act, tries] {
        if (QWidget *modal = QApplication::activeModalWidget())
            act(modal);
        else if (tries > 0)
            whenModal(act, tries - 1);
    });
}

} // namespace kevo::test
