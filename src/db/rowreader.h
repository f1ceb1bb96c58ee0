#pragma once

#include "db/rowstore.h"

#include <QVariantList>

#include <functional>

namespace kevo::db {

class Connection;

// Runs a SELECT with bound values (already in the store's form) and reads every row into
// `rows`, converting each column to the store's column type; `nextId` gives each row its
// id. The rows are read through the driver's own handle (SQLite's, PostgreSQL's), without a
// variant per value. Throws DatabaseError with the driver's message.
void selectRows(Connection &connection, const QString &sql, const QVariantList &binds, RowStore &rows,
                const std::function<quint64()> &nextId);

// The columns of a result, as the store describes them before the first row is read.
struct ResultColumn {
    QString name;
    FieldType type = FieldType::Number; // a guess from the declared type; sums have none
};
using ColumnsReady = std::function<QList<FieldType>(const QList<ResultColumn> &columns)>;

// As selectRows, for a statement whose columns are not known beforehand: `ready` is told
// the result's columns and answers the types they are read as.
void selectRows(Connection &connection, const QString &sql, const QVariantList &binds, RowStore &rows,
                const std::function<quint64()> &nextId, const ColumnsReady &ready);

// Tells whether the stored data may have changed: two equal, known versions mean nothing
// was written in between, by this connection or any other. Unknown where the store has no
// cheap way to tell (then every read must go to the store).
struct StoreVersion {
    bool known = false;
    qint64 dataVersion = 0; // commits of other connections
    qint64 ownChanges = 0;  // rows this connection wrote
    bool sameAs(const StoreVersion &o) const
    {
        return known && o.known && dataVersion == o.dataVersion && ownChanges == o.ownChanges;
    }
};
StoreVersion storeVersion(Connection &connection);

// Milliseconds of a stored "YYYY-MM-DD[ HH:MM[:SS]]" date-time (also with 'T'), or false.
bool parseStoredDateTime(QStringView text, qint64 &msecs);

} // namespace kevo::db
