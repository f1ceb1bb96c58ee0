// The preview window as a user drives it: it returns only when closed, pages and zooms from the
// keyboard, saves, loads, exports and prints (with the progress window and its cancel), and
// follows the interface language.
#include "fixture.h"

#include "report/dialogs.h"
#include "report/pageview.h"
#include "report/previewwindow.h"
#include "report/progresswindow.h"
#include "report/savedreport.h"

#include <QAction>
#include <QApplication>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QWheelEvent>

using namespace kevo;
using report::PageView;
using report::PreviewWindow;

namespace {

// Swaps the preview's dialogs for scripted ones while it lives. saveFile records each proposed
// path and answers with saveAs, openFile answers with openFrom, print sends the output to a PDF
// file at printTo and accepts, and message collects the texts shown.
struct Dialogs {
    QStringList proposed;
    QStringList messages;
    QString saveAs;
    QString openFrom;
    QString printTo;
    // The lambdas capture this, so a test can change saveAs, openFrom or printTo between actions,
    // and each dialog reads the value current at that moment.
    Dialogs()
    {
        report::PreviewDialogs d;
        d.saveFile = [this](QWidget *, const QString &, const QString &p, const QString &) {
            proposed << p;
            return saveAs;
        };
        d.openFile = [this](QWidget *, const QString &, const QString &) { return openFrom; };
        // Returning true acts as the user accepting the print dialog. The PDF output format turns
        // the printed result into a file whose size a test can check.
        d.print = [this](QWidget *, QPrinter &printer, int) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printTo);
            return true;
        };
        d.message = [this](QWidget *, const QString &m) { messages << m; };
        report::setPreviewDialogs(d);
    }
    // Installing an empty set here stops later tests from calling lambdas that point into this
    // destroyed object.
    ~Dialogs() { report::setPreviewDialogs({}); }
};

// Runs `drive` on the preview once it shows. A check that fails in it ends it early: the window
// is closed then, so that the preview returns.
void onShown(std::function<void(PreviewWindow &)> drive)
{
    // preview() does not return while the window is open, so the test's actions run from this
    // hook. Activating the window first makes the key clicks reach it.
    PreviewWindow::setShownHook([drive](PreviewWindow &w) {
        QApplication::setActiveWindow(&w);
        if (!QTest::qWaitForWindowActive(&w))
            qWarning("preview not active");
        drive(w);
        // A failing QVERIFY or QCOMPARE returns from drive early and leaves the window open. The
        // queued close lets preview() return instead of waiting forever.
        if (QTest::currentTestFailed() && w.isVisible())
            QTimer::singleShot(0, &w, &QWidget::close);
    });
}

// Translates only the print action's source text in the PreviewWindow context. The empty string it
// returns for anything else leaves other texts untranslated.
class English : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) == "kevo::report::PreviewWindow" && QByteArray(source) == "Yazdır")
            return QStringLiteral("Print");
        return QString();
    }
    // Reports itself as holding translations, since no file is loaded into it.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestPreview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected titles, messages and page-box texts are in Turkish, so the default locale must
    // match them.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    // Clears the hook so that one test's driver never runs in a later test's preview.
    void cleanup() { PreviewWindow::setShownHook({}); }

    // The call returns only when the window closes; meanwhile the event loop keeps running.
    void previewReturnsWhenClosed()
    {
        test::ReportFixture f;
        for (int i = 1; i <= 5; ++i)
            f.addGroup(QStringLiteral("Grp%1").arg(i), 1, 1);
        f.open();
        f.declareStandard();
        // This timer ticks every 5 ms while preview() blocks, so ticks > 0 proves the event loop
        // kept running.
        int ticks = 0;
        QTimer other;
        connect(&other, &QTimer::timeout, this, [&ticks] { ++ticks; });
        other.start(5);
        bool closedByTimer = false;
        onShown([&](PreviewWindow &w) {
            QCOMPARE(w.windowTitle(), QStringLiteral("Grup Raporu"));
            QVERIFY(w.isVisible());
            // The window closes 100 ms after it shows. closedByTimer being true after preview()
            // returns proves the call waited for the close.
            QTimer::singleShot(100, &w, [&w, &closedByTimer] {
                closedByTimer = true;
                w.close();
            });
        });
        f.report->preview();
        QVERIFY(closedByTimer);
        QVERIFY(ticks > 0);
        // Laying out the report walked the groups to their end: with five groups that means eof on
        // record 5.
        QVERIFY(f.groups->eof());
        QCOMPARE(f.groups->recNo(), 5);
    }

    void keyboard()
    {
        test::ReportFixture f;
        // With these arguments, twelve groups fill three pages, as checked just below.
        for (int i = 1; i <= 12; ++i)
            f.addGroup(QStringLiteral("Grp%1").arg(i), 2, 1);
        f.open();
        f.declareStandard();
        bool closed = false;
        onShown([&](PreviewWindow &w) {
            PageView *view = w.pageView();
            auto *box = w.findChild<QSpinBox *>(QStringLiteral("edtPage"));
            QVERIFY(box);
            QCOMPARE(view->pageCount(), 3);
            QCOMPARE(box->text(), QStringLiteral("1 / 3"));
            // Each key and the zero-based page it must reach, while the box shows the page
            // one-based as "n / 3". End goes to page 2, PageUp to 1, Home to 0, then PageDown to 1
            // and 2. The last PageDown stays on 2 rather than passing the last page.
            const struct {
                Qt::Key key;
                int page;
            } moves[] = {{Qt::Key_End, 2},      {Qt::Key_PageUp, 1},   {Qt::Key_Home, 0},
                         {Qt::Key_PageDown, 1}, {Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 2}};
            for (const auto &m : moves) {
                QTest::keyClick(view, m.key);
                QCOMPARE(view->currentPage(), m.page);
                QCOMPARE(box->text(), QStringLiteral("%1 / 3").arg(m.page + 1));
            }
            // Ctrl+G puts the focus in the page box. Typing 2 and Return goes to zero-based page 1
            // and gives the focus back to the view.
            QTest::keyClick(view, Qt::Key_G, Qt::ControlModifier);
            QVERIFY(box->hasFocus());
            QTest::keyClicks(box, QStringLiteral("2"));
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(view->currentPage(), 1);
            QVERIFY(view->hasFocus());

            // The zoom steps are not symmetric. From 100, Ctrl++ gives 125, and two Ctrl+- give
            // 100 and then 80.
            QTest::keyClick(view, Qt::Key_1, Qt::ControlModifier);
            QCOMPARE(view->zoomMode(), PageView::ZoomMode::Percent);
            QCOMPARE(qRound(view->zoomPercent()), 100);
            QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
            QCOMPARE(qRound(view->zoomPercent()), 125);
            QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
            QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
            QCOMPARE(qRound(view->zoomPercent()), 80);
            // One wheel notch up (angle delta 120) with Ctrl held zooms in one step, the same as
            // Ctrl++: 80 becomes 100.
            QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view->viewport(), &wheel);
            QCOMPARE(qRound(view->zoomPercent()), 100);
            QTest::keyClick(view, Qt::Key_2, Qt::ControlModifier);
            QCOMPARE(view->zoomMode(), PageView::ZoomMode::FitWidth);
            // In fit-width mode the page is about 24 px narrower than the viewport, with 2 px
            // allowed for rounding.
            QVERIFY(qAbs(view->pageRect(0).width() - (view->viewport()->width() - 24)) <= 2);
            QTest::keyClick(view, Qt::Key_0, Qt::ControlModifier);
            QCOMPARE(view->zoomMode(), PageView::ZoomMode::FitPage);
            // In fit-page mode the whole page fits the viewport height, and the zoom changes have
            // kept the current page at 1.
            QVERIFY(view->pageRect(1).height() <= view->viewport()->height());
            QCOMPARE(view->currentPage(), 1);

            QTest::keyClick(view, Qt::Key_Escape);
            closed = !w.isVisible();
        });
        f.report->preview();
        QVERIFY(closed);
    }

    void saveExportAndLoad()
    {
        Dialogs dialogs;
        QTemporaryDir dir;
        test::ReportFixture f;
        // Twelve groups give a report of several pages, which is also the source of the truncated
        // file below.
        const report::PreparedReport pages = test::preparedSample(f, 12);
        test::ReportFixture other;
        other.report->setTitle("Başka Rapor");
        const report::PreparedReport otherPages = test::preparedSample(other, 1);
        const QString otherFile = dir.filePath(QStringLiteral("başka.krp"));
        report::savePreparedReport(otherPages, otherFile);
        // The first 500 bytes of a valid report make a file that is recognised but incomplete.
        const QString badFile = dir.filePath(QStringLiteral("bozuk.krp"));
        QFile bad(badFile);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(report::serializePreparedReport(pages).left(500));
        bad.close();

        // Built straight from prepared pages instead of through preview(), so show() does not
        // block and no hook is needed.
        PreviewWindow w(pages);
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Files are proposed in the user's documents folder, or at home when there is none.
        QTemporaryDir home;
        // HOME points at an empty temporary folder while the dialogs propose paths. The scope
        // guard puts the old value back even when a check fails.
        const QByteArray oldHome = qgetenv("HOME");
        const auto restoreHome = qScopeGuard([oldHome] { qputenv("HOME", oldHome); });
        qputenv("HOME", QFile::encodeName(home.path()));

        // The chosen name has no extension. The load below adds .krp, so saving must append it.
        dialogs.saveAs = dir.filePath(QStringLiteral("kayıt"));
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs.proposed.value(0), home.filePath(QStringLiteral("Grup Raporu.krp")));
        QVERIFY(report::loadPreparedReport(dialogs.saveAs + QStringLiteral(".krp")).sameAs(pages));

        // Once a Documents folder exists, the next proposal goes there instead of home.
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        dialogs.saveAs = dir.filePath(QStringLiteral("rapor.pdf"));
        QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(dialogs.proposed.value(1), home.filePath(QStringLiteral("Documents/Grup Raporu.pdf")));
        // More than 1000 bytes is only a floor showing that the PDF has content.
        QVERIFY(QFileInfo(dialogs.saveAs).size() > 1000);

        // A failure is shown and changes nothing.
        dialogs.saveAs = dir.filePath(QStringLiteral("yok/rapor.pdf"));
        // The folder "yok" does not exist, so the export fails with one message that names the
        // path.
        QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].contains(dialogs.saveAs));

        dialogs.openFrom = badFile;
        // The truncated file is refused with the damaged-file message. The report and the title
        // stay as they were.
        QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(dialogs.messages.size(), 2);
        QVERIFY(dialogs.messages[1].startsWith(QStringLiteral("Rapor dosyası eksik ya da bozuk.")));
        QVERIFY(w.report().sameAs(pages));
        QCOMPARE(w.windowTitle(), QStringLiteral("Grup Raporu"));

        dialogs.openFrom = otherFile;
        // A valid file replaces the report, the title and the page count without showing any
        // message.
        QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(dialogs.messages.size(), 2);
        QVERIFY(w.report().sameAs(otherPages));
        QCOMPARE(w.windowTitle(), QStringLiteral("Başka Rapor"));
        QCOMPARE(w.pageView()->pageCount(), 1);
    }

    // Printing lays the report out again from the datasets; with the progress window its cancel
    // button stops the printing before anything reaches the printer.
    void printWithProgress()
    {
        Dialogs dialogs;
        QTemporaryDir dir;
        test::ReportFixture f;
        for (int i = 1; i <= 8; ++i)
            f.addGroup(QStringLiteral("Grp%1").arg(i), 1, 1);
        f.open();
        f.declareStandard();
        // Turns on the progress window, whose cancel is tested first.
        f.report->setProgressWhilePrinting(true);
        bool done = false;
        onShown([&](PreviewWindow &w) {
            dialogs.printTo = dir.filePath(QStringLiteral("iptal.pdf"));
            bool sawProgress = false;
            // The zero-delay timer fires while the print started by Ctrl+P is processing events,
            // so the progress window is up. The click goes to the first push button found in that
            // window.
            QTimer::singleShot(0, &w, [&w, &sawProgress] {
                auto *progress = w.findChild<report::ProgressWindow *>(QStringLiteral("frmProgress"));
                sawProgress = progress && progress->isVisible();
                if (progress)
                    QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
            });
            QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
            QVERIFY(sawProgress);
            QVERIFY(!QFile::exists(dialogs.printTo));

            // Data changed while the preview is open reaches the printer and the preview.
            f.addGroup(QStringLiteral("Grp99"), 0, 0);
            f.groups->refresh();
            dialogs.printTo = dir.filePath(QStringLiteral("yazdır.pdf"));
            QApplication::setActiveWindow(&w); // back from the progress window
            QVERIFY(QTest::qWaitForWindowActive(&w));
            QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
            // If the check fails, any messages shown are joined into the failure text.
            QVERIFY2(QFileInfo(dialogs.printTo).size() > 1000,
                     qPrintable(dialogs.messages.join(QLatin1Char('|'))));
            bool found = false;
            // The preview's own report now holds the new group on one of its pages.
            for (int p = 0; p < w.report().pageCount(); ++p)
                found = found || w.report().pageTexts(p).contains(QStringLiteral("Grp99"));
            QVERIFY(found);
            QVERIFY(dialogs.messages.isEmpty());
            w.close();
            done = true;
        });
        f.report->preview();
        QVERIFY(done);
    }

    void followsTheLanguage()
    {
        test::ReportFixture f;
        // One group is enough here, and the window is never shown.
        PreviewWindow w(test::preparedSample(f, 1));
        QAction *print = w.action(QStringLiteral("actPrint"));
        QCOMPARE(print->text(), QStringLiteral("Yazdır"));
        English english;
        // Installing the translator posts a language-change event, and processEvents delivers it
        // so the action relabels itself.
        QCoreApplication::installTranslator(&english);
        QCoreApplication::processEvents();
        QCOMPARE(print->text(), QStringLiteral("Print"));
        // The tooltip is rebuilt from the new text as well.
        QVERIFY(print->toolTip().startsWith(QStringLiteral("Print (")));
        // Removing the translator brings the source text back after the next language-change
        // event.
        QCoreApplication::removeTranslator(&english);
        QCoreApplication::processEvents();
        QCOMPARE(print->text(), QStringLiteral("Yazdır"));
    }
};

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
