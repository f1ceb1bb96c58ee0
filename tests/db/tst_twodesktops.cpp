// Two desktops of one office on one database: what one writes is never silently overwritten
// by the other, a row the other holds makes a write wait a little and then fail as busy, and a
// broken server connection is made again. Every case runs over two connections to one SQLite
// file and, when KEVO_TEST_PG names a server ("host=... dbname=... user=... password=..."),
// over two sessions of that PostgreSQL database.
#include "data/daredavdb.h"
#include "data/schema.h"
#include "db/errors.h"
#include "db/schemacheck.h"
#include "db/tabledataset.h"
#include "testsupport/tempdatabase.h"
#include "testsupport/testserver.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace kevo;
using db::ErrorKind;

namespace {

const char *const Sqlite = "sqlite";
const char *const Postgres = "postgresql";

db::AliasConfig serverConfig()
{
    return test::testServer().value_or(db::AliasConfig{});
}

// One database with a few rows, and the connections of two desktops to it.
struct Office {
    QString backend;
    std::unique_ptr<test::TempDatabase> file; // SQLite
    QTemporaryDir dir;                        // the alias file of a server
    std::unique_ptr<db::Connection> a, b;

    explicit Office(const QString &kind, int lockTimeout = 5000)
        : backend(kind)
    {
        if (backend == QLatin1String(Sqlite)) {
            file = std::make_unique<test::TempDatabase>();
        } else {
            qputenv("KEVO_ALIASES", dir.filePath("aliases.ini").toUtf8());
            db::AliasRegistry::write(serverConfig());
        }
        b = desktop(5000);
        if (backend == QLatin1String(Postgres)) {
            for (const db::TableDef &t : data::officeCatalogue().tables())
                exec(QStringLiteral("DROP TABLE IF EXISTS \"%1\" CASCADE").arg(t.name));
            db::createSchema(data::officeCatalogue(), *b);
        }
        exec("INSERT INTO \"Musteri\" (\"SirketAdi\", \"SAdres\") VALUES ('Anadolu Çeviri', NULL), ('Ege "
             "Ltd.', 'İzmir')");
        exec("INSERT INTO \"Siparis\" (\"SMusteri\", \"SMusRef\", \"SAlimTarihi\", \"SBirimFiyat\", "
             "\"SCikanIs2\", "
             "\"SToplamFiyat\", \"SNoter\", \"SNotlar\") VALUES "
             "(1, 'AN-1', '2024-03-05 00:00:00', 12.5, 3, 37.5, " +
             boolean(true) +
             ", 'Acele'), "
             "(2, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
             "(1, 'AN-2', '2024-04-01 00:00:00', 0.1, 0.3, 1.0 / 3, " +
             boolean(false) + ", '')");
        a = desktop(lockTimeout);
    }
    ~Office()
    {
        a.reset();
        b.reset();
    }
    std::unique_ptr<db::Connection> desktop(int lockTimeout)
    {
        auto c = std::make_unique<db::Connection>();
        data::configureDaredavDB(*c);
        c->lockTimeout = lockTimeout;
        c->open();
        return c;
    }
    QString boolean(bool v) const
    {
        return backend == QLatin1String(Sqlite) ? QString::number(v)
                                                : QString::fromLatin1(v ? "true" : "false");
    }
    void exec(const QString &sql) { b->execDirect(sql); }
    QVariant scalar(const QString &sql)
    {
        QSqlQuery q(b->database());
        if (!q.exec(sql) || !q.next())
            return QString(QStringLiteral("failed: ") + sql);
        return q.value(0);
    }
    std::unique_ptr<db::TableDataset> table(db::Connection &c, const char *name, bool held = false)
    {
        auto ds = std::make_unique<db::TableDataset>(&c);
        ds->setObjectName(QString::fromLatin1(name));
        ds->setTableName(QString::fromLatin1(name));
        ds->setCachedUpdates(held);
        ds->open();
        return ds;
    }
};

void backends()
{
    QTest::addColumn<QString>("backend");
    QTest::newRow(Sqlite) << QString::fromLatin1(Sqlite);
    if (!qEnvironmentVariable("KEVO_TEST_PG").isEmpty())
        QTest::newRow(Postgres) << QString::fromLatin1(Postgres);
}

db::DatabaseError failureOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const db::DatabaseError &e) {
        return e;
    }
    return db::DatabaseError(QStringLiteral("no failure"));
}

} // namespace

class TestTwoDesktops : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Desktop A holds changes; B changes and writes the same order; A sends. B's change stays,
    // A's send writes nothing and keeps everything held; a re-read shows B's version of that
    // order, and the rest of A's changes can then be sent.
    void aHeldSendNeverOverwritesAnotherDesktop_data() { backends(); }
    void aHeldSendNeverOverwritesAnotherDesktop()
    {
        QFETCH(QString, backend);
        Office office(backend);
        auto mine = office.table(*office.a, "Siparis", true);
        mine->edit();
        mine->fieldByName("SToplamFiyat")->setAsFloat(111);
        mine->post();
        mine->append();
        mine->fieldByName("SMusteri")->setAsInteger(2);
        mine->post();

        auto theirs = office.table(*office.b, "Siparis");
        theirs->edit();
        theirs->fieldByName("SMusRef")->setAsString("B-DEGISTI");
        theirs->post();

        const db::DatabaseError e = failureOf([&] { mine->applyUpdates(); });
        QCOMPARE(e.kind(), ErrorKind::Conflict);
        QCOMPARE(e.record, QStringLiteral("Sipariş Kodu 1"));
        QVERIFY(e.held);
        QCOMPARE(e.alias, QStringLiteral("Daredav4"));
        QCOMPARE(office.scalar("SELECT \"SMusRef\" FROM \"Siparis\" WHERE \"SiparisKod\" = 1").toString(),
                 "B-DEGISTI");
        QCOMPARE(
            office.scalar("SELECT \"SToplamFiyat\" FROM \"Siparis\" WHERE \"SiparisKod\" = 1").toDouble(),
            37.5);
        QCOMPARE(office.scalar("SELECT COUNT(*) FROM \"Siparis\"").toInt(), 3);
        QVERIFY(mine->updatesPending());
        QCOMPARE(mine->recordCount(), 4);

        mine->refresh();
        mine->first();
        QCOMPARE(mine->fieldByName("SMusRef")->asString(), "B-DEGISTI");
        QCOMPARE(mine->fieldByName("SToplamFiyat")->asFloat(), 37.5);
        QVERIFY(mine->updatesPending()); // the new order is still held
        mine->applyUpdates();
        mine->commitUpdates();
        QCOMPARE(office.scalar("SELECT COUNT(*) FROM \"Siparis\"").toInt(), 4);
        QCOMPARE(office.scalar("SELECT \"SMusRef\" FROM \"Siparis\" WHERE \"SiparisKod\" = 1").toString(),
                 "B-DEGISTI");
    }

    // Rows written at once: an edit or a deletion over a row that B changed or deleted since A
    // read it is refused, and A's edit stays open to be redone or cancelled.
    void aDirectWriteChecksTheRowAsRead_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("theirs"); // what B did to the customer: change | delete
        QTest::addColumn<QString>("mine");   // what A then does: edit | delete
        QTest::addColumn<QString>("seen");   // the name A sees after cancelling and re-reading
        const QStringList kinds{QString::fromLatin1(Sqlite), QString::fromLatin1(Postgres)};
        for (const QString &backend : kinds) {
            if (backend == QLatin1String(Postgres) && qEnvironmentVariable("KEVO_TEST_PG").isEmpty())
                continue;
            const QByteArray b = backend.toLatin1();
            QTest::addRow("%s, changed, edit", b.constData()) << backend << "change"
                                                              << "edit"
                                                              << "B Çeviri";
            QTest::addRow("%s, changed, delete", b.constData()) << backend << "change"
                                                                << "delete"
                                                                << "B Çeviri";
            QTest::addRow("%s, deleted, edit", b.constData()) << backend << "delete"
                                                              << "edit"
                                                              << "Ege Ltd.";
            QTest::addRow("%s, deleted, delete", b.constData()) << backend << "delete"
                                                                << "delete"
                                                                << "Ege Ltd.";
        }
    }
    void aDirectWriteChecksTheRowAsRead()
    {
        QFETCH(QString, backend);
        QFETCH(QString, theirs);
        QFETCH(QString, mine);
        QFETCH(QString, seen);
        Office office(backend);
        auto a = office.table(*office.a, "Musteri");
        auto b = office.table(*office.b, "Musteri");
        if (theirs == "change") {
            b->edit();
            b->fieldByName("SirketAdi")->setAsString("B Çeviri");
            b->post();
        } else {
            b->remove();
        }
        db::DatabaseError e(QString{});
        if (mine == "edit") {
            a->edit();
            a->fieldByName("SAdres")->setAsString("Ankara");
            e = failureOf([&] { a->post(); });
            QCOMPARE(a->state(), db::DatasetState::Edit); // still open, with what was typed
            QCOMPARE(a->fieldByName("SAdres")->asString(), "Ankara");
            a->cancel();
        } else {
            e = failureOf([&] { a->remove(); });
            QCOMPARE(a->recordCount(), 2);
        }
        QCOMPARE(e.kind(), ErrorKind::Conflict);
        QCOMPARE(e.record, QStringLiteral("Şirket No 1"));
        QVERIFY(!e.held);
        a->refresh();
        QCOMPARE(a->fieldByName("SirketAdi")->asString(), seen);
        QCOMPARE(office.scalar("SELECT COUNT(*) FROM \"Musteri\" WHERE \"SAdres\" = 'Ankara'").toInt(), 0);
    }

    // What A read is what the store holds, whatever it is: empty fields, money and numbers
    // with long fractions, dates, yes and no. Writing over such rows never fails as a conflict,
    // held or at once.
    void rowsNobodyChangedNeverConflict_data() { backends(); }
    void rowsNobodyChangedNeverConflict()
    {
        QFETCH(QString, backend);
        Office office(backend);
        office.exec("UPDATE \"Siparis\" SET \"SGelenSayfa\" = 2.0 / 3, \"SAlimTarihi\" = '2024-04-01' "
                    "WHERE \"SiparisKod\" = 3");
        for (bool held : {false, true}) {
            auto orders = office.table(*office.a, "Siparis", held);
            for (int row = 0; row < orders->recordCount(); ++row) {
                orders->moveToRow(row);
                orders->edit();
                orders->fieldByName("SNoNusha")->setAsInteger(held ? 2 : 1);
                orders->post();
            }
            orders->first();
            orders->remove();
            if (held)
                orders->applyUpdates();
        }
        QCOMPARE(office.scalar("SELECT COUNT(*) FROM \"Siparis\" WHERE \"SNoNusha\" = 2").toInt(), 1);
        QCOMPARE(office.scalar("SELECT COUNT(*) FROM \"Siparis\"").toInt(), 1);
    }

    // B holds the order in an open transaction (writing it unchanged): A's send waits the lock
    // timeout, then fails as busy with nothing written and everything still held; once B is
    // done, it goes through.
    void aLockedRowMakesASendBusy_data() { backends(); }
    void aLockedRowMakesASendBusy()
    {
        QFETCH(QString, backend);
        Office office(backend, 300);
        auto mine = office.table(*office.a, "Siparis", true);
        mine->edit();
        mine->fieldByName("SToplamFiyat")->setAsFloat(5);
        mine->post();

        office.b->beginWrite();
        office.exec("UPDATE \"Siparis\" SET \"SNotlar\" = \"SNotlar\" WHERE \"SiparisKod\" = 1");
        const db::DatabaseError e = failureOf([&] { mine->applyUpdates(); });
        QCOMPARE(e.kind(), ErrorKind::Busy);
        QVERIFY(mine->updatesPending());
        office.b->commit();

        mine->applyUpdates();
        mine->commitUpdates();
        QCOMPARE(
            office.scalar("SELECT \"SToplamFiyat\" FROM \"Siparis\" WHERE \"SiparisKod\" = 1").toDouble(),
            5.0);
    }

    // The server ends A's session. The next send connects again and goes through. When the
    // server takes no new sessions, the send reports the lost connection with everything still
    // held, and a later one succeeds.
    void aDroppedServerConnectionIsMadeAgain()
    {
        if (qEnvironmentVariable("KEVO_TEST_PG").isEmpty())
            QSKIP("KEVO_TEST_PG names no PostgreSQL server");
        Office office(QString::fromLatin1(Postgres));
        auto mine = office.table(*office.a, "Siparis", true);
        const auto endSession = [&] {
            QSqlQuery q(office.a->database());
            QVERIFY(q.exec("SELECT pg_backend_pid()") && q.next());
            office.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(q.value(0).toInt()));
        };
        const auto hold = [&](double total) {
            mine->first();
            mine->edit();
            mine->fieldByName("SToplamFiyat")->setAsFloat(total);
            mine->post();
        };

        hold(10);
        endSession();
        mine->applyUpdates();
        mine->commitUpdates();
        QCOMPARE(
            office.scalar("SELECT \"SToplamFiyat\" FROM \"Siparis\" WHERE \"SiparisKod\" = 1").toDouble(),
            10.0);

        const QString database = serverConfig().dbname;
        hold(20);
        endSession();
        office.exec(QStringLiteral("ALTER DATABASE \"%1\" CONNECTION LIMIT 0").arg(database));
        const db::DatabaseError e = failureOf([&] { mine->applyUpdates(); });
        office.exec(QStringLiteral("ALTER DATABASE \"%1\" CONNECTION LIMIT -1").arg(database));
        QCOMPARE(e.kind(), ErrorKind::ConnectionLost);
        QVERIFY(e.server);
        QVERIFY(mine->updatesPending());
        mine->applyUpdates();
        mine->commitUpdates();
        QCOMPARE(
            office.scalar("SELECT \"SToplamFiyat\" FROM \"Siparis\" WHERE \"SiparisKod\" = 1").toDouble(),
            20.0);
    }

    // The connection breaks while the server commits a send (the session ends itself from a
    // trigger that runs at commit): the server is asked over a new session, says nothing was
    // written, and the send reports just that, with everything still held. What became of a
    // transaction is read by its number: committed, rolled back, or not known.
    void aCommitWhoseAnswerIsLostIsAskedAfter()
    {
        if (qEnvironmentVariable("KEVO_TEST_PG").isEmpty())
            QSKIP("KEVO_TEST_PG names no PostgreSQL server");
        Office office(QString::fromLatin1(Postgres));
        office.exec("CREATE OR REPLACE FUNCTION kevo_end_session() RETURNS trigger LANGUAGE plpgsql AS "
                    "$$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NULL; END $$");
        office.exec("CREATE CONSTRAINT TRIGGER kevo_end_at_commit AFTER UPDATE ON \"Siparis\" "
                    "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION kevo_end_session()");
        auto mine = office.table(*office.a, "Siparis", true);
        mine->first();
        mine->edit();
        mine->fieldByName("SToplamFiyat")->setAsFloat(99);
        mine->post();

        const db::DatabaseError e = failureOf([&] { mine->applyUpdates(); });
        QCOMPARE(e.kind(), ErrorKind::ConnectionLost);
        QVERIFY(e.rolledBack);
        QVERIFY(!e.uncertain);
        QVERIFY(e.held);
        QVERIFY(mine->updatesPending());
        QCOMPARE(
            office.scalar("SELECT \"SToplamFiyat\" FROM \"Siparis\" WHERE \"SiparisKod\" = 1").toDouble(),
            37.5);

        office.exec("DROP TRIGGER kevo_end_at_commit ON \"Siparis\"");
        office.exec("DROP FUNCTION kevo_end_session()");
        mine->applyUpdates();
        mine->commitUpdates();
        QCOMPARE(
            office.scalar("SELECT \"SToplamFiyat\" FROM \"Siparis\" WHERE \"SiparisKod\" = 1").toDouble(),
            99.0);

        const auto transaction = [&](const char *end) {
            QSqlQuery q(office.b->database());
            q.exec("BEGIN");
            q.exec("SELECT txid_current()");
            const qint64 id = q.next() ? q.value(0).toLongLong() : 0;
            q.exec(QString::fromLatin1(end));
            return id;
        };
        QCOMPARE(office.a->outcomeOf(transaction("COMMIT")), db::Connection::Outcome::Committed);
        QCOMPARE(office.a->outcomeOf(transaction("ROLLBACK")), db::Connection::Outcome::RolledBack);
        QCOMPARE(office.a->outcomeOf(0), db::Connection::Outcome::Unknown);
    }

    // SQLite's own refusals arrive as kinds the program can word: a database that may not be
    // written, and one that is full. Nothing is written, everything stays held.
    void theStoreRefusalsHaveTheirKinds_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<ErrorKind>("kind");
        QTest::newRow("read-only") << "PRAGMA query_only = 1" << ErrorKind::ReadOnly;
        QTest::newRow("full") << "PRAGMA max_page_count = 1" << ErrorKind::Full;
    }
    void theStoreRefusalsHaveTheirKinds()
    {
        QFETCH(QString, setup);
        QFETCH(ErrorKind, kind);
        Office office(QString::fromLatin1(Sqlite));
        auto mine = office.table(*office.a, "Siparis", true);
        mine->append();
        mine->fieldByName("SNotlar")->setAsString(QString(20000, QLatin1Char('n')));
        mine->post();
        office.a->execDirect(setup);
        const db::DatabaseError e = failureOf([&] { mine->applyUpdates(); });
        QCOMPARE(e.kind(), kind);
        QCOMPARE(e.location, QDir::toNativeSeparators(office.file->path()));
        QVERIFY(mine->updatesPending());
        QCOMPARE(office.scalar("SELECT COUNT(*) FROM \"Siparis\"").toInt(), 3);
    }
};

QTEST_GUILESS_MAIN(TestTwoDesktops)
#include "tst_twodesktops.moc"
