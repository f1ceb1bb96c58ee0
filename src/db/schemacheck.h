#pragma once

#include "db/connection.h"
#include "db/schema.h"

#include <QStringList>

namespace kevo::db {

// The catalogue's tables that the store already holds (names as the catalogue spells them).
QStringList tablesPresent(const Catalogue &catalogue, Connection &connection);

// What the store's own integrity check finds wrong with the database (SQLite's quick check;
// nothing on a server, which keeps its files itself). Empty when it is whole.
QStringList integrityProblems(Connection &connection);

// Every way the store differs from the catalogue: missing tables, columns, indexes, and
// columns or index fields in the wrong order or of the wrong type. Empty when they agree.
QStringList schemaDifferences(const Catalogue &catalogue, Connection &connection);

// Creates every table of the catalogue and its indexes in one transaction.
void createSchema(const Catalogue &catalogue, Connection &connection);

} // namespace kevo::db
