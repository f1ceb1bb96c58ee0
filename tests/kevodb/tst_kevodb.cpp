/*
 * Runs the command-line database tool as a child process and checks its exit codes, messages and
 * effects on a temporary SQLite file. The tool is pointed at a per-test alias file through
 * KEVO_ALIASES, and "init --path" is what writes that file, so later "check" and "demo" calls need
 * no path. The tests read or alter the database directly through db::Connection, with the same
 * variable set in this process. init() deletes the alias file, the database and its -wal/-shm
 * companions before each test, so every test starts from no database at all.
 */
#include "data/daredavdb.h"
#include "db/alias.h"
#include "db/connection.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace kevo;

namespace {

// What one run of the tool gave back; code stays -1 with empty texts when the process does not
// finish in time.
struct Result {
    int code = -1;
    QString out;
    QString err;
};

// SHA-256 of the whole file, used to prove a file was left byte for byte unchanged; a file that
// cannot be opened yields an empty array, which differs from the 32-byte hash of an empty file.
QByteArray fileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class TestKevoDb : public QObject {
    Q_OBJECT
private:
    // One temporary directory for the whole test object, removed with it; init() clears its files
    // between tests.
    QTemporaryDir m_dir;
    QString aliases() const { return m_dir.filePath(QStringLiteral("aliases.ini")); }
    QString dbFile() const { return m_dir.filePath(QStringLiteral("kevo.sqlite")); }

    // Starts the tool with the caller's arguments and the test's alias file in its environment,
    // and waits up to 120000 ms; on timeout it returns the default Result, so any later exit-code
    // comparison fails.
    Result kevodb(const QStringList &args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KEVO_ALIASES"), aliases());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(KEVODB_PATH), args);
        if (!p.waitForFinished(120000))
            return {};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    // First column of the first row of `sql`, read through a fresh connection configured from the
    // same alias file; if the query fails or returns no row, the result is instead a string naming
    // the SQL.
    QVariant scalar(const QString &sql)
    {
        qputenv("KEVO_ALIASES", aliases().toUtf8());
        db::Connection c;
        data::configureDaredavDB(c);
        c.open();
        QSqlQuery q(c.database());
        if (!q.exec(sql) || !q.next())
            return QVariant(QStringLiteral("query failed: ") + sql);
        return q.value(0);
    }

    // Runs one statement against the tool's database from inside the test, recording a failure
    // with the statement's text.
    void exec(const QString &sql)
    {
        qputenv("KEVO_ALIASES", aliases().toUtf8());
        db::Connection c;
        data::configureDaredavDB(c);
        c.open();
        QSqlQuery q(c.database());
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }

private Q_SLOTS:
    // Runs before every test function; removing the -wal and -shm files too keeps a log left over
    // from an earlier test from being applied to a new database.
    void init()
    {
        QFile::remove(aliases());
        QFile::remove(dbFile());
        QFile::remove(dbFile() + QStringLiteral("-wal"));
        QFile::remove(dbFile() + QStringLiteral("-shm"));
    }

    // init must produce a database that check then accepts with no path given, which works only if
    // the alias file written by init is found through KEVO_ALIASES.
    void initCreatesWhatCheckAccepts()
    {
        const Result init = kevodb({QStringLiteral("init"), QStringLiteral("--path"), dbFile()});
        QCOMPARE(init.code, 0);
        QVERIFY(QFile::exists(aliases()));
        const Result check = kevodb({QStringLiteral("check")});
        QVERIFY2(check.code == 0, qPrintable(check.out + check.err));
        // sqlite_sequence is excluded because SQLite creates it by itself for AUTOINCREMENT
        // tables, so only the schema's own tables are counted.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name <> "
                                       "'sqlite_sequence'"))
                     .toInt(),
                 10);
    }

    // A second init on a database that already holds a row must exit with 1 and touch neither the
    // alias file nor the data.
    void initOnExistingDatabaseIsRefused()
    {
        QCOMPARE(kevodb({QStringLiteral("init"), QStringLiteral("--path"), dbFile()}).code, 0);
        exec(QStringLiteral("INSERT INTO \"Diller\" (\"Dil\", \"DUcret\") VALUES ('Almanca', 25)"));
        const QByteArray aliasBefore = fileHash(aliases());
        const Result again = kevodb({QStringLiteral("init"), QStringLiteral("--path"), dbFile()});
        QCOMPARE(again.code, 1);
        QVERIFY2(again.err.contains(QLatin1String("Refused")), qPrintable(again.err));
        QCOMPARE(fileHash(aliases()), aliasBefore);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM \"Diller\"")).toInt(), 1);
    }

    // Each row pairs one alteration of a freshly initialised schema with a text that check must
    // print on stdout while exiting with 1.
    void checkNamesEachDifference_data()
    {
        QTest::addColumn<QString>("alteration");
        QTest::addColumn<QString>("expected");
        QTest::newRow("column dropped") << QStringLiteral("ALTER TABLE \"Musteri\" DROP COLUMN \"MGSM\"")
                                        << QStringLiteral("table Musteri: column MGSM is missing");
        QTest::newRow("index dropped") << QStringLiteral("DROP INDEX \"SipAra_SiparaSiralama\"")
                                       << QStringLiteral("table SipAra: index SiparaSiralama");
        QTest::newRow("table dropped")
            << QStringLiteral("DROP TABLE \"Teklif\"") << QStringLiteral("table Teklif is missing");
        QTest::newRow("column added") << QStringLiteral("ALTER TABLE \"Diller\" ADD COLUMN \"Kod\" TEXT")
                                      << QStringLiteral("table Diller: unexpected column Kod");
    }
    void checkNamesEachDifference()
    {
        QFETCH(QString, alteration);
        QFETCH(QString, expected);
        QCOMPARE(kevodb({QStringLiteral("init"), QStringLiteral("--path"), dbFile()}).code, 0);
        exec(alteration);
        const Result check = kevodb({QStringLiteral("check")});
        QCOMPARE(check.code, 1);
        QVERIFY2(check.out.contains(expected), qPrintable(check.out));
    }

    void wrongTypeAndOrderAreReported()
    {
        // A hand-made Diller with its columns swapped and a fee stored as text.
        QCOMPARE(kevodb({QStringLiteral("init"), QStringLiteral("--path"), dbFile()}).code, 0);
        // Drops and re-creates Diller with DUcret ahead of Dil and DUcret as TEXT, so one check
        // has to report both an order and a type difference; positions are 1-based, so Dil, now
        // third, was expected second.
        exec(QStringLiteral("DROP TABLE \"Diller\""));
        exec(QStringLiteral("CREATE TABLE \"Diller\" (\"DilSıraNo\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                            "\"DUcret\" TEXT, \"Dil\" VARCHAR(50))"));
        const Result check = kevodb({QStringLiteral("check")});
        QCOMPARE(check.code, 1);
        QVERIFY2(check.out.contains(QLatin1String("column Dil is at position 3, expected 2")),
                 qPrintable(check.out));
        QVERIFY2(check.out.contains(QLatin1String("column DUcret has type TEXT, expected DOUBLE PRECISION")),
                 qPrintable(check.out));
    }

    // A file that is no database, or a damaged one, is reported (naming the file) as a finding
    // and left exactly as it was; SQLite's own integrity check runs before the schema's.
    void checkReportsABadFileAndLeavesItAlone_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("finding");
        QTest::newRow("empty file") << "empty"
                                    << "is empty, not a database";
        QTest::newRow("text file") << "text"
                                   << "is not an SQLite database";
        QTest::newRow("damaged database") << "damaged"
                                          << "is damaged";
    }
    // Each row builds a bad file at the database path and runs check: it must exit with 1, name
    // the finding and the file on stderr, print no QSql warnings, leave the file's hash unchanged
    // and create no -wal file.
    void checkReportsABadFileAndLeavesItAlone()
    {
        QFETCH(QString, file);
        QFETCH(QString, finding);
        if (file == QLatin1String("damaged")) {
            QCOMPARE(kevodb({QStringLiteral("init"), QStringLiteral("--path"), dbFile()}).code, 0);
            QCOMPARE(kevodb({QStringLiteral("demo"), QStringLiteral("--scale"), QStringLiteral("300")}).code,
                     0);
            // Moves everything in the write-ahead log into the main file and truncates the log, so
            // the bytes written below land on the data check will actually read.
            exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            QFile f(dbFile());
            QVERIFY(f.open(QIODevice::ReadWrite));
            for (qint64 page = 2; page < 6; ++page) { // b-tree pages whose cells now overlap
                // Page n starts at byte n * 4096, so pages 2 to 5 are overwritten starting at
                // bytes 8192, 12288, 16384 and 20480.
                f.seek(page * 4096);
                f.write(QByteArray::fromHex("0d000000 09ffff").repeated(20));
            }
        } else {
            // The alias file is written directly, because init would not accept an existing
            // non-database file; KEVO_ALIASES is set first so that both the registry and the child
            // tool use the test's alias file.
            db::AliasConfig config;
            config.name = QString::fromLatin1(data::DaredavAlias);
            config.path = dbFile();
            qputenv("KEVO_ALIASES", aliases().toUtf8());
            db::AliasRegistry::write(config);
            QFile f(dbFile());
            // Opening WriteOnly creates the file empty; only the "text" row then writes a line
            // into it.
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (file == QLatin1String("text"))
                f.write("Müşteri listesi\n");
        }
        const QByteArray before = fileHash(dbFile());
        const Result check = kevodb({QStringLiteral("check")});
        QCOMPARE(check.code, 1);
        QVERIFY2(check.err.contains(finding) && check.err.contains(dbFile()), qPrintable(check.err));
        QVERIFY2(!check.err.contains(QLatin1String("QSql")), qPrintable(check.err)); // no Qt warnings
        QCOMPARE(fileHash(dbFile()), before);
        QVERIFY(!QFile::exists(dbFile() + QStringLiteral("-wal")));
    }

    // Bad arguments and a missing database must exit with 2, unlike the findings above that exit
    // with 1; "missing database" relies on init() having removed the alias file.
    void usageAndConnectionErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no command") << QStringList();
        QTest::newRow("unknown command") << QStringList{QStringLiteral("drop")};
        QTest::newRow("bad scale") << QStringList{QStringLiteral("demo"), QStringLiteral("--scale"),
                                                  QStringLiteral("çok")};
        QTest::newRow("missing database") << QStringList{QStringLiteral("check")};
    }
    void usageAndConnectionErrors()
    {
        QFETCH(QStringList, args);
        const Result r = kevodb(args);
        QCOMPARE(r.code, 2);
        QVERIFY(!r.err.isEmpty());
        // No failure of this kind may create a database file on its way out.
        QVERIFY(!QFile::exists(dbFile()));
    }

    // A demo fill at scale 1000 must pass check, give 1000 orders, 100 customers and 20
    // translators, and hold its derived prices to within 1e-9.
    void demoIsConsistentAndRefusesASecondFill()
    {
        QCOMPARE(kevodb({QStringLiteral("init"), QStringLiteral("--path"), dbFile()}).code, 0);
        const Result demo =
            kevodb({QStringLiteral("demo"), QStringLiteral("--scale"), QStringLiteral("1000")});
        QVERIFY2(demo.code == 0, qPrintable(demo.err));
        QCOMPARE(kevodb({QStringLiteral("check")}).code, 0);

        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM \"Siparis\"")).toInt(), 1000);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM \"Musteri\"")).toInt(), 100);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM \"Tercuman\"")).toInt(), 20);
        // total = unit price x pages delivered
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM \"Siparis\" WHERE "
                                       "abs(\"SToplamFiyat\" - \"SBirimFiyat\" * \"SCikanIs2\") > 1e-9"))
                     .toInt(),
                 0);
        // fee = the price of the translator's pair for the assignment's languages x pages
        QCOMPARE(
            scalar(QStringLiteral(
                       "SELECT COUNT(*) FROM \"SipAra\" a WHERE NOT EXISTS (SELECT 1 FROM "
                       "\"DilTerAra\" p WHERE p.\"DTerCNo\" = a.\"SipTer\" AND p.\"DDil\" = a.\"SipADil\" "
                       "AND p.\"DHDil\" = a.\"SipAHDil\" AND abs(a.\"SipTerTop\" - p.\"DBirimFiyat\" * "
                       "a.\"SipCikSa\") < 1e-9)"))
                .toInt(),
            0);
        // every file an assignment names belongs to the assignment's order
        QCOMPARE(scalar(QStringLiteral(
                            "SELECT COUNT(*) FROM \"SipAra\" a WHERE a.\"SipDosNo\" <> 0 AND NOT EXISTS "
                            "(SELECT 1 FROM \"SipDos\" d WHERE d.\"DosyaSiraNo\" = a.\"SipDosNo\" AND "
                            "d.\"DoSipNo\" = a.\"SipNo\")"))
                     .toInt(),
                 0);
        // The demo data must include company names containing the dotted capital İ or the dotless
        // ı.
        QVERIFY(scalar(QStringLiteral("SELECT COUNT(*) FROM \"Musteri\" WHERE \"SirketAdi\" LIKE '%İ%' OR "
                                      "\"SirketAdi\" LIKE '%ı%'"))
                    .toInt() > 0);
        QVERIFY(scalar(QStringLiteral("SELECT COUNT(*) FROM \"Teklif\"")).toInt() >= 5);

        // A second demo on a filled database must exit with 1 and add nothing, so the order count
        // stays at 1000.
        const Result again =
            kevodb({QStringLiteral("demo"), QStringLiteral("--scale"), QStringLiteral("10")});
        QCOMPARE(again.code, 1);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM \"Siparis\"")).toInt(), 1000);
    }

    // Two fills with the same seed and scale, each from a cleared directory, must give the same
    // company name and total for every order.
    void demoIsDeterministic()
    {
        QByteArray first;
        for (int round = 0; round < 2; ++round) {
            // Called by hand because QTest runs init() only once per test function, not per round.
            init();
            QCOMPARE(kevodb({QStringLiteral("init"), QStringLiteral("--path"), dbFile()}).code, 0);
            QCOMPARE(kevodb({QStringLiteral("demo"), QStringLiteral("--scale"), QStringLiteral("300"),
                             QStringLiteral("--seed"), QStringLiteral("7")})
                         .code,
                     0);
            const QString digest =
                scalar(QStringLiteral(
                           "SELECT group_concat(\"SirketAdi\" || \"SToplamFiyat\", '|') FROM \"Siparis\" "
                           "JOIN \"Musteri\" ON \"SMusteri\" = \"SirketNo\""))
                    .toString();
            if (round == 0)
                first = digest.toUtf8();
            else
                QCOMPARE(digest.toUtf8(), first);
        }
    }
};

QTEST_GUILESS_MAIN(TestKevoDb)
#include "tst_kevodb.moc"
