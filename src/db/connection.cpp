/*
 * Connects a Connection to the SQLite file or PostgreSQL server an alias names, through Qt Sql
 * under a connection name of its own, and runs statements and write transactions on it. open
 * resolves the alias and passes it to openConfig, which marks the connection wanted. connectTo
 * drops any earlier Qt connection, then builds the new one through openSqlite or the QPSQL
 * settings plus configureServer. Store failures are classified and stamped with the alias and
 * location by failure(). prepare, execDirect and beginWrite connect again once when a server
 * session broke outside a transaction, and commit asks outcomeOf over a new session when its
 * answer was lost.
 */
#include "db/connection.h"

#include "db/errors.h"
#include "db/storeerror.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <QUrl>

#include <libpq-fe.h>
#include <sqlite3.h>

namespace kevo::db {

namespace {

// Shared by every Connection so each gets a distinct Qt connection name; a relaxed increment is
// enough because only uniqueness matters.
QAtomicInteger<int> connectionCounter;

// Prefers the driver's own message and falls back to Qt's combined text only when the driver gave
// none.
QString sqlError(const QSqlError &error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    return text;
}

// Gives the raw sqlite3 pointer only when the driver's handle has that type, so it is null for any
// other driver or when no driver is loaded.
sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

} // namespace

// Names the Qt connection kevo-connection-0, kevo-connection-1 and so on, so two Connection
// objects never share one QSqlDatabase registration.
Connection::Connection()
    : m_qtName(QStringLiteral("kevo-connection-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
}

// Closing removes the Qt registration, which would otherwise stay in Qt's global list under this
// object's name.
Connection::~Connection()
{
    close();
}

// Scans params in order and returns the value of the first line whose key before '=' matches. For
// example, "user name=bob" answers "USER NAME" with "bob". Lines without '=' or starting with it
// are skipped, and the value is returned untrimmed.
QString Connection::param(const QString &key) const
{
    for (const QString &line : params) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return QString();
}

QString Connection::userName(const AliasConfig &config) const
{
    return config.user.isEmpty() ? param(QStringLiteral("USER NAME")) : config.user;
}

QString Connection::password(const AliasConfig &config) const
{
    return config.password.isEmpty() ? param(QStringLiteral("password")) : config.password;
}

void Connection::open(OpenMode mode)
{
    // The alias is resolved on every call, so a changed alias file takes effect at the next open.
    openConfig(AliasRegistry::resolve(aliasName), mode);
}

DatabaseError Connection::failure(ErrorKind kind, const QString &text) const
{
    DatabaseError error(kind, text);
    error.alias = m_alias.name.isEmpty() ? aliasName : m_alias.name;
    if (m_alias.driver == Driver::Sqlite) {
        error.location = QDir::toNativeSeparators(m_alias.path);
    } else {
        error.location = QStringLiteral("%1:%2/%3").arg(m_alias.host).arg(m_alias.port).arg(m_alias.dbname);
        error.server = true;
    }
    return error;
}

// SQLite errors are classified by numeric code and text, server errors by their native code
// string. A server error of no known kind becomes ConnectionLost when the session is found broken,
// which the retry logic of prepare, execDirect and commit depends on.
DatabaseError Connection::failure(const QSqlError &error) const
{
    const QString text = sqlError(error);
    ErrorKind kind = ErrorKind::General;
    if (m_alias.driver == Driver::Sqlite) {
        kind = sqliteErrorKind(error.nativeErrorCode().toInt(), text);
    } else {
        kind = postgresErrorKind(error.nativeErrorCode());
        if (kind == ErrorKind::General && connectionLost())
            kind = ErrorKind::ConnectionLost;
    }
    return failure(kind, text);
}

void Connection::openConfig(const AliasConfig &config, OpenMode mode)
{
    // close clears m_wanted first, so a connectTo that throws leaves the connection not wanted;
    // only a successful connect sets it.
    close();
    connectTo(config, mode);
    m_wanted = true;
}

void Connection::connectTo(const AliasConfig &config, OpenMode mode)
{
    // drop also forgets every kept statement and the transaction flag, so connecting again loses
    // the statement cache.
    drop();
    m_alias = config;
    m_mode = mode;
    const QString where = m_alias.origin.isEmpty()
                              ? QStringLiteral("the default location (no alias file defines it)")
                              : QStringLiteral("alias file %1").arg(m_alias.origin);

    QSqlDatabase db;
    bool fresh = false; // a new, empty SQLite file
    if (m_alias.driver == Driver::Sqlite) {
        fresh = openSqlite(db, mode, where);
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_qtName);
        db.setHostName(m_alias.host);
        db.setPort(m_alias.port);
        db.setDatabaseName(m_alias.dbname);
        db.setUserName(userName(m_alias));
        db.setPassword(password(m_alias));
        db.setConnectOptions(QStringLiteral("connect_timeout=5"));
    }
    // An unknown driver gives an invalid QSqlDatabase. The local handle is released before
    // removeDatabase so no copy of the connection is still alive when it is removed.
    if (!db.isValid()) {
        const QString driver = driverName(m_alias.driver);
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_qtName);
        throw failure(ErrorKind::NoDriver,
                      QStringLiteral("Alias \"%1\": the %2 driver of Qt Sql is not installed. Run "
                                     "the bootstrap script to install it.")
                          .arg(m_alias.name, driver));
    }
    if (!db.open()) {
        const QSqlError error = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_qtName);
        DatabaseError e = failure(error);
        // A failed open is reported as CannotOpen unless the classifier found a more specific
        // kind, such as busy or read-only; General and ConnectionLost add nothing here.
        throw failure(e.kind() == ErrorKind::General || e.kind() == ErrorKind::ConnectionLost
                          ? ErrorKind::CannotOpen
                          : e.kind(),
                      QStringLiteral("Alias \"%1\": cannot open the %2 (from %3): %4")
                          .arg(m_alias.name, m_alias.describe(), where, e.message()));
    }
    try {
        if (m_alias.driver == Driver::Sqlite) {
            sqlite3 *handle = sqliteHandle(db);
            // Read-only is taken from SQLite itself, so it covers both QSQLITE_OPEN_READONLY and a
            // file SQLite could only open for reading.
            m_readOnly = handle && sqlite3_db_readonly(handle, "main") == 1;
            // A new database is made a WAL database; an existing one keeps its journal mode,
            // for opening never changes a file.
            if (fresh && !m_readOnly)
                execDirect(QStringLiteral("PRAGMA journal_mode=WAL"));
            if (!m_readOnly)
                execDirect(QStringLiteral("PRAGMA synchronous=FULL"));
        } else {
            configureServer();
        }
    } catch (...) {
        db = QSqlDatabase(); // no handle may outlive the connection's removal
        drop();
        throw;
    }
}

// Checks the file before Qt sees it, then sets db's name and options; db itself is opened later by
// connectTo.
bool Connection::openSqlite(QSqlDatabase &db, OpenMode mode, const QString &where)
{
    const QString path = m_alias.path;
    const QFileInfo file(path);
    // A missing file is an error except in CreateFile mode, where its folder is made so SQLite can
    // create the file when db opens.
    if (!file.exists()) {
        if (mode != OpenMode::CreateFile)
            throw failure(
                ErrorKind::Missing,
                QStringLiteral("Alias \"%1\": the database file %2 does not exist (from %3). Create it with "
                               "\"kevodb init\" and \"kevodb demo\", or point the alias at the office's "
                               "database.")
                    .arg(m_alias.name, QDir::toNativeSeparators(path), where));
        QDir().mkpath(file.absolutePath());
    }
    bool wal = false;
    bool fresh = !file.exists();
    if (file.exists()) {
        // Only a database is opened: SQLite would take an empty file, or write a header into
        // it, and would report anything else only on the first read.
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw failure(ErrorKind::CannotOpen,
                          QStringLiteral("Alias \"%1\": the database file %2 cannot be read: %3")
                              .arg(m_alias.name, QDir::toNativeSeparators(path), f.errorString()));
        // Only the first 100 bytes, the size of the SQLite file header, are read.
        const QByteArray header = f.read(100);
        const bool empty = header.isEmpty();
        if (empty && mode != OpenMode::CreateFile)
            throw failure(ErrorKind::NotADatabase,
                          QStringLiteral("Alias \"%1\": the file %2 is empty, not a database (from %3).")
                              .arg(m_alias.name, QDir::toNativeSeparators(path), where));
        // A non-empty file must begin with the 16-byte SQLite header string, its terminating zero
        // byte included.
        if (!empty && !header.startsWith(QByteArrayView("SQLite format 3\0", 16)))
            throw failure(ErrorKind::NotADatabase,
                          QStringLiteral("Alias \"%1\": the file %2 is not an SQLite database (from %3).")
                              .arg(m_alias.name, QDir::toNativeSeparators(path), where));
        // Header bytes 18 and 19 are the file format's write and read versions; both are 2 for a
        // WAL database.
        wal = header.size() > 19 && header[18] == 2 && header[19] == 2;
        // An empty file gets here only in CreateFile mode and is then treated as new, so it is
        // made a WAL database.
        fresh = empty;
    }
    // A database that cannot be written is opened for reading. A database in WAL mode in a
    // folder where its shared-memory file cannot be made is readable only as unchanging.
    const bool folderWritable = QFileInfo(file.absolutePath()).isWritable();
    // A file that does not exist yet is opened writable unless ReadOnly was asked. An existing one
    // falls back to read-only when the file or its folder cannot be written.
    const bool readOnly =
        mode == OpenMode::ReadOnly || (file.exists() && (!file.isWritable() || !folderWritable));
    // Immutable is chosen only for a read-only WAL file in a folder that cannot be written and has
    // no -shm file beside it, since SQLite could not make that file.
    const bool immutable =
        readOnly && wal && !folderWritable && !QFileInfo::exists(path + QStringLiteral("-shm"));
    // The busy timeout lets SQLite wait up to lockTimeout milliseconds for another user's lock
    // before failing as busy.
    QStringList options{QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(lockTimeout)};
    if (readOnly)
        options << QStringLiteral("QSQLITE_OPEN_READONLY");
    if (immutable)
        options << QStringLiteral("QSQLITE_OPEN_URI");
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_qtName);
    // The immutable flag is only understood as a URI parameter, so the path becomes a
    // percent-encoded file: URL with ?immutable=1 appended.
    db.setDatabaseName(immutable ? QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded) +
                                       QStringLiteral("?immutable=1")
                                 : path);
    db.setConnectOptions(options.join(QLatin1Char(';')));
    return fresh;
}

void Connection::configureServer()
{
    // A row another user holds makes a statement wait at most lockTimeout; no statement runs
    // longer than statementTimeout; floating-point values travel exactly.
    execDirect(QStringLiteral("SET lock_timeout = %1").arg(lockTimeout));
    execDirect(QStringLiteral("SET statement_timeout = %1").arg(statementTimeout));
    execDirect(QStringLiteral("SET extra_float_digits = 3"));
    // When this query fails m_readOnly stays false, as drop left it. A server in recovery or a
    // session whose transactions default to read-only makes it true.
    QSqlQuery q(database());
    if (q.exec(QStringLiteral(
            "SELECT pg_is_in_recovery() OR current_setting('transaction_read_only') = 'on'")) &&
        q.next())
        m_readOnly = q.value(0).toBool();
}

// Every QSqlQuery and QSqlDatabase copy must be released before removeDatabase. For that reason
// the statements are cleared first and db lives only in the inner block.
void Connection::drop()
{
    m_failedStatement = QSqlQuery();
    m_statements.clear(); // they hold the database open
    m_inTransaction = false;
    m_readOnly = false;
    if (QSqlDatabase::contains(m_qtName)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_qtName, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_qtName);
    }
}

void Connection::close()
{
    m_wanted = false;
    drop();
}

bool Connection::isOpen() const
{
    // database(name, false) never tries to open, so this only reports the current state.
    return QSqlDatabase::contains(m_qtName) && QSqlDatabase::database(m_qtName, false).isOpen();
}

bool Connection::connectionLost() const
{
    // Only a wanted server connection can count as lost; an SQLite connection or one the program
    // closed never does.
    if (!m_wanted || m_alias.driver != Driver::Postgresql)
        return false;
    if (!isOpen())
        return true;
    // Rows are read through libpq itself, which Qt's driver does not hear of.
    const QVariant handle = QSqlDatabase::database(m_qtName, false).driver()->handle();
    // Both spellings of the libpq handle type are accepted; a handle of any other type counts as
    // not lost.
    if (qstrcmp(handle.typeName(), "pg_conn*") == 0 || qstrcmp(handle.typeName(), "PGconn*") == 0)
        return PQstatus(*static_cast<PGconn *const *>(handle.constData())) == CONNECTION_BAD;
    return false;
}

void Connection::reconnect()
{
    // The alias is copied because connectTo assigns m_alias. CreateFile turns into Existing, so
    // connecting again never creates a file, and any failure is rethrown as ConnectionLost with
    // the original message.
    const AliasConfig config = m_alias;
    try {
        connectTo(config, m_mode == OpenMode::CreateFile ? OpenMode::Existing : m_mode);
    } catch (const DatabaseError &e) {
        throw failure(ErrorKind::ConnectionLost, e.message());
    }
}

void Connection::ensureConnected()
{
    // Inside a transaction its work went with the session, so no new session is made silently; the
    // next statement reports the failure instead.
    if (connectionLost() && !m_inTransaction)
        reconnect();
}

QSqlDatabase Connection::database() const
{
    // A wanted connection without a Qt registration was dropped by a failed reconnect, so it
    // reports ConnectionLost; otherwise it was never opened or was closed.
    if (!QSqlDatabase::contains(m_qtName)) {
        if (m_wanted)
            throw failure(
                ErrorKind::ConnectionLost,
                QStringLiteral("The connection %1 to alias \"%2\" was lost.").arg(name, m_alias.name));
        throw DatabaseError(
            QStringLiteral("The connection %1 to alias \"%2\" is not open.").arg(name, aliasName));
    }
    return QSqlDatabase::database(m_qtName, false);
}

void Connection::beginWrite()
{
    if (m_inTransaction)
        throw DatabaseError(QStringLiteral("A transaction is already in progress on %1.").arg(name));
    if (m_alias.driver == Driver::Sqlite) {
        // BEGIN IMMEDIATE takes the write lock now, so a busy database fails here rather than at
        // the first write.
        execDirect(QStringLiteral("BEGIN IMMEDIATE"));
    } else {
        ensureConnected();
        if (!database().transaction()) {
            // The server ended the session while the program stood idle: connect again, once.
            const QSqlError error = database().lastError();
            if (!connectionLost())
                throw failure(error);
            reconnect();
            if (!database().transaction())
                throw failure(database().lastError());
        }
    }
    m_inTransaction = true;
    if (m_alias.driver == Driver::Postgresql) {
        // The transaction's number lets a commit whose answer was lost ask what became of it.
        // Sent as it is: one round trip per send, where a prepared statement takes three.
        QSqlQuery q(database());
        // A failure here rolls the new transaction back before throwing, so the caller is never
        // left inside a half-begun transaction.
        if (!q.exec(QStringLiteral("SELECT txid_current()"))) {
            const DatabaseError error = failure(q.lastError());
            rollback();
            throw error;
        }
        // Zero means no number was read, and outcomeOf then answers Unknown.
        m_transactionId = q.next() ? q.value(0).toLongLong() : 0;
    }
}

void Connection::commit()
{
    if (!m_inTransaction)
        throw DatabaseError(QStringLiteral("No transaction is in progress on %1.").arg(name));
    if (m_alias.driver == Driver::Sqlite) {
        execDirect(QStringLiteral("COMMIT"));
    } else if (!database().commit()) {
        DatabaseError error = failure(database().lastError());
        // Only a lost connection is looked into. Any other commit failure leaves m_inTransaction
        // true, so the caller can still roll back.
        if (error.kind() == ErrorKind::ConnectionLost) {
            // The connection broke before the server's answer came: ask over a new session.
            m_inTransaction = false;
            switch (outcomeOf(m_transactionId)) {
            case Outcome::Committed:
                return;
            case Outcome::RolledBack:
                error.rolledBack = true;
                break;
            case Outcome::Unknown:
                error.uncertain = true;
                break;
            }
        }
        throw error;
    }
    m_inTransaction = false;
}

// Declared noexcept: any failure while asking gives Unknown.
Connection::Outcome Connection::outcomeOf(qint64 transactionId) noexcept
{
    if (transactionId <= 0 || m_alias.driver != Driver::Postgresql)
        return Outcome::Unknown;
    try {
        if (connectionLost())
            reconnect();
        // A session that broke while idle in its transaction is ended by the server once it
        // notices; a commit that reached the server finishes at once.
        for (int attempt = 0; attempt < 10; ++attempt) {
            QSqlQuery q = prepare(QStringLiteral("SELECT txid_status(?)"));
            q.addBindValue(transactionId);
            execute(q);
            const QString status = q.next() ? q.value(0).toString() : QString();
            if (status == QLatin1String("committed"))
                return Outcome::Committed;
            if (status == QLatin1String("aborted"))
                return Outcome::RolledBack;
            if (status != QLatin1String("in progress"))
                return Outcome::Unknown; // too old to be known
            QThread::msleep(100);
        }
    } catch (...) {
        // The server cannot be asked now.
    }
    return Outcome::Unknown;
}

void Connection::rollback() noexcept
{
    if (!m_inTransaction)
        return;
    // The flag is cleared first, so a second call returns at once and a failure inside cannot
    // leave it set.
    m_inTransaction = false;
    try {
        if (m_alias.driver == Driver::Sqlite)
            execDirect(QStringLiteral("ROLLBACK"));
        else if (isOpen())
            database().rollback();
    } catch (...) {
        // Nothing more can be done; the store drops an unfinished transaction itself.
    }
    // The failed statement that execute kept is released only now that its transaction is over.
    m_failedStatement = QSqlQuery();
}

QSqlQuery Connection::prepare(const QString &sql)
{
    ensureConnected();
    // Tries at most twice. The error is thrown on the second failure, inside a transaction, or
    // when the session is not found broken.
    for (int attempt = 0;; ++attempt) {
        QSqlError error;
        {
            QSqlQuery query(database());
            query.setForwardOnly(true);
            if (query.prepare(sql))
                return query;
            error = query.lastError();
        }
        if (attempt > 0 || m_inTransaction || !connectionLost())
            throw failure(error);
        reconnect();
    }
}

void Connection::execute(QSqlQuery &query)
{
    if (query.exec())
        return;
    const DatabaseError error = failure(query.lastError());
    // A server frees a failed statement only once its transaction has ended: keep it till then
    // (a kept statement lives on anyway).
    const bool kept = std::any_of(m_statements.cbegin(), m_statements.cend(),
                                  [&](const std::shared_ptr<QSqlQuery> &q) { return q.get() == &query; });
    if (m_inTransaction && !kept)
        m_failedStatement = std::move(query);
    throw error;
}

QSqlQuery &Connection::prepareCached(const QString &sql)
{
    // With 64 texts kept, the whole cache is cleared rather than one entry being evicted, which is
    // why a returned reference holds only until the next call.
    constexpr int MostKept = 64;
    const auto it = m_statements.constFind(sql);
    if (it != m_statements.cend())
        return **it;
    // prepare runs before the cache is touched, so a failed prepare leaves the cache unchanged.
    auto query = std::make_shared<QSqlQuery>(prepare(sql));
    if (m_statements.size() >= MostKept)
        m_statements.clear();
    m_statements.insert(sql, query);
    return *query;
}

void Connection::exec(QSqlQuery &query)
{
    if (!query.exec()) {
        const QSqlError error = query.lastError();
        const QString text = sqlError(error);
        // No Connection is involved, so the kind is chosen from the query's own driver, and the
        // error carries no alias or location.
        const bool sqlite = query.driver() && query.driver()->dbmsType() == QSqlDriver::SQLite;
        throw DatabaseError(sqlite ? sqliteErrorKind(error.nativeErrorCode().toInt(), text)
                                   : postgresErrorKind(error.nativeErrorCode()),
                            text);
    }
}

void Connection::execDirect(const QString &sql)
{
    ensureConnected();
    for (int attempt = 0;; ++attempt) {
        QSqlError error;
        {
            QSqlQuery query(database());
            if (query.exec(sql)) {
                // finish frees the result at once, so no active statement keeps holding the
                // database.
                query.finish();
                return;
            }
            error = query.lastError();
        }
        if (attempt > 0 || m_inTransaction || !connectionLost())
            throw failure(error);
        reconnect();
    }
}

// Doubles embedded quotes and wraps the result, so a"b becomes "a""b", the standard SQL form that
// both drivers accept.
QString Connection::quoteIdentifier(const QString &identifier) const
{
    QString escaped = identifier;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QVariant Connection::toStore(FieldType type, const QVariant &value) const
{
    // Null or invalid values are stored as a null QVariant. SQLite gets dates as text without a
    // time zone and booleans as 1 or 0, while the server gets native values.
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (type) {
    case FieldType::DateTime: {
        const QDateTime dt = value.toDateTime();
        if (m_alias.driver == Driver::Sqlite)
            return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return dt;
    }
    case FieldType::Boolean:
        if (m_alias.driver == Driver::Sqlite)
            return value.toBool() ? 1 : 0;
        return value.toBool();
    case FieldType::AutoInc:
    case FieldType::Integer:
        return value.toInt();
    case FieldType::Money:
    case FieldType::Number:
        return value.toDouble();
    case FieldType::Text:
    case FieldType::Memo:
        return value.toString();
    }
    // Reached only for a FieldType value outside the listed cases.
    return value;
}

QVariant Connection::fromStore(FieldType type, const QVariant &stored)
{
    if (!stored.isValid() || stored.isNull())
        return QVariant();
    switch (type) {
    case FieldType::DateTime: {
        // Server dates come back as QDateTime and are returned as they are; SQLite dates come back
        // as text.
        if (stored.metaType().id() == QMetaType::QDateTime)
            return stored;
        // The text is tried in the stored format, then as ISO 8601, then as a bare yyyy-MM-dd date
        // taken at midnight. Text that none of these parse gives a null value rather than an
        // invalid date.
        const QString text = stored.toString().trimmed();
        QDateTime dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!dt.isValid())
            dt = QDateTime::fromString(text, Qt::ISODate);
        if (!dt.isValid())
            dt = QDateTime(QDate::fromString(text, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
        return dt.isValid() ? QVariant(dt) : QVariant();
    }
    case FieldType::Boolean:
        return stored.toBool();
    case FieldType::AutoInc:
    case FieldType::Integer:
        return stored.toInt();
    case FieldType::Money:
    case FieldType::Number:
        return stored.toDouble();
    case FieldType::Text:
    case FieldType::Memo:
        return stored.toString();
    }
    return stored;
}

} // namespace kevo::db
