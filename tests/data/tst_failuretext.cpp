// What the user reads when the store fails: what happened, to which database, what was kept,
// what to do, and the store's own words on a line of their own.
#include "data/failuretext.h"

#include <QTest>

using namespace kevo;
using db::ErrorKind;

// Tests the Turkish failure text built from a database error. Each data row sets an error kind,
// whether held changes were being sent, whether the database is on a server, and what a broken
// commit left. The test fills a `db::DatabaseError` from the row and passes it to `failureText`.
// It then checks the wording, the alias and location, and how the text splits into lines. A second
// test checks that errors without a kind, and plain standard exceptions, keep their own text.
class TestFailureText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wordsEachKind_data()
    {
        QTest::addColumn<ErrorKind>("kind");
        QTest::addColumn<bool>("held");   // the failure ended a send of held changes
        QTest::addColumn<bool>("server"); // the database is on a server
        QTest::addColumn<QStringList>("says");
        // A commit whose answer the broken connection took: 1 the server says nothing was
        // written, 2 the server could not be asked.
        QTest::addColumn<int>("atCommit");
        QTest::newRow("busy") << ErrorKind::Busy << true << false
                              << QStringList{"kilitli", "Hiçbir şey yazılmadı", "korunuyor",
                                             "yeniden deneyin"}
                              << 0;
        QTest::newRow("read-only") << ErrorKind::ReadOnly << true << false
                                   << QStringList{"salt okunur", "Hiçbir şey yazılmadı", "korunuyor",
                                                  "izinlerini"}
                                   << 0;
        QTest::newRow("full") << ErrorKind::Full << false << false
                              << QStringList{"dolu", "Hiçbir şey yazılmadı", "açık düzenlemeniz korunuyor"}
                              << 0;
        QTest::newRow("held conflict")
            << ErrorKind::Conflict << true << true
            << QStringList{"Sipariş Kodu 1", "başka bir kullanıcı", "tazele", "korunuyor"} << 0;
        QTest::newRow("conflict at once")
            << ErrorKind::Conflict << false << false
            << QStringList{"Sipariş Kodu 1", "başka bir kullanıcı", "tazele", "düzenlemeniz açık"} << 0;
        QTest::newRow("connection lost")
            << ErrorKind::ConnectionLost << true << true
            << QStringList{"bağlantı koptu", "Hiçbir şey yazılmadı", "korunuyor"} << 0;
        // With atCommit 1 the text must also say the server wrote none of the changes.
        QTest::newRow("connection lost, nothing committed")
            << ErrorKind::ConnectionLost << true << true
            << QStringList{"gönderilirken koptu", "hiçbirini yazmadı", "Hiçbir şey yazılmadı", "korunuyor"}
            << 1;
        // When the commit's outcome is unknown, the row asks the user to check rather than
        // requiring "Hiçbir şey yazılmadı".
        QTest::newRow("connection lost, commit unknown")
            << ErrorKind::ConnectionLost << true << true
            << QStringList{"gönderilirken koptu", "bilinmiyor", "denetleyin"} << 2;
    }
    void wordsEachKind()
    {
        QFETCH(ErrorKind, kind);
        QFETCH(bool, held);
        QFETCH(bool, server);
        QFETCH(QStringList, says);
        QFETCH(int, atCommit);
        // Every row uses the same engine message, so the second line is compared with
        // `e.message()`, not with text specific to the kind.
        db::DatabaseError e(kind, QStringLiteral("database is locked"));
        e.alias = QStringLiteral("Daredav4");
        e.location = server ? QStringLiteral("db.ofis:5432/kevo") : QStringLiteral("/srv/ofis/kevo.sqlite");
        e.server = server;
        e.held = held;
        e.record = QStringLiteral("Sipariş Kodu 1");
        // The value 0 sets neither flag, 1 sets only `rolledBack` and 2 sets only `uncertain`, so
        // the two are never set together.
        e.rolledBack = atCommit == 1;
        e.uncertain = atCommit == 2;
        const QString text = data::failureText(e);
        // Every kind must name the database by its quoted alias and give its location, whether a
        // file path or host:port/name.
        QVERIFY2(text.contains(QStringLiteral("\"Daredav4\" veritabanı")) && text.contains(e.location),
                 qPrintable(text));
        for (const QString &phrase : says)
            QVERIFY2(text.contains(phrase), qPrintable(phrase + QStringLiteral(" | ") + text));
        // The text is split on newlines so that the store's own words can be checked as a line of
        // their own.
        const QStringList lines = text.split(QLatin1Char('\n'));
        if (kind == ErrorKind::Conflict) {
            QCOMPARE(lines.size(), 1); // the engine's words add nothing here
        } else {
            // This expects an explanation line, then exactly the engine message, which must not
            // also appear in the explanation.
            QCOMPARE(lines.size(), 2);
            QCOMPARE(lines.last(), e.message());
            QVERIFY(!lines.first().contains(e.message()));
        }
    }

    void otherErrorsKeepTheirText()
    {
        // A `DatabaseError` built from a message alone, and a `std::runtime_error`, come back as
        // their text with nothing added.
        QCOMPARE(
            data::failureText(db::DatabaseError(QStringLiteral("\"Birim Fiyat\" alanı için geçerli değil."))),
            QStringLiteral("\"Birim Fiyat\" alanı için geçerli değil."));
        QCOMPARE(data::failureText(std::runtime_error("disk gitti")), QStringLiteral("disk gitti"));
    }
};

QTEST_GUILESS_MAIN(TestFailureText)
#include "tst_failuretext.moc"
