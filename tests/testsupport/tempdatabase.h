#pragma once

#include "db/connection.h"

#include <QTemporaryDir>

#include <memory>

namespace kevo::test {

// A private SQLite database with the office's ten tables, reached through its own alias
// file ($KEVO_ALIASES points at it while the object lives).
class TempDatabase {
public:
    enum class Schema { Create, None };
    explicit TempDatabase(Schema schema = Schema::Create);
    ~TempDatabase();

    QString dir() const { return m_dir.path(); }
    QString path() const { return m_dir.filePath(QStringLiteral("kevo.sqlite")); }
    QString aliasFile() const { return m_dir.filePath(QStringLiteral("aliases.ini")); }

    // The office connection DaredavDB, opened on this database.
    db::Connection &connection() { return *m_connection; }

    // Runs statements directly (fixture set-up); fails the test on an error.
    void exec(const QString &sql);
    QVariant scalar(const QString &sql);

private:
    QTemporaryDir m_dir;
    QByteArray m_previousAliases;
    bool m_hadAliases = false;
    std::unique_ptr<db::Connection> m_connection;
};

} // namespace kevo::test
