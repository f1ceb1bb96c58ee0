/*
 * Maps the failure reports of each store to the program's ErrorKind: SQLite by result code (and,
 * for SQLITE_ERROR, by message text), PostgreSQL by SQLSTATE. Anything not recognised is General.
 */
#include "db/storeerror.h"

#include <sqlite3.h>

namespace kevo::db {

ErrorKind sqliteErrorKind(int code, const QString &message)
{
    // Extended result codes keep the primary code in the low byte, so SQLITE_BUSY_SNAPSHOT maps
    // like SQLITE_BUSY.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ErrorKind::Busy;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return ErrorKind::ReadOnly;
    case SQLITE_FULL:
        return ErrorKind::Full;
    case SQLITE_CORRUPT:
        return ErrorKind::Corrupt;
    case SQLITE_NOTADB:
        return ErrorKind::NotADatabase;
    case SQLITE_CANTOPEN:
        return ErrorKind::CannotOpen;
    case SQLITE_ERROR:
        if (message.startsWith(QLatin1String("no such table")) ||
            message.startsWith(QLatin1String("no such column")))
            return ErrorKind::Schema;
        return ErrorKind::General;
    default:
        return ErrorKind::General;
    }
}

ErrorKind postgresErrorKind(const QString &state)
{
    const QStringView s(state);
    // Class 08 covers connection failures; the 57P codes cover server shutdown or a server not yet
    // accepting connections.
    if (s.startsWith(u"08") || s == u"57P01" || s == u"57P02" || s == u"57P03")
        return ErrorKind::ConnectionLost;
    if (s == u"55P03" || s == u"57014" || s == u"40001" || s == u"40P01" || s == u"53300")
        return ErrorKind::Busy; // lock or statement timeout, serialisation, deadlock, no free slot
    if (s == u"25006" || s == u"42501")
        return ErrorKind::ReadOnly; // read-only transaction, no right to write
    // Tested after the Busy codes, so 53300 stays Busy and only the rest of class 53 is Full.
    if (s.startsWith(u"53"))
        return ErrorKind::Full; // disk full, out of memory
    if (s == u"42P01" || s == u"42703")
        return ErrorKind::Schema;
    if (s == u"XX001" || s == u"XX002")
        return ErrorKind::Corrupt;
    return ErrorKind::General;
}

} // namespace kevo::db
