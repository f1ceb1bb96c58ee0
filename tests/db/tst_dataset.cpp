// The dataset engine driven the way screens and rules drive it, over a temporary database.
#include "db/datasource.h"
#include "db/errors.h"
#include "db/querydataset.h"
#include "db/tabledataset.h"
#include "testsupport/tempdatabase.h"

#include <QTest>

#include <utility>

using namespace kevo;
using db::DatasetState;
using db::TableDataset;

namespace {

// Records the events of a dataset as short words.
struct Recorder {
    // One word per event, in the order the handlers ran.
    QStringList log;
    // Replaces thirteen of the dataset's event handlers with loggers; handlers not set here are
    // not logged.
    void attach(db::Dataset &ds)
    {
        // Each logger keeps the literal's pointer, which stays valid for the whole program.
        auto rec = [this](const char *name) {
            return [this, name](db::Dataset &) { log << QString::fromLatin1(name); };
        };
        ds.events.afterOpen = rec("afterOpen");
        ds.events.beforeInsert = rec("beforeInsert");
        ds.events.afterInsert = rec("afterInsert");
        ds.events.onNewRecord = rec("newRecord");
        ds.events.beforePost = rec("beforePost");
        ds.events.afterPost = rec("afterPost");
        ds.events.afterCancel = rec("afterCancel");
        ds.events.beforeDelete = rec("beforeDelete");
        ds.events.afterDelete = rec("afterDelete");
        ds.events.beforeScroll = rec("beforeScroll");
        ds.events.afterScroll = rec("afterScroll");
        ds.events.beforeEdit = rec("beforeEdit");
        ds.events.afterEdit = rec("afterEdit");
    }
};

// A link that notes the state it sees and counts what it was told.
struct StateProbe : db::DataLink {
    QStringList seen;
    void stateChanged() override
    {
        // Any state other than Insert or Edit is logged as browse.
        const auto s = dataset()->state();
        seen << (s == DatasetState::Insert ? QStringLiteral("state:insert")
                 : s == DatasetState::Edit ? QStringLiteral("state:edit")
                                           : QStringLiteral("state:browse"));
    }
};

// A control stand-in: counts what it was told; writes `typed` into `field` when asked to.
struct CountingLink : db::DataLink {
    // told counts every kind of notice; scrolls counts only scroll notices.
    int told = 0, scrolls = 0;
    QString field;
    QVariant typed;
    void activeChanged() override { ++told; }
    void dataSetChanged() override { ++told; }
    void scrolled() override
    {
        ++told;
        ++scrolls;
    }
    void recordChanged(db::Field *) override { ++told; }
    void stateChanged() override { ++told; }
    // Called when the dataset collects what its controls hold before a post. typed is written once
    // and then cleared, so a later collection writes nothing.
    void updateRecord() override
    {
        if (typed.isValid())
            dataset()->fieldByName(field)->setValue(std::exchange(typed, QVariant()));
    }
};

} // namespace

class TestDataset : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test::TempDatabase> m_db;

    // Builds an unopened dataset over one table of the temporary database; the object name labels
    // it in failures.
    std::unique_ptr<TableDataset> table(const char *name, const char *object = "ds")
    {
        auto ds = std::make_unique<TableDataset>(&m_db->connection());
        ds->setObjectName(QString::fromLatin1(object));
        ds->setTableName(QString::fromUtf8(name));
        return ds;
    }

private Q_SLOTS:
    void init()
    {
        m_db = std::make_unique<test::TempDatabase>();
        // Six languages with fees from 20 to 35 and keys 1 to 6 in this order, mixing dotted and
        // dotless i spellings for the locate tests; "Almanca" is row 1.
        m_db->exec(QStringLiteral(
            "INSERT INTO \"Diller\" (\"Dil\", \"DUcret\") VALUES ('İngilizce', 20), ('Almanca', 25), "
            "('ırakça', 30), ('Işıkça', 35), ('ingilizce eski', 10), ('Arapça', 30)"));
        m_db->exec(QStringLiteral("INSERT INTO \"Musteri\" (\"SirketAdi\") VALUES ('Anadolu A.Ş.'), ('Ege "
                                  "Ltd.'), ('Boş Müşteri')"));
        // Orders 1 and 3 belong to customer 1 and order 2 to customer 2; customer 3 has none.
        m_db->exec(QStringLiteral(
            "INSERT INTO \"Siparis\" (\"SMusteri\", \"SBirimFiyat\", \"SCikanIs2\", \"SToplamFiyat\") "
            "VALUES (1, 10, 2, 20), (2, 5, 3, 15), (1, 7, 1, 7)"));
        // Order 1 has two assignments (50 and 60), order 2 one (70), and order 3 one (80) for
        // translator 99, who does not exist.
        m_db->exec(QStringLiteral(
            "INSERT INTO \"SipAra\" (\"SipNo\", \"SipTer\", \"SipTerTop\") VALUES (1, 1, 50), (1, 2, 60), "
            "(2, 1, 70), (3, 99, 80)"));
        m_db->exec(QStringLiteral(
            "INSERT INTO \"Tercuman\" (\"TAdiSoyadi\") VALUES ('Abdurrahman Kırkpınaroğlu Çağlayan'), "
            "('Ayşe Işık')"));
    }
    void cleanup() { m_db.reset(); }

    void eventOrder_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("expected");
        // Entries starting with "state:" are what the link saw and the rest are handler calls; the
        // two lists are checked separately.
        QTest::newRow("open") << "open" << QStringList{"afterOpen", "afterScroll"};
        QTest::newRow("move") << "next" << QStringList{"beforeScroll", "afterScroll"};
        // The scroll is announced before the state changes, and the new-record handler runs in the
        // Insert state, before afterInsert.
        QTest::newRow("insert") << "insert" << QStringList{"beforeInsert", "beforeScroll", "state:insert",
                                                           "newRecord",    "afterInsert",  "afterScroll"};
        // Inserting over an unchanged edit cancels it: afterCancel fires and nothing is posted.
        QTest::newRow("insert drops an unchanged edit")
            << "edit+insert" << QStringList{"beforeEdit",  "state:edit",   "afterEdit",    "state:browse",
                                            "afterCancel", "beforeInsert", "beforeScroll", "state:insert",
                                            "newRecord",   "afterInsert",  "afterScroll"};
        // A changed edit is posted before the insert starts.
        QTest::newRow("insert posts a changed edit")
            << "edit+change+insert"
            << QStringList{"beforeEdit",   "state:edit", "afterEdit",    "beforePost",
                           "state:browse", "afterPost",  "beforeInsert", "beforeScroll",
                           "state:insert", "newRecord",  "afterInsert",  "afterScroll"};
        QTest::newRow("post") << "edit+change+post" << QStringList{"beforeEdit", "state:edit",   "afterEdit",
                                                                   "beforePost", "state:browse", "afterPost"};
        QTest::newRow("cancel an edit: no scroll")
            << "edit+cancel"
            << QStringList{"beforeEdit", "state:edit", "afterEdit", "state:browse", "afterCancel"};
        // Cancelling an edit stays on its row, while cancelling an insertion scrolls back, hence
        // the final afterScroll.
        QTest::newRow("cancel an insertion: scroll")
            << "insert+cancel"
            << QStringList{"beforeInsert", "beforeScroll", "state:insert", "newRecord",  "afterInsert",
                           "afterScroll",  "state:browse", "afterCancel",  "afterScroll"};
        // Delete brings a browse state notice although the state was already browse.
        QTest::newRow("delete") << "delete"
                                << QStringList{"beforeDelete", "beforeScroll", "state:browse", "afterDelete",
                                               "afterScroll"};
        QTest::newRow("locate") << "locate" << QStringList{"beforeScroll", "afterScroll"};
        // A failed locate and a refresh fire no event at all.
        QTest::newRow("locate without a match") << "locate-miss" << QStringList{};
        QTest::newRow("refresh fires no scroll") << "refresh" << QStringList{};
    }
    void eventOrder()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, expected);
        auto ds = table("Diller");
        db::DataSource source(ds.get());
        StateProbe probe;
        probe.setDataSource(&source);
        Recorder rec;
        rec.attach(*ds);
        // The dataset is opened, and its events dropped, before every other operation. probe.seen
        // needs no clearing, because the "open" row shows that opening brings no state notice.
        if (operation != QLatin1String("open")) {
            ds->open();
            rec.log.clear();
        }
        // Operations joined by '+' run in turn.
        for (const QString &step : operation.split(QLatin1Char('+'))) {
            if (step == QLatin1String("open"))
                ds->open();
            else if (step == QLatin1String("next"))
                ds->next();
            else if (step == QLatin1String("insert"))
                ds->insert();
            else if (step == QLatin1String("edit"))
                ds->edit();
            else if (step == QLatin1String("change"))
                ds->fieldByName(QStringLiteral("DUcret"))->setAsFloat(99);
            else if (step == QLatin1String("post"))
                ds->post();
            else if (step == QLatin1String("cancel"))
                ds->cancel();
            else if (step == QLatin1String("delete"))
                ds->remove();
            else if (step == QLatin1String("locate"))
                QVERIFY(ds->locate(QStringLiteral("Dil"), QStringLiteral("Almanca")));
            else if (step == QLatin1String("locate-miss"))
                QVERIFY(!ds->locate(QStringLiteral("Dil"), QStringLiteral("Yok")));
            else if (step == QLatin1String("refresh"))
                ds->refresh();
        }
        // The handlers' log must equal the expected list without its state entries, and the
        // state changes the link saw must be those entries, in order.
        QStringList states = probe.seen;
        QStringList withStates;
        for (const QString &e : expected) {
            if (e.startsWith(QLatin1String("state:"))) {
                // State entries must match the link's notices one by one, in order.
                QVERIFY2(!states.isEmpty() && states.first() == e, qPrintable(states.join(QLatin1Char(','))));
                states.removeFirst();
            } else {
                withStates << e;
            }
        }
        QCOMPARE(rec.log, withStates);
        QVERIFY2(states.isEmpty(), qPrintable(states.join(QLatin1Char(','))));
    }

    void failingNewRecordDropsTheRow()
    {
        auto ds = table("Diller");
        ds->open();
        const int before = ds->recordCount();
        // The handler has already set a field when it throws; insert must still drop the row.
        ds->events.onNewRecord = [](db::Dataset &d) {
            d.fieldByName(QStringLiteral("Dil"))->setAsString(QStringLiteral("Yarım"));
            throw db::DatabaseError(QStringLiteral("focus failed"));
        };
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, ds->insert());
        QCOMPARE(ds->state(), DatasetState::Browse);
        QCOMPARE(ds->recordCount(), before);
        // db::Abort is handled the same way, and nothing reaches the table.
        ds->events.onNewRecord = [](db::Dataset &) { throw db::Abort(); };
        QVERIFY_THROWS_EXCEPTION(db::Abort, ds->insert());
        QCOMPARE(ds->recordCount(), before);
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM \"Diller\"")).toInt(), before);
    }

    void newRecordMayStoreTheRowAtOnce()
    {
        auto ds = table("Tercuman");
        ds->open();
        // A new-record handler may post the row itself; insert then ends in Browse with the key
        // the database gave.
        ds->events.onNewRecord = [](db::Dataset &d) { d.post(); };
        ds->insert();
        QCOMPARE(ds->state(), DatasetState::Browse);
        QVERIFY(ds->fieldByName(QStringLiteral("TercumanKodu"))->asInteger() > 0);
        QCOMPARE(
            m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM \"Tercuman\" WHERE \"TAdiSoyadi\" IS NULL"))
                .toInt(),
            1);
    }

    // A grid remembers the row the user clicked and goes there; ending the edit in progress
    // first (dropping an untouched insertion, posting a row to its place in the order) must not
    // turn that into another record.
    void gotoRowIdEndsTheEditBeforeFindingTheRow_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("untouched insertion dropped") << "insert";
        QTest::newRow("posted row moves in the order") << "reorder";
    }
    void gotoRowIdEndsTheEditBeforeFindingTheRow()
    {
        QFETCH(QString, edit);
        auto ds = table("Diller");
        // Rows are ordered by Dil, so row positions shift when a row is dropped or renamed.
        ds->setIndexFieldNames({QStringLiteral("Dil")});
        ds->open();
        const auto language = [&] { return ds->fieldByName(QStringLiteral("Dil"))->asString(); };
        ds->first();
        // An untouched insertion at the first row is dropped when the edit ends, which shifts
        // every row after it by one.
        if (edit == QLatin1String("insert")) {
            ds->insert();
        } else {
            ds->edit();
            // Or the first row is renamed so that it sorts last and moves when posted.
            ds->fieldByName(QStringLiteral("Dil"))->setAsString(QStringLiteral("Şırnakça")); // sorts last
        }
        // Row 3, counting from 0, is read while the edit is still open; gotoRowId must reach that
        // same record after ending the edit has moved positions.
        const quint64 target = ds->rowIdAt(3);
        QVERIFY(target != 0);
        const QString wanted = ds->fieldByName(QStringLiteral("Dil"))->displayTextAt(3);
        QVERIFY(ds->gotoRowId(target));
        QCOMPARE(ds->state(), DatasetState::Browse);
        QCOMPARE(language(), wanted);
        // Outside the rows, rowIdAt gives 0.
        QCOMPARE(ds->rowIdAt(-1), quint64(0));
    }

    void postWritesAtOnceAndKeepsOrder()
    {
        auto ds = table("Diller");
        ds->open();
        ds->last();
        // Inserted after the last row; the database gives the next key, 7.
        ds->insert();
        ds->fieldByName(QStringLiteral("Dil"))->setAsString(QStringLiteral("Rusça"));
        ds->post();
        const int key = ds->fieldByName(QStringLiteral("DilSiraNo"))->asInteger();
        QCOMPARE(key, 7);
        // recNo counts from 1, and the row is placed by key order.
        QCOMPARE(ds->recNo(), 7); // moved to its place in key order
        QCOMPARE(
            m_db->scalar(QStringLiteral("SELECT \"Dil\" FROM \"Diller\" WHERE \"DilSıraNo\" = 7")).toString(),
            QStringLiteral("Rusça"));
        ds->first();
        ds->edit();
        // Typed in the default C locale, so a point separates the decimals.
        ds->fieldByName(QStringLiteral("DUcret"))->setEditText(QStringLiteral("22.5"));
        ds->post();
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT \"DUcret\" FROM \"Diller\" WHERE \"DilSıraNo\" = 1"))
                     .toDouble(),
                 22.5);
    }

    void editOnEmptyDatasetInserts()
    {
        auto ds = table("Teklif");
        ds->open();
        QVERIFY(ds->isEmpty());
        // Edit on an empty dataset starts an insertion instead.
        ds->edit();
        QCOMPARE(ds->state(), DatasetState::Insert);
    }

    void readOnlyRefusesChanges()
    {
        auto ds = table("Diller");
        ds->setReadOnly(true);
        ds->open();
        // Each change is refused with db::DatabaseError, and the state stays Browse.
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, ds->insert());
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, ds->edit());
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, ds->remove());
        QCOMPARE(ds->state(), DatasetState::Browse);
    }

    void storeFailureLeavesTheEdit()
    {
        auto ds = table("Diller");
        ds->open();
        // Created after the dataset is open, the trigger refuses any update that raises a fee
        // above 1000.
        m_db->exec(
            QStringLiteral("CREATE TRIGGER no_fee BEFORE UPDATE ON \"Diller\" WHEN NEW.\"DUcret\" > 1000 "
                           "BEGIN SELECT RAISE(ABORT, 'ücret çok yüksek'); END"));
        ds->edit();
        ds->fieldByName(QStringLiteral("DUcret"))->setAsFloat(5000);
        try {
            ds->post();
            QFAIL("post succeeded");
        } catch (const db::DatabaseError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("ücret çok yüksek")), qPrintable(e.message()));
        }
        // A refused store leaves the edit open with the typed value, so it can be corrected.
        QCOMPARE(ds->state(), DatasetState::Edit);
        QCOMPARE(ds->fieldByName(QStringLiteral("DUcret"))->asFloat(), 5000.0);
        ds->cancel();
        // Cancel brings back the first row's stored fee, İngilizce at 20.
        QCOMPARE(ds->fieldByName(QStringLiteral("DUcret"))->asFloat(), 20.0);
    }

    void locate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("caseInsensitive");
        QTest::addColumn<bool>("partial");
        QTest::addColumn<QString>("found"); // empty: no match, row unchanged
        // Without partial the whole text must match; with it the text is a prefix.
        QTest::newRow("exact") << "Almanca" << false << false << "Almanca";
        QTest::newRow("exact is case-sensitive") << "almanca" << false << false << "";
        QTest::newRow("ignore case") << "ALMANCA" << true << false << "Almanca";
        QTest::newRow("ignore case, whole text") << "ALMAN" << true << false << "";
        QTest::newRow("longer than the name") << "almancası" << true << true << "";
        QTest::newRow("partial") << "Ara" << false << true << "Arapça";
        // The search starts at the top, not at the current row 1, so row 0 is found first.
        QTest::newRow("i finds İ first") << "i" << true << true << "İngilizce";
        QTest::newRow("ing narrows to both i spellings") << "ingilizce e" << true << true << "ingilizce eski";
        // Case is folded the Turkish way: i goes with İ and ı with I. So "ı" matches "ırakça", and
        // "Işı" matches "Işıkça" but never "İngilizce".
        QTest::newRow("ı finds ı and I") << "ı" << true << true << "ırakça";
        QTest::newRow("I finds Işık, not İ") << "Işı" << true << true << "Işıkça";
        QTest::newRow("no match") << "Zulu" << true << true << "";
    }
    void locate()
    {
        QFETCH(QString, text);
        QFETCH(bool, caseInsensitive);
        QFETCH(bool, partial);
        QFETCH(QString, found);
        auto ds = table("Diller");
        ds->open();
        // Starts on Almanca, the row a miss must leave current.
        ds->moveToRow(1);
        // Options are given as {caseInsensitive, partial}.
        const bool ok = ds->locate(QStringLiteral("Dil"), text, {caseInsensitive, partial});
        QCOMPARE(ok, !found.isEmpty());
        QCOMPARE(ds->fieldByName(QStringLiteral("Dil"))->asString(),
                 found.isEmpty() ? QStringLiteral("Almanca") : found);
    }

    void masterDetail()
    {
        auto orders = table("Siparis", "orders");
        auto items = table("SipAra", "items");
        db::DataSource ordersSource(orders.get());
        // The detail is ordered by SipNo and linked from the order's SiparisKod to its own SipNo.
        items->setIndexName(QStringLiteral("SipNo"));
        items->setMasterSource(&ordersSource, {QStringLiteral("SiparisKod")}, {QStringLiteral("SipNo")});
        orders->open();
        items->open();
        // Reads every row by index without moving the current row.
        auto fees = [&] {
            QList<int> v;
            for (int r = 0; r < items->rowCount(); ++r)
                v << items->fieldByName(QStringLiteral("SipTerTop"))->valueAt(r).toInt();
            return v;
        };
        // Order 1's two assignments; each move of the orders re-reads the detail.
        QCOMPARE(fees(), (QList<int>{50, 60}));
        orders->next();
        QCOMPARE(fees(), (QList<int>{70}));
        orders->last();
        QCOMPARE(fees(), (QList<int>{80}));

        // A new master row has no key yet: the detail is empty.
        orders->insert();
        QCOMPARE(items->rowCount(), 0);
        orders->cancel();
        // After cancel, the orders are back on order 3.
        QCOMPARE(fees(), (QList<int>{80}));

        // A detail insert copies the link.
        orders->first();
        items->insert();
        // The new detail row takes SipNo from the current order, order 1.
        QCOMPARE(items->fieldByName(QStringLiteral("SipNo"))->asInteger(), 1);
        items->fieldByName(QStringLiteral("SipTerTop"))->setAsFloat(5);
        items->post();
        // Stored at once, so order 1 now has three assignments.
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM \"SipAra\" WHERE \"SipNo\" = 1")).toInt(),
                 3);

        // A master refresh that moves the current row is followed.
        m_db->exec(QStringLiteral("DELETE FROM \"Siparis\" WHERE \"SiparisKod\" = 1"));
        orders->refresh();
        // Order 1 has gone from the table, so the current row lands on order 2 and the detail
        // follows it.
        QCOMPARE(orders->fieldByName(QStringLiteral("SiparisKod"))->asInteger(), 2);
        QCOMPARE(fees(), (QList<int>{70}));
    }

    // A walk with controls disabled: walked details follow, controls, other details and
    // lookup dependents hear nothing until the controls are enabled again, then catch up once.
    void disabledControlsCatchUpOnce()
    {
        // Orders with two details over the assignments: walked, whose controls are also disabled,
        // and waiting, whose lookup reads translators.
        auto orders = table("Siparis", "orders");
        auto walked = table("SipAra", "walked");
        auto waiting = table("SipAra", "waiting");
        auto translators = table("Tercuman", "translators");
        // Each dataset's control is bound through its own DataSource.
        db::DataSource ordersSource(orders.get()), waitingSource(waiting.get()), walkedSource(walked.get());
        for (TableDataset *d : {walked.get(), waiting.get()}) {
            d->setIndexName(QStringLiteral("SipNo"));
            d->setMasterSource(&ordersSource, {QStringLiteral("SiparisKod")}, {QStringLiteral("SipNo")});
        }
        db::FieldDef def;
        def.name = QStringLiteral("SipTerBName");
        def.size = 20;
        waiting->addLookupField(def, {QStringLiteral("SipTer"), translators.get(),
                                      QStringLiteral("TercumanKodu"), QStringLiteral("TAdiSoyadi")});
        for (TableDataset *d : {orders.get(), walked.get(), waiting.get()})
            d->open();
        CountingLink orderControl, waitingControl, walkedControl;
        orderControl.setDataSource(&ordersSource);
        orderControl.field = QStringLiteral("SCikanIs2");
        waitingControl.setDataSource(&waitingSource);
        walkedControl.setDataSource(&walkedSource);
        orderControl.told = waitingControl.told = walkedControl.told = 0; // told of their binding
        // Counts of the waiting detail's reads, the orders' scrolls, and dataChanged signals from
        // the orders' source.
        int waitingReads = 0, orderScrolls = 0, signals_ = 0;
        waiting->events.afterScroll = [&](db::Dataset &) { ++waitingReads; };
        orders->events.afterScroll = [&](db::Dataset &) { ++orderScrolls; };
        connect(&ordersSource, &db::DataSource::dataChanged, this, [&] { ++signals_; });
        const auto fees = [](TableDataset &d) {
            QList<int> v;
            for (int r = 0; r < d.rowCount(); ++r)
                v << d.fieldByName(QStringLiteral("SipTerTop"))->valueAt(r).toInt();
            return v;
        };

        // Disabling nests, so orders now needs two enableControls calls.
        orders->disableControls();
        walked->disableControls();
        orders->disableControls(); // nests
        QList<QList<int>> seen;
        for (orders->first(); !orders->eof(); orders->next())
            seen << fees(*walked);
        QCOMPARE(seen, (QList<QList<int>>{{50, 60}, {70}, {80}}));
        QCOMPARE(orderScrolls, 4); // its own events still run: first, and a next after each order
        // An edit typed into a control is still collected when the walk posts it.
        orders->edit();
        // Picked up by updateRecord when the edit is posted.
        orderControl.typed = 9;
        m_db->exec(
            QStringLiteral("UPDATE \"Tercuman\" SET \"TAdiSoyadi\" = 'Veli' WHERE \"TercumanKodu\" = 1"));
        // translators is refreshed with its own controls disabled, so its notices wait for
        // enableControls.
        translators->disableControls();
        translators->refresh();
        translators->enableControls(); // lookups of the waiting detail are told once, here
        // The waiting detail's control hears of the changed lookup once.
        QCOMPARE(waitingControl.told, 1);
        // Moving away posts order 3's edit with the value typed into the control.
        orders->first();
        QCOMPARE(
            m_db->scalar(QStringLiteral("SELECT \"SCikanIs2\" FROM \"Siparis\" WHERE \"SiparisKod\" = 3"))
                .toInt(),
            9);
        // Meanwhile no control of orders or walked heard anything, the orders' source sent no
        // signal, and waiting neither followed the walk nor read again.
        QCOMPARE(orderControl.told, 0);
        QCOMPARE(walkedControl.told, 0);
        QCOMPARE(signals_, 0);
        QCOMPARE(fees(*waiting), (QList<int>{50, 60})); // still the first order's
        QCOMPARE(waitingReads, 0);

        orders->last();
        // Enabling walked tells its control once.
        walked->enableControls();
        orders->enableControls();
        // One disable of orders is still in force.
        QCOMPARE(orderControl.told, 0); // still disabled once
        QCOMPARE(walkedControl.told, 1);
        orders->enableControls();
        QCOMPARE(orderControl.told, 2); // the state (the post ended an edit) and the rows
        QCOMPARE(orderControl.scrolls, 0);
        // The catch-up sends dataChanged at least once, but no scroll notice.
        QVERIFY(signals_ >= 1);
        QCOMPARE(fees(*waiting), (QList<int>{80})); // read once, for the record the walk ended on
        QCOMPARE(waitingReads, 1);
        // One notice from the lookup refresh and one from the catch-up.
        QCOMPARE(waitingControl.told, 2);

        // Enabled again: everything is told at once.
        orders->first();
        // With controls on, a move is a scroll notice and the waiting detail follows again.
        QCOMPARE(orderControl.scrolls, 1);
        QCOMPARE(fees(*waiting), (QList<int>{50, 60}));
        // An extra enableControls leaves the count at zero, not below.
        orders->enableControls(); // one too many does nothing
        QVERIFY(!orders->controlsDisabled());
    }

    void lookups()
    {
        auto translators = table("Tercuman", "translators");
        auto items = table("SipAra", "items");
        db::FieldDef def;
        def.name = QStringLiteral("SipTerBName");
        def.label = QStringLiteral("Tercüman");
        def.size = 20;
        // Declared before open: the name is read from translators through each row's SipTer.
        items->addLookupField(def, {QStringLiteral("SipTer"), translators.get(),
                                    QStringLiteral("TercumanKodu"), QStringLiteral("TAdiSoyadi")});
        items->open();
        // Opening the detail opens the lookup's dataset first.
        QVERIFY(translators->isOpen()); // opened first, for the lookup
        // Field names are found regardless of case.
        db::Field *name = items->fieldByName(QStringLiteral("SIPTERBNAME"));
        QCOMPARE(name->valueAt(0).toString(), QStringLiteral("Abdurrahman Kırkpına")); // cut to 20
        QCOMPARE(name->valueAt(1).toString(), QStringLiteral("Ayşe Işık"));
        // Translator 99 does not exist, so row 3 shows empty text.
        QCOMPARE(name->displayTextAt(3), QString()); // translator 99 does not exist

        translators->last();
        translators->edit();
        translators->fieldByName(QStringLiteral("TAdiSoyadi"))->setAsString(QStringLiteral("Ayşe Işık Kaya"));
        // A post through the lookup's dataset shows at once in the detail's rows.
        translators->post();
        QCOMPARE(name->valueAt(1).toString(), QStringLiteral("Ayşe Işık Kaya"));

        m_db->exec(
            QStringLiteral("UPDATE \"Tercuman\" SET \"TAdiSoyadi\" = 'Veli' WHERE \"TercumanKodu\" = 1"));
        // A change made directly in the table shows after the lookup's dataset is refreshed.
        translators->refresh();
        QCOMPARE(name->valueAt(0).toString(), QStringLiteral("Veli"));

        // A key set while editing shows its lookup at once; 0 shows nothing.
        items->edit();
        items->fieldByName(QStringLiteral("SipTer"))->setAsInteger(2);
        QCOMPARE(name->asString(), QStringLiteral("Ayşe Işık Kaya"));
        // 0 matches no translator.
        items->fieldByName(QStringLiteral("SipTer"))->setAsInteger(0);
        QCOMPARE(name->asString(), QString());
    }

    void heldChanges()
    {
        auto orders = table("Siparis", "tbSip");
        // Cached updates hold every change in the dataset until it is applied.
        orders->setCachedUpdates(true);
        orders->open();
        auto count = [&] { return m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM \"Siparis\"")).toInt(); };

        orders->last();
        orders->insert();
        orders->fieldByName(QStringLiteral("SMusteri"))->setAsInteger(2);
        orders->post();
        // The held new order has key 0 until the database gives it one.
        QCOMPARE(orders->fieldByName(QStringLiteral("SiparisKod"))->asInteger(), 0); // no key before applied
        orders->first();
        orders->edit();
        orders->fieldByName(QStringLiteral("SToplamFiyat"))->setAsFloat(999);
        orders->post();
        orders->next();
        // Order 2 is removed, but only in the dataset.
        orders->remove();
        QVERIFY(orders->updatesPending());
        // The table still has three orders, and the dataset shows three: one held new and one held
        // deleted.
        QCOMPARE(count(), 3);
        QCOMPARE(orders->recordCount(), 3);
        // Held rows take part in locate like stored ones.
        QVERIFY(orders->locate(QStringLiteral("SMusteri"), QStringLiteral("2")));
        // The only row with SMusteri 2 is now the held new one, since order 2 is held as deleted.
        QCOMPARE(orders->fieldByName(QStringLiteral("SiparisKod"))->asInteger(), 0);

        // A rejected row makes the whole apply fail: nothing written, everything still held.
        m_db->exec(
            QStringLiteral("CREATE TRIGGER reject BEFORE INSERT ON \"Siparis\" WHEN NEW.\"SMusteri\" = 2 "
                           "BEGIN SELECT RAISE(ABORT, 'müşteri kapalı'); END"));
        // The apply is all or nothing: the trigger refuses the new order, so order 1's edit is not
        // written either.
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, orders->applyUpdates());
        QVERIFY(orders->updatesPending());
        QCOMPARE(count(), 3);
        QCOMPARE(
            m_db->scalar(QStringLiteral("SELECT \"SToplamFiyat\" FROM \"Siparis\" WHERE \"SiparisKod\" = 1"))
                .toInt(),
            20);
        QCOMPARE(orders->recordCount(), 3);
        QCOMPARE(orders->fieldByName(QStringLiteral("SiparisKod"))->asInteger(), 0);

        m_db->exec(QStringLiteral("DROP TRIGGER reject"));
        // Applying writes the held rows and committing ends the holding; after both, nothing is
        // pending and the new order has key 4.
        orders->applyUpdates();
        orders->commitUpdates();
        QVERIFY(!orders->updatesPending());
        QCOMPARE(orders->fieldByName(QStringLiteral("SiparisKod"))->asInteger(), 4);
        QCOMPARE(count(), 3); // one added, one deleted
        QCOMPARE(
            m_db->scalar(QStringLiteral("SELECT \"SToplamFiyat\" FROM \"Siparis\" WHERE \"SiparisKod\" = 1"))
                .toInt(),
            999);
        QCOMPARE(
            m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM \"Siparis\" WHERE \"SiparisKod\" = 2")).toInt(),
            0);
    }

    void cancelAllAndReReadKeepHeldChanges()
    {
        auto orders = table("Siparis", "tbSip");
        orders->setCachedUpdates(true);
        orders->open();
        // Order 1's total is changed to 1 and a new order is appended, both held.
        orders->edit();
        orders->fieldByName(QStringLiteral("SToplamFiyat"))->setAsFloat(1);
        orders->post();
        orders->append();
        orders->fieldByName(QStringLiteral("SMusteri"))->setAsInteger(3);
        orders->post();
        orders->refresh(); // a re-read keeps what is held
        // Three stored rows plus the held new one.
        QCOMPARE(orders->recordCount(), 4);
        QVERIFY(orders->updatesPending());
        orders->first();
        QCOMPARE(orders->fieldByName(QStringLiteral("SToplamFiyat"))->asFloat(), 1.0);
        orders->edit();
        orders->fieldByName(QStringLiteral("SToplamFiyat"))->setAsFloat(2);
        // Cancelling the held changes also drops the open edit, leaving Browse, three rows and the
        // stored 20.
        orders->cancelUpdates();
        QVERIFY(!orders->updatesPending());
        QCOMPARE(orders->state(), DatasetState::Browse);
        QCOMPARE(orders->recordCount(), 3);
        QCOMPARE(orders->fieldByName(QStringLiteral("SToplamFiyat"))->asFloat(), 20.0);
    }

    // Rows stored through one dataset show in another over the same table without ending what
    // is being entered there: an edit, a new record, held changes.
    void refreshKeepingEditShowsNewRowsAndLeavesTheEdit_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("browse") << "browse";
        QTest::newRow("edit") << "edit";
        QTest::newRow("insert") << "insert";
        QTest::newRow("edit of a held order") << "held";
    }
    void refreshKeepingEditShowsNewRowsAndLeavesTheEdit()
    {
        QFETCH(QString, state);
        auto orders = table("Siparis", "tbSip");
        // orders holds its changes, while writer stores at once into the same table.
        orders->setCachedUpdates(true);
        orders->open();
        auto writer = table("Siparis", "tbSipW");
        writer->open();
        auto total = [&] { return orders->fieldByName(QStringLiteral("SToplamFiyat")); };
        auto count = [&] { return m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM \"Siparis\"")).toInt(); };

        // Held: order 3 changed and a new order, not sent.
        orders->last();
        // Order 3's total is held at 333 and a new order at 444.
        orders->edit();
        total()->setAsFloat(333);
        orders->post();
        orders->append();
        total()->setAsFloat(444);
        orders->post();
        // moveToRow counts from 0, so row 1 is order 2.
        orders->moveToRow(1); // order 2
        if (state == QLatin1String("edit")) {
            orders->edit();
            total()->setAsFloat(222);
        } else if (state == QLatin1String("insert")) {
            orders->insert();
            total()->setAsFloat(555);
        } else if (state == QLatin1String("held")) {
            // Edits the held new order, the last row.
            orders->last();
            orders->edit();
            total()->setAsFloat(4444);
        }
        const DatasetState before = orders->state();
        // The state, row, key and shown value are kept to compare after the refresh.
        const quint64 record = orders->currentRowId();
        const int key = orders->fieldByName(QStringLiteral("SiparisKod"))->asInteger();
        const QVariant shown = total()->value();

        // Stored at once through the other dataset, so orders only sees it after a refresh.
        writer->append();
        writer->fieldByName(QStringLiteral("SToplamFiyat"))->setAsFloat(9);
        writer->post();
        orders->refreshKeepingEdit();

        QCOMPARE(orders->state(), before);
        QCOMPARE(orders->fieldByName(QStringLiteral("SiparisKod"))->asInteger(), key);
        // In Browse the row being compared is checked by key only.
        if (before != DatasetState::Browse)
            QCOMPARE(orders->currentRowId(), record); // the very row being entered
        QCOMPARE(total()->value(), shown);
        QVERIFY(orders->updatesPending());
        // Locating ends the open edit or insertion by posting it into the held changes.
        QVERIFY(orders->locate(QStringLiteral("SToplamFiyat"), 9)); // the new row shows (ends the edit)
        // Three stored rows, the held new one and writer's row, plus the insertion in the insert
        // row: 5 or 6.
        QCOMPARE(orders->recordCount(), state == QLatin1String("insert") ? 6 : 5);
        orders->applyUpdates();
        orders->commitUpdates();
        QCOMPARE(count(), state == QLatin1String("insert") ? 6 : 5);
        auto stored = [&](int key) {
            return m_db
                ->scalar(QStringLiteral("SELECT \"SToplamFiyat\" FROM \"Siparis\" WHERE \"SiparisKod\" = %1")
                             .arg(key))
                .toInt();
        };
        // Only the edit row changed order 2; otherwise it keeps its stored 15.
        QCOMPARE(stored(2), state == QLatin1String("edit") ? 222 : 15);
        QCOMPARE(stored(3), 333);
        // The held new order carries 4444 if it was edited and 444 otherwise; exactly one row has
        // that value.
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM \"Siparis\" WHERE \"SToplamFiyat\" = %1")
                                  .arg(state == QLatin1String("held") ? 4444 : 444))
                     .toInt(),
                 1);
    }

    void badInputLeavesFieldAndState_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // Every row must be refused with an error naming the field's label; texts are typed in the
        // Turkish locale.
        QTest::newRow("letters in money") << "SBirimFiyat"
                                          << "on iki";
        QTest::newRow("letters in a number") << "SCikanIs2"
                                             << "8a";
        QTest::newRow("letters in an integer") << "SNoNusha"
                                               << "iki";
        // 31 February does not exist.
        QTest::newRow("impossible date") << "SAlimTarihi"
                                         << "31.02.2024";
        // Placeholders of the date mask are left unfilled.
        QTest::newRow("half-filled date") << "SAlimTarihi"
                                          << "12.0_.____";
        // 101 characters, more than this column allows.
        QTest::newRow("too long") << "SMusRef" << QString(101, QLatin1Char('x'));
        QTest::newRow("not a boolean") << "SNoter"
                                       << "belki";
        QTest::newRow("money beyond any amount") << "SBirimFiyat"
                                                 << "1e308";
        QTest::newRow("money of 23 digits") << "SBirimFiyat"
                                            << "99999999999999999999999";
        // Past a trillion by one hundredth, written with the Turkish decimal comma.
        QTest::newRow("money just past a trillion") << "SToplamFiyat"
                                                    << "-1000000000000,01";
        QTest::newRow("a number past a trillion") << "SCikanIs2"
                                                  << "2000000000000";
        // Above 2147483647, the largest whole number this column takes, as the next data set
        // shows.
        QTest::newRow("an integer past its column") << "SNoNusha"
                                                    << "3000000000";
    }
    void badInputLeavesFieldAndState()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        // The Turkish locale is set for the test and put back at the end.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        auto orders = table("Siparis");
        orders->open();
        orders->edit();
        db::Field *f = orders->fieldByName(field);
        const QVariant before = f->value();
        try {
            f->setEditText(text);
            QFAIL("accepted");
        } catch (const db::DatabaseError &e) {
            QVERIFY2(e.message().contains(f->displayLabel()), qPrintable(e.message()));
        }
        QCOMPARE(f->value(), before);
        QCOMPARE(orders->state(), DatasetState::Edit);
        // A refused text leaves the record unmodified and still in Edit.
        QVERIFY(!orders->modified());
        QLocale::setDefault(QLocale::c());
    }

    // Amounts reach the store finite, within a trillion and rounded to four decimals, whether
    // typed or set by code; whole numbers only as far as their column holds them.
    void amountsAreRoundedAndBounded_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");  // a string is typed, anything else set by code
        QTest::addColumn<QVariant>("stored"); // invalid: refused
        const QVariant refused;
        // The comma is the decimal separator, and 12,3456789 rounds to 12.3457.
        QTest::newRow("typed decimals")
            << "SBirimFiyat" << QVariant(QStringLiteral("12,3456789")) << QVariant(12.3457);
        // 7.123456 set by code rounds to 7.1235.
        QTest::newRow("code decimals") << "SToplamFiyat" << QVariant(7.123456) << QVariant(7.1235);
        // Exactly a trillion is allowed.
        QTest::newRow("a trillion") << "SToplamFiyat" << QVariant(QStringLiteral("1000000000000"))
                                    << QVariant(1e12);
        QTest::newRow("code, infinite") << "SToplamFiyat" << QVariant(qInf()) << refused;
        QTest::newRow("code, not a number") << "SBirimFiyat" << QVariant(qQNaN()) << refused;
        QTest::newRow("code, 1e308") << "SBirimFiyat" << QVariant(1e308) << refused;
        // 2 to the 40th, past what this integer column holds.
        QTest::newRow("code, integer past its column") << "SNoNusha" << QVariant(qint64(1) << 40) << refused;
        // 2147483647 is the column's limit and is still accepted.
        QTest::newRow("integer at its column's end")
            << "SNoNusha" << QVariant(QStringLiteral("2147483647")) << QVariant(2147483647);
    }
    void amountsAreRoundedAndBounded()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QVariant, stored);
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        auto orders = table("Siparis");
        orders->open();
        orders->edit();
        db::Field *f = orders->fieldByName(field);
        const QVariant before = f->value();
        try {
            // A string value is typed through setEditText; anything else goes through setValue.
            if (value.metaType().id() == QMetaType::QString)
                f->setEditText(value.toString());
            else
                f->setValue(value);
            QVERIFY2(stored.isValid(), "accepted");
        } catch (const db::DatabaseError &e) {
            // A refusal is only right for a row that expects one; the error names the field, and
            // the field keeps its old value.
            QVERIFY2(!stored.isValid(), qPrintable(e.message()));
            QVERIFY2(e.message().contains(f->displayLabel()), qPrintable(e.message()));
            QCOMPARE(f->value(), before);
            // The locale is restored before the early return.
            QLocale::setDefault(QLocale::c());
            return;
        }
        // The edit is on order 1, the first row, which is read back from the table.
        orders->post();
        const QVariant inStore = m_db->scalar(
            QStringLiteral("SELECT \"%1\" FROM \"Siparis\" WHERE \"SiparisKod\" = 1").arg(field));
        QCOMPARE(inStore.toDouble(), stored.toDouble());
        QCOMPARE(f->value().toDouble(), stored.toDouble()); // what the dataset holds is what was stored
        QLocale::setDefault(QLocale::c());
    }

    void displayAndEditTexts()
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        auto orders = table("Siparis");
        orders->open();
        orders->edit();
        // Turkish formats: day.month.year dates, a decimal comma, and "Evet" for true.
        orders->fieldByName(QStringLiteral("SAlimTarihi"))->setEditText(QStringLiteral("05.03.2024"));
        orders->fieldByName(QStringLiteral("SBirimFiyat"))->setEditText(QStringLiteral("12,5"));
        orders->fieldByName(QStringLiteral("SNoter"))->setEditText(QStringLiteral("Evet"));
        orders->post();
        QCOMPARE(orders->fieldByName(QStringLiteral("SAlimTarihi"))->displayText(),
                 QStringLiteral("05.03.2024"));
        // The edit text is the plain number, while the display text shows two decimals, possibly
        // with more around them.
        QCOMPARE(orders->fieldByName(QStringLiteral("SBirimFiyat"))->editText(), QStringLiteral("12,5"));
        QVERIFY(orders->fieldByName(QStringLiteral("SBirimFiyat"))
                    ->displayText()
                    .contains(QStringLiteral("12,50")));
        QCOMPARE(orders->fieldByName(QStringLiteral("SNoter"))->displayText(), QStringLiteral("Evet"));
        // A NULL integer shows nothing yet reads as 0.
        QCOMPARE(orders->fieldByName(QStringLiteral("SNoNusha"))->displayText(), QString());
        QCOMPARE(orders->fieldByName(QStringLiteral("SNoNusha"))->asInteger(), 0); // empty reads 0
        // Dates are stored as ISO text with a midnight time.
        QCOMPARE(
            m_db->scalar(QStringLiteral("SELECT \"SAlimTarihi\" FROM \"Siparis\" WHERE \"SiparisKod\" = 1"))
                .toString(),
            QStringLiteral("2024-03-05 00:00:00"));
        // The display text follows the default locale at the moment it is asked for.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(orders->fieldByName(QStringLiteral("SAlimTarihi"))->displayText(),
                 QStringLiteral("03/05/2024"));
        QLocale::setDefault(QLocale::c());
    }

    void queries()
    {
        db::QueryDataset q(&m_db->connection());
        db::FieldDef total;
        total.name = QStringLiteral("TERCTOPLAM");
        total.type = db::FieldType::Money;
        // The declared type makes the result column money.
        q.declareField(total);
        // The SQL names the table "SipAra.db" with an alias and its own casing of column names;
        // translator 1's assignments sum to 50 + 70 = 120.
        q.setSql(
            {QStringLiteral("SELECT SUM(SipTerTop) AS TERCTOPLAM FROM \"SipAra.db\" Sipara WHERE Sipter=1")});
        // Prepared before it is opened.
        q.prepare();
        q.open();
        QCOMPARE(q.fieldByName(QStringLiteral("terctoplam"))->asFloat(), 120.0);
        QCOMPARE(q.fieldByName(QStringLiteral("TERCTOPLAM"))->dataType(), db::FieldType::Money);
        // Reopening after a write sees it (the unchanged-database shortcut must not hide it).
        q.close();
        // Assignment 1 goes from 50 to 1, so the sum becomes 1 + 70 = 71.
        m_db->exec(QStringLiteral("UPDATE \"SipAra\" SET \"SipTerTop\" = 1 WHERE \"SiraNo\" = 1"));
        q.open();
        QCOMPARE(q.fieldByName(QStringLiteral("TERCTOPLAM"))->asFloat(), 71.0);
        q.close();
        // Customer 3 has no orders.
        q.setSql(
            {QStringLiteral("SELECT SUM(SToplamFiyat) AS ALTTOPLAM FROM Siparis Siparis WHERE SMusteri=3")});
        q.prepare();
        q.open();
        // The NULL sum shows as empty text and reads as 0 when taken as a number.
        QVERIFY(q.fieldByName(QStringLiteral("ALTTOPLAM"))->isNull());
        QCOMPARE(q.fieldByName(QStringLiteral("ALTTOPLAM"))->displayText(), QString());
        QCOMPARE(q.fieldByName(QStringLiteral("ALTTOPLAM"))->asFloat(), 0.0);
        // Query results cannot be edited.
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, q.edit());
    }
};

QTEST_GUILESS_MAIN(TestDataset)
#include "tst_dataset.moc"
