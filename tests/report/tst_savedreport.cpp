// Prepared reports saved and loaded again: exact round trips, and files that are not ours,
// truncated, corrupted or of a newer format refused with a message, never a crash.
#include "fixture.h"

#include "report/pagepainter.h"
#include "report/reporterror.h"
#include "report/savedreport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtEndian>

using namespace kevo;
using report::PreparedReport;

namespace {

// restamp shows the header layout: a 64-bit little-endian payload length at offset 16, the SHA-256
// of the payload in bytes 24 to 55, and the payload from 56 on. The test rows change the version
// at offset 8 and the flags at 12.
constexpr qsizetype PayloadAt = 56;

// Writes a new checksum after the payload was changed, so that the structure checks are reached.
void restamp(QByteArray &bytes)
{
    // The hash covers everything from PayloadAt to the end, so added or removed bytes are covered
    // too.
    const QByteArray hash =
        QCryptographicHash::hash(QByteArrayView(bytes).sliced(PayloadAt), QCryptographicHash::Sha256);
    bytes.replace(24, 32, hash);
    // The length is rewritten as well, so that a truncated or lengthened payload still matches its
    // header.
    qToLittleEndian(quint64(bytes.size() - PayloadAt), bytes.data() + 16);
}

// The parser's error messages are compared exactly: one for files that are not saved reports, one
// for damaged ones, and one for a newer format.
QString foreign()
{
    return QStringLiteral("Bu dosya kaydedilmiş bir rapor değil.");
}
QString broken()
{
    return QStringLiteral("Rapor dosyası eksik ya da bozuk.");
}
QString newer()
{
    return QStringLiteral("Bu rapor programın daha yeni bir sürümüyle kaydedilmiş; bu sürüm onu açamıyor.");
}

// Draws every page of an accepted report: whatever the loader lets through must be drawable.
void drawAll(const PreparedReport &r)
{
    // Painting at scale 0.9 into a small image only proves that the pages can be drawn without a
    // crash.
    QImage image(200, 280, QImage::Format_ARGB32);
    QPainter painter(&image);
    report::PagePainter pages(r);
    for (int i = 0; i < r.pageCount(); ++i)
        pages.paint(painter, i, QPointF(0, 0), 0.9);
}

} // namespace

class TestSavedReport : public QObject {
    Q_OBJECT
    std::unique_ptr<test::ReportFixture> m_fixture;
    PreparedReport m_pages;
    QByteArray m_bytes;

private Q_SLOTS:
    // The report is prepared and serialised once, and every test and data row starts from these
    // same valid bytes.
    void initTestCase()
    {
        m_fixture = std::make_unique<test::ReportFixture>();
        m_pages = test::preparedSample(*m_fixture, 12);
        m_bytes = report::serializePreparedReport(m_pages);
    }

    void roundTrip()
    {
        // More than one page makes the round trip cover page breaks.
        QVERIFY(m_pages.pageCount() > 1);
        QString error;
        const auto parsed = report::parsePreparedReport(m_bytes, &error);
        QVERIFY2(parsed, qPrintable(error));
        QVERIFY(parsed->sameAs(m_pages));
        QCOMPARE(parsed->title(), QStringLiteral("Grup Raporu"));
        for (int i = 0; i < m_pages.pageCount(); ++i)
            QCOMPARE(parsed->pageTexts(i), m_pages.pageTexts(i));

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("rapor.krp"));
        report::savePreparedReport(m_pages, file);
        QVERIFY(report::loadPreparedReport(file).sameAs(m_pages));
        // Saving again replaces the file whole.
        test::ReportFixture other;
        const PreparedReport small = test::preparedSample(other, 1);
        // Overwriting the twelve-group file with a one-group report must leave no tail of the old
        // content and no extra file in the folder.
        report::savePreparedReport(small, file);
        QVERIFY(report::loadPreparedReport(file).sameAs(small));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"rapor.krp"});
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray good = m_bytes;
        // Changes one byte without restamping, so these rows are caught by the header or checksum
        // checks.
        auto changed = [&good](qsizetype at, char value) {
            QByteArray b = good;
            b[at] = value;
            return b;
        };
        // Files without the format's opening bytes count as foreign, while a recognised start with
        // a damaged body counts as broken.
        QTest::newRow("empty file") << QByteArray() << foreign();
        QTest::newRow("text file") << QByteArray("Merhaba, bu bir not.\n") << foreign();
        QTest::newRow("PDF file") << QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj") << foreign();
        QTest::newRow("magic only") << good.left(8) << broken();
        QTest::newRow("header cut") << good.left(40) << broken();
        QTest::newRow("half of it") << good.left(good.size() / 2) << broken();
        QTest::newRow("one byte short") << good.left(good.size() - 1) << broken();
        QTest::newRow("one byte more") << good + '\0' << broken();
        QTest::newRow("payload byte changed")
            << changed(good.size() / 2, char(good[good.size() / 2] ^ 0x10)) << broken();
        QTest::newRow("checksum byte changed") << changed(30, char(good[30] ^ 1)) << broken();
        // Version 0 is refused as damaged, while 2 is refused as a newer format with its own
        // message.
        QTest::newRow("version 0") << changed(8, 0) << broken();
        QTest::newRow("newer version") << changed(8, 2) << newer();
        QTest::newRow("unknown flags") << changed(12, 1) << broken();
        // Byte 20 lies inside the length field at 16, so the header claims more payload than the
        // file holds.
        QTest::newRow("length says more") << changed(20, 1) << broken();
        QByteArray huge = good;
        // The title length at the start of the payload is set to the largest 32-bit value. After
        // restamping, only the structure checks can refuse it.
        qToLittleEndian(quint32(0x7fffffff), huge.data() + PayloadAt); // title length
        restamp(huge);
        QTest::newRow("huge count with a good checksum") << huge << broken();
        // Sixteen zero bytes after the payload pass the length and checksum once restamped, so the
        // parser must notice the bytes it did not use.
        QByteArray trailing = good + QByteArray(16, '\0');
        restamp(trailing);
        QTest::newRow("trailing bytes with a good checksum") << trailing << broken();
        QByteArray cut = good.left(good.size() - 24);
        restamp(cut);
        QTest::newRow("last operation missing, good checksum") << cut << broken();
    }
    void refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QString error;
        // The bytes are refused both by the parser and by loading them from a file, with the same
        // message. The exception text also names the file.
        QVERIFY(!report::parsePreparedReport(bytes, &error));
        QCOMPARE(error, message);

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("yabancı.krp"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        try {
            report::loadPreparedReport(file);
            QFAIL("a bad file was loaded");
        } catch (const report::ReportError &e) {
            QVERIFY(e.message().startsWith(message));
            QVERIFY(e.message().contains(file));
        }
    }

    // Random changes behind a valid checksum reach the structure checks: every file is refused
    // or gives pages that draw, and none of them crashes or hangs the reader.
    void structureChecks()
    {
        // A fixed seed makes the 400 rounds repeatable.
        QRandomGenerator random(20240305);
        int refusedCount = 0;
        // Changed strings name fonts and scripts nobody has: their warnings are not the point.
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
        for (int round = 0; round < 400; ++round) {
            QByteArray bytes = m_bytes;
            // One to six random bytes change inside the payload, leaving the header alone.
            const int changes = 1 + int(random.bounded(6));
            for (int c = 0; c < changes; ++c) {
                const qsizetype at = PayloadAt + random.bounded(int(bytes.size() - PayloadAt));
                bytes[at] = char(random.bounded(256));
            }
            // Every 50th round, eight rounds in all, also cuts the file at a random point inside
            // the payload.
            if (round % 50 == 0)
                bytes.truncate(PayloadAt + random.bounded(int(bytes.size() - PayloadAt)));
            restamp(bytes);
            QString error;
            const auto parsed = report::parsePreparedReport(bytes, &error);
            if (parsed)
                drawAll(*parsed);
            else
                ++refusedCount;
        }
        // At least one refusal shows that the checks were reached. Every file that was accepted
        // has already been drawn.
        QVERIFY(refusedCount > 0);
    }

    void saveFailure()
    {
        QTemporaryDir dir;
        // The folder "yok" does not exist. The error must name the file, and nothing may be left
        // behind.
        const QString file = dir.filePath(QStringLiteral("yok/rapor.krp"));
        try {
            report::savePreparedReport(m_pages, file);
            QFAIL("saved into a folder that does not exist");
        } catch (const report::ReportError &e) {
            QVERIFY(e.message().contains(file));
        }
        QVERIFY(!QFile::exists(file));
    }
};

QTEST_MAIN(TestSavedReport)
#include "tst_savedreport.moc"
