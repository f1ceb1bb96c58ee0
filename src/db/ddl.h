#pragma once

#include "db/alias.h"
#include "db/schema.h"

#include <QStringList>

namespace kevo::db {

// The statements that create one table and its secondary indexes in the given store.
QStringList createTableStatements(const TableDef &table, Driver driver);

// The column type the store declares for a field, e.g. "VARCHAR(100)".
QString columnType(const FieldDef &field, Driver driver);

QString quoteName(const QString &identifier);

} // namespace kevo::db
