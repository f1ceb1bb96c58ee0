#pragma once

#include "db/alias.h"
#include "db/schema.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace kevo::db {

// A named connection to the database behind an alias. It knows the catalogue of the tables
// the database holds, maps logical values to and from the store, and runs write transactions.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    QString name;          // component name, e.g. "DaredavDB"
    QString databaseName;  // the name datasets refer to, e.g. "TerDB"
    QString aliasName;     // e.g. "Daredav4"
    QStringList params;    // "KEY=value" lines, e.g. "USER NAME=..." and "password=..."
    bool loginPrompt = false;

    void setCatalogue(const Catalogue *catalogue) { m_catalogue = catalogue; }
    const Catalogue *catalogue() const { return m_catalogue; }

    // ReadOnly opens an existing SQLite file without writing to it (not even its journal
    // mode); a server connection opens as usual.
    enum class OpenMode { Existing, CreateFile, ReadOnly };
    // Resolves the alias and connects. Throws DatabaseError naming the alias and what was
    // tried; an SQLite file that does not exist is never created unless asked to.
    void open(OpenMode mode = OpenMode::Existing);
    // Connects to the place `config` names, without consulting the alias file.
    void openConfig(const AliasConfig &config, OpenMode mode = OpenMode::Existing);
    void close();
    bool isOpen() const;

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
    void beginWrite();
    void commit();
    void rollback() noexcept;
    bool inTransaction() const { return m_inTransaction; }

    // Prepares `sql`; throws DatabaseError with the driver's message on failure.
    QSqlQuery prepare(const QString &sql) const;
    // As prepare, but the statement is kept for the next call with the same text: a server
    // parses it once, and writing many rows costs one round trip per row. For writes; the
    // query is the connection's own, valid until the next call and bound anew for each use.
    QSqlQuery &prepareCached(const QString &sql);
    // Executes a prepared query; throws DatabaseError with the driver's message on failure.
    static void exec(QSqlQuery &query);
    void execDirect(const QString &sql) const;

    QString quoteIdentifier(const QString &identifier) const;
    QVariant toStore(FieldType type, const QVariant &value) const;
    static QVariant fromStore(FieldType type, const QVariant &stored);

private:
    QString m_qtName;
    AliasConfig m_alias;
    const Catalogue *m_catalogue = nullptr;
    bool m_inTransaction = false;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_statements;
};

} // namespace kevo::db
