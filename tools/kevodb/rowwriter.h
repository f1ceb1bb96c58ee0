#pragma once

#include "db/connection.h"
#include "db/schema.h"

#include <QSqlQuery>
#include <QVariantList>

namespace kevo::kevodb {

// Writes whole rows of one table: every field, the key included, in the table's field order,
// as bound values. Values are the program's own (QDateTime, bool, double, ...); the writer puts
// them into the store's form. A server costs a round trip per statement, so on PostgreSQL the
// rows are gathered and sent as one INSERT of many rows; on SQLite, where a statement costs no
// round trip, each row runs the one prepared statement.
class RowWriter {
public:
    RowWriter(db::Connection &connection, const db::TableDef &table);

    void insert(const QVariantList &values);
    // Sends the rows gathered so far. Call it before the transaction commits.
    void flush();
    qint64 rows() const { return m_rows; }
    const db::TableDef &table() const { return m_table; }

private:
    QSqlQuery prepareFor(int rows) const;
    void send(QSqlQuery &query, int rows);

    db::Connection &m_connection;
    const db::TableDef &m_table;
    int m_batchRows = 1;
    QVariantList m_pending; // store values, row after row
    int m_pendingRows = 0;
    QSqlQuery m_full; // prepared once for a full batch
    bool m_fullPrepared = false;
    qint64 m_rows = 0;
};

} // namespace kevo::kevodb
