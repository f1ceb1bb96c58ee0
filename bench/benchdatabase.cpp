#include "benchdatabase.h"

#include "../tools/kevodb/demodata.h"
#include "data/daredavdb.h"
#include "data/schema.h"
#include "db/schemacheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kevo::bench {

QString benchDatabasePath()
{
    const QString env = qEnvironmentVariable("KEVO_BENCH_DB");
    if (!env.isEmpty())
        return env;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../bench-data/kevo-100k.sqlite");
}

std::unique_ptr<db::Connection> openBenchDatabase()
{
    const QString path = QFileInfo(benchDatabasePath()).absoluteFilePath();
    db::AliasConfig config;
    config.name = QStringLiteral("bench");
    config.path = path;
    auto connection = std::make_unique<db::Connection>();
    data::configureDaredavDB(*connection);
    const bool exists = QFileInfo::exists(path);
    connection->openConfig(config, db::Connection::OpenMode::CreateFile);
    if (!exists) {
        db::createSchema(data::officeCatalogue(), *connection);
        kevodb::fillDemo(*connection, 100000, 1);
    }
    return connection;
}

void pointAliasAtBenchDatabase()
{
    const QString path = QFileInfo(benchDatabasePath()).absoluteFilePath();
    const QString aliases = QFileInfo(path).absolutePath() + QStringLiteral("/aliases.ini");
    qputenv("KEVO_ALIASES", aliases.toUtf8());
    db::AliasConfig config;
    config.name = QString::fromLatin1(data::DaredavAlias);
    config.path = path;
    db::AliasRegistry::write(config);
}

} // namespace kevo::bench
