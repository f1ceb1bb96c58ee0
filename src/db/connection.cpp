#include "db/connection.h"

#include "db/errors.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>

namespace kevo::db {

namespace {

QAtomicInteger<int> connectionCounter;

QString sqlError(const QSqlError &error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    return text;
}

} // namespace

Connection::Connection()
    : m_qtName(QStringLiteral("kevo-connection-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{
}

Connection::~Connection()
{
    close();
}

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
    openConfig(AliasRegistry::resolve(aliasName), mode);
}

void Connection::openConfig(const AliasConfig &config, OpenMode mode)
{
    close();
    m_alias = config;
    const QString where = m_alias.origin.isEmpty()
        ? QStringLiteral("the default location (no alias file defines it)")
        : QStringLiteral("alias file %1").arg(m_alias.origin);

    QSqlDatabase db;
    if (m_alias.driver == Driver::Sqlite) {
        if (mode != OpenMode::CreateFile && !QFileInfo::exists(m_alias.path))
            throw DatabaseError(QStringLiteral("Alias \"%1\": the database file %2 does not exist (from %3). "
                                               "Create it with \"kevodb init\" and \"kevodb demo\", or point "
                                               "the alias at the office's database.")
                                    .arg(m_alias.name, m_alias.path, where));
        if (mode == OpenMode::CreateFile)
            QDir().mkpath(QFileInfo(m_alias.path).absolutePath());
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_qtName);
        db.setDatabaseName(m_alias.path);
        db.setConnectOptions(mode == OpenMode::ReadOnly
                                 ? QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000;QSQLITE_OPEN_READONLY")
                                 : QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    } else {
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_qtName);
        db.setHostName(m_alias.host);
        db.setPort(m_alias.port);
        db.setDatabaseName(m_alias.dbname);
        db.setUserName(userName(m_alias));
        db.setPassword(password(m_alias));
        db.setConnectOptions(QStringLiteral("connect_timeout=5"));
    }
    if (!db.isValid()) {
        const QString driver = driverName(m_alias.driver);
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_qtName);
        throw DatabaseError(QStringLiteral("Alias \"%1\": the %2 driver of Qt Sql is not installed. Run the "
                                           "bootstrap script to install it.")
                                .arg(m_alias.name, driver));
    }
    if (!db.open()) {
        const QString message = sqlError(db.lastError());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_qtName);
        throw DatabaseError(QStringLiteral("Alias \"%1\": cannot open the %2 (from %3): %4")
                                .arg(m_alias.name, m_alias.describe(), where, message));
    }
    if (m_alias.driver == Driver::Sqlite && mode != OpenMode::ReadOnly) {
        try {
            execDirect(QStringLiteral("PRAGMA journal_mode=WAL"));
            execDirect(QStringLiteral("PRAGMA synchronous=FULL"));
        } catch (...) {
            close();
            throw;
        }
    }
}

void Connection::close()
{
    m_inTransaction = false;
    m_statements.clear(); // they hold the database open
    if (QSqlDatabase::contains(m_qtName)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_qtName, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_qtName);
    }
}

bool Connection::isOpen() const
{
    return QSqlDatabase::contains(m_qtName) && QSqlDatabase::database(m_qtName, false).isOpen();
}

QSqlDatabase Connection::database() const
{
    if (!QSqlDatabase::contains(m_qtName))
        throw DatabaseError(QStringLiteral("The connection %1 to alias \"%2\" is not open.").arg(name, aliasName));
    return QSqlDatabase::database(m_qtName, false);
}

void Connection::beginWrite()
{
    if (m_inTransaction)
        throw DatabaseError(QStringLiteral("A transaction is already in progress on %1.").arg(name));
    if (m_alias.driver == Driver::Sqlite) {
        execDirect(QStringLiteral("BEGIN IMMEDIATE"));
    } else {
        QSqlDatabase db = database();
        if (!db.transaction())
            throw DatabaseError(sqlError(db.lastError()));
    }
    m_inTransaction = true;
}

void Connection::commit()
{
    if (!m_inTransaction)
        throw DatabaseError(QStringLiteral("No transaction is in progress on %1.").arg(name));
    if (m_alias.driver == Driver::Sqlite) {
        execDirect(QStringLiteral("COMMIT"));
    } else {
        QSqlDatabase db = database();
        if (!db.commit())
            throw DatabaseError(sqlError(db.lastError()));
    }
    m_inTransaction = false;
}

void Connection::rollback() noexcept
{
    if (!m_inTransaction)
        return;
    m_inTransaction = false;
    try {
        if (m_alias.driver == Driver::Sqlite)
            execDirect(QStringLiteral("ROLLBACK"));
        else
            database().rollback();
    } catch (...) {
        // Nothing more can be done; the store drops an unfinished transaction itself.
    }
}

QSqlQuery Connection::prepare(const QString &sql) const
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw DatabaseError(sqlError(query.lastError()));
    return query;
}

QSqlQuery &Connection::prepareCached(const QString &sql)
{
    constexpr int MostKept = 64;
    const auto it = m_statements.constFind(sql);
    if (it != m_statements.cend())
        return **it;
    auto query = std::make_shared<QSqlQuery>(prepare(sql));
    if (m_statements.size() >= MostKept)
        m_statements.clear();
    m_statements.insert(sql, query);
    return *query;
}

void Connection::exec(QSqlQuery &query)
{
    if (!query.exec())
        throw DatabaseError(sqlError(query.lastError()));
}

void Connection::execDirect(const QString &sql) const
{
    QSqlQuery query(database());
    if (!query.exec(sql))
        throw DatabaseError(sqlError(query.lastError()));
    query.finish();
}

QString Connection::quoteIdentifier(const QString &identifier) const
{
    QString escaped = identifier;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QVariant Connection::toStore(FieldType type, const QVariant &value) const
{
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
    return value;
}

QVariant Connection::fromStore(FieldType type, const QVariant &stored)
{
    if (!stored.isValid() || stored.isNull())
        return QVariant();
    switch (type) {
    case FieldType::DateTime: {
        if (stored.metaType().id() == QMetaType::QDateTime)
            return stored;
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
