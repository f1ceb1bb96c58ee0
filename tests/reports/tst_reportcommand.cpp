// The report command as the user runs it from the main window: which page gets which report,
// the refreshed totals, the flag while a preview is open, edited and held orders, a change of
// page during a preview, and failures.
#include "reportfixture.h"

#include "data/globals.h"
#include "db/errors.h"
#include "main/subpagecontrol.h"
#include "report/previewwindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace kevo;
using report::PreviewWindow;

namespace {

QString money(double value)
{
    return QLocale().toCurrencyString(value);
}

} // namespace

class TestReportCommand : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test::ReportFixture> f;
    QStringList m_previews;                       // titles of the previews shown, in order
    std::function<void(PreviewWindow &)> m_drive; // what the user does while a preview is open

    data::TVeriMod &m() { return f->module(); }
    QVariant stored(const QString &sql) { return f->f->scalar(sql); }
    template <typename T = QWidget> T *ctl(const char *name)
    {
        return f->window().findChild<T *>(QString::fromLatin1(name));
    }
    QString total(db::QueryDataset *q, const char *field)
    {
        return q->fieldByName(QString::fromLatin1(field))->displayText();
    }

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void init()
    {
        f = std::make_unique<test::ReportFixture>();
        m_previews.clear();
        m_drive = {};
        PreviewWindow::setShownHook([this](PreviewWindow &w) {
            m_previews << w.windowTitle();
            QVERIFY(RaporHazirlaniyor);
            if (m_drive)
                m_drive(w);
            w.close();
        });
    }
    void cleanup()
    {
        PreviewWindow::setShownHook({});
        f.reset();
        RaporHazirlaniyor = false;
    }

    // Ctrl+R on every page and sub-page: a report on exactly three of them, fresh totals on all.
    void reportOfThePageShowing_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("subPage");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("master");
        const std::tuple<int, int, const char *, const char *> rows[] = {
            {0, 0, "Genel Rapor", "tbSip"},
            {0, 1, "", ""},
            {0, 2, "", ""},
            {1, 0, "", ""},
            {1, 1, "Rapor", "tbSip2"},
            {2, -1, "", ""},
            {3, 0, "", ""},
            {3, 1, "", ""},
            {3, 2, "Tercüman Ayrıntı Raporu", "tbSipAraD"},
            {3, 3, "", ""},
            {4, -1, "", ""},
            {5, 0, "", ""},
            {5, 1, "", ""}};
        for (const auto &[page, sub, report, master] : rows)
            QTest::addRow("%d/%d", page, sub)
                << page << sub << QString::fromUtf8(report) << QString::fromLatin1(master);
    }

    void reportOfThePageShowing()
    {
        QFETCH(int, page);
        QFETCH(int, subPage);
        QFETCH(QString, report);
        QFETCH(QString, master);
        f->window().showPage(page, subPage);
        // Stored elsewhere since the page showed: the command's refresh shows it.
        f->f->db().exec(
            QStringLiteral("UPDATE \"Siparis\" SET \"SToplamFiyat\" = 30 WHERE \"SiparisKod\" = 1"));
        f->f->db().exec(QStringLiteral("UPDATE \"SipAra\" SET \"SipTerTop\" = 24 WHERE \"SiraNo\" = 1"));
        QApplication::setActiveWindow(&f->window());
        QVERIFY(QTest::qWaitForWindowActive(&f->window()));
        QTest::keyClick(&f->window(), Qt::Key_R, Qt::ControlModifier);

        QCOMPARE(m_previews, report.isEmpty() ? QStringList() : QStringList{report});
        QVERIFY(!RaporHazirlaniyor);
        QCOMPARE(total(m().qSipHes, "TOPLAM"), money(136));
        QCOMPARE(total(m().qSipHes2, "ALTTOPLAM"), money(120));   // customer 1
        QCOMPARE(total(m().qSipTerHes, "TERCTOPLAM"), money(51)); // translator 1
        // The totals show as money on their pages.
        QCOMPARE(ctl<QLabel>("DBText1")->text(), money(136));
        QCOMPARE(ctl<QLabel>("DBText2")->text(), money(120));
        QCOMPARE(ctl<QLabel>("DBText3")->text(), money(51));
        if (!master.isEmpty()) {
            db::Dataset *ds = m().dataset(master);
            QCOMPARE(ds->recNo(), ds->recordCount()); // the report left it on its last record
        }
        QVERIFY(f->f->messages.isEmpty());
    }

    // While a preview is open, page changes keep the customer and translator totals and moving
    // in the orders leaves the notarised box as it was; afterwards both follow again.
    void flagHoldsTotalsAndNotarisedBox()
    {
        auto *box = ctl<QCheckBox>("dbchbSNoter");
        QWidget *copies = ctl("dbSNoNus");
        QCOMPARE(box->text(), "Noterli değil");
        const QStringList customerSql{
            QStringLiteral("SELECT SUM(SToplamFiyat) AS ALTTOPLAM FROM Siparis Siparis WHERE SMusteri=1")};
        m_drive = [&](PreviewWindow &) {
            // A notarised order of customer 2; its translator box moves the translators to 1.
            QVERIFY(m().tbSip->locate(QStringLiteral("SiparisKod"), 3));
            QVERIFY(box->isChecked());
            QCOMPARE(box->text(), "Noterli değil");
            QVERIFY(!copies->isEnabled());
            QVERIFY(m().tbTer->locate(QStringLiteral("TercumanKodu"), 2));
            f->window().showPage(1, 0); // a page without a report
            QCOMPARE(m().qSipHes2->sql(), customerSql);
            QCOMPARE(total(m().qSipHes2, "ALTTOPLAM"), money(110));
            QCOMPARE(total(m().qSipTerHes, "TERCTOPLAM"), money(41));
            QCOMPARE(m().tbSip2->recordCount(), 1); // the views themselves follow
        };
        f->f->trigger(QStringLiteral("Raporla"));
        QCOMPARE(m_previews, QStringList{"Genel Rapor"});
        QVERIFY(!RaporHazirlaniyor);

        f->window().showPage(1, 0);
        QCOMPARE(total(m().qSipHes2, "ALTTOPLAM"), money(15));
        QCOMPARE(total(m().qSipTerHes, "TERCTOPLAM"), QString()); // no assignments
        QVERIFY(m().tbSip->locate(QStringLiteral("SiparisKod"), 3));
        QCOMPARE(box->text(), "Noterli");
        QVERIFY(copies->isEnabled());
    }

    // An order being edited is posted into the held changes first and reported as edited.
    void editedOrderIsReportedAsHeld()
    {
        QVERIFY(m().tbSip->locate(QStringLiteral("SiparisKod"), 1));
        auto *edit = ctl<QLineEdit>("EditSToplamFiyat");
        QApplication::setActiveWindow(&f->window());
        QVERIFY(QTest::qWaitForWindowActive(&f->window()));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClicks(edit, QStringLiteral("777"));
        QCOMPARE(m().tbSip->state(), db::DatasetState::Edit);
        QStringList texts;
        m_drive = [&](PreviewWindow &w) { texts = test::allTexts(w.report()); };
        f->f->trigger(QStringLiteral("Raporla"));

        QCOMPARE(m_previews, QStringList{"Genel Rapor"});
        QCOMPARE(test::countRun(texts, {QStringLiteral("Toplam Fiyat"), money(777)}), 1);
        QCOMPARE(test::countRun(texts, {QStringLiteral("Toplam Sipariş"), money(126)}),
                 texts.count("Genel Rapor"));
        QCOMPARE(m().tbSip->state(), db::DatasetState::Browse);
        QVERIFY(m().tbSip->updatesPending());
        QCOMPARE(stored(QStringLiteral("SELECT SToplamFiyat FROM Siparis WHERE SiparisKod = 1")).toInt(), 20);
        // The page shows the last order, where the walk left it, with its (empty) translator list.
        QCOMPARE(edit->text(), QStringLiteral("1"));
        QCOMPARE(ctl<QTableView>("v")->currentIndex().row(), 3);
        QCOMPARE(m().tbSipAra->rowCount(), 0);
    }

    // The checks after a preview see the page showing once it has closed.
    void laterChecksSeeThePageNowShowing_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QStringList>("previews");
        QTest::newRow("orders, then translator's work")
            << QPoint(0, 0) << QPoint(3, 2) << QStringList{"Genel Rapor", "Tercüman Ayrıntı Raporu"};
        QTest::newRow("orders, then customer's orders")
            << QPoint(0, 0) << QPoint(1, 1) << QStringList{"Genel Rapor", "Rapor"};
        QTest::newRow("translator's work, then orders")
            << QPoint(3, 2) << QPoint(0, 0) << QStringList{"Tercüman Ayrıntı Raporu"};
    }

    void laterChecksSeeThePageNowShowing()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QStringList, previews);
        f->window().showPage(from.x(), from.y());
        m_drive = [&](PreviewWindow &) {
            if (m_previews.size() == 1)
                f->window().showPage(to.x(), to.y());
        };
        f->f->trigger(QStringLiteral("Raporla"));
        QCOMPARE(m_previews, previews);
        QVERIFY(!RaporHazirlaniyor);
    }

    // A failure ends the command with its message (also on the diagnostic channel) and lowers
    // the flag; an aborted report ends silently.
    void failureIsShownAndEndsTheCommand_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("closed master") << "close"
                                       << "tbSip: veri kümesi kapalıyken bu işlem yapılamaz.";
        QTest::newRow("failing walk") << "walk"
                                      << "Disk okunamadı";
        QTest::newRow("aborted move") << "abort"
                                      << "";
    }

    void failureIsShownAndEndsTheCommand()
    {
        QFETCH(QString, failure);
        QFETCH(QString, message);
        f->window().showPage(0, 0);
        db::TableDataset *orders = m().tbSip;
        if (failure == "close") {
            orders->close();
        } else if (failure == "walk") {
            orders->events.afterScroll = [](db::Dataset &ds) {
                if (RaporHazirlaniyor && ds.recNo() == 3)
                    throw db::DatabaseError(QStringLiteral("Disk okunamadı"));
            };
        } else {
            orders->events.beforeScroll = [](db::Dataset &) { throw db::Abort(); };
        }
        if (!message.isEmpty())
            QTest::ignoreMessage(QtInfoMsg, qPrintable(message));
        f->f->trigger(QStringLiteral("Raporla"));

        QVERIFY(m_previews.isEmpty());
        QCOMPARE(f->f->messages, message.isEmpty() ? QStringList() : QStringList{message});
        QVERIFY(!RaporHazirlaniyor);
        QVERIFY(!orders->controlsDisabled());
        orders->events = {};
    }
};

QTEST_MAIN(TestReportCommand)
#include "tst_reportcommand.moc"
