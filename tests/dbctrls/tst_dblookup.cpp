// Lookup boxes: what a choice stores, and how the list dataset follows the bound record.
#include "db/field.h"
#include "dbctrls/dblookupcombobox.h"
#include "fixture.h"

using namespace kevo;
using db::DatasetState;
using dbctrls::DBLookupComboBox;

class TestDBLookup : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test::TempDatabase> m_db;
    std::unique_ptr<test::Bound> m_orders;
    std::unique_ptr<test::Bound> m_customers;

    // The customer box of an order: stores SirketNo into SMusteri, shows SirketAdi.
    std::unique_ptr<DBLookupComboBox> customerBox()
    {
        auto box = std::make_unique<DBLookupComboBox>();
        box->setListSource(m_customers->source.get());
        box->setKeyField(QStringLiteral("SirketNo"));
        box->setListField(QStringLiteral("SirketAdi"));
        box->setDataSource(m_orders->source.get());
        box->setDataField(QStringLiteral("SMusteri"));
        return box;
    }
    int currentCustomer() const { return m_customers->field(QStringLiteral("SirketNo"))->asInteger(); }

private Q_SLOTS:
    void init()
    {
        m_db = std::make_unique<test::TempDatabase>();
        test::fillOffice(*m_db);
        m_orders = std::make_unique<test::Bound>(*m_db, QStringLiteral("Siparis"));
        m_customers = std::make_unique<test::Bound>(*m_db, QStringLiteral("Musteri"));
    }
    void cleanup()
    {
        m_orders.reset();
        m_customers.reset();
        m_db.reset();
    }

    // The box is never shown: it works all the same, as on a page that is not showing.
    void followsTheBoundRecordWhileHidden()
    {
        auto box = customerBox();
        QVERIFY(!box->isVisible());
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->currentText(), QStringLiteral("Ege Dış Ticaret Ltd."));
        QCOMPARE(currentCustomer(), 2); // positioned as soon as it was bound

        const struct {
            int order;
            int customer;
        } moves[] = {{1, 1}, {2, 3}, {3, 2}, {0, 2}};
        for (const auto &m : moves) {
            m_orders->dataset->moveToRow(m.order);
            QCOMPARE(currentCustomer(), m.customer);
            QCOMPARE(box->currentText(), m_customers->field(QStringLiteral("SirketAdi"))->asString());
        }

        // The same customer on the next order: the bound record moved, so the list follows
        // even after the user moved it away.
        m_orders->dataset->moveToRow(0);
        m_customers->dataset->first();
        m_orders->dataset->moveToRow(3);
        QCOMPARE(currentCustomer(), 2);
    }

    void aChoiceStoresTheKeyAndPositionsTheList()
    {
        auto box = customerBox();
        QTest::keyClick(box.get(), Qt::Key_Down); // from "Ege Dış Ticaret Ltd." to "Işık Hukuk Bürosu"
        QCOMPARE(m_orders->dataset->state(), DatasetState::Edit);
        QCOMPARE(m_orders->field(QStringLiteral("SMusteri"))->asInteger(), 3);
        QCOMPARE(currentCustomer(), 3);
        QCOMPARE(box->currentText(), QStringLiteral("Işık Hukuk Bürosu"));
        m_orders->dataset->cancel();
        QCOMPARE(box->currentText(), QStringLiteral("Ege Dış Ticaret Ltd."));
        QCOMPARE(currentCustomer(), 2);
    }

    void aNewRecordAndAnUnknownKeyShowNothingAndLeaveTheList()
    {
        auto box = customerBox();
        m_orders->dataset->insert();
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(currentCustomer(), 2);
        m_orders->field(QStringLiteral("SMusteri"))->setAsInteger(99); // a customer deleted since
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(currentCustomer(), 2);
        box->choose(0);
        QCOMPARE(m_orders->field(QStringLiteral("SMusteri"))->asInteger(), 1);
        QCOMPARE(currentCustomer(), 1);
    }

    void aReadOnlyRecordRefusesTheChoice()
    {
        auto box = customerBox();
        m_orders->dataset->setReadOnly(true);
        box->choose(0);
        QCOMPARE(m_orders->dataset->state(), DatasetState::Browse);
        QCOMPARE(m_orders->field(QStringLiteral("SMusteri"))->asInteger(), 2);
        QCOMPARE(box->currentText(), QStringLiteral("Ege Dış Ticaret Ltd."));
    }

    // Re-reads of the list (its own post, a refresh) leave the customer the user is on.
    void theListIsNotPulledBackWhenItChanges()
    {
        auto box = customerBox();
        m_customers->dataset->last();
        m_customers->dataset->edit();
        m_customers->field(QStringLiteral("SirketAdi"))->setAsString(QStringLiteral("Işık Hukuk"));
        m_customers->dataset->post();
        QCOMPARE(currentCustomer(), 3);
        m_customers->dataset->refresh();
        QCOMPARE(currentCustomer(), 3);
        QCOMPARE(box->itemText(2), QStringLiteral("Işık Hukuk"));
        QCOMPARE(box->currentText(), QStringLiteral("Ege Dış Ticaret Ltd."));
    }

    // A key that several list rows share (a translator's language pairs by source language):
    // the first row with it becomes current, on a choice as on a move.
    void theFirstRowWithTheKeyBecomesCurrent()
    {
        m_db->exec(QStringLiteral("INSERT INTO \"DilTerAra\" (\"DTerCNo\", \"DDil\", \"DHDil\") VALUES "
                                  "(1, 1, 2), (1, 1, 3), (1, 2, 1)"));
        m_db->exec(QStringLiteral("INSERT INTO \"SipAra\" (\"SipNo\", \"SipADil\") VALUES (1, 2), (1, 1)"));
        test::Bound pairs(*m_db, QStringLiteral("DilTerAra"));
        test::Bound items(*m_db, QStringLiteral("SipAra"));
        DBLookupComboBox box;
        box.setListSource(pairs.source.get());
        box.setKeyField(QStringLiteral("DDil"));
        box.setListField(QStringLiteral("DHDil"));
        box.setDataSource(items.source.get());
        box.setDataField(QStringLiteral("SipADil"));
        QCOMPARE(pairs->currentRow(), 2);
        items->next();
        QCOMPARE(pairs->currentRow(), 0);
        pairs->next(); // the second pair from language 1, as another box may leave it
        box.choose(1); // picks that same pair: the field keeps 1, the list goes to the first
        QCOMPARE(items.field(QStringLiteral("SipADil"))->asInteger(), 1);
        QCOMPARE(pairs->currentRow(), 0);
    }

    void aListThatOpensLateIsPositioned()
    {
        m_customers->dataset->close();
        auto box = customerBox();
        QCOMPARE(box->count(), 0);
        m_orders->dataset->moveToRow(2);
        m_customers->dataset->open();
        QCOMPARE(box->count(), 3);
        QCOMPARE(currentCustomer(), 3);
        QCOMPARE(box->currentText(), QStringLiteral("Işık Hukuk Bürosu"));
    }
};

QTEST_MAIN(TestDBLookup)
#include "tst_dblookup.moc"
