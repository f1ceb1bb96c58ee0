#pragma once

#include "db/schema.h"

#include <QString>

namespace kevo::db {

// Rewrites a statement so that every back end reads it the same way: table names written
// as files ("SipAra.db", Reyting.DB) become their tables, and every name of a table or
// field of the catalogue, in whatever case, becomes that name quoted in its exact spelling.
// String literals and other words are left alone.
QString resolveStatement(const QString &sql, const Catalogue &catalogue);

} // namespace kevo::db
