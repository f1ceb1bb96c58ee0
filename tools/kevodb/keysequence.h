#pragma once

#include "db/connection.h"
#include "db/schema.h"

#include <QHash>

namespace kevo::kevodb {

// The last key the store handed out for each table (table name -> key; 0 when it handed out
// none). A key once used is never handed out again, even when its row was deleted: SQLite keeps
// the figure in sqlite_sequence, PostgreSQL in the key column's sequence.
QHash<QString, qint64> lastKeys(db::Connection &connection, const db::Catalogue &catalogue);

// Makes the next new key of every table follow both its largest stored key and `last` (what
// another store handed out, e.g. the one a backup came from).
void continueKeys(db::Connection &connection, const db::Catalogue &catalogue,
                  const QHash<QString, qint64> &last = {});

} // namespace kevo::kevodb
