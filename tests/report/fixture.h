// Shared by the report engine's tests: a small in-memory database of groups, each with its lines
// and attachments, and a report over it with every kind of band and element.
#pragma once

#include "db/connection.h"
#include "db/datasource.h"
#include "db/schemacheck.h"
#include "db/tabledataset.h"
#include "report/report.h"

#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace kevo::test {

// Builds one column definition. `size` stays 0 for types that are given no length, such as the
// numbers, memos and auto-increment keys.
inline db::FieldDef field(const char *name, db::FieldType type, int size = 0)
{
    db::FieldDef f;
    f.name = QString::fromLatin1(name);
    f.type = type;
    f.size = size;
    return f;
}

// The first field becomes the table's only index, primary and unique. Because it is read with
// `first()`, `fields` must not be empty.
inline db::TableDef tableDef(const char *name, QList<db::FieldDef> fields)
{
    db::TableDef t;
    t.name = QString::fromLatin1(name);
    t.fields = std::move(fields);
    db::IndexDef key;
    key.fields = {t.fields.first().name};
    key.primary = key.unique = true;
    t.indexes = {key};
    return t;
}

// A function-local static is built once and lasts until the program exits. Every fixture hands its
// address to its connection and builds its schema from it. `Kalem` and `Ek` both carry a `GrupNo`
// column that points back to a `Grup` row.
inline const db::Catalogue &reportCatalogue()
{
    using db::FieldType;
    static const db::Catalogue catalogue({
        tableDef("Grup", {field("GrupNo", FieldType::AutoInc), field("Ad", FieldType::Text, 60),
                          field("Tutar", FieldType::Number), field("Notlar", FieldType::Memo)}),
        tableDef("Kalem", {field("KalemNo", FieldType::AutoInc), field("GrupNo", FieldType::Integer),
                           field("Aciklama", FieldType::Text, 60)}),
        tableDef("Ek", {field("EkNo", FieldType::AutoInc), field("GrupNo", FieldType::Integer),
                        field("Dosya", FieldType::Text, 100)}),
    });
    return catalogue;
}

// Text of a report in a fixed place, read by the tests.
constexpr const char *Title = "Grup Raporu";

// groups (master) -> lines, attachments (sub-details following it), in an in-memory database.
struct ReportFixture {
    // Members are destroyed in reverse order: the report goes first, then the source and the
    // datasets, and the connection they were created on goes last.
    db::Connection connection;
    std::unique_ptr<db::TableDataset> groups, lines, attachments;
    std::unique_ptr<db::DataSource> groupSource;
    std::unique_ptr<report::Report> report;

    // The order of steps matters: the catalogue is attached before the connection opens, and the
    // schema is created only once it is open. `groupSource` must exist before `lines` and
    // `attachments` can be linked to it. The report's datasets are added last, so the sub-detail
    // bands can name them by object name.
    ReportFixture()
    {
        connection.name = QStringLiteral("ReportTest");
        connection.setCatalogue(&reportCatalogue());
        db::AliasConfig config;
        config.name = QStringLiteral("report-test");
        config.path = QStringLiteral(":memory:");
        connection.openConfig(config, db::Connection::OpenMode::CreateFile);
        db::createSchema(reportCatalogue(), connection);

        groups = table("Grup", "tbGrup");
        groupSource = std::make_unique<db::DataSource>(groups.get());
        lines = table("Kalem", "tbKalem");
        // Master and detail are both keyed on `GrupNo`, so `lines` only shows the rows of the
        // group that is current in `groups`. The same holds for `attachments` just below.
        lines->setMasterSource(groupSource.get(), {QStringLiteral("GrupNo")}, {QStringLiteral("GrupNo")});
        attachments = table("Ek", "tbEk");
        attachments->setMasterSource(groupSource.get(), {QStringLiteral("GrupNo")},
                                     {QStringLiteral("GrupNo")});
        report = std::make_unique<report::Report>();
        report->setObjectName(QStringLiteral("rptGrup"));
        report->setTitle(Title);
        report->setMaster(groups.get());
        report->addDataset(lines.get());
        report->addDataset(attachments.get());
    }

    // Creates a dataset on the fixture's connection. Its object name (for example `tbKalem`) is
    // how band definitions and qualified field names such as `tbGrup.GrupNo` refer to it.
    std::unique_ptr<db::TableDataset> table(const char *name, const char *object)
    {
        auto ds = std::make_unique<db::TableDataset>(&connection);
        ds->setObjectName(QString::fromLatin1(object));
        ds->setTableName(QString::fromLatin1(name));
        return ds;
    }

    // Values are bound by position, in list order. If the statement fails, the test records a
    // failure naming the SQL, and the caller still goes on.
    void exec(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery q(connection.database());
        q.prepare(sql);
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values[i]);
        if (!q.exec())
            QTest::qFail(qPrintable(QStringLiteral("fixture statement failed: %1").arg(sql)), __FILE__,
                         __LINE__);
    }

    // A group named `name` with `lineCount` lines "<name>-L<i>" and `fileCount` attachments.
    void addGroup(const QString &name, int lineCount, int fileCount, const QString &notes = {})
    {
        // The amount is always 12.5. Empty notes are stored as NULL rather than as an empty text.
        exec(QStringLiteral("INSERT INTO \"Grup\" (\"Ad\", \"Tutar\", \"Notlar\") VALUES (?, ?, ?)"),
             {name, 12.5, notes.isEmpty() ? QVariant() : QVariant(notes)});
        // The new row's key is read back as the largest `GrupNo`. This holds because rows are only
        // added one at a time through this method. For example, `addGroup("Grp1", 2, 1)` then
        // writes `Grp1-L1`, `Grp1-L2` and `Grp1-E1` under that key.
        const QVariant key = scalar(QStringLiteral("SELECT MAX(\"GrupNo\") FROM \"Grup\""));
        for (int i = 1; i <= lineCount; ++i)
            exec(QStringLiteral("INSERT INTO \"Kalem\" (\"GrupNo\", \"Aciklama\") VALUES (?, ?)"),
                 {key, QStringLiteral("%1-L%2").arg(name).arg(i)});
        for (int i = 1; i <= fileCount; ++i)
            exec(QStringLiteral("INSERT INTO \"Ek\" (\"GrupNo\", \"Dosya\") VALUES (?, ?)"),
                 {key, QStringLiteral("%1-E%2").arg(name).arg(i)});
    }

    // Returns a null QVariant when the query fails or returns no row.
    QVariant scalar(const QString &sql)
    {
        QSqlQuery q(connection.database());
        if (!q.exec(sql) || !q.next())
            return {};
        return q.value(0);
    }

    // The tests add their rows first and call this afterwards. The master is opened before the two
    // datasets linked to it.
    void open()
    {
        groups->open();
        lines->open();
        attachments->open();
    }

    // The layout most tests use: every kind of band and element.
    void declareStandard(report::BandOptions subOptions = report::KeepWithDetail, double detailHeight = 30)
    {
        using namespace report;
        // Band heights are read as millimetres throughout the tests. The two sub-detail bands are
        // tied to `tbKalem` and `tbEk` and take `subOptions`, which is the setting the
        // keep-together and band-order tests vary.
        const Band bands[] = {
            {"PageHeader", BandType::PageHeader, 12},
            {"ColumnHeader", BandType::ColumnHeader, 10, {TopEdge | LeftEdge | RightEdge}},
            {"Detail", BandType::Detail, detailHeight, {AllEdges, LineStyle::DashDot}},
            {"Lines",
             BandType::SubDetail,
             8,
             {BottomEdge | LeftEdge | RightEdge, LineStyle::DashDot},
             "tbKalem",
             subOptions},
            {"Files",
             BandType::SubDetail,
             8,
             {BottomEdge | LeftEdge | RightEdge, LineStyle::Dash},
             "tbEk",
             subOptions},
            {"PageFooter", BandType::PageFooter, 12, {TopEdge, LineStyle::Dash}},
        };
        // Each row gives the band, the item name, its x and y, its kind, its text or field, and
        // optionally font, size, frame and fill. `memNotes` is a 180 × 12 framed rich-text box.
        // The tests find the page number as the text to the right of `lblPage`, on the same line.
        const Item items[] = {
            {"PageHeader", "lblTitle", 0, 2, Label, Title, {Bold | Italic, Align::Center, 16}},
            {"ColumnHeader", "lblTotal", 0, 1, Label, "Toplam", {Bold, Align::Right}},
            {"ColumnHeader", "txtFirst", 2, 1, Field, "tbGrup.GrupNo"},
            {"Detail", "lblName", 2, 2, Label, "Grup Adı", {Bold}},
            {"Detail", "txtName", 40, 2, Field, "Ad"},
            {"Detail", "txtAmount", 0, 8, Field, "Tutar", {Regular, Align::Right}},
            {"Detail", "memNotes", 2, 14, RichText, "Notlar", {}, 180, 12, {AllEdges}, Fill::Window},
            {"Lines", "lblLine", 2, 1, Label, "Kalem", {Bold}},
            {"Lines", "txtLine", 40, 1, Field, "Aciklama"},
            {"Files", "lblFile", 2, 1, Label, "Ek", {Bold}},
            {"Files", "txtFile", 40, 1, Field, "Dosya"},
            {"PageFooter", "lblPrepared", 2, 1, Label, "Hazırlanma :", {Bold}},
            {"PageFooter", "sysTime", 30, 1, DateTime},
            {"PageFooter", "lblCount", 80, 1, Label, "Kayıt Sayısı :", {Bold}},
            {"PageFooter", "sysCount", 110, 1, RecordCount},
            {"PageFooter", "lblPage", 140, 1, Label, "Sayfa :", {Bold}},
            {"PageFooter", "sysPage", 160, 1, PageNumber},
            {"PageFooter", "lblNotice", 0, 6, Label, "Her hakkı saklıdır.", {Bold, Align::Right, 8}},
        };
        report->addBands(bands);
        report->addItems(items);
    }
};

// The fixed time pages are laid out at in the tests.
inline QDateTime fixedClock()
{
    // Under the Turkish locale that the tests set, this prints as "05.03.2024 14:07:09".
    return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
}

// A laid-out report of `groups` groups with lines, attachments and notes, some in HTML.
inline report::PreparedReport preparedSample(ReportFixture &f, int groups = 10)
{
    // Group `i` gets `i % 3` lines, `i % 2` attachments and, when `i % 4 == 0`, HTML notes. For
    // example, `i = 4` gives one line, no attachment and notes containing `<b>4</b>`, while `i =
    // 5` gives two lines, one attachment and plain notes.
    for (int i = 1; i <= groups; ++i)
        f.addGroup(QStringLiteral("Grp%1").arg(i), i % 3, i % 2,
                   i % 4 == 0 ? QStringLiteral("<p>Not <b>%1</b>: çok acele</p>").arg(i)
                              : QStringLiteral("Düz not %1 ğüşıöç").arg(i));
    f.open();
    f.declareStandard();
    report::LayoutOptions options;
    options.clock = fixedClock;
    // No cancel flag is given, so the layout is expected to return a result, and it is
    // dereferenced directly.
    return *f.report->prepare(options);
}

} // namespace kevo::test
