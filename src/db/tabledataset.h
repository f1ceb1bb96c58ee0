#pragma once

#include "db/alias.h"
#include "db/dataset.h"
#include "db/errors.h"

#include <QSqlQuery>
#include <QStringList>

namespace kevo::db {

class Connection;

// A dataset over one table of the connection's catalogue: its rows in the order of an index
// or of given fields, optionally restricted to the rows matching a master data source's
// current record, and optionally holding its changes until they are applied.
class TableDataset : public Dataset {
    Q_OBJECT
public:
    explicit TableDataset(Connection *connection, QObject *parent = nullptr);
    ~TableDataset() override;

    Connection *connection() const { return m_connection; }

    // The table, by its name or a file-style name ("Reyting.DB"). Creates the stored fields
    // with the catalogue's labels. `fieldNames` keeps only those fields (the key always).
    void setTableName(const QString &name, const QStringList &fieldNames = {});
    const TableDef *table() const { return m_table; }

    // Row order: an index of the catalogue, or field names; the key breaks ties.
    void setIndexName(const QString &indexName);
    void setIndexFieldNames(const QStringList &fieldNames);

    // Shows only the rows whose `detailFields` equal `masterFields` of the master's current
    // record, and follows the master through every move, insert, post and re-read. While the
    // master is closed the detail shows no rows.
    void setMasterSource(DataSource *master, const QStringList &masterFields,
                         const QStringList &detailFields);
    DataSource *masterSource() const;

    // Nothing can be written through a read-only dataset or a read-only connection.
    bool canModify() const override;

    // Posts and deletes write at once, each in a transaction of its own, and only over the row
    // as it was read: a row another user changed or deleted meanwhile is a Conflict, and the
    // edit stays open.
    // Held changes: posts and deletes are kept in a log until applied.
    void setCachedUpdates(bool on);
    bool cachedUpdates() const { return m_cached; }
    bool updatesPending() const;
    // Posts a pending edit, then writes every held change in one transaction. On failure
    // rolls back and throws, leaving the log and the rows exactly as they were; on success
    // the new rows have their keys and nothing is pending. A change or deletion of a row that
    // another user changed or deleted since it was read fails the whole send (a Conflict);
    // that one change is then dropped by the next re-read, which shows the other's version.
    void applyUpdates();
    // Forgets what applyUpdates wrote.
    void commitUpdates();
    // Drops every held change and any edit, and re-reads the table.
    void cancelUpdates();

protected:
    void loadRows(RowStore &rows) override;
    void storePost(int row, bool inserting, QList<QVariant> &buffer) override;
    void storeDelete(int row) override;
    void initNewRow(QList<QVariant> &buffer) override;
    int orderedPosition(int row) const override;
    int keyColumn() const override { return m_keyColumn; }
    void afterClose() override;

private:
    class MasterLink;
    struct Change {
        enum Kind { Inserted, Modified, Deleted } kind = Modified;
        QList<QVariant> original; // as stored (modified, deleted)
        QList<QVariant> values;   // as held (inserted, modified)
        bool applied = false;
        bool overtaken = false; // another user changed the row first: dropped on re-read
    };

    QStringList columnNames() const;
    QList<QVariant> masterValues() const;
    void masterChanged(bool force);
    int compareRows(const QList<QVariant> &a, const QList<QVariant> &b) const;
    QVariant insertIntoStore(const QList<QVariant> &values);
    void updateStore(const QList<QVariant> &original, const QList<QVariant> &values);
    void deleteFromStore(const QList<QVariant> &original);
    // "key = ? AND every field read = ?", NULL-safe: the condition that a row is as it was read,
    // and its values for one row.
    const QString &originalClause() const;
    void bindOriginal(QSqlQuery &query, const QList<QVariant> &original) const;
    DatabaseError conflict(const QList<QVariant> &original) const;
    void writeAtOnce(const std::function<void()> &write);
    void mergeHeldChanges(RowStore &rows);

    Connection *m_connection;
    const TableDef *m_table = nullptr;
    QList<int> m_tableColumns; // table field index of each stored column
    int m_keyColumn = -1;
    QList<int> m_orderColumns;
    std::unique_ptr<MasterLink> m_masterLink;
    QList<int> m_detailColumns;
    QStringList m_masterFields;
    QList<QVariant> m_lastMasterValues;
    bool m_cached = false;
    QHash<quint64, Change> m_log;
    mutable QString m_originalClause;
    mutable Driver m_originalClauseDriver = Driver::Sqlite;
    QList<quint64> m_logOrder;
};

} // namespace kevo::db
