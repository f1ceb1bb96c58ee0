// Grids over a real dataset: following each other, the indicator, editing cells, Ctrl+Delete.
#include "db/field.h"
#include "dbctrls/datasetmodel.h"
#include "dbctrls/dbgrid.h"
#include "fixture.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLineEdit>

#include <limits>

using namespace kevo;
using db::DatasetState;
using dbctrls::DBGrid;
using dbctrls::GridColumn;

// Each test gets a fresh database, a bound customer dataset and a window from init(), so grids
// made by one test never see another test's records or widgets.
class TestDBGrid : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test::TempDatabase> m_db;
    std::unique_ptr<test::Bound> m_customers;
    // Owns every grid that grid() adds, so resetting it first in cleanup() removes the grids while
    // the data source they are bound to still exists.
    std::unique_ptr<test::TestWindow> m_window;

    // Each call adds another grid to the same window on the same customer source, so two grids in
    // one test follow one dataset. Columns and editability are set before binding.
    DBGrid *grid(bool editable = false)
    {
        auto *g = m_window->add(new DBGrid);
        // The first column has no title of its own, so its header falls back to the label that
        // showsTheDeclaredColumns expects; the second gives both a title and a width of 301.
        g->setColumns({GridColumn(QStringLiteral("SirketNo")),
                       GridColumn(QStringLiteral("SirketAdi"), QStringLiteral("Şirketin Adı"), 301),
                       GridColumn(QStringLiteral("Reyting"), QStringLiteral("Durumu"))});
        g->setEditable(editable);
        g->setDataSource(m_customers->source.get());
        return g;
    }
    // Clicks the centre of the cell's visual rectangle, by default in the name column, then
    // settles so the caller's checks see the grid and dataset after the click has been handled.
    void click(DBGrid *g, int row, int column = 1)
    {
        const QRect cell = g->visualRect(g->model()->index(row, column));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        test::settle();
    }
    QString name() const { return m_customers->field(QStringLiteral("SirketAdi"))->asString(); }
    int storedCustomers() { return m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM \"Musteri\"")).toInt(); }
    // The horizontal extent of what is drawn inside a cell over its background (right < 0: nothing).
    struct Ink {
        int left = std::numeric_limits<int>::max();
        int right = -1;
        QRgb background = 0;
    };
    static Ink inkIn(const QImage &image, const QRect &cell)
    {
        // Shrinks the scan area away from the cell's border: a cell at (0,0) sized 301x30 has
        // right()=300 and bottom()=29, so it is scanned from (2,2) to (297,26).
        const QRect inner = cell.adjusted(2, 2, -3, -3);
        Ink ink;
        // The background is taken from the inner top-left pixel, so the check relies on no text
        // reaching that corner.
        ink.background = image.pixel(inner.topLeft());
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x)
                if (image.pixel(x, y) != ink.background) {
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                }
        return ink;
    }

private Q_SLOTS:
    void init()
    {
        // The Turkish locale is set before anything is built and restored to C in cleanup(), so it
        // does not carry over into other tests.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        m_db = std::make_unique<test::TempDatabase>();
        test::fillOffice(*m_db);
        m_customers = std::make_unique<test::Bound>(*m_db, QStringLiteral("Musteri"));
        m_window = std::make_unique<test::TestWindow>();
    }
    void cleanup()
    {
        // Reset in reverse order of creation: widgets first, then the bound dataset, then the
        // database it reads.
        m_window.reset();
        m_customers.reset();
        m_db.reset();
        QLocale::setDefault(QLocale::c());
    }

    void showsTheDeclaredColumns()
    {
        DBGrid *g = grid();
        QCOMPARE(g->model()->columnCount(), 3);
        // fillOffice leaves three customers, so the grid shows three rows.
        QCOMPARE(g->model()->rowCount(), 3);
        const QStringList titles{QStringLiteral("Şirket No"), QStringLiteral("Şirketin Adı"),
                                 QStringLiteral("Durumu")};
        for (int c = 0; c < titles.size(); ++c)
            QCOMPARE(g->model()->headerData(c, Qt::Horizontal).toString(), titles[c]); // a title or the label
        QCOMPARE(g->columnWidth(1), 301);
        QCOMPARE(g->model()->data(g->model()->index(2, 1)).toString(), QStringLiteral("Işık Hukuk Bürosu"));
        QCOMPARE(g->focusPolicy(), Qt::ClickFocus); // never a tab stop
        QVERIFY(g->showGrid());
        QCOMPARE(g->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);

        // Replacing the column list rebuilds the model; the unknown field gives no column, so only
        // one of the two is left.
        g->setColumns({GridColumn(QStringLiteral("SirketAdi")), GridColumn(QStringLiteral("YokBoyleAlan"))});
        QCOMPARE(g->model()->columnCount(), 1); // a column of a missing field is left out
    }

    // Cells draw their own one line of text: numbers at the right of their cell, texts from its
    // left, a text too long for its cell kept inside it, the current row on the highlight.
    void cellsDrawTheirTextInPlace()
    {
        DBGrid *g = grid();
        QVERIFY(m_window->show());
        auto cell = [g](int row, int column) { return g->visualRect(g->model()->index(row, column)); };

        // The viewport is grabbed as drawn, so the checks look at pixels, not at model data or
        // alignment flags.
        QImage image = g->viewport()->grab().toImage();
        const Ink number = inkIn(image, cell(1, 0));
        const Ink name = inkIn(image, cell(1, 1));
        QVERIFY(number.right >= 0 && name.right >= 0);
        // Ink that starts right of the centre means the number is right-aligned.
        QVERIFY(number.left > cell(1, 0).center().x());
        QVERIFY(name.left < cell(1, 1).left() + 10);
        QVERIFY(name.right < cell(1, 1).center().x()); // "Ege Dış Ticaret Ltd." in a 301-pixel column
        // Row 0 is current when the grid opens, so its background is the highlight and must differ
        // from row 1's.
        const Ink current = inkIn(image, cell(0, 1));
        QVERIFY(current.right >= 0);
        QVERIFY(current.background != name.background);

        // A 40-pixel name column is too narrow for the name. If the text spilled over, it would
        // land at the left of the rating cell, where the right-aligned rating leaves no ink.
        g->setColumnWidth(1, 40);
        test::settle();
        image = g->viewport()->grab().toImage();
        QVERIFY(inkIn(image, cell(1, 1)).right >= 0);
        const Ink rating = inkIn(image, cell(1, 2)); // right-aligned: nothing of the name spills into it
        QVERIFY(rating.right >= 0);
        QVERIFY(rating.left > cell(1, 2).center().x());
    }

    void gridAndDatasetFollowEachOther()
    {
        DBGrid *g = grid();
        QVERIFY(m_window->show());
        // The dataset opens on its first record and the grid starts there; moving the dataset to
        // its last record moves the grid's current row to 2.
        QCOMPARE(g->currentIndex().row(), 0);
        m_customers->dataset->last();
        QCOMPARE(g->currentIndex().row(), 2);
        QVERIFY(g->selectionModel()->isRowSelected(2, {}));

        click(g, 1);
        QCOMPARE(m_customers->dataset->currentRow(), 1);
        QCOMPARE(name(), QStringLiteral("Ege Dış Ticaret Ltd."));
        QTest::keyClick(g, Qt::Key_Down);
        test::settle();
        QCOMPARE(name(), QStringLiteral("Işık Hukuk Bürosu"));

        // The indicator marks the current record and its state.
        const auto indicator = [g](int row) {
            return g->model()->headerData(row, Qt::Vertical, Qt::DecorationRole);
        };
        QVERIFY(indicator(2).isValid());
        QVERIFY(!indicator(0).isValid());
        const qint64 browsing = indicator(2).value<QIcon>().cacheKey();
        m_customers->dataset->edit();
        QVERIFY(indicator(2).value<QIcon>().cacheKey() != browsing);
        // Returns the dataset to Browse so the test ends without an open edit.
        m_customers->dataset->cancel();
    }

    void clickingAwayFromANewRecordLandsOnTheClickedOne()
    {
        DBGrid *g = grid();
        QVERIFY(m_window->show());
        m_customers->dataset->first();
        // Inserting on the first record puts the new row at 0, so the model has 4 rows and "Ege
        // Dış Ticaret Ltd." sits at row 2 until the untouched row is dropped.
        m_customers->dataset->insert(); // an untouched new row above "Anadolu"
        QCOMPARE(g->model()->rowCount(), 4);
        click(g, 2); // "Ege Dış Ticaret Ltd." -- row 1 once the new row is dropped
        QCOMPARE(m_customers->dataset->state(), DatasetState::Browse);
        QCOMPARE(g->model()->rowCount(), 3);
        QCOMPARE(name(), QStringLiteral("Ege Dış Ticaret Ltd."));
        // After the drop the clicked record moves up from row 2 to row 1, and the grid's current
        // row must follow it.
        QCOMPARE(g->currentIndex().row(), 1);
    }

    void ctrlDeleteDeletesOnlyInAnEditableGrid_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("readOnlyDataset");
        QTest::addColumn<int>("left");
        // left is the number of customers that remain out of three: one is deleted only when the
        // grid is editable and the dataset is not read-only.
        QTest::newRow("editable grid") << true << false << 2;
        QTest::newRow("read-only grid") << false << false << 3;
        QTest::newRow("editable grid, read-only dataset") << true << true << 3;
    }
    void ctrlDeleteDeletesOnlyInAnEditableGrid()
    {
        QFETCH(bool, editable);
        QFETCH(bool, readOnlyDataset);
        QFETCH(int, left);
        // Collects reported errors; a refused delete must report nothing.
        test::ReportedErrors errors;
        DBGrid *g = grid(editable);
        m_customers->dataset->setReadOnly(readOnlyDataset);
        QVERIFY(m_window->show());
        click(g, 1);
        QTest::keyClick(g, Qt::Key_Delete, Qt::ControlModifier); // at once, no question
        // Dataset, database table and model must all agree on the count.
        QCOMPARE(m_customers->dataset->recordCount(), left);
        QCOMPARE(storedCustomers(), left);
        QCOMPARE(g->model()->rowCount(), left);
        QVERIFY(errors.messages.isEmpty());
    }

    void cellsEditOnlyInAnEditableGrid()
    {
        DBGrid *readOnly = grid(false);
        QVERIFY(m_window->show());
        click(readOnly, 0);
        // In a grid that is not editable, typing opens no editor, so focus stays on the grid and
        // the dataset stays in Browse.
        test::typeText(readOnly, QStringLiteral("X"));
        QCOMPARE(QApplication::focusWidget(), readOnly); // no cell editor opened
        QCOMPARE(m_customers->dataset->state(), DatasetState::Browse);

        DBGrid *g = grid(true);
        click(g, 1, 1);
        QCOMPARE(m_customers->dataset->currentRow(), 1);
        // The first typed letter opens the editor and puts the dataset into Edit. The editor holds
        // "Ş", and the rest typed below makes "Şimşek Ltd.".
        test::typeText(g, QStringLiteral("Ş")); // typing opens the cell editor
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor && g->isAncestorOf(editor));
        QCOMPARE(m_customers->dataset->state(), DatasetState::Edit);
        QCOMPARE(editor->maxLength(), 100);
        test::typeText(editor, QStringLiteral("imşek Ltd."));
        // Posting while the editor is still open must write its text, as the query below checks
        // for customer 2.
        m_customers->dataset->post(); // takes what the open editor holds
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT \"SirketAdi\" FROM \"Musteri\" WHERE \"SirketNo\" = 2"))
                     .toString(),
                 QStringLiteral("Şimşek Ltd."));

        // Letters in a number are refused, naming the field; the record keeps its value.
        test::ReportedErrors errors;
        // Row 1, column 2 is the rating column, titled "Durumu", of the same customer.
        g->setCurrentIndex(g->model()->index(1, 2));
        test::typeText(g, QStringLiteral("x"));
        // Moving to another row commits the cell. "x" is refused once, and the error names the
        // column title; the stored rating stays 2.
        click(g, 0);
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(errors.messages[0].contains(QStringLiteral("Durumu")));
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT \"Reyting\" FROM \"Musteri\" WHERE \"SirketNo\" = 2"))
                     .toInt(),
                 2);
    }

    // The model stays consistent through everything a dataset does under it.
    void modelStaysConsistent()
    {
        DBGrid *g = grid(true);
        // Attached before any change, the tester checks every signal the model emits from here on.
        QAbstractItemModelTester tester(g->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto &ds = *m_customers->dataset;
        ds.insert();
        ds.fieldByName(QStringLiteral("SirketAdi"))->setAsString(QStringLiteral("Yeni Müşteri"));
        ds.post();
        // The posted insert adds a fourth row; removing the last record and refreshing follow.
        QCOMPARE(g->model()->rowCount(), 4);
        ds.last();
        ds.remove();
        ds.refresh();
        ds.close();
        // A closed dataset leaves no rows and no columns, and reopening restores three rows with
        // the first current.
        QCOMPARE(g->model()->rowCount(), 0);
        QCOMPARE(g->model()->columnCount(), 0);
        ds.open();
        QCOMPARE(g->model()->rowCount(), 3);
        QCOMPARE(g->currentIndex().row(), 0);
    }
};

QTEST_MAIN(TestDBGrid)
#include "tst_dbgrid.moc"
