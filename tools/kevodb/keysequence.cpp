/*
 * Reads, for each catalogue table, the last key its store has handed out, and later moves each
 * table's key counter so that new keys come after both the rows now stored and a given figure. The
 * two work as a pair: lastKeys is read from one store and its result is passed to continueKeys on
 * another, after the rows are copied. PostgreSQL is handled through the key column's sequence,
 * SQLite through the sqlite_sequence table.
 */
#include "keysequence.h"

#include "db/ddl.h"

namespace kevo::kevodb {

namespace {

QString sequenceOf(const db::TableDef &table)
{
    // The table name is parsed as SQL (quoted, it keeps its case); the column name is taken as it is.
    QString tableName = db::quoteName(table.name);
    QString keyName = table.keyField()->name;
    // Single quotes are doubled because both names end up inside SQL string literals.
    tableName.replace(QLatin1Char('\''), QStringLiteral("''"));
    keyName.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("pg_get_serial_sequence('%1', '%2')").arg(tableName, keyName);
}

} // namespace

QHash<QString, qint64> lastKeys(db::Connection &connection, const db::Catalogue &catalogue)
{
    QHash<QString, qint64> last;
    for (const db::TableDef &t : catalogue.tables()) {
        QSqlQuery q =
            connection.driver() == db::Driver::Postgresql
                ? connection.prepare(QStringLiteral("SELECT pg_sequence_last_value(%1)").arg(sequenceOf(t)))
                : connection.prepare(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"));
        if (connection.driver() == db::Driver::Sqlite)
            q.addBindValue(t.name);
        db::Connection::exec(q);
        // With no row, or a NULL value, the table counts as having handed out no key, so 0.
        last.insert(t.name, q.next() ? q.value(0).toLongLong() : 0);
        // Releases the result before the next table's query runs.
        q.finish();
    }
    return last;
}

void continueKeys(db::Connection &connection, const db::Catalogue &catalogue,
                  const QHash<QString, qint64> &last)
{
    for (const db::TableDef &t : catalogue.tables()) {
        const QString largest = QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2")
                                    .arg(db::quoteName(t.keyField()->name), db::quoteName(t.name));
        QSqlQuery q(connection.database());
        if (connection.driver() == db::Driver::Postgresql) {
            // v is the larger of the figure passed in and the largest stored key. For example,
            // last 40 and largest 25 give setval(40, true), so the next key is 41. When both are
            // 0, setval(1, false) makes the next key 1.
            q = connection.prepare(QStringLiteral("SELECT CASE WHEN v > 0 THEN setval(%1, v, true) "
                                                  "ELSE setval(%1, 1, false) END "
                                                  "FROM (SELECT GREATEST(CAST(? AS BIGINT), (%2)) AS v) AS k")
                                       .arg(sequenceOf(t), largest));
            q.addBindValue(last.value(t.name));
            db::Connection::exec(q);
        } else {
            // The old counter row is removed and a fresh one is written with the larger of `last`
            // and the largest stored key. For example, 0 and 12 give seq 12, so the next key is
            // 13.
            q = connection.prepare(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = ?"));
            q.addBindValue(t.name);
            db::Connection::exec(q);
            q = connection.prepare(
                QStringLiteral("INSERT INTO sqlite_sequence (name, seq) SELECT ?, MAX(?, (%1))")
                    .arg(largest));
            q.addBindValue(t.name);
            q.addBindValue(last.value(t.name));
            db::Connection::exec(q);
        }
        q.finish();
    }
}

} // namespace kevo::kevodb
