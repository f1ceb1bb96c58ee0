#pragma once

#include "db/rowstore.h"

#include <QSqlQuery>

#include <functional>

namespace kevo::db {

// Reads every row of an executed query into `rows`, converting each column to the store's
// column type. `nextId` gives each row its id.
void readRows(QSqlQuery &query, RowStore &rows, const std::function<quint64()> &nextId);

} // namespace kevo::db
