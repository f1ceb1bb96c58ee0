/*
 * Gives a Dataset the rows of one catalogue table. setTableName picks the columns; loadRows builds
 * and runs the SELECT, filtered by the master's values and ordered by the index fields and then
 * the key. A post or delete goes either straight to the store in a transaction of its own or, with
 * cached updates, into a change log that applyUpdates later writes in one transaction. Updates and
 * deletes match the row exactly as it was read (originalClause), so a row changed meanwhile
 * affects nothing and raises a conflict. MasterLink relays the master's events to masterChanged.
 */
#include "db/tabledataset.h"

#include "db/connection.h"
#include "db/ddl.h"
#include "db/errors.h"
#include "db/rowreader.h"

#include <QCoreApplication>

#include <cmath>

namespace kevo::db {

namespace {

// Both an invalid and a null variant count as null.
bool isNullValue(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}

// Two nulls are equal, a null never equals a value, and other pairs use QVariant's ==.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (isNullValue(a) || isNullValue(b))
        return isNullValue(a) == isNullValue(b);
    return a == b;
}

// Types QVariant::compare cannot order (Unordered) count as equal.
int compareValues(const QVariant &a, const QVariant &b)
{
    // Nulls come first, as the ORDER BY of the read says.
    if (isNullValue(a) || isNullValue(b))
        return isNullValue(a) == isNullValue(b) ? 0 : (isNullValue(a) ? -1 : 1);
    const QPartialOrdering o = QVariant::compare(a, b);
    if (o == QPartialOrdering::Less)
        return -1;
    if (o == QPartialOrdering::Greater)
        return 1;
    return 0;
}

} // namespace

// Activation of the master forces a re-read; data changes and scrolling re-read only when the
// linking values changed.
class TableDataset::MasterLink : public DataLink {
public:
    explicit MasterLink(TableDataset *detail)
        : m_detail(detail)
    {
    }

protected:
    void activeChanged() override { m_detail->masterChanged(true); }
    void dataSetChanged() override { m_detail->masterChanged(false); }
    void scrolled() override { m_detail->masterChanged(false); }
    // A detail walked together with its master follows it; another waits for the master's
    // controls to be enabled again.
    bool followsWhileDisabled() const override { return m_detail->controlsDisabled(); }

private:
    TableDataset *m_detail;
};

TableDataset::TableDataset(Connection *connection, QObject *parent)
    : Dataset(parent)
    , m_connection(connection)
{
}

TableDataset::~TableDataset() = default;

// Throws when the dataset is open or the table is unknown. Columns keep table order, whatever
// order fieldNames has, names are matched folded, and the AutoInc field is always taken so updates
// have a key. Example: fields (K AutoInc, A, B) with fieldNames {"B"} give m_tableColumns [0, 2]
// and m_keyColumn 0.
void TableDataset::setTableName(const QString &name, const QStringList &fieldNames)
{
    if (isOpen())
        throw DatabaseError(tr("%1: açık bir veri kümesinin tablosu değiştirilemez.").arg(describe()));
    const Catalogue *catalogue = m_connection ? m_connection->catalogue() : nullptr;
    m_table = catalogue ? catalogue->table(name) : nullptr;
    if (!m_table)
        throw DatabaseError(tr("%1: \"%2\" tablosu bulunamadı.").arg(describe(), name));
    QList<FieldDef> defs;
    m_tableColumns.clear();
    m_keyColumn = -1;
    for (int i = 0; i < m_table->fields.size(); ++i) {
        const FieldDef &f = m_table->fields[i];
        const bool wanted = fieldNames.isEmpty() || f.type == FieldType::AutoInc ||
                            std::any_of(fieldNames.begin(), fieldNames.end(),
                                        [&](const QString &n) { return m_table->fieldIndex(n) == i; });
        if (!wanted)
            continue;
        if (f.type == FieldType::AutoInc)
            m_keyColumn = int(defs.size());
        m_tableColumns << i;
        defs << f;
    }
    setStoredFields(defs);
    // Order columns and the kept WHERE text refer to the old column positions, so both are reset.
    m_orderColumns.clear();
    m_originalClause.clear();
}

void TableDataset::setIndexName(const QString &indexName)
{
    if (!m_table)
        throw DatabaseError(tr("%1: önce tablo adı verilmeli.").arg(describe()));
    const IndexDef *idx = m_table->index(indexName);
    if (!idx)
        throw DatabaseError(
            tr("%1: \"%2\" tablosunda \"%3\" dizini yok.").arg(describe(), m_table->name, indexName));
    setIndexFieldNames(idx->fields);
}

// Order columns are positions in the dataset's own field list, not in the table.
void TableDataset::setIndexFieldNames(const QStringList &fieldNames)
{
    m_orderColumns.clear();
    for (const QString &n : fieldNames)
        m_orderColumns << fieldByName(n)->column();
}

// Master fields stay names, looked up on the master at each read; detail fields become column
// positions. The link is made once and only re-pointed afterwards.
void TableDataset::setMasterSource(DataSource *master, const QStringList &masterFields,
                                   const QStringList &detailFields)
{
    if (masterFields.size() != detailFields.size())
        throw DatabaseError(tr("%1: ana ve alt alan listeleri aynı uzunlukta olmalı.").arg(describe()));
    m_detailColumns.clear();
    for (const QString &n : detailFields)
        m_detailColumns << fieldByName(n)->column();
    m_masterFields = masterFields;
    if (!m_masterLink)
        m_masterLink = std::make_unique<MasterLink>(this);
    m_masterLink->setDataSource(master);
}

DataSource *TableDataset::masterSource() const
{
    return m_masterLink ? m_masterLink->dataSource() : nullptr;
}

bool TableDataset::canModify() const
{
    return Dataset::canModify() && !(m_connection && m_connection->isReadOnly());
}

QStringList TableDataset::columnNames() const
{
    QStringList names;
    for (int i : m_tableColumns)
        names << m_table->fields[i].name;
    return names;
}

// A master field the master lacks gives an invalid value, which binds as null; "= ?" with null
// matches no row.
QList<QVariant> TableDataset::masterValues() const
{
    Dataset *master = m_masterLink ? m_masterLink->dataset() : nullptr;
    if (!master || !master->isOpen())
        return {}; // no master record: the detail shows nothing
    QList<QVariant> values;
    for (const QString &n : m_masterFields) {
        const Field *f = master->findField(n);
        values << (f ? f->value() : QVariant());
    }
    return values;
}

void TableDataset::masterChanged(bool force)
{
    if (!isOpen())
        return;
    const QList<QVariant> values = masterValues();
    // Without force, identical values (null matching null) leave the rows as they are.
    if (!force && values.size() == m_lastMasterValues.size() &&
        std::equal(values.begin(), values.end(), m_lastMasterValues.begin(), sameValue))
        return;
    checkBrowseMode();
    run(events.beforeScroll);
    reread(true);
    run(events.afterScroll);
}

void TableDataset::loadRows(RowStore &rows)
{
    if (!m_table)
        throw DatabaseError(tr("%1: tablo adı verilmemiş.").arg(describe()));
    QStringList cols;
    for (const QString &n : columnNames())
        cols << quoteName(n);
    // Example: detail columns [2], order [1], key 0 give SELECT … WHERE "c2" = ? ORDER BY "c1"
    // NULLS FIRST, "c0".
    QString sql =
        QStringLiteral("SELECT %1 FROM %2").arg(cols.join(QStringLiteral(", ")), quoteName(m_table->name));
    const QList<QVariant> values = m_masterLink ? masterValues() : QList<QVariant>();
    // Kept even when empty, as the baseline masterChanged compares with.
    m_lastMasterValues = values;
    // Linked but with no master values: the rows stay empty and no query runs.
    if (m_masterLink && values.isEmpty())
        return; // the master is closed or gone
    if (!values.isEmpty()) {
        QStringList where;
        for (int c : m_detailColumns)
            where << quoteName(fields()[size_t(c)]->fieldName()) + QStringLiteral(" = ?");
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    }
    QStringList order;
    // PostgreSQL sorts nulls last in ascending order and SQLite first; NULLS FIRST keeps both in
    // line with compareValues.
    const QString nullsFirst =
        m_connection->driver() == Driver::Postgresql ? QStringLiteral(" NULLS FIRST") : QString();
    for (int c : m_orderColumns)
        order << quoteName(fields()[size_t(c)]->fieldName()) + nullsFirst;
    // The key breaks ties so the order is total, the same one compareRows uses.
    if (m_keyColumn >= 0 && !m_orderColumns.contains(m_keyColumn))
        order << quoteName(fields()[size_t(m_keyColumn)]->fieldName());
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));

    QVariantList binds;
    for (int i = 0; i < values.size(); ++i)
        binds << m_connection->toStore(fields()[size_t(m_detailColumns[i])]->dataType(), values[i]);
    selectRows(*m_connection, sql, binds, rows, [this] { return newRowId(); });
    if (m_cached)
        mergeHeldChanges(rows);
}

// First drops entries marked overtaken, then replays the unapplied ones in log order onto the
// fresh rows: inserts go to the end, modifications replace the row with the same key in place,
// deletions remove it. An entry whose key is no longer read is skipped.
void TableDataset::mergeHeldChanges(RowStore &rows)
{
    for (auto it = m_logOrder.begin(); it != m_logOrder.end();) {
        if (m_log.value(*it).overtaken) {
            m_log.remove(*it);
            it = m_logOrder.erase(it);
        } else {
            ++it;
        }
    }
    if (m_log.isEmpty())
        return;
    auto findKey = [&](const QVariant &key) {
        for (int r = 0; r < rows.rowCount(); ++r) {
            if (!rows.isNull(r, m_keyColumn) && rows.intValue(r, m_keyColumn) == key.toInt())
                return r;
        }
        return -1;
    };
    for (quint64 id : std::as_const(m_logOrder)) {
        const Change &c = m_log[id];
        if (c.applied)
            continue;
        if (c.kind == Change::Inserted) {
            rows.insertRow(rows.rowCount(), c.values, id);
            continue;
        }
        const int r = findKey(c.original.value(m_keyColumn));
        if (r < 0)
            continue;
        if (c.kind == Change::Deleted) {
            rows.removeRow(r);
        } else {
            rows.removeRow(r);
            rows.insertRow(r, c.values, id);
        }
    }
}

void TableDataset::initNewRow(QList<QVariant> &buffer)
{
    // New detail rows get the master's values in their linking fields, so they fit the detail's
    // filter.
    if (!m_masterLink)
        return;
    const QList<QVariant> values = masterValues();
    for (int i = 0; i < values.size() && i < m_detailColumns.size(); ++i)
        buffer[m_detailColumns[i]] = values[i];
}

// Mirrors loadRows' ORDER BY: order columns, then the key.
int TableDataset::compareRows(const QList<QVariant> &a, const QList<QVariant> &b) const
{
    for (int c : m_orderColumns) {
        if (const int r = compareValues(a.value(c), b.value(c)))
            return r;
    }
    if (m_keyColumn >= 0)
        return compareValues(a.value(m_keyColumn), b.value(m_keyColumn));
    return 0;
}

// Binary search over the other n-1 rows; equal rows count as before. Example: single order column
// with values [1, 5, 3, 7] and row 2 (value 3): others 1, 5, 7 give position 1. Cached datasets
// and keyless tables keep row as it is.
int TableDataset::orderedPosition(int row) const
{
    if (m_cached || m_keyColumn < 0)
        return row;
    const QList<QVariant> mine = rows().rowValues(row);
    const int n = rows().rowCount();
    // Rows other than `row` are in order: find how many of them sort before it.
    int lo = 0, hi = n - 1;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const int actual = mid >= row ? mid + 1 : mid;
        if (compareRows(rows().rowValues(actual), mine) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

QVariant TableDataset::insertIntoStore(const QList<QVariant> &values)
{
    QStringList cols, marks;
    QList<int> bound;
    // The key column is left out so the store assigns it; with no other column, DEFAULT VALUES is
    // used.
    for (int c = 0; c < values.size(); ++c) {
        if (c == m_keyColumn)
            continue;
        cols << quoteName(fields()[size_t(c)]->fieldName());
        marks << QStringLiteral("?");
        bound << c;
    }
    const bool returning = m_connection->driver() == Driver::Postgresql;
    QString sql = cols.isEmpty()
                      ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteName(m_table->name))
                      : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(quoteName(m_table->name), cols.join(QStringLiteral(", ")),
                                 marks.join(QStringLiteral(", ")));
    // PostgreSQL returns the new key through RETURNING; SQLite's comes from lastInsertId.
    if (returning && m_keyColumn >= 0)
        sql += QStringLiteral(" RETURNING ") + quoteName(fields()[size_t(m_keyColumn)]->fieldName());
    QSqlQuery &q = m_connection->prepareCached(sql);
    for (int c : bound)
        q.addBindValue(m_connection->toStore(fields()[size_t(c)]->dataType(), values[c]));
    m_connection->execute(q);
    QVariant key;
    if (returning && m_keyColumn >= 0) {
        if (q.next())
            key = q.value(0);
    } else {
        key = q.lastInsertId();
    }
    q.finish();
    // A null or zero key on a keyed table throws; the key comes back as an int, or an invalid
    // value when there is no key column.
    if (m_keyColumn >= 0 && (isNullValue(key) || key.toInt() == 0))
        throw DatabaseError(tr("%1: veritabanı yeni kaydın numarasını vermedi.").arg(describe()));
    return m_keyColumn >= 0 ? QVariant(key.toInt()) : QVariant();
}

// Built for every column of the row store, key first with plain "="; needs m_keyColumn >= 0, which
// updateStore and deleteFromStore check. Kept until the driver changes or the table is set again.
const QString &TableDataset::originalClause() const
{
    // NULL-safe comparisons keep the text the same whatever the values: built once, and one
    // kept statement serves every row.
    const Driver driver = m_connection->driver();
    if (!m_originalClause.isEmpty() && m_originalClauseDriver == driver)
        return m_originalClause;
    const bool sqlite = driver == Driver::Sqlite;
    QStringList conditions{quoteName(fields()[size_t(m_keyColumn)]->fieldName()) + QStringLiteral(" = ?")};
    for (int c = 0; c < rows().columnCount(); ++c) {
        if (c == m_keyColumn)
            continue;
        const Field *f = fields()[size_t(c)].get();
        const QString name = quoteName(f->fieldName());
        switch (f->dataType()) {
        // Both sides go through datetime() or date_trunc, so stored fractions of a second do not
        // break the match.
        case FieldType::DateTime:
            // To the second, as read (a text SQLite cannot read as a date was read as empty).
            conditions << (sqlite ? QStringLiteral("datetime(%1) IS datetime(?)")
                                  : QStringLiteral("date_trunc('second', %1) IS NOT DISTINCT FROM "
                                                   "date_trunc('second', CAST(? AS TIMESTAMP))"))
                              .arg(name);
            break;
        case FieldType::Money:
        case FieldType::Number:
            // Exactly, or within a margin (see bindOriginal).
            conditions << (sqlite
                               ? QStringLiteral("(%1 IS ? OR abs(%1 - ?) <= ?)")
                               : QStringLiteral("(%1 IS NOT DISTINCT FROM CAST(? AS DOUBLE PRECISION) OR "
                                                "abs(%1 - CAST(? AS DOUBLE PRECISION)) <= CAST(? AS DOUBLE "
                                                "PRECISION))"))
                              .arg(name);
            break;
        default: {
            const FieldType type = f->dataType();
            const QString cast = type == FieldType::Boolean ? QStringLiteral("BOOLEAN")
                                 : type == FieldType::Integer || type == FieldType::AutoInc
                                     ? QStringLiteral("INTEGER")
                                     : QStringLiteral("TEXT");
            // SQLite's IS is null-safe equality; PostgreSQL's IS NOT DISTINCT FROM needs the
            // parameter cast to the column's kind.
            conditions << (sqlite ? QStringLiteral("%1 IS ?").arg(name)
                                  : QStringLiteral("%1 IS NOT DISTINCT FROM CAST(? AS %2)").arg(name, cast));
            break;
        }
        }
    }
    m_originalClause = conditions.join(QStringLiteral(" AND "));
    m_originalClauseDriver = driver;
    return m_originalClause;
}

// Binds in the order originalClause lists its conditions: the key, then one value per column, or
// value, value and margin for Money and Number.
void TableDataset::bindOriginal(QSqlQuery &query, const QList<QVariant> &original) const
{
    query.addBindValue(original.value(m_keyColumn));
    for (int c = 0; c < rows().columnCount(); ++c) {
        if (c == m_keyColumn)
            continue;
        const FieldType type = fields()[size_t(c)]->dataType();
        const QVariant stored = m_connection->toStore(type, original.value(c));
        query.addBindValue(stored);
        if (type == FieldType::Money || type == FieldType::Number) {
            // Floating-point values travel exactly; a margin far below what anyone types
            // guards against a back end that prints them with a digit less.
            const double v = stored.toDouble();
            query.addBindValue(stored);
            // Example: 1000.0 gives a margin of 1e-9 + 1e-9 = 2e-9; a null or non-finite value
            // gets margin 0.
            query.addBindValue(!stored.isNull() && qIsFinite(v) ? 1e-9 + std::abs(v) * 1e-12 : 0.0);
        }
    }
}

DatabaseError TableDataset::conflict(const QList<QVariant> &original) const
{
    const Field *key = fields()[size_t(m_keyColumn)].get();
    // The record names the key by its display label and value, e.g. "No 42", and is also kept on
    // the error for callers.
    const QString record =
        QStringLiteral("%1 %2").arg(key->displayLabel(), original.value(m_keyColumn).toString());
    DatabaseError error = m_connection->failure(
        ErrorKind::Conflict,
        tr("%1: %2 kaydı okunduktan sonra başka bir kullanıcı tarafından değiştirilmiş ya da "
           "silinmiş; hiçbir şey yazılmadı. Verileri tazeleyince son hâli görünür.")
            .arg(describe(), record));
    error.record = record;
    return error;
}

void TableDataset::updateStore(const QList<QVariant> &original, const QList<QVariant> &values)
{
    if (m_keyColumn < 0)
        throw DatabaseError(tr("%1: anahtarı olmayan bir tablo güncellenemez.").arg(describe()));
    QStringList sets;
    QList<int> changed;
    // Only columns whose value changed are set; when none changed, no statement runs.
    for (int c = 0; c < values.size(); ++c) {
        if (c == m_keyColumn || sameValue(original.value(c), values[c]))
            continue;
        sets << quoteName(fields()[size_t(c)]->fieldName()) + QStringLiteral(" = ?");
        changed << c;
    }
    if (sets.isEmpty())
        return;
    // The row is written only as it was read: every field read still holds what it held.
    QSqlQuery &q = m_connection->prepareCached(
        QStringLiteral("UPDATE %1 SET %2 WHERE %3")
            .arg(quoteName(m_table->name), sets.join(QStringLiteral(", ")), originalClause()));
    // SET values bind first, then the original row's values for the WHERE text.
    for (int c : std::as_const(changed))
        q.addBindValue(m_connection->toStore(fields()[size_t(c)]->dataType(), values[c]));
    bindOriginal(q, original);
    m_connection->execute(q);
    // Zero rows means the row no longer holds what was read, or is gone.
    if (q.numRowsAffected() == 0)
        throw conflict(original);
}

void TableDataset::deleteFromStore(const QList<QVariant> &original)
{
    if (m_keyColumn < 0)
        throw DatabaseError(tr("%1: anahtarı olmayan bir tablodan kayıt silinemez.").arg(describe()));
    QSqlQuery &q = m_connection->prepareCached(
        QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoteName(m_table->name), originalClause()));
    bindOriginal(q, original);
    m_connection->execute(q);
    if (q.numRowsAffected() == 0)
        throw conflict(original);
}

void TableDataset::writeAtOnce(const std::function<void()> &write)
{
    // One row, one transaction of its own (unless the caller runs one): a failure leaves
    // nothing behind, and a server connection that broke meanwhile is found at its start.
    if (m_connection->inTransaction()) {
        // Inside the caller's transaction a failure is only rethrown; rolling back is left to the
        // caller.
        write();
        return;
    }
    m_connection->beginWrite();
    try {
        write();
        m_connection->commit();
    } catch (...) {
        m_connection->rollback();
        throw;
    }
}

void TableDataset::storePost(int row, bool inserting, QList<QVariant> &buffer)
{
    if (!m_cached) {
        // Uncached: a new row's buffer gets the key the store assigned.
        writeAtOnce([&] {
            if (inserting)
                buffer[m_keyColumn] = insertIntoStore(buffer);
            else
                updateStore(rows().rowValues(row), buffer);
        });
        return;
    }
    const quint64 id = rows().rowId(row);
    auto it = m_log.find(id);
    // An unapplied entry for this row only takes the new values, keeping its kind and original, so
    // an insert edited later is still written as an insert.
    if (it != m_log.end() && !it->applied) {
        it->values = buffer;
        return;
    }
    Change c;
    c.kind = inserting ? Change::Inserted : Change::Modified;
    if (!inserting)
        c.original = rows().rowValues(row);
    c.values = buffer;
    m_log.insert(id, c);
    // The entry moves to the end, so the log replays changes in the order they were last made.
    m_logOrder.removeAll(id);
    m_logOrder.append(id);
}

void TableDataset::storeDelete(int row)
{
    if (!m_cached) {
        writeAtOnce([&] { deleteFromStore(rows().rowValues(row)); });
        return;
    }
    const quint64 id = rows().rowId(row);
    auto it = m_log.find(id);
    if (it != m_log.end() && !it->applied) {
        // Deleting an unapplied insert drops it, and the store never sees the row; an unapplied
        // modification becomes a deletion that keeps its original values.
        if (it->kind == Change::Inserted) {
            m_log.erase(it);
            m_logOrder.removeAll(id);
        } else {
            it->kind = Change::Deleted;
        }
        return;
    }
    Change c;
    c.kind = Change::Deleted;
    c.original = rows().rowValues(row);
    m_log.insert(id, c);
    m_logOrder.removeAll(id);
    m_logOrder.append(id);
}

void TableDataset::setCachedUpdates(bool on)
{
    // Applied entries are discarded with the rest when caching is switched off.
    if (!on && updatesPending())
        throw DatabaseError(tr("%1: bekleyen değişiklikler varken önbellek kapatılamaz.").arg(describe()));
    m_cached = on;
    if (!on) {
        m_log.clear();
        m_logOrder.clear();
    }
}

bool TableDataset::updatesPending() const
{
    for (const Change &c : m_log) {
        if (!c.applied)
            return true;
    }
    return false;
}

void TableDataset::applyUpdates()
{
    checkActive();
    // An edit still open is posted first, so it joins the log.
    if (isEditing())
        post();
    if (!updatesPending())
        return;
    QHash<quint64, QVariant> newKeys;
    // current names the entry being written, so a conflict can mark that entry overtaken.
    quint64 current = 0;
    try {
        m_connection->beginWrite();
        for (quint64 id : std::as_const(m_logOrder)) {
            const Change &c = m_log[id];
            if (c.applied)
                continue;
            current = id;
            switch (c.kind) {
            case Change::Inserted:
                newKeys.insert(id, insertIntoStore(c.values));
                break;
            case Change::Modified:
                updateStore(c.original, c.values);
                break;
            case Change::Deleted:
                deleteFromStore(c.original);
                break;
            }
        }
        // Reset before the commit, so a failing commit marks no entry.
        current = 0;
        m_connection->commit();
    } catch (DatabaseError &e) {
        m_connection->rollback();
        // A change another user overtook is dropped by the next re-read, which shows their
        // version; everything else stays held.
        if (e.kind() == ErrorKind::Conflict && m_log.contains(current))
            m_log[current].overtaken = true;
        // Marks that the changes are still held, so callers can tell nothing was lost.
        e.held = true;
        throw;
    } catch (...) {
        m_connection->rollback();
        throw;
    }
    // Written: the new rows get their keys, and the log entries are spent.
    for (auto it = newKeys.cbegin(); it != newKeys.cend(); ++it) {
        const int row = rows().indexOfId(it.key());
        if (row >= 0)
            rows().setValue(row, m_keyColumn, it.value());
    }
    // Entries stay, marked applied, until commitUpdates removes them.
    for (Change &c : m_log)
        c.applied = true;
    rowsChanged();
    notify(DataEvent::DataSetChanged);
}

void TableDataset::commitUpdates()
{
    // Drops applied entries; unapplied ones stay held.
    for (auto it = m_log.begin(); it != m_log.end();) {
        if (it->applied) {
            m_logOrder.removeAll(it.key());
            it = m_log.erase(it);
        } else {
            ++it;
        }
    }
}

void TableDataset::cancelUpdates()
{
    // Closed: only the log is cleared. Open: an edit is cancelled and the rows are read again
    // without the held changes.
    if (!isOpen()) {
        m_log.clear();
        m_logOrder.clear();
        return;
    }
    if (isEditing())
        cancel();
    m_log.clear();
    m_logOrder.clear();
    refresh();
}

void TableDataset::afterClose()
{
    // Cleared so a reopened dataset replays no old changes and compares with no old master values.
    m_log.clear();
    m_logOrder.clear();
    m_lastMasterValues.clear();
}

} // namespace kevo::db
