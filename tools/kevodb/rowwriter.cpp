/*
 * Buffers whole rows of one table as store values and inserts them in batches. Each insert
 * converts a row through the connection and appends it to a pending list. When the batch is full,
 * the rows go out through one multi-row INSERT that is prepared once and then reused. flush sends
 * any remainder through a statement sized to fit it, and rows counts every row sent.
 */
#include "rowwriter.h"

#include "db/ddl.h"

namespace kevo::kevodb {

namespace {

// Values bound in one statement. The server takes up to 65 535; a few thousand already make
// the round trip a small part of the cost.
constexpr int ValuesPerStatement = 3000;

} // namespace

RowWriter::RowWriter(db::Connection &connection, const db::TableDef &table)
    : m_connection(connection)
    , m_table(table)
{
    if (connection.driver() == db::Driver::Postgresql)
        m_batchRows = std::max(1, ValuesPerStatement / int(table.fields.size()));
    m_pending.reserve(m_batchRows * table.fields.size());
}

QSqlQuery RowWriter::prepareFor(int rows) const
{
    QStringList names;
    QStringList marks;
    for (const db::FieldDef &f : m_table.fields) {
        names << db::quoteName(f.name);
        marks << QStringLiteral("?");
    }
    const QString row = QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    QStringList values;
    for (int r = 0; r < rows; ++r)
        values << row;
    return m_connection.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                                    .arg(db::quoteName(m_table.name), names.join(QStringLiteral(", ")),
                                         values.join(QStringLiteral(", "))));
}

void RowWriter::insert(const QVariantList &values)
{
    for (int i = 0; i < m_table.fields.size(); ++i)
        m_pending << m_connection.toStore(m_table.fields[i].type, values.value(i));
    ++m_pendingRows;
    if (m_pendingRows == m_batchRows) {
        // The full-batch statement is prepared only once the first batch fills, so a short table
        // never prepares it.
        if (!m_fullPrepared) {
            m_full = prepareFor(m_batchRows);
            m_fullPrepared = true;
        }
        send(m_full, m_pendingRows);
    }
}

void RowWriter::flush()
{
    if (m_pendingRows == 0)
        return;
    // The remainder is sent with its own statement, which has exactly as many row placeholders as
    // there are pending rows.
    QSqlQuery rest = prepareFor(m_pendingRows);
    send(rest, m_pendingRows);
}

void RowWriter::send(QSqlQuery &query, int rows)
{
    // Values are bound by position, row after row, which matches the order of the placeholders
    // that prepareFor writes.
    for (int i = 0; i < m_pending.size(); ++i)
        query.bindValue(i, m_pending[i]);
    db::Connection::exec(query);
    m_rows += rows;
    m_pending.clear();
    m_pendingRows = 0;
}

} // namespace kevo::kevodb
