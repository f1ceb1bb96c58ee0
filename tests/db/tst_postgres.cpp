// The engine over a shared PostgreSQL server. Runs when KEVO_TEST_PG names a server
// ("host=... port=... dbname=... user=... password=..."); skipped otherwise.
#include "data/daredavdb.h"
#include "data/schema.h"
#include "data/verimod.h"
#include "db/errors.h"
#include "db/querydataset.h"
#include "db/schemacheck.h"
#include "db/tabledataset.h"
#include "testsupport/testserver.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace kevo;

namespace {

// An empty optional from test::testServer() gives a default-constructed AliasConfig.
db::AliasConfig serverConfig()
{
    return test::testServer().value_or(db::AliasConfig{});
}

} // namespace

class TestPostgres : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    // One connection shared by all slots in order, so each slot sees the rows that earlier slots
    // wrote.
    std::unique_ptr<db::Connection> m_connection;

    void exec(const QString &sql)
    {
        QSqlQuery q(m_connection->database());
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }
    // Returns the first column of the first row, or a "failed: " string when the statement fails
    // or yields no row, so the following QCOMPARE fails rather than this helper.
    QVariant scalar(const QString &sql)
    {
        QSqlQuery q(m_connection->database());
        if (!q.exec(sql) || !q.next())
            return QString("failed: " + sql);
        return q.value(0);
    }
    // The dataset is returned unopened, so callers can set an index or master source before
    // opening it.
    std::unique_ptr<db::TableDataset> table(const char *name)
    {
        auto ds = std::make_unique<db::TableDataset>(m_connection.get());
        ds->setTableName(QString::fromLatin1(name));
        return ds;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariable("KEVO_TEST_PG").isEmpty())
            QSKIP("KEVO_TEST_PG names no PostgreSQL server");
        // Points the alias registry at the temporary directory, so the write below goes into that
        // directory.
        qputenv("KEVO_ALIASES", m_dir.filePath("aliases.ini").toUtf8());
        db::AliasRegistry::write(serverConfig());
        m_connection = std::make_unique<db::Connection>();
        data::configureDaredavDB(*m_connection);
        m_connection->open();
        // Drops every catalogue table, with dependent objects, so each run starts from an empty
        // schema.
        for (const db::TableDef &t : data::officeCatalogue().tables())
            exec(QStringLiteral("DROP TABLE IF EXISTS \"%1\" CASCADE").arg(t.name));
        db::createSchema(data::officeCatalogue(), *m_connection);
        // An empty list of differences means the created schema matches the catalogue.
        QCOMPARE(db::schemaDifferences(data::officeCatalogue(), *m_connection), QStringList());
        // The İ and ı in these company names are what the later locate() call searches.
        exec("INSERT INTO \"Musteri\" (\"SirketAdi\") VALUES ('İnci Yayıncılık'), ('Işık Elektronik')");
        exec("INSERT INTO \"Siparis\" (\"SMusteri\", \"SToplamFiyat\", \"SAlimTarihi\", \"SNoter\") "
             "VALUES (1, 10, '2024-03-05 00:00:00', true), (2, 5.5, NULL, false)");
        // Both items have SipTer 1, with totals 30 and 12.5, which the aggregate later sums.
        exec("INSERT INTO \"SipAra\" (\"SipNo\", \"SipTer\", \"SipTerTop\") VALUES (1, 1, 30), (2, 1, 12.5)");
    }

    void readsWritesAndFollows()
    {
        auto orders = table("Siparis");
        db::DataSource source(orders.get());
        auto items = table("SipAra.db");
        items->setIndexName("SipNo");
        // Items follow the current order: its SiparisKod filters SipNo, so moving the order cursor
        // changes which items are visible.
        items->setMasterSource(&source, {"SiparisKod"}, {"SipNo"});
        orders->open();
        items->open();
        QCOMPARE(orders->recordCount(), 2);
        QCOMPARE(orders->fieldByName("SAlimTarihi")->value().toDateTime().date(), QDate(2024, 3, 5));
        QVERIFY(orders->fieldByName("SNoter")->asBoolean());
        // The first order's item has total 30; after next() the second order's item shows 12.5.
        QCOMPARE(items->fieldByName("SipTerTop")->asFloat(), 30.0);
        orders->next();
        QCOMPARE(items->fieldByName("SipTerTop")->asFloat(), 12.5);

        items->append();
        items->fieldByName("SipTerTop")->setAsFloat(1);
        items->post();
        QVERIFY(items->fieldByName("SiraNo")->asInteger() > 2); // the key came back from the server
        // The appended item took SipNo 2 from the current master row, so order 2 now has two
        // items.
        QCOMPARE(scalar("SELECT COUNT(*) FROM \"SipAra\" WHERE \"SipNo\" = 2").toInt(), 2);
    }

    void heldChangesAreAllOrNothing()
    {
        auto orders = table("Siparis");
        // With cached updates, the append and edit below stay held in the dataset until
        // applyUpdates.
        orders->setCachedUpdates(true);
        orders->open();
        orders->append();
        orders->fieldByName("SMusteri")->setAsInteger(2);
        orders->post();
        orders->first();
        orders->edit();
        orders->fieldByName("SToplamFiyat")->setAsFloat(99);
        orders->post();
        exec("CREATE OR REPLACE FUNCTION kevo_reject() RETURNS trigger AS $$ BEGIN "
             "RAISE EXCEPTION 'müşteri kapalı'; END $$ LANGUAGE plpgsql");
        exec("CREATE TRIGGER kevo_reject BEFORE INSERT ON \"Siparis\" FOR EACH ROW EXECUTE FUNCTION "
             "kevo_reject()");
        // The trigger rejects the held insert; order 1's total is then still 10, so the edit sent
        // with it was not written either.
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, orders->applyUpdates());
        QVERIFY(orders->updatesPending());
        QCOMPARE(scalar("SELECT \"SToplamFiyat\" FROM \"Siparis\" WHERE \"SiparisKod\" = 1").toDouble(),
                 10.0);
        exec("DROP TRIGGER kevo_reject ON \"Siparis\"");
        orders->applyUpdates();
        orders->commitUpdates();
        QCOMPARE(scalar("SELECT COUNT(*) FROM \"Siparis\"").toInt(), 3);
        QCOMPARE(scalar("SELECT \"SToplamFiyat\" FROM \"Siparis\" WHERE \"SiparisKod\" = 1").toDouble(),
                 99.0);
    }

    void aggregatesAndLocate()
    {
        db::QueryDataset q(m_connection.get());
        // Unquoted column names and the file-style table name are passed as written. The row
        // appended earlier set no SipTer, so only 30 + 12.5 = 42.5 is summed.
        q.setSql({"SELECT SUM(SipTerTop) AS TERCTOPLAM FROM \"SipAra.db\" Sipara WHERE Sipter=1"});
        q.prepare();
        q.open();
        QCOMPARE(q.fieldByName("TERCTOPLAM")->asFloat(), 42.5);

        auto customers = table("Musteri");
        customers->open();
        QVERIFY(customers->locate("SirketAdi", "ı", {true, true}));
        // İnci Yayıncılık comes first and also contains ı, but under Turkish folding only Işık
        // begins with ı.
        QCOMPARE(customers->fieldByName("SirketAdi")->asString(), "Işık Elektronik");
    }

    void theDataModuleOpensOverTheServer()
    {
        data::TVeriMod module(data::TVeriMod::Options{});
        // Every dataset the module lists in its opening order must already be open after
        // construction.
        for (db::Dataset *ds : module.openingOrder())
            QVERIFY2(ds->isOpen(), qPrintable(ds->objectName()));
        module.DataRefresh();
        QCOMPARE(module.qSipHes2->fieldByName("ALTTOPLAM")->asFloat(), 99.0);
    }
};

QTEST_GUILESS_MAIN(TestPostgres)
#include "tst_postgres.moc"
