/*
 * Tests the keyboard layout name in three layers. keyboardLayoutNameFor maps a layout and variant
 * to a name. keyboardLayoutNameFromRules picks one group's layout out of a NUL-separated rules
 * property. keyboardLayoutName consults KEVO_KEYBOARD_LAYOUT and the X display. The X tests use a
 * private Xvfb that starts on first use and runs until cleanupTestCase; they set its layouts with
 * setxkbmap, lock a group through XKB, and then ask for the name both from this process and from a
 * probe that is a GUI application on X. cleanup restores DISPLAY and KEVO_KEYBOARD_LAYOUT from the
 * values saved in initTestCase.
 */
#include "platform/keyboardlayout.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

// xkb.h names a structure member "explicit"; keep the C++ keyword out of its way.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

using namespace kevo::platform;

namespace {

// Locks the keyboard of X display `display` into group `group`; false when that fails.
bool lockGroup(const QString &display, int group)
{
    // xcb_connect returns a connection object even when it fails; xcb_connection_has_error reports
    // the failure, and the object is passed to xcb_disconnect below in both cases.
    xcb_connection_t *c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    bool done = false;
    if (!xcb_connection_has_error(c)) {
        // The server accepts XKB requests on this connection only after the extension is enabled;
        // version 1.0 is asked for, and the reply is freed without being checked.
        std::free(xcb_xkb_use_extension_reply(c, xcb_xkb_use_extension(c, 1, 0), nullptr));
        // The checked request followed by xcb_request_check waits for the server's answer, so a
        // refused lock shows up as an error here. Only the group lock changes: no modifier locks
        // or latches are touched.
        xcb_generic_error_t *error = xcb_request_check(
            c, xcb_xkb_latch_lock_state_checked(c, XCB_XKB_ID_USE_CORE_KBD, 0, 0, true, group, 0, false, 0));
        done = !error;
        // free accepts the null pointer left when there is no error.
        std::free(error);
    }
    xcb_disconnect(c);
    return done;
}

} // namespace

class TestKeyboardLayout : public QObject {
    Q_OBJECT
private:
    QByteArray m_display;
    QByteArray m_layout;
    std::unique_ptr<QProcess> m_xvfb;
    QString m_xvfbDisplay; // ":N" of our Xvfb, empty until it runs

    // A private X server that keeps its keyboard settings (-noreset) between clients.
    bool startXvfb()
    {
        // One server serves every xServer row; because of -noreset, each setxkbmap call changes
        // the settings a later client will see.
        if (!m_xvfbDisplay.isEmpty())
            return true;
        // If Xvfb is not on PATH this returns false, and xServer skips.
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            return false;
        m_xvfb = std::make_unique<QProcess>();
        m_xvfb->setProcessChannelMode(QProcess::SeparateChannels);
        // -displayfd 1 makes Xvfb choose a free display number and write it to standard output
        // once it is ready, so it cannot collide with another server; -nolisten tcp keeps it to
        // local connections.
        m_xvfb->start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!m_xvfb->waitForReadyRead(30000))
            return false;
        // The first line holds only the number; for example "7" becomes ":7".
        m_xvfbDisplay = QLatin1Char(':') + QString::fromLatin1(m_xvfb->readLine().trimmed());
        return true;
    }

    static QString setxkbmap(const QString &display, const QString &layouts, const QString &variants)
    {
        QProcess p;
        p.start(QStringLiteral("setxkbmap"), {QStringLiteral("-display"), display, QStringLiteral("-layout"),
                                              layouts, QStringLiteral("-variant"), variants});
        // On timeout, crash or a nonzero exit, this returns setxkbmap's error output followed by
        // Qt's error string, for xServer to print; on success it returns an empty string.
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QString::fromLocal8Bit(p.readAllStandardError()) + p.errorString();
        return {};
    }

    // The name as a GUI application on X sees it. The display is named on the command line
    // only, not in DISPLAY, so the name can only come through Qt's own connection.
    static QString probeOnX(const QString &display, const QString &forced = {})
    {
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("DISPLAY"));
        // An empty forced value removes the variable so that the X server decides; a non-empty one
        // is passed to the probe as given.
        if (forced.isEmpty())
            env.remove(QStringLiteral("KEVO_KEYBOARD_LAYOUT"));
        else
            env.insert(QStringLiteral("KEVO_KEYBOARD_LAYOUT"), forced);
        probe.setProcessEnvironment(env);
        // QGuiApplication takes "-display" as its own argument, so the probe's Qt connects to that
        // display even though DISPLAY is removed.
        probe.start(QStringLiteral(PLATFORM_PROBE),
                    {QStringLiteral("layout"), QStringLiteral("-display"), display});
        // A failure becomes a string that matches no expected name, so QCOMPARE shows the probe's
        // error output.
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
            return QStringLiteral("probe failed: ") + QString::fromLocal8Bit(probe.readAllStandardError());
        return QString::fromLatin1(probe.readAllStandardOutput()).trimmed();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Saved once, before any test; a null value means unset, which cleanup treats differently
        // from an empty value.
        m_display = qgetenv("DISPLAY");
        m_layout = qgetenv("KEVO_KEYBOARD_LAYOUT");
    }
    void cleanup()
    {
        // Every test starts from the environment the test runner gave.
        if (m_display.isNull())
            qunsetenv("DISPLAY");
        else
            qputenv("DISPLAY", m_display);
        if (m_layout.isNull())
            qunsetenv("KEVO_KEYBOARD_LAYOUT");
        else
            qputenv("KEVO_KEYBOARD_LAYOUT", m_layout);
    }
    void cleanupTestCase()
    {
        if (m_xvfb) {
            // Ends the server that startXvfb started, if it did start one.
            m_xvfb->terminate();
            m_xvfb->waitForFinished(30000);
        }
    }

    void layoutNames_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("Turkish Q") << "tr" << "" << "0000041f";
        QTest::newRow("Turkish F") << "tr" << "f" << "0001041f";
        // Upper-case input must give the same name as lower case.
        QTest::newRow("Turkish F, upper case") << "TR" << "F" << "0001041f";
        // A variant with no name of its own falls back to the plain name of its layout.
        QTest::newRow("Turkish, other variant: Q") << "tr" << "alt" << "0000041f";
        // The variant "f" counts only together with "tr"; with "us" it is ignored.
        QTest::newRow("F is Turkish only") << "us" << "f" << "00000409";
        // Both inputs are trimmed, newline included, before matching.
        QTest::newRow("surrounding blanks") << " tr " << " f\n" << "0001041f";
        QTest::newRow("US") << "us" << "" << "00000409";
        QTest::newRow("US Dvorak") << "us" << "dvorak" << "00010409";
        QTest::newRow("UK") << "gb" << "" << "00000809";
        QTest::newRow("German, upper case") << "DE" << "" << "00000407";
        QTest::newRow("German, no dead keys") << "de" << "nodeadkeys" << "00000407";
        QTest::newRow("French") << "fr" << "" << "0000040c";
        QTest::newRow("Italian") << "it" << "" << "00000410";
        QTest::newRow("Spanish") << "es" << "" << "0000040a";
        QTest::newRow("Russian") << "ru" << "" << "00000419";
        QTest::newRow("Arabic") << "ara" << "" << "00000401";
        QTest::newRow("Greek") << "gr" << "" << "00000408";
        QTest::newRow("Bulgarian") << "bg" << "" << "00000402";
        QTest::newRow("Swiss French") << "ch" << "fr" << "0000100c";
        QTest::newRow("Serbian: a hex digit beyond 9") << "rs" << "" << "00000c1a";
        // An unknown layout gives the US name, and its variant is ignored, even one that is known
        // with another layout.
        QTest::newRow("unknown layout: US") << "xx" << "" << "00000409";
        QTest::newRow("unknown layout with a known variant name: US") << "xx" << "f" << "00000409";
        QTest::newRow("no layout: US") << "" << "" << "00000409";
        // clang-format on
    }
    void layoutNames()
    {
        QFETCH(QString, layout);
        QFETCH(QString, variant);
        QFETCH(QString, name);
        QCOMPARE(keyboardLayoutNameFor(layout, variant), name);
    }

    void rulesNames_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("name");
        // NUL-separated fields: rules, model, comma-separated layouts, comma-separated variants,
        // options. ",f" gives the first layout no variant and the second "f".
        const QByteArray usTrF = QByteArrayLiteral("evdev\0pc105\0us,tr\0,f\0grp:alt_shift_toggle\0");
        QTest::newRow("one layout") << QByteArrayLiteral("evdev\0pc105\0tr\0\0\0") << 0 << "0000041f";
        QTest::newRow("first group") << usTrF << 0 << "00000409";
        QTest::newRow("second group, with its variant") << usTrF << 1 << "0001041f";
        // Group 3 with only two layouts falls back to the first layout.
        QTest::newRow("group beyond the list: first") << usTrF << 3 << "00000409";
        // Variants pair with layouts by position: "f" belongs to tr, and de at index 1 has none,
        // so it gets its plain name.
        QTest::newRow("fewer variants than layouts")
            << QByteArrayLiteral("evdev\0pc105\0tr,de\0f\0\0") << 1 << "00000407";
        QTest::newRow("variant of the first layout only")
            << QByteArrayLiteral("evdev\0pc105\0tr,de\0f\0\0") << 0 << "0001041f";
        // A last field with no terminating NUL must still be read.
        QTest::newRow("no trailing NUL") << QByteArrayLiteral("evdev\0pc105\0ru,us\0,") << 0 << "00000419";
        // With only two fields there is no layout list, so the US name is expected.
        QTest::newRow("no layout field") << QByteArrayLiteral("evdev\0pc105") << 0 << "00000409";
        QTest::newRow("empty") << QByteArray() << 0 << "00000409";
    }
    void rulesNames()
    {
        QFETCH(QByteArray, property);
        QFETCH(int, group);
        QFETCH(QString, name);
        QCOMPARE(keyboardLayoutNameFromRules(property, group), name);
    }

    // Without KEVO_KEYBOARD_LAYOUT and without a reachable X server the name is US English.
    void environment_data()
    {
        QTest::addColumn<QByteArray>("forced");  // KEVO_KEYBOARD_LAYOUT; null: unset
        QTest::addColumn<QByteArray>("display"); // DISPLAY; null: unset
        QTest::addColumn<QString>("name");
        QTest::newRow("forced, returned as given") << QByteArray("0001041F") << QByteArray() << "0001041F";
        QTest::newRow("forced, trimmed") << QByteArray(" 0000041f\n") << QByteArray() << "0000041f";
        QTest::newRow("forced, not a known name") << QByteArray("0000abcd") << QByteArray() << "0000abcd";
        // After trimming, a blank value counts as unset, and the name comes from the display
        // instead.
        QTest::newRow("blank: not forced") << QByteArray("  ") << QByteArray() << "00000409";
        QTest::newRow("no X server") << QByteArray() << QByteArray() << "00000409";
        // Neither a display with no server nor a malformed display name raises an error; both fall
        // back to the US name.
        QTest::newRow("X server not running") << QByteArray() << QByteArray(":64999") << "00000409";
        QTest::newRow("DISPLAY not a display") << QByteArray() << QByteArray("no display") << "00000409";
    }
    void environment()
    {
        QFETCH(QByteArray, forced);
        QFETCH(QByteArray, display);
        QFETCH(QString, name);
        if (forced.isNull())
            qunsetenv("KEVO_KEYBOARD_LAYOUT");
        else
            qputenv("KEVO_KEYBOARD_LAYOUT", forced);
        if (display.isNull())
            qunsetenv("DISPLAY");
        else
            qputenv("DISPLAY", display);
        QCOMPARE(keyboardLayoutName(), name);
    }

    // The layout of a real X server: the active group picks the layout from the list.
    void xServer_data()
    {
        QTest::addColumn<QString>("layouts");
        QTest::addColumn<QString>("variants");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("Turkish Q") << "tr" << "" << 0 << "0000041f";
        QTest::newRow("US, Turkish F active") << "us,tr" << ",f" << 1 << "0001041f";
        QTest::newRow("US active, Turkish F second") << "us,tr" << ",f" << 0 << "00000409";
        QTest::newRow("German, Russian active") << "de,ru" << "," << 1 << "00000419";
        // clang-format on
    }
    void xServer()
    {
        QFETCH(QString, layouts);
        QFETCH(QString, variants);
        QFETCH(int, group);
        QFETCH(QString, name);
        // Both skip checks run on every row, before anything is changed.
        if (QStandardPaths::findExecutable(QStringLiteral("setxkbmap")).isEmpty())
            QSKIP("setxkbmap is not installed");
        if (!startXvfb())
            QSKIP("no Xvfb to run an X server");
        // setxkbmap replaces the server's layout list; lockGroup then selects one entry by its
        // index, counted from 0.
        const QString failure = setxkbmap(m_xvfbDisplay, layouts, variants);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(lockGroup(m_xvfbDisplay, group));

        // A program that is not itself on X (here: offscreen) opens its own connection.
        qunsetenv("KEVO_KEYBOARD_LAYOUT");
        // This test runs without a GUI, so keyboardLayoutName has to open its own connection using
        // DISPLAY.
        qputenv("DISPLAY", m_xvfbDisplay.toLocal8Bit());
        QCOMPARE(keyboardLayoutName(), name);
        // A program on X asks through its own connection.
        QCOMPARE(probeOnX(m_xvfbDisplay), name);
        // KEVO_KEYBOARD_LAYOUT still wins over the X server.
        QCOMPARE(probeOnX(m_xvfbDisplay, QStringLiteral("00000408")), QStringLiteral("00000408"));
    }
};

QTEST_GUILESS_MAIN(TestKeyboardLayout)
#include "tst_keyboardlayout.moc"
