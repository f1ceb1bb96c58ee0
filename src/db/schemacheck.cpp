#include "db/schemacheck.h"

#include "db/ddl.h"
#include "db/errors.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace kevo::db {

namespace {

// One column as the store reports it. type uses the same normalised form as expectedType so the
// two compare as plain strings; the two readers set key by different rules (see below).
struct StoredColumn {
    QString name;
    QString type; // normalised declared type
    bool key = false;
};

// fields keep the index's key order, since compareTable compares the lists in order.
struct StoredIndex {
    QString name;
    QStringList fields;
    bool unique = false;
    bool primary = false;
};

// exists stays false when the reader found no table; columns and indexes are then empty.
struct StoredTable {
    bool exists = false;
    QList<StoredColumn> columns;
    QList<StoredIndex> indexes;
};

// Trims, upper-cases and collapses each run of whitespace to one space, so "  integer   primary
// key " becomes "INTEGER PRIMARY KEY".
QString normaliseType(QString type)
{
    type = type.trimmed().toUpper();
    type.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    return type;
}

// Prepares the text, binds values positionally in list order, executes, and hands back the query
// positioned before its first row.
QSqlQuery run(Connection &connection, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query = connection.prepare(sql);
    for (const QVariant &v : values)
        query.addBindValue(v);
    connection.execute(query);
    return query;
}

StoredTable readSqlite(Connection &connection, const QString &table)
{
    StoredTable result;
    QSqlQuery q =
        run(connection, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"),
            {table});
    // No row in sqlite_master means no such table: an empty result with exists false.
    if (!q.next())
        return result;
    result.exists = true;
    const bool autoIncrement =
        q.value(0).toString().contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
    // Frees the first query's result before the next queries run.
    q.finish();

    QSqlQuery cols = run(
        connection, QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid"), {table});
    while (cols.next()) {
        StoredColumn c;
        c.name = cols.value(0).toString();
        c.type = normaliseType(cols.value(1).toString());
        // pk is the column's 1-based place in the primary key and 0 outside it, so every column of
        // a composite key counts as key here.
        c.key = cols.value(2).toInt() > 0;
        if (c.key && c.type == QLatin1String("INTEGER") && autoIncrement)
            c.type = QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
        result.columns << c;
    }
    // origin "pk" marks the index SQLite made for a PRIMARY KEY constraint.
    QSqlQuery idx =
        run(connection, QStringLiteral("SELECT name, \"unique\", origin FROM pragma_index_list(?)"), {table});
    QList<StoredIndex> indexes;
    while (idx.next()) {
        StoredIndex i;
        i.name = idx.value(0).toString();
        i.unique = idx.value(1).toInt() != 0;
        i.primary = idx.value(2).toString() == QLatin1String("pk");
        indexes << i;
    }
    for (StoredIndex &i : indexes) {
        QSqlQuery f =
            run(connection, QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {i.name});
        while (f.next())
            i.fields << f.value(0).toString();
    }
    result.indexes = indexes;
    return result;
}

StoredTable readPostgres(Connection &connection, const QString &table)
{
    StoredTable result;
    QSqlQuery cols =
        run(connection,
            QStringLiteral("SELECT column_name, data_type, character_maximum_length, is_identity "
                           "FROM information_schema.columns "
                           "WHERE table_schema = current_schema() AND table_name = ? "
                           "ORDER BY ordinal_position"),
            {table});
    while (cols.next()) {
        result.exists = true;
        StoredColumn c;
        c.name = cols.value(0).toString();
        const QString type = cols.value(1).toString().toLower();
        // A varchar without a length has a null maximum, which toInt turns into "VARCHAR(0)".
        if (type == QLatin1String("character varying"))
            c.type = QStringLiteral("VARCHAR(%1)").arg(cols.value(2).toInt());
        else if (type == QLatin1String("timestamp without time zone"))
            c.type = QStringLiteral("TIMESTAMP");
        else
            c.type = normaliseType(type);
        // is_identity "YES" appends " IDENTITY", so an identity integer reads "INTEGER IDENTITY",
        // the form expectedType wants for AutoInc.
        if (cols.value(3).toString() == QLatin1String("YES"))
            c.type += QStringLiteral(" IDENTITY");
        result.columns << c;
    }
    if (!result.exists)
        return result;
    // One row per index: name, unique and primary flags, and its column names in key order joined
    // by tabs, split apart at 208. WITH ORDINALITY keeps the key order; an expression entry
    // (attnum 0) joins no pg_attribute row and drops out.
    QSqlQuery idx =
        run(connection,
            QStringLiteral("SELECT i.relname, ix.indisunique, ix.indisprimary, "
                           "  array_to_string(array(SELECT a.attname FROM unnest(ix.indkey) "
                           "    WITH ORDINALITY AS k(attnum, ord) JOIN pg_attribute a "
                           "    ON a.attrelid = t.oid AND a.attnum = k.attnum ORDER BY k.ord), E'\\t') "
                           "FROM pg_class t JOIN pg_index ix ON t.oid = ix.indrelid "
                           "JOIN pg_class i ON i.oid = ix.indexrelid "
                           "JOIN pg_namespace n ON n.oid = t.relnamespace "
                           "WHERE t.relname = ? AND n.nspname = current_schema()"),
            {table});
    while (idx.next()) {
        StoredIndex i;
        i.name = idx.value(0).toString();
        i.unique = idx.value(1).toBool();
        i.primary = idx.value(2).toBool();
        i.fields = idx.value(3).toString().split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        result.indexes << i;
    }
    // Here key is set only when a primary index covers exactly this one column, so a column of a
    // composite key stays unmarked, unlike the SQLite reader.
    for (StoredColumn &c : result.columns) {
        for (const StoredIndex &i : std::as_const(result.indexes)) {
            if (i.primary && i.fields == QStringList{c.name})
                c.key = true;
        }
    }
    return result;
}

StoredTable readTable(Connection &connection, const QString &table)
{
    // Any driver other than Sqlite is read as PostgreSQL.
    return connection.driver() == Driver::Sqlite ? readSqlite(connection, table)
                                                 : readPostgres(connection, table);
}

QString expectedType(const FieldDef &field, Driver driver)
{
    // AutoInc types are fixed strings matching what each reader rebuilds; every other type comes
    // from columnType and is normalised the same way as stored types.
    if (field.type == FieldType::AutoInc)
        return driver == Driver::Sqlite ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")
                                        : QStringLiteral("INTEGER IDENTITY");
    return normaliseType(columnType(field, driver));
}

// Appends to out and goes on past each difference; only a missing table ends the check early.
void compareTable(const TableDef &def, const StoredTable &stored, Driver driver, QStringList &out)
{
    const QString t = def.name;
    if (!stored.exists) {
        out << QStringLiteral("table %1 is missing").arg(t);
        return;
    }
    QStringList storedNames;
    for (const StoredColumn &c : stored.columns)
        storedNames << c.name;
    for (int i = 0; i < def.fields.size(); ++i) {
        const FieldDef &f = def.fields[i];
        // Exact, case-sensitive match: a column stored in another case is reported missing here
        // and again as unexpected below.
        const int at = storedNames.indexOf(f.name);
        if (at < 0) {
            out << QStringLiteral("table %1: column %2 is missing").arg(t, f.name);
            continue;
        }
        // Positions are 0-based here and reported 1-based: a field third in the definition but
        // found second reads "at position 2, expected 3".
        if (at != i)
            out << QStringLiteral("table %1: column %2 is at position %3, expected %4")
                       .arg(t, f.name)
                       .arg(at + 1)
                       .arg(i + 1);
        const QString want = expectedType(f, driver);
        if (stored.columns[at].type != want)
            out << QStringLiteral("table %1: column %2 has type %3, expected %4")
                       .arg(t, f.name, stored.columns[at].type, want);
        if (f.type == FieldType::AutoInc && !stored.columns[at].key)
            out << QStringLiteral("table %1: column %2 is not the primary key").arg(t, f.name);
    }
    for (const StoredColumn &c : stored.columns) {
        // fieldIndex folds names, so the second test is what flags a column whose spelling differs
        // from the field only in case.
        if (def.fieldIndex(c.name) < 0 || def.field(c.name)->name != c.name)
            out << QStringLiteral("table %1: unexpected column %2").arg(t, c.name);
    }
    for (const IndexDef &idx : def.indexes) {
        if (idx.primary)
            continue; // checked through the key column
        // Stored indexes are matched by physical name, since index names are database-wide in the
        // store.
        const QString physical = def.physicalIndexName(idx);
        const StoredIndex *found = nullptr;
        for (const StoredIndex &s : stored.indexes) {
            if (s.name == physical)
                found = &s;
        }
        if (!found) {
            out << QStringLiteral("table %1: index %2 (%3) is missing").arg(t, idx.name, physical);
            continue;
        }
        // Compared in order and case-sensitively, so the same fields in another order are a
        // difference.
        if (found->fields != idx.fields)
            out << QStringLiteral("table %1: index %2 covers (%3), expected (%4)")
                       .arg(t, idx.name, found->fields.join(QStringLiteral(", ")),
                            idx.fields.join(QStringLiteral(", ")));
        if (found->unique != idx.unique)
            out << QStringLiteral("table %1: index %2 is %3, expected %4")
                       .arg(t, idx.name,
                            found->unique ? QStringLiteral("unique") : QStringLiteral("not unique"),
                            idx.unique ? QStringLiteral("unique") : QStringLiteral("not unique"));
    }
}

} // namespace

// Runs the full read of columns and indexes for each table just to learn whether it exists.
QStringList tablesPresent(const Catalogue &catalogue, Connection &connection)
{
    QStringList present;
    for (const TableDef &t : catalogue.tables()) {
        if (readTable(connection, t.name).exists)
            present << t.name;
    }
    return present;
}

QStringList integrityProblems(Connection &connection)
{
    if (connection.driver() != Driver::Sqlite)
        return {}; // the server keeps its own files whole; its catalogue answers for the rest
    QStringList problems;
    try {
        // quick_check yields a single "ok" row when it finds nothing. Below, "ok" lines and
        // heading lines starting with "***" are skipped and every other line becomes one problem.
        QSqlQuery q = run(connection, QStringLiteral("PRAGMA quick_check"));
        while (q.next()) {
            // One row may hold several lines, under a heading naming the schema.
            for (const QString &line : q.value(0).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                const QString text = line.trimmed();
                if (text != QLatin1String("ok") && !text.startsWith(QLatin1String("***")))
                    problems << text;
            }
        }
        if (q.lastError().isValid())
            problems << q.lastError().databaseText(); // the check could not read on
    } catch (const DatabaseError &e) {
        problems << e.message(); // the check itself could not read the file
    }
    return problems;
}

// Lines come table by table, in catalogue order.
QStringList schemaDifferences(const Catalogue &catalogue, Connection &connection)
{
    QStringList out;
    for (const TableDef &t : catalogue.tables())
        compareTable(t, readTable(connection, t.name), connection.driver(), out);
    return out;
}

void createSchema(const Catalogue &catalogue, Connection &connection)
{
    // Tables are created in catalogue order inside one write transaction; any exception rolls it
    // back and is rethrown, so a failed run leaves none of the new tables behind.
    connection.beginWrite();
    try {
        for (const TableDef &t : catalogue.tables()) {
            for (const QString &sql : createTableStatements(t, connection.driver()))
                connection.execDirect(sql);
        }
        connection.commit();
    } catch (...) {
        connection.rollback();
        throw;
    }
}

} // namespace kevo::db
