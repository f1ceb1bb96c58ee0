// Prepared pages leaving the program: PDF files whose text can be read back, printing a page
// range to a PDF printer, and failures that leave no file behind.
#include "fixture.h"

#include "report/output.h"
#include "report/reporterror.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace kevo;
using report::PreparedReport;

namespace {

// Output of a poppler tool, or a null string when it is not installed.
QString poppler(const QString &tool, const QStringList &arguments)
{
    // A missing tool gives a null string. A failed run gives a text in angle brackets that carries
    // the tool's error output, so it cannot match any expected report text.
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return QString();
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(tool, QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the count from pdfinfo's "Pages:" line. It returns -1 when there is no such line, which
// also covers the case where the tool is not installed.
int pdfPages(const QString &file)
{
    const QString info = poppler(QStringLiteral("pdfinfo"), {file});
    for (const QString &line : info.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

} // namespace

class TestOutput : public QObject {
    Q_OBJECT
    std::unique_ptr<test::ReportFixture> m_fixture;
    // The pages are laid out once in `initTestCase` and shared by every test. `m_fixture` keeps
    // their data and report alive for as long as the tests run, and `m_dir` holds every output
    // file.
    PreparedReport m_pages;
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        m_fixture = std::make_unique<test::ReportFixture>();
        m_pages = test::preparedSample(*m_fixture, 12);
        QVERIFY(m_pages.pageCount() >= 3);
        // Skipping in `initTestCase` skips every test of the class.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils (pdftotext, pdfinfo, pdffonts) are not installed");
    }

    void pdfHoldsTheTexts()
    {
        const QString file = m_dir.filePath(QStringLiteral("Grup Raporu.pdf"));
        report::exportPdf(m_pages, file);
        const QString text = poppler(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        for (const char *t : {"Grup Raporu", "Grup Adı", "Grp12", "Grp11-L2", "Grp1-E1", "Düz not 1 ğüşıöç",
                              "çok acele", "Kayıt Sayısı :", "05.03.2024 14:07:09", "Her hakkı saklıdır."})
            QVERIFY2(text.contains(QString::fromUtf8(t)), t);
        QCOMPARE(pdfPages(file), m_pages.pageCount());
        const QString info = poppler(QStringLiteral("pdfinfo"), {file});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title: +Grup Raporu\n"))),
                 qPrintable(info));
        QVERIFY(info.contains(QStringLiteral("A4")));
        // Every font is embedded, and each one once.
        const QStringList fonts =
            poppler(QStringLiteral("pdffonts"), {file}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        QStringList names;
        for (const QString &line : fonts) {
            const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QVERIFY2(line.contains(QLatin1String(" yes ")), qPrintable(line));
            QVERIFY2(!names.contains(columns.first()), qPrintable(line));
            names << columns.first();
        }
    }

    void failedExportLeavesNothing()
    {
        // The subfolder "yok" is never created, so the export cannot write the file. The error
        // must name the path, and no partial file may remain.
        const QString file = m_dir.filePath(QStringLiteral("yok/rapor.pdf"));
        try {
            report::exportPdf(m_pages, file);
            QFAIL("exported into a folder that does not exist");
        } catch (const report::ReportError &e) {
            QVERIFY(e.message().contains(file));
        }
        QVERIFY(!QFile::exists(file));
    }

    void printPageRangeAndCopies_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("copies");
        // A `from` of 0 means no range is set, so all pages print. Otherwise `from` and `to` are
        // 1-based, as QPrinter expects.
        QTest::newRow("all pages") << 0 << 0 << 1;
        QTest::newRow("pages 2 to 3") << 2 << 3 << 1;
        QTest::newRow("page 2, two copies") << 2 << 2 << 2;
    }
    void printPageRangeAndCopies()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, copies);
        const QString file =
            m_dir.filePath(QStringLiteral("yazıcı-%1-%2-%3.pdf").arg(from).arg(to).arg(copies));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        report::setUpPrinter(m_pages, printer);
        if (from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(from, to);
        }
        printer.setCopyCount(copies);
        report::printReport(m_pages, printer);
        const int pages = from > 0 ? to - from + 1 : m_pages.pageCount();
        // A printer that handles copies itself writes a single set. Otherwise each copy is written
        // out. For example, "page 2, two copies" gives 1 or 2 sheets.
        const int sheets = printer.supportsMultipleCopies() ? pages : pages * copies;
        QCOMPARE(pdfPages(file), sheets);
        const QString text = poppler(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        const int first = from > 0 ? from : 1;
        QVERIFY(text.contains(QStringLiteral("Sayfa :")));
        // `pageTexts` is 0-based, so `first - 1` selects the first page that was printed.
        for (const QString &t : m_pages.pageTexts(first - 1)) {
            if (t.startsWith(QLatin1String("Grp")))
                QVERIFY2(text.contains(t), qPrintable(t));
        }
        if (from > 1) {
            // Grp1 has one attachment, printed on the first page. A range that starts after page 1
            // must therefore leave it out.
            QVERIFY(!text.contains(QStringLiteral("Grp1-E1")));
        }
    }
};

QTEST_MAIN(TestOutput)
#include "tst_output.moc"
