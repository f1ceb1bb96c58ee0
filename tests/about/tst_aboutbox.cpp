// The about box: the start-up showing closes by itself, the menu showing stays until closed,
// and the box shows the program file's own version beside its picture.
#include "about/aboutbox.h"
#include "about/versioninfo.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

using namespace kevo::about;

namespace {

// Runs `step` once the box shows, then gives the event loop back to the box. A guard closes the
// box with result 99 should the step leave it open, so that a failure cannot hang the test.
void whileShown(TAboutBox &box, const std::function<void()> &step)
{
    auto *guard = new QTimer(&box);
    guard->setSingleShot(true);
    QObject::connect(guard, &QTimer::timeout, &box, [&box] { box.done(99); });
    QObject::connect(&box, &QDialog::finished, guard, &QObject::deleteLater);
    QTimer::singleShot(0, &box, [guard, step] {
        guard->start(30000);
        step();
    });
}

// What the timer's time-out does, without waiting ten seconds for it.
void fire(QTimer *timer)
{
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

} // namespace

class TestAboutBox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsPictureAndOwnVersion()
    {
        TAboutBox box;
        QCOMPARE(box.windowTitle(), QStringLiteral("Hakkında"));
        QCOMPARE(box.size(), QSize(281, 309));
        QCOMPARE(box.Surum->text(), QStringLiteral(KEVO_FILE_VERSION));
        QCOMPARE(box.Version->text(), QStringLiteral("Sürüm :"));
        QCOMPARE(box.Image1->pixmap().size(), QSize(208, 144)); // the GIF was decoded
        QVERIFY(box.OKButton->isDefault());
        QCOMPARE(box.OKButton->text(), QStringLiteral("Tamam"));
        QVERIFY(!box.Timer1->isActive());
        QCOMPARE(box.Timer1->interval(), 10000);
        QCOMPARE(box.windowIcon().availableSizes().size(), 7);
    }

    void startupShowingClosesByItself()
    {
        TAboutBox box;
        bool visible = false;
        bool timing = false;
        whileShown(box, [&] {
            visible = box.isVisible();
            timing = box.Timer1->isActive();
            fire(box.Timer1);
        });
        box.showAsStartupScreen();
        QVERIFY(visible);
        QVERIFY(timing);
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QDialog::Rejected)); // closed as by its frame
        QVERIFY(!box.Timer1->isActive());

        // Enter closes it before its time, with the OK result.
        whileShown(box, [&] { QTest::keyClick(&box, Qt::Key_Return); });
        box.showAsStartupScreen();
        QCOMPARE(box.result(), int(QDialog::Accepted));
        QVERIFY(!box.Timer1->isActive());
    }

    // Shown from the menu the box has no timer running and stays until the user closes it.
    void menuShowingStays()
    {
        TAboutBox box;
        bool timing = true;
        bool stillVisible = false;
        whileShown(box, [&] {
            timing = box.Timer1->isActive();
            QCoreApplication::processEvents();
            stillVisible = box.isVisible();
            QTest::mouseClick(box.OKButton, Qt::LeftButton);
        });
        QCOMPARE(box.exec(), int(QDialog::Accepted));
        QVERIFY(!timing);
        QVERIFY(stillVisible);
    }
};

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
