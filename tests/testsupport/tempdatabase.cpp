/*
 * Creates a throwaway SQLite database in a temporary directory for a test. It points KEVO_ALIASES
 * at an alias file in that directory, writes the data alias there, opens a connection that may
 * create the file, and can build the schema. exec and scalar run fixture SQL on that connection.
 */
#include "testsupport/tempdatabase.h"

#include "data/daredavdb.h"
#include "data/schema.h"
#include "db/schemacheck.h"

#include <QSqlQuery>
#include <QTest>

namespace kevo::test {

TempDatabase::TempDatabase(Schema schema)
{
    // Both presence and value are saved, so the destructor can tell an unset variable from an
    // empty one.
    m_hadAliases = qEnvironmentVariableIsSet("KEVO_ALIASES");
    m_previousAliases = qgetenv("KEVO_ALIASES");
    qputenv("KEVO_ALIASES", aliasFile().toUtf8());

    db::AliasConfig config;
    config.name = QString::fromLatin1(data::DaredavAlias);
    config.path = path();
    db::AliasRegistry::write(config);

    m_connection = std::make_unique<db::Connection>();
    data::configureDaredavDB(*m_connection);
    m_connection->open(db::Connection::OpenMode::CreateFile);
    if (schema == Schema::Create)
        db::createSchema(data::officeCatalogue(), *m_connection);
}

TempDatabase::~TempDatabase()
{
    // The connection is released first, while the variable still names this test's alias file.
    m_connection.reset();
    if (m_hadAliases)
        qputenv("KEVO_ALIASES", m_previousAliases);
    else
        qunsetenv("KEVO_ALIASES");
}

void TempDatabase::exec(const QString &sql)
{
    QSqlQuery q(m_connection->database());
    if (!q.exec(sql))
        QTest::qFail(qPrintable(QStringLiteral("fixture statement failed: %1").arg(sql)), __FILE__, __LINE__);
}

QVariant TempDatabase::scalar(const QString &sql)
{
    QSqlQuery q(m_connection->database());
    // A query that returns no row also counts as a failure. qFail records the failure but does not
    // leave this function, so an empty QVariant is handed back.
    if (!q.exec(sql) || !q.next()) {
        QTest::qFail(qPrintable(QStringLiteral("fixture query failed: %1").arg(sql)), __FILE__, __LINE__);
        return QVariant();
    }
    return q.value(0);
}

} // namespace kevo::test
