// The record navigator: which buttons a dataset's state allows, what they do, their hints.
#include "db/errors.h"
#include "db/field.h"
#include "dbctrls/dbnavigator.h"
#include "dbctrls/hint.h"
#include "fixture.h"

#include <QToolButton>

using namespace kevo;
using db::DatasetState;
using dbctrls::DBNavigator;

namespace {

// The enabled buttons as letters in button order: First Prior Next Last Insert Delete
// Edit Post Cancel Refresh; '-' for a disabled one.
QString shownButtons(const DBNavigator &nav)
{
    // letters[i] names Button(i), so this order must match the navigator's button order.
    const char letters[] = "FPNLIDEOCR";
    QString s;
    for (int i = 0; i < DBNavigator::ButtonCount; ++i)
        s += nav.button(DBNavigator::Button(i))->isEnabled() ? QLatin1Char(letters[i]) : QLatin1Char('-');
    return s;
}

} // namespace

class TestDBNavigator : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test::TempDatabase> m_db;

private Q_SLOTS:
    void init()
    {
        m_db = std::make_unique<test::TempDatabase>();
        test::fillOffice(*m_db);
    }
    void cleanup() { m_db.reset(); }

    // setup is a space-separated list of steps run after binding. enabled has one letter per
    // button, with '-' for a disabled one. On the first row, "--NLIDE--R" disables First and
    // Prior, while Browse disables Post and Cancel.
    void enabledButtons_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("enabled");
        QTest::newRow("first row") << "Musteri"
                                   << ""
                                   << "--NLIDE--R";
        QTest::newRow("middle row") << "Musteri"
                                    << "next"
                                    << "FPNLIDE--R";
        QTest::newRow("last row") << "Musteri"
                                  << "last"
                                  << "FP--IDE--R";
        QTest::newRow("editing") << "Musteri"
                                 << "next edit"
                                 << "FPNLID-OCR";
        // An insert on the first row leaves First and Prior off, turns Edit off, and turns Post
        // and Cancel on.
        QTest::newRow("inserting") << "Musteri"
                                   << "insert"
                                   << "--NLID-OCR";
        // Teklif has no rows, so only Insert, Edit and Refresh are enabled.
        QTest::newRow("empty: edit starts a new record") << "Teklif"
                                                         << ""
                                                         << "----I-E--R";
        QTest::newRow("read-only") << "Musteri"
                                   << "readonly next"
                                   << "FPNL-----R";
        QTest::newRow("read-only, empty") << "Teklif"
                                          << "readonly"
                                          << "---------R";
        QTest::newRow("closed") << "Musteri"
                                << "close"
                                << "----------";
        QTest::newRow("no data source") << "Musteri"
                                        << "nosource"
                                        << "----------";
    }
    void enabledButtons()
    {
        QFETCH(QString, table);
        QFETCH(QString, setup);
        QFETCH(QString, enabled);
        test::Bound b(*m_db, table);
        // "readonly" is applied before the navigator binds; the step loop below passes over it
        // because it matches no branch.
        if (setup.contains(QLatin1String("readonly")))
            b->setReadOnly(true); // as a dataset is declared, before anything binds to it
        DBNavigator nav;
        nav.setDataSource(b.source.get());
        // Each step runs after binding, so the navigator sees every change the dataset goes
        // through.
        for (const QString &step : setup.split(u' ', Qt::SkipEmptyParts)) {
            if (step == QLatin1String("next"))
                b->next();
            else if (step == QLatin1String("last"))
                b->last();
            else if (step == QLatin1String("edit"))
                b->edit();
            else if (step == QLatin1String("insert"))
                b->insert();
            else if (step == QLatin1String("close"))
                b->close();
            else if (step == QLatin1String("nosource"))
                nav.setDataSource(nullptr);
        }
        QCOMPARE(shownButtons(nav), enabled);
        // isPossible must agree with the enabled state of each button.
        for (int i = 0; i < DBNavigator::ButtonCount; ++i)
            QCOMPARE(nav.isPossible(DBNavigator::Button(i)), enabled[i] != u'-');
    }

    // Buttons are clicked in turn: Last, Prior, First and Next give rows 2, 1, 0 and 1. Cancel
    // restores the name changed after Edit. Insert and Post store a fourth customer, and Delete
    // removes one at once.
    void buttonsActOnTheDataset()
    {
        test::Bound b(*m_db, QStringLiteral("Musteri"));
        DBNavigator nav;
        nav.setDataSource(b.source.get());
        const auto press = [&nav](DBNavigator::Button which) { nav.button(which)->click(); };
        press(DBNavigator::Last);
        QCOMPARE(b->currentRow(), 2);
        press(DBNavigator::Prior);
        QCOMPARE(b->currentRow(), 1);
        press(DBNavigator::First);
        QCOMPARE(b->currentRow(), 0);
        press(DBNavigator::Next);
        QCOMPARE(b->currentRow(), 1);
        press(DBNavigator::Edit);
        QCOMPARE(b->state(), DatasetState::Edit);
        b.field(QStringLiteral("SirketAdi"))->setAsString(QStringLiteral("Ege Ltd."));
        press(DBNavigator::Cancel);
        QCOMPARE(b.field(QStringLiteral("SirketAdi"))->asString(), QStringLiteral("Ege Dış Ticaret Ltd."));
        press(DBNavigator::Insert);
        QCOMPARE(b->state(), DatasetState::Insert);
        b.field(QStringLiteral("SirketAdi"))->setAsString(QStringLiteral("Yeni A.Ş."));
        press(DBNavigator::Post);
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM \"Musteri\"")).toInt(), 4);
        press(DBNavigator::Delete); // at once, without a question
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM \"Musteri\"")).toInt(), 3);
        // The row is added straight through the database, so only Refresh brings the dataset's
        // count to 4.
        m_db->exec(QStringLiteral("INSERT INTO \"Musteri\" (\"SirketAdi\") VALUES ('Dışarıdan Eklenen')"));
        press(DBNavigator::Refresh);
        QCOMPARE(b->recordCount(), 4);
    }

    void aFailureIsReportedAndAnAbortIsSilent()
    {
        test::ReportedErrors errors;
        test::Bound b(*m_db, QStringLiteral("Musteri"));
        DBNavigator nav;
        nav.setDataSource(b.source.get());
        // An Abort thrown before the delete reports nothing. A DatabaseError's message is reported
        // once. Neither run deletes a record.
        b->events.beforeDelete = [](db::Dataset &) { throw db::Abort(); };
        nav.click(DBNavigator::Delete);
        QVERIFY(errors.messages.isEmpty());
        b->events.beforeDelete = [](db::Dataset &) { throw db::DatabaseError(QStringLiteral("Silinemez.")); };
        nav.click(DBNavigator::Delete);
        QCOMPARE(errors.messages, QStringList{QStringLiteral("Silinemez.")});
        QCOMPARE(b->recordCount(), 3);
    }

    void theDataSourceChangesAtRunTime()
    {
        test::Bound customers(*m_db, QStringLiteral("Musteri"));
        test::Bound offers(*m_db, QStringLiteral("Teklif"));
        DBNavigator nav;
        nav.setDataSource(customers.source.get());
        // Binding a second source detaches the first: the empty Teklif dataset drives the buttons,
        // and moves on Musteri no longer change them.
        nav.setDataSource(offers.source.get());
        QCOMPARE(shownButtons(nav), QStringLiteral("----I-E--R"));
        customers->last(); // the old source no longer drives the buttons
        QCOMPARE(shownButtons(nav), QStringLiteral("----I-E--R"));
        nav.click(DBNavigator::Insert);
        QCOMPARE(offers->state(), DatasetState::Insert);
        QCOMPARE(customers->state(), DatasetState::Browse);
        // The new record is the only row, so Delete is possible while Edit and the moves are not.
        QCOMPARE(shownButtons(nav), QStringLiteral("----ID-OCR")); // the only row, being inserted
        // Destroying the source, then letting pending events run, must leave every button
        // disabled.
        offers.source.reset(); // a data source that goes away leaves the navigator dead, not dangling
        test::settle();
        QCOMPARE(shownButtons(nav), QStringLiteral("----------"));
    }

    void sizeAndHints()
    {
        DBNavigator nav;
        // The navigator's default size, checked before any data source is set.
        QCOMPARE(nav.size(), QSize(240, 25));
        // Each hint is "title | status text". The tool tip is the part before '|' and the status
        // text the part after, both trimmed, so "İlk Kayıt | İlk kayda…" gives the tool tip "İlk
        // Kayıt".
        const QStringList hints{
            QStringLiteral("İlk Kayıt | İlk kayda gitmek için bu düğmeye basın"),
            QStringLiteral("Önceki Kayıt | Bir önceki kayda gitmek için bu düğmeye basın"),
            QStringLiteral("Sonraki Kayıt | Sonraki kayda gitmek için bu düğmeye basın"),
            QStringLiteral("Son Kayıt | Son kayda gitmek için bu düğmeye basın"),
            QStringLiteral("Kayıt Ekle | Kayıt eklemek için bu düğmeye basın"),
            QStringLiteral("Kayıt Sil | Kayıt silmek için bu düğmeye basın"),
            QStringLiteral("Kayıt Düzenle | Kaydı düzenlemek için bu düğmeye basın"),
            QStringLiteral("Düzenlemeleri Kaydet | Yaptığınız düzenlemeleri kaydetmek için bu düğmeye basın"),
            QStringLiteral("Düzenlemeleri iptal Et | Yaptığınız düzenlemeleri iptal için bu düğmeye basın"),
            QStringLiteral("Verileri Tazele | Verileri tazelemek için bu düğmeye basın"),
        };
        for (int i = 0; i < DBNavigator::ButtonCount; ++i) {
            QToolButton *b = nav.button(DBNavigator::Button(i));
            QCOMPARE(dbctrls::hintOf(b), hints[i]);
            QCOMPARE(b->toolTip(), hints[i].section(u'|', 0, 0).trimmed());
            QCOMPARE(dbctrls::statusTextAt(b), hints[i].section(u'|', 1).trimmed());
            QVERIFY(b->autoRaise());
            // Buttons are raised only on hover and never take keyboard focus.
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        }
    }
};

QTEST_MAIN(TestDBNavigator)
#include "tst_dbnavigator.moc"
