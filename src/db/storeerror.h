#pragma once

#include "db/errors.h"

#include <QString>

namespace kevo::db {

// The kind of a failure that SQLite reported with result `code` (primary or extended) and
// `message`.
ErrorKind sqliteErrorKind(int code, const QString &message);

// The kind of a failure that PostgreSQL reported with the SQLSTATE `state` (empty when the
// driver gave none).
ErrorKind postgresErrorKind(const QString &state);

} // namespace kevo::db
