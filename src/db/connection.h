#pragma once

#include "db/alias.h"
#include "db/errors.h"
#include "db/schema.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace kevo::db {

// A named connection to the database behind an alias. It knows the catalogue of the tables
// the database holds, maps logical values to and from the store, and runs write transactions.
//
// Failures of the store are thrown as DatabaseError of the kind that fits (busy, read-only,
// full, connection lost, ...), naming the alias and the database. A server connection that
// broke is made again by the next operation, once; when that fails too, the operation reports
// the lost connection and the one after tries again.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    QString name;         // component name, e.g. "DaredavDB"
    QString databaseName; // the name datasets refer to, e.g. "TerDB"
    QString aliasName;    // e.g. "Daredav4"
    QStringList params;   // "KEY=value" lines, e.g. "USER NAME=..." and "password=..."
    bool loginPrompt = false;
    // How long a statement waits for another user's lock before it fails as busy, and how long
    // a server may take over one statement; in milliseconds, applied when connecting.
    int lockTimeout = 5000;
    int statementTimeout = 30000;

    void setCatalogue(const Catalogue *catalogue) { m_catalogue = catalogue; }
    const Catalogue *catalogue() const { return m_catalogue; }

    // ReadOnly opens an existing SQLite file without writing to it (not even its journal
    // mode); a server connection opens as usual.
    enum class OpenMode { Existing, CreateFile, ReadOnly };
    // Resolves the alias and connects. Throws DatabaseError naming the alias and what was
    // tried. An existing SQLite file is opened only when it is a database, and is never
    // changed by opening; a file that does not exist is never created unless asked to. A
    // database that cannot be written (file or folder) is opened read-only.
    void open(OpenMode mode = OpenMode::Existing);
    // Connects to the place `config` names, without consulting the alias file.
    void openConfig(const AliasConfig &config, OpenMode mode = OpenMode::Existing);
    void close();
    bool isOpen() const;
    // The database could only be opened for reading: every write will fail.
    bool isReadOnly() const { return m_readOnly; }

    const AliasConfig &alias() const { return m_alias; }
    Driver driver() const { return m_alias.driver; }
    QSqlDatabase database() const;

    // A value of a parameter line, key compared without case ("USER NAME").
    QString param(const QString &key) const;
    // The credentials a server connection uses: the alias's own where it gives them, else
    // the connection's parameters.
    QString userName(const AliasConfig &config) const;
    QString password(const AliasConfig &config) const;

    // Write transactions. SQLite takes the write lock at once (BEGIN IMMEDIATE).
    // A server commit whose answer is lost with the connection is asked after over a new
    // session: committed counts as done, rolled back is reported as the lost connection, and
    // only when the server cannot tell is the error marked uncertain.
    void beginWrite();
    void commit();
    void rollback() noexcept;
    bool inTransaction() const { return m_inTransaction; }

    // What became of a server transaction, by its number (txid_current()), asked over this
    // connection (connecting again when it broke).
    enum class Outcome { Committed, RolledBack, Unknown };
    Outcome outcomeOf(qint64 transactionId) noexcept;

    // Prepares `sql`, connecting again first when the server connection broke. Throws
    // DatabaseError on failure.
    QSqlQuery prepare(const QString &sql);
    // As prepare, but the statement is kept for the next call with the same text: a server
    // parses it once, and writing many rows costs one round trip per row. For writes; the
    // query is the connection's own, valid until the next call and bound anew for each use.
    // Connecting again forgets every kept statement.
    QSqlQuery &prepareCached(const QString &sql);
    // Executes a query prepared by this connection; throws DatabaseError on failure (and then
    // keeps the failed query until the transaction it ran in has ended).
    void execute(QSqlQuery &query);
    // Executes a prepared query of any connection; the error names no database.
    static void exec(QSqlQuery &query);
    void execDirect(const QString &sql);

    // The failure the store reported in `error`, or of `kind` with `text`, as an error that
    // names this connection's database.
    DatabaseError failure(const QSqlError &error) const;
    DatabaseError failure(ErrorKind kind, const QString &text) const;
    // The server connection broke (it was open and is no more).
    bool connectionLost() const;
    // Before an operation: connects again when the server connection broke (outside a
    // transaction). Throws ConnectionLost when that fails.
    void ensureConnected();

    QString quoteIdentifier(const QString &identifier) const;
    QVariant toStore(FieldType type, const QVariant &value) const;
    static QVariant fromStore(FieldType type, const QVariant &stored);

private:
    void connectTo(const AliasConfig &config, OpenMode mode);
    // Sets up `db` for the alias's SQLite file; true when the file is new (or empty).
    bool openSqlite(QSqlDatabase &db, OpenMode mode, const QString &where);
    void configureServer();
    // Closes the store's connection, keeping in mind whether it is wanted open.
    void drop();
    // Connects again to the same place after the server connection broke.
    void reconnect();

    QString m_qtName;
    AliasConfig m_alias;
    const Catalogue *m_catalogue = nullptr;
    bool m_inTransaction = false;
    qint64 m_transactionId = 0; // of the server transaction in progress
    QHash<QString, std::shared_ptr<QSqlQuery>> m_statements;
    OpenMode m_mode = OpenMode::Existing;
    bool m_readOnly = false;
    bool m_wanted = false;       // opened, and not closed by the program since
    QSqlQuery m_failedStatement; // kept until its transaction has been rolled back
};

} // namespace kevo::db
