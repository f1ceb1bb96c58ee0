#pragma once

#include <QString>
#include <exception>

namespace kevo::db {

// Thrown by an event handler to stop the operation in progress without any message.
class Abort : public std::exception {
public:
    const char *what() const noexcept override { return "operation aborted"; }
};

// What went wrong, as far as the one who words the message for the user needs to know.
enum class ErrorKind {
    General,        // refused input, a rule, anything else: the message says it all
    Busy,           // another user holds a lock, or the store did not answer in time
    ReadOnly,       // the database (or its folder) cannot be written
    Full,           // no room left: disk full, or the database at its size limit
    Conflict,       // the record changed or vanished in the store since it was read
    ConnectionLost, // the server connection broke and could not be made again
    Corrupt,        // the database file is damaged
    NotADatabase,   // the file is no database: empty, text, something else
    Missing,        // the database file does not exist
    CannotOpen,     // the database or its server cannot be reached or opened
    NoDriver,       // the back end's driver is not installed
    AliasFile,      // the alias file is missing, unreadable or wrong
    Schema,         // a table or column the program needs is not in the database
};

// A failure of the store or of the data layer. message() is the engine's own text: for a
// failure of the store the store's words, which whoever shows it may word anew from the
// kind and where it happened.
class DatabaseError : public std::exception {
public:
    explicit DatabaseError(QString message)
        : DatabaseError(ErrorKind::General, std::move(message))
    {
    }
    DatabaseError(ErrorKind kind, QString message)
        : m_kind(kind)
        , m_message(std::move(message))
        , m_utf8(m_message.toUtf8())
    {
    }
    ErrorKind kind() const noexcept { return m_kind; }
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

    // Where it happened: the alias, and the database file or "database on host:port".
    QString alias;
    QString location;
    bool server = false;     // the location is a database on a server
    QString record;          // the record concerned ("Sipariş Kodu 12"), when one is
    bool held = false;       // the failure ended a send of held changes (all still held)
    bool uncertain = false;  // the connection broke while committing: written or not, unknown
    bool rolledBack = false; // it broke while committing, and the server says nothing was written

private:
    ErrorKind m_kind;
    QString m_message;
    QByteArray m_utf8;
};

} // namespace kevo::db
