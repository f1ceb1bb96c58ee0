// Saving a grid as CSV: fields quoted by RFC 4180, the locale's separator, the columns as the
// grid shows them, and a file that Python's csv module reads back as the same table.
#include "db/errors.h"
#include "db/field.h"
#include "dbctrls/csvexport.h"
#include "dbctrls/dbgrid.h"
#include "fixture.h"

#include <QAction>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>

using namespace kevo;
using dbctrls::DBGrid;
using dbctrls::GridColumn;

namespace {

// Builds the grid's table as the user sees it. The header captions form the first line, followed
// by each model row's display text, only for visible columns and in visual order. The exported
// file is compared against this table.
QList<QStringList> shownTable(const DBGrid &grid)
{
    const QHeaderView *header = grid.horizontalHeader();
    QList<int> columns;
    // v is a visual position, and logicalIndex maps it to a model column. After moveSection(3, 0),
    // visual position 0 is model column 3.
    for (int v = 0; v < header->count(); ++v) {
        if (!header->isSectionHidden(header->logicalIndex(v)))
            columns << header->logicalIndex(v);
    }
    QList<QStringList> table;
    QStringList line;
    for (int c : columns)
        line << grid.model()->headerData(c, Qt::Horizontal).toString();
    table << line;
    for (int r = 0; r < grid.model()->rowCount(); ++r) {
        line.clear();
        for (int c : columns)
            line << grid.model()->index(r, c).data().toString();
        table << line;
    }
    return table;
}

// The rows Python's csv module reads from `path`, or an empty list when it fails.
QList<QStringList> readWithPython(const QString &python, const QString &path, QChar separator)
{
    // Runs python3 with the script as text, passing the file path and the separator as arguments.
    // utf-8-sig drops the byte order mark, newline='' lets the csv reader keep quoted line breaks,
    // and strict=True makes bad quoting raise, so the process exits non-zero.
    QProcess p;
    p.start(python, {QStringLiteral("-c"),
                     QStringLiteral(
                         "import csv, json, sys\n"
                         "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                         "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2], strict=True))))\n"),
                     path, QString(separator)});
    // A timeout or a failure returns an empty list. That never equals the shown table, which has
    // at least its header line.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        qWarning() << p.readAllStandardError();
        return {};
    }
    QList<QStringList> rows;
    // The script prints the rows as a JSON array of arrays of strings, which is rebuilt here into
    // string lists.
    for (const QJsonValue &row : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
        QStringList line;
        for (const QJsonValue &cell : row.toArray())
            line << cell.toString();
        rows << line;
    }
    return rows;
}

// The translator knows a single source text. isEmpty returns false so that Qt consults it, and the
// empty string it returns for anything else means no translation.
class EnglishMenu : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QString::fromUtf8(source) == QStringLiteral("CSV olarak kaydet…")
                   ? QStringLiteral("Save as CSV…")
                   : QString();
    }
};

} // namespace

class TestCsvExport : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test::TempDatabase> m_db;
    std::unique_ptr<test::TestWindow> m_window;
    // The temporary directory belongs to the test object, so every test writes into it. It is
    // removed when the object is destroyed.
    QTemporaryDir m_dir;

private Q_SLOTS:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        m_db = std::make_unique<test::TempDatabase>();
        test::fillOffice(*m_db);
        m_window = std::make_unique<test::TestWindow>();
    }
    void cleanup()
    {
        m_window.reset();
        m_db.reset();
        QLocale::setDefault(QLocale::c());
    }

    // Each row gives a text, a separator and the field expected. The rows show quoting only when
    // the text holds the separator, a quote or a line break, with inner quotes doubled. An
    // apostrophe is added before "=", "@" and "-Ali", but not before "-₺12,50" or "+90".
    void fieldsFollowRfc4180_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("field");
        const QChar semi(';'), comma(',');
        QTest::newRow("plain Turkish")
            << "Işık Hukuk Bürosu; İğneada" << comma << "Işık Hukuk Bürosu; İğneada";
        QTest::newRow("separator") << "Ege; Dış Ticaret" << semi << "\"Ege; Dış Ticaret\"";
        // A comma inside the text is left unquoted when the separator is ";". The next row quotes
        // the same text when the separator is ",".
        QTest::newRow("other separator") << "12,5" << semi << "12,5";
        QTest::newRow("comma") << "12,5" << comma << "\"12,5\"";
        QTest::newRow("quotes") << "\"Acele\" dedi" << semi << "\"\"\"Acele\"\" dedi\"";
        QTest::newRow("line feed") << "satır\nikinci" << semi << "\"satır\nikinci\"";
        QTest::newRow("CR LF") << "satır\r\nikinci" << semi << "\"satır\r\nikinci\"";
        QTest::newRow("empty") << "" << semi << "";
        QTest::newRow("formula") << "=1+1" << semi << "'=1+1";
        // The apostrophe is added first, and the whole field is then quoted because the text holds
        // ";" and quotes. Each inner quote is doubled.
        QTest::newRow("formula quoted")
            << "=HYPERLINK(\"x\";\"y\")" << semi << "\"'=HYPERLINK(\"\"x\"\";\"\"y\"\")\"";
        QTest::newRow("at") << "@SUM(A1)" << semi << "'@SUM(A1)";
        QTest::newRow("minus word") << "-Ali" << semi << "'-Ali";
        QTest::newRow("negative amount") << "-₺12,50" << semi << "-₺12,50";
        QTest::newRow("telephone") << "+90 212 555 00 00" << semi << "+90 212 555 00 00";
    }
    void fieldsFollowRfc4180()
    {
        QFETCH(QString, text);
        QFETCH(QChar, separator);
        QFETCH(QString, field);
        QCOMPARE(dbctrls::csvField(text, separator), field);
    }

    void separatorFollowsTheLocale()
    {
        // Turkish and German give ";", and US English gives ",".
        QCOMPARE(dbctrls::csvSeparator(QLocale(QLocale::Turkish, QLocale::Turkey)), QChar(';'));
        QCOMPARE(dbctrls::csvSeparator(QLocale(QLocale::German, QLocale::Germany)), QChar(';'));
        QCOMPARE(dbctrls::csvSeparator(QLocale(QLocale::English, QLocale::UnitedStates)), QChar(','));
    }

    void gridSavesWhatItShowsAndPythonReadsItBack()
    {
        // The first order's reference gets a separator, quotes and a line feed (char(10)), so the
        // file needs every kind of quoting.
        m_db->exec(
            QStringLiteral("UPDATE \"Siparis\" SET \"SMusRef\" = 'Ref; \"A\"' || char(10) || 'ikinci satır' "
                           "WHERE \"SMusRef\" = 'EGE-1'"));
        // AN-7 is the second order, so its price appears on shown[2], after the header line. It
        // shows as "1.234,5" with Turkish grouping.
        m_db->exec(
            QStringLiteral("UPDATE \"Siparis\" SET \"SBirimFiyat\" = 1234.5 WHERE \"SMusRef\" = 'AN-7'"));
        test::Bound orders(*m_db, QStringLiteral("Siparis"));
        auto *grid = m_window->add(new DBGrid);
        grid->setColumns(
            {GridColumn(QStringLiteral("SiparisKod")), GridColumn(QStringLiteral("SMusRef"), "Müşteri Ref."),
             GridColumn(QStringLiteral("SAlimTarihi")), GridColumn(QStringLiteral("SBirimFiyat")),
             GridColumn(QStringLiteral("SNoter")), GridColumn(QStringLiteral("SNotlar"))});
        grid->setDataSource(orders.source.get());
        // Column 5 is SNotlar. Hiding it leaves five columns to save.
        grid->setColumnHidden(5, true);              // a hidden column is not saved
        // Model column 3 (SBirimFiyat) is moved to the first visual place. The header check below
        // expects "Birim Fiyat" first.
        grid->horizontalHeader()->moveSection(3, 0); // columns in the order shown
        const QList<QStringList> shown = shownTable(*grid);
        // Five lines are expected: the header plus the four orders.
        QCOMPARE(shown.size(), 5);
        QCOMPARE(shown[0].size(), 5);
        QCOMPARE(shown[0][0], QStringLiteral("Birim Fiyat"));
        QVERIFY2(shown[2][0].contains(QStringLiteral("1.234,5")),
                 qPrintable(shown[2][0])); // Turkish number format

        const QString path = m_dir.filePath(QStringLiteral("siparişler.csv"));
        grid->exportCsv(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file starts with the UTF-8 byte order mark, joins captions with ";" and ends lines
        // with CR LF.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.contains("Birim Fiyat;Sipari\xC5\x9F Kodu;")); // ";" and UTF-8 "ş"
        QVERIFY(bytes.contains("\r\n"));

        // The skip comes after the byte checks, so those checks run even without python3.
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed (bootstrap.sh installs it)");
        // Python has to read back exactly the table the grid shows, the multi-line quoted
        // reference included.
        QCOMPARE(readWithPython(python, path, QChar(';')), shown);
    }

    void failureLeavesNoFileAndSaysWhich()
    {
        test::Bound customers(*m_db, QStringLiteral("Musteri"));
        auto *grid = m_window->add(new DBGrid);
        grid->setDataSource(customers.source.get());
        // The folder "yok" is never created in m_dir, so the file cannot be opened for writing.
        const QString path = m_dir.filePath(QStringLiteral("yok/müşteriler.csv"));
        try {
            // exportCsv is expected to throw a DatabaseError whose message names the file.
            // Afterwards no file, not even a partial one, may exist.
            grid->exportCsv(path);
            QFAIL("a file in a missing folder was written");
        } catch (const db::DatabaseError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("müşteriler.csv")), qPrintable(e.message()));
        }
        QVERIFY(!QFile::exists(path));
    }

    void contextMenuCommandIsTranslated()
    {
        test::Bound customers(*m_db, QStringLiteral("Musteri"));
        auto *grid = m_window->add(new DBGrid);
        grid->setDataSource(customers.source.get());
        // The save command is found among the grid's children by its object name.
        QAction *save = grid->findChild<QAction *>(QStringLiteral("CsvOlarakKaydet"));
        QVERIFY(save);
        QCOMPARE(save->text(), QStringLiteral("CSV olarak kaydet…"));
        EnglishMenu english;
        QCoreApplication::installTranslator(&english);
        // Installing a translator posts a language change event. QTRY_COMPARE waits until the
        // event loop has delivered it and the action's text has changed.
        QTRY_COMPARE(save->text(), QStringLiteral("Save as CSV…"));
        // Removing the translator sends another language change, and the Turkish text comes back.
        QCoreApplication::removeTranslator(&english);
        QTRY_COMPARE(save->text(), QStringLiteral("CSV olarak kaydet…"));
    }

    // The proposed name comes from several sources. A lone grid takes its table's name. A grid on
    // a tab takes the tab text without "&", and a caption on the page wins over that. A buddy
    // label's text loses "/" and ":" and has its spaces merged, and setExportName wins over the
    // label.
    void proposedNameComesFromWhatNamesTheGrid()
    {
        test::Bound customers(*m_db, QStringLiteral("Musteri"));
        auto *alone = m_window->add(new DBGrid);
        alone->setDataSource(customers.source.get());
        QCOMPARE(alone->proposedCsvName(), QStringLiteral("Musteri.csv")); // the table

        auto *tabs = m_window->add(new QTabWidget);
        // The page has no parent until addTab adopts it into the tab widget.
        auto *page = new QWidget;
        tabs->addTab(page, QStringLiteral("&Müşteriler"));
        auto *onTab = new DBGrid(page);
        onTab->setDataSource(customers.source.get());
        QCOMPARE(onTab->proposedCsvName(), QStringLiteral("Müşteriler.csv"));
        page->setWindowTitle(QStringLiteral("Sipariş Listesi"));
        QCOMPARE(onTab->proposedCsvName(), QStringLiteral("Sipariş Listesi.csv")); // a page's caption

        auto *label = m_window->add(new QLabel(QStringLiteral("Tercüman / Dil: Bilgileri")));
        auto *labelled = m_window->add(new DBGrid);
        label->setBuddy(labelled);
        QCOMPARE(labelled->proposedCsvName(), QStringLiteral("Tercüman Dil Bilgileri.csv"));
        labelled->setExportName(QStringLiteral("Teklifler"));
        QCOMPARE(labelled->proposedCsvName(), QStringLiteral("Teklifler.csv"));
    }
};

QTEST_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
