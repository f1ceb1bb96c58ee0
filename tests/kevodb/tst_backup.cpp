// Backups and restores: a consistent copy while another connection sends, every row back on
// restore, refusals that change nothing, and (when KEVO_TEST_PG names a server) the same
// between PostgreSQL and SQLite.
#include "../../tools/kevodb/backup.h"
#include "../../tools/kevodb/demodata.h"
#include "../../tools/kevodb/keysequence.h"
#include "data/daredavdb.h"
#include "data/schema.h"
#include "db/ddl.h"
#include "db/schemacheck.h"
#include "db/tabledataset.h"
#include "testsupport/tempdatabase.h"
#include "testsupport/testserver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace kevo;

namespace {

// Every row of the ten tables, values as the program reads them, in key order.
QStringList dump(db::Connection &c)
{
    // Each line is the table name followed by every field value joined by '|', so two databases
    // compare as two lists of strings whatever back end holds them.
    QStringList lines;
    for (const db::TableDef &t : data::officeCatalogue().tables()) {
        QStringList columns;
        for (const db::FieldDef &f : t.fields)
            columns << db::quoteName(f.name);
        // ORDER BY 1 sorts on the first catalogue field, so equal contents give equal lists even
        // when the rows were stored in another order.
        QSqlQuery q = c.prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY 1")
                                    .arg(columns.join(QStringLiteral(", ")), db::quoteName(t.name)));
        db::Connection::exec(q);
        while (q.next()) {
            QStringList values{t.name};
            for (int i = 0; i < t.fields.size(); ++i) {
                // fromStore turns the stored value back into the field's program type, so a value
                // stored differently by SQLite and PostgreSQL reads the same.
                const QVariant v = db::Connection::fromStore(t.fields[i].type, q.value(i));
                // Null shows as ∅ to differ from an empty string; doubles keep 17 significant
                // digits so a change in the last bit still shows; date-times are written in ISO
                // form.
                values << (v.isNull()                               ? QStringLiteral("∅")
                           : v.metaType().id() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 17)
                           : v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().toString(Qt::ISODate)
                                                                       : v.toString());
            }
            lines << values.join(QLatin1Char('|'));
        }
    }
    return lines;
}

qint64 count(db::Connection &c, const QString &sql)
{
    QSqlQuery q = c.prepare(sql);
    db::Connection::exec(q);
    // A query that returns no row gives -1, which cannot be mistaken for a count of zero.
    return q.next() ? q.value(0).toLongLong() : -1;
}

std::unique_ptr<db::Connection> openFile(const QString &path)
{
    db::AliasConfig config;
    config.name = QStringLiteral("file");
    config.path = path;
    auto c = std::make_unique<db::Connection>();
    data::configureDaredavDB(*c);
    // Opened read-only, so looking into a backup cannot change the file the other checks look at.
    c->openConfig(config, db::Connection::OpenMode::ReadOnly);
    return c;
}

// Tags orders in held changes of `connection` and sends them: `n` new orders and `n` edited
// ones, all carrying `tag` in SMusRef.
void send(db::Connection &connection, const QString &tag, int n)
{
    // With cached updates the edits and appends are held in the dataset and written together only
    // by the applyUpdates call at the end, like one send.
    db::TableDataset orders(&connection);
    orders.setTableName(QStringLiteral("Siparis"));
    orders.setCachedUpdates(true);
    orders.open();
    for (int i = 0; i < n; ++i) {
        // Edits every seventh row: with n = 20 that is rows 0, 7, …, 133, so the table must hold
        // at least 134 orders.
        orders.moveToRow(i * 7);
        orders.edit();
        orders.fieldByName(QStringLiteral("SMusRef"))->setAsString(tag + QStringLiteral("-edit"));
        orders.post();
    }
    for (int i = 0; i < n; ++i) {
        orders.append();
        // Each new order points at customer i + 1, so n new orders use customers 1 to n.
        orders.fieldByName(QStringLiteral("SMusteri"))->setAsInteger(i + 1);
        orders.fieldByName(QStringLiteral("SMusRef"))->setAsString(tag + QStringLiteral("-new-%1").arg(i));
        orders.post();
    }
    orders.applyUpdates();
    orders.commitUpdates();
}

qint64 tagged(db::Connection &c, const QString &tag)
{
    // Counts rows whose SMusRef starts with the tag and a dash: after send(…, "A", 20) that is 20
    // "A-edit" rows plus "A-new-0" to "A-new-19", 40 in all.
    return count(c,
                 QStringLiteral("SELECT COUNT(*) FROM \"Siparis\" WHERE \"SMusRef\" LIKE '%1-%'").arg(tag));
}

QByteArray fileHash(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened hashes to an empty array.
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

db::AliasConfig serverConfig()
{
    // An empty config when no server is named; it is used only after the KEVO_TEST_PG check has
    // passed.
    return test::testServer().value_or(db::AliasConfig{});
}

} // namespace

class TestBackup : public QObject {
    Q_OBJECT
private:
    // Lives as long as the test object; backups written by different tests share this folder.
    QTemporaryDir m_files;

    struct Result {
        int code = -1;
        QString out, err;
    };
    // Runs the kevodb tool with KEVO_ALIASES set to the given aliases file; if it has not finished
    // within two minutes the result keeps code -1, so a check for 0 or 1 fails.
    Result kevodb(const QStringList &args, const QString &aliases)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KEVO_ALIASES"), aliases);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(KEVODB_PATH), args);
        if (!p.waitForFinished(120000))
            return {};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    QString file(const QString &name) const { return m_files.filePath(name); }

private Q_SLOTS:
    void backupDuringASendHoldsAllOrNoneOfIt()
    {
        test::TempDatabase source;
        kevodb::fillDemo(source.connection(), 400, 3);
        db::Connection writer;
        data::configureDaredavDB(writer);
        writer.open();

        send(writer, QStringLiteral("A"), 20); // before the backup: in the copy
        // A send in progress when the backup begins, committed while it runs.
        writer.beginWrite();
        writer.execDirect(
            QStringLiteral("INSERT INTO \"Siparis\" (\"SMusRef\") VALUES ('B-1'), ('B-2'), ('B-3')"));
        int steps = 0;
        kevodb::BackupOptions options;
        // Two pages per step makes the copy take many steps, so the progress callback runs while
        // the copy is still being made.
        options.pagesPerStep = 2;
        options.progress = [&](qint64, qint64) {
            // The first callback commits the B rows and the second runs a whole C send; the copy
            // must show neither, only what was committed before the backup began.
            if (++steps == 1)
                writer.commit();
            else if (steps == 2)
                send(writer, QStringLiteral("C"), 20); // a whole send while the copy is made
        };
        const kevodb::BackupReport report =
            kevodb::backupDatabase(source.connection(), file("during.kevo"), options);
        QVERIFY2(steps > 2, "the copy was made in one step; the sends did not run during it");
        QVERIFY(report.warnings.isEmpty());

        QCOMPARE(kevodb::verifyBackup(file("during.kevo")), report.counts); // passes the integrity check
        auto copy = openFile(file("during.kevo"));
        QCOMPARE(tagged(*copy, "A"), 40);
        QCOMPARE(tagged(*copy, "B"), 0);
        QCOMPARE(tagged(*copy, "C"), 0);
        QCOMPARE(report.counts.first().table, QStringLiteral("Siparis"));
        // 420 orders in the copy: 20 of them the A appends, none from B or C.
        QCOMPARE(report.counts.first().rows, 420);
        // Both were written meanwhile, and the statement kept for the inserts stored each row's own values.
        QCOMPARE(tagged(source.connection(), "B"), 3);
        // Twenty distinct values show that each appended C row was stored with its own SMusRef,
        // not one row's values repeated.
        QCOMPARE(
            count(source.connection(),
                  "SELECT COUNT(DISTINCT \"SMusRef\") FROM \"Siparis\" WHERE \"SMusRef\" LIKE 'C-new-%'"),
            20);
        // No *.part file is left beside the backup, hidden files included.
        QVERIFY(
            QDir(m_files.path()).entryList({QStringLiteral("*.part")}, QDir::Hidden | QDir::Files).isEmpty());
    }

    void restoreRoundTripsEveryRowAndKey()
    {
        test::TempDatabase source;
        kevodb::fillDemo(source.connection(), 300, 5);
        // Deleted last rows: their keys stay used.
        source.exec(QStringLiteral("DELETE FROM \"Siparis\" WHERE \"SiparisKod\" > 295"));
        source.exec(QStringLiteral("DELETE FROM \"Teklif\""));
        const QStringList rows = dump(source.connection());
        const QHash<QString, qint64> keys = kevodb::lastKeys(source.connection(), data::officeCatalogue());
        kevodb::backupDatabase(source.connection(), file("round.kevo"), {});

        // The target has no tables, so the restore must create the schema itself;
        // schemaDifferences below confirms it matches the catalogue.
        test::TempDatabase target(test::TempDatabase::Schema::None); // a new machine: no tables yet
        const kevodb::TableCounts written =
            kevodb::restoreDatabase(file("round.kevo"), target.connection(), {});
        QCOMPARE(kevodb::totalRows(written), qint64(rows.size()));
        QCOMPARE(dump(target.connection()), rows);
        QCOMPARE(db::schemaDifferences(data::officeCatalogue(), target.connection()), QStringList());
        QCOMPARE(kevodb::lastKeys(target.connection(), data::officeCatalogue()), keys);
        target.exec(QStringLiteral("INSERT INTO \"Siparis\" (\"SMusRef\") VALUES ('yeni')"));
        // With 300 demo orders and 296 to 300 deleted, the next insert gets 301 rather than 296,
        // because the restored key counter kept the deleted keys used.
        QCOMPARE(target.scalar(QStringLiteral("SELECT MAX(\"SiparisKod\") FROM \"Siparis\"")).toInt(), 301);
    }

    void commandLineRefusesAndChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("backup"); // what the file holds; empty: a real backup
        QTest::addColumn<bool>("force");
        // A real backup without --force is refused because the target database already holds the
        // demo rows.
        QTest::newRow("database holds rows") << QByteArray() << false;
        // With --force the refusal must come from the file itself: here a text file of
        // semicolon-separated values, not a database.
        QTest::newRow("not a database") << QByteArray("Sipariş;Müşteri\r\n1;Anadolu\r\n") << true;
        QTest::newRow("cut short") << QByteArray("half") << true;
        // "other" becomes a SQLite file holding only a different Siparis table with a single
        // column.
        QTest::newRow("other tables") << QByteArray("other") << true;
    }
    void commandLineRefusesAndChangesNothing()
    {
        QFETCH(QByteArray, backup);
        QFETCH(bool, force);
        QTemporaryDir dir;
        const QString aliases = dir.filePath("aliases.ini");
        QCOMPARE(kevodb({"init", "--path", dir.filePath("kevo.sqlite")}, aliases).code, 0);
        QCOMPARE(kevodb({"demo", "--scale", "200"}, aliases).code, 0);
        const QString copy = dir.filePath("kopya.kevo");
        const Result made = kevodb({"backup", copy}, aliases);
        QVERIFY2(made.code == 0, qPrintable(made.err));
        // The report of the backup lists Siparis with 200 rows, matching the demo scale.
        QVERIFY2(made.out.contains(QRegularExpression("Siparis +200\\n")), qPrintable(made.out));
        QVERIFY(made.out.contains("integrity check"));

        if (backup == "half") {
            QFile f(copy);
            // Halving the file leaves a backup cut short.
            QVERIFY(f.resize(f.size() / 2));
        } else if (backup == "other") {
            QFile::remove(copy);
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
            other.setDatabaseName(copy);
            QVERIFY(other.open());
            QVERIFY(QSqlQuery(other).exec("CREATE TABLE \"Siparis\" (\"No\" INTEGER)"));
            other.close();
            // The handle is dropped before removeDatabase, since Qt warns and keeps the connection
            // when a QSqlDatabase copy still refers to it.
            other = QSqlDatabase();
            QSqlDatabase::removeDatabase("other");
        } else if (!backup.isEmpty()) {
            QFile f(copy);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(backup);
        }
        // The hash before the restore proves afterwards that the refused restore left the database
        // file unchanged byte for byte.
        const QByteArray before = fileHash(dir.filePath("kevo.sqlite"));
        QStringList args{"restore", copy};
        if (force)
            args << "--force";
        const Result restored = kevodb(args, aliases);
        QCOMPARE(restored.code, 1);
        // A refusal exits with code 1 and an error starting "Refused"; the check command
        // afterwards still passes on the untouched database.
        QVERIFY2(restored.err.startsWith("Refused"), qPrintable(restored.err));
        QCOMPARE(fileHash(dir.filePath("kevo.sqlite")), before);
        QCOMPARE(kevodb({"check"}, aliases).code, 0);
    }

    void commandLineReplacesWithForceAndKeepsAnExistingBackup()
    {
        QTemporaryDir dir;
        const QString aliases = dir.filePath("aliases.ini");
        QCOMPARE(kevodb({"init", "--path", dir.filePath("kevo.sqlite")}, aliases).code, 0);
        QCOMPARE(kevodb({"demo", "--scale", "200"}, aliases).code, 0);
        const QString copy = dir.filePath("kopya.kevo");
        QCOMPARE(kevodb({"backup", copy}, aliases).code, 0);
        const QByteArray made = fileHash(copy);
        // A second backup onto an existing file is refused with code 1 and the earlier backup
        // keeps its exact bytes.
        QCOMPARE(kevodb({"backup", copy}, aliases).code, 1); // exists
        QCOMPARE(fileHash(copy), made);

        {
            db::AliasConfig config;
            config.name = "x";
            config.path = dir.filePath("kevo.sqlite");
            db::Connection c;
            data::configureDaredavDB(c);
            c.openConfig(config);
            const QStringList rows = dump(c);
            // Rows changed after the backup, so the forced restore has something to undo; the
            // connection is closed before the tool runs and reopened after to read what it wrote.
            c.execDirect("DELETE FROM \"SipAra\"");
            c.execDirect("UPDATE \"Musteri\" SET \"SirketAdi\" = 'değişti'");
            c.close();
            const Result restored = kevodb({"restore", copy, "--force"}, aliases);
            QVERIFY2(restored.code == 0, qPrintable(restored.err));
            QVERIFY(restored.out.contains(QRegularExpression("total +\\d+\\n")));
            c.openConfig(config);
            QCOMPARE(dump(c), rows);
        }
        QVERIFY(QDir(dir.path()).entryList({QStringLiteral("*.part")}, QDir::Hidden | QDir::Files).isEmpty());
    }

    void serverBackupRestoresIntoEitherBackEnd()
    {
        // Skipped unless KEVO_TEST_PG is set in the environment.
        if (qEnvironmentVariable("KEVO_TEST_PG").isEmpty())
            QSKIP("KEVO_TEST_PG names no PostgreSQL server");
        db::Connection server;
        data::configureDaredavDB(server);
        server.openConfig(serverConfig());
        // Every catalogue table is dropped with CASCADE and created anew, so rows and keys from
        // earlier runs on the server do not count.
        for (const db::TableDef &t : data::officeCatalogue().tables())
            server.execDirect(QStringLiteral("DROP TABLE IF EXISTS %1 CASCADE").arg(db::quoteName(t.name)));
        db::createSchema(data::officeCatalogue(), server);
        kevodb::fillDemo(server, 300, 9);
        // Orders above 290 are deleted, so their keys stay used in the counter while the rows are
        // gone.
        server.execDirect("DELETE FROM \"Siparis\" WHERE \"SiparisKod\" > 290");
        const QStringList rows = dump(server);

        // A send in progress on another connection stays out of the copy.
        db::Connection writer;
        data::configureDaredavDB(writer);
        writer.openConfig(serverConfig());
        writer.beginWrite();
        writer.execDirect("INSERT INTO \"Siparis\" (\"SMusRef\") VALUES ('B-1')");
        kevodb::BackupOptions options;
        // Commits the B insert on the first progress callback; the inTransaction check makes every
        // later callback do nothing.
        options.progress = [&](qint64, qint64) {
            if (writer.inTransaction())
                writer.commit();
        };
        kevodb::backupDatabase(server, file("server.kevo"), options);
        QVERIFY(!writer.inTransaction());
        QCOMPARE(tagged(server, "B"), 1);
        // B's key was handed out before the copy began: the copy keeps it used.
        const QHash<QString, qint64> keys = kevodb::lastKeys(server, data::officeCatalogue());
        // The dump taken before B holds no B row, yet the key counter already stands at 301.
        QCOMPARE(keys.value("Siparis"), 301);

        test::TempDatabase local(test::TempDatabase::Schema::None);
        kevodb::restoreDatabase(file("server.kevo"), local.connection(), {});
        QCOMPARE(dump(local.connection()), rows);
        QCOMPARE(kevodb::lastKeys(local.connection(), data::officeCatalogue()), keys);

        // The server still holds rows, so a restore without force throws Refusal; with force it
        // replaces them and must give back the same rows and keys.
        QVERIFY_THROWS_EXCEPTION(kevodb::Refusal, kevodb::restoreDatabase(file("server.kevo"), server, {}));
        kevodb::RestoreOptions force;
        force.force = true;
        kevodb::restoreDatabase(file("server.kevo"), server, force);
        QCOMPARE(dump(server), rows);
        QCOMPARE(kevodb::lastKeys(server, data::officeCatalogue()), keys);
    }
};

// No GUI main: these tests only use databases and processes.
QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"
