/*
 * Locates, creates and opens the SQLite database the benchmarks share, a customer-heavy copy of it
 * and a PostgreSQL counterpart, and points the office alias at whichever one a benchmark needs.
 * openBenchDatabase fills a missing file with demo data. ensureCustomersDatabase copies the open
 * bench connection and tops up its customers with seeded made-up names. openBenchServer rebuilds
 * the server tables unless they already hold the sample. The alias functions set KEVO_ALIASES to
 * an aliases.ini beside the bench database and write one registry entry there.
 */
#include "benchdatabase.h"

#include "../tools/kevodb/demodata.h"
#include "data/daredavdb.h"
#include "data/schema.h"
#include "db/errors.h"
#include "db/schemacheck.h"
#include "testsupport/testserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

#include <array>

namespace kevo::bench {

QString benchDatabasePath()
{
    // An empty KEVO_BENCH_DB counts as unset. The default is relative to the executable's folder,
    // so callers take absoluteFilePath.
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
    // Existence must be read before openConfig, whose CreateFile mode may make the file; only a
    // file missing at this point gets the schema and the 100 000 demo orders.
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
    pointAliasAt(benchDatabasePath());
}

void pointAliasAt(const QString &databasePath)
{
    const QString path = QFileInfo(databasePath).absoluteFilePath();
    // The registry file stays beside the bench database whatever databasePath names, so every
    // redirection rewrites the same aliases.ini.
    const QString aliases = QFileInfo(benchDatabasePath()).absolutePath() + QStringLiteral("/aliases.ini");
    qputenv("KEVO_ALIASES", aliases.toUtf8());
    db::AliasConfig config;
    // The entry goes under the data module's alias name rather than "bench", so opening that alias
    // reaches databasePath.
    config.name = QString::fromLatin1(data::DaredavAlias);
    config.path = path;
    db::AliasRegistry::write(config);
}

QString customersDatabasePath()
{
    return QFileInfo(benchDatabasePath()).absolutePath() + QStringLiteral("/kevo-100k-customers.sqlite");
}

namespace {

const std::array<const char *, 40> NameFirst = {
    "Akın",  "Altın", "Aydınlık", "Bereket", "Beyaz", "Bilgi", "Çamlıca", "Çelik", "Dağlar",  "Deniz",
    "Doruk", "Emek",  "Erciyes",  "Fırat",   "Gül",   "Güven", "Hilal",   "Irmak", "Işıklar", "İkbal",
    "İlke",  "İpek",  "Kardelen", "Kartal",  "Kuzey", "Lale",  "Meltem",  "Nur",   "Ozan",    "Ömür",
    "Pınar", "Sahil", "Selçuk",   "Şafak",   "Toros", "Tuna",  "Umut",    "Üstün", "Vadi",    "Zirve"};
const std::array<const char *, 20> NameSecond = {
    "Yılmaz", "Kaya", "Demir", "Şahin", "Çelik",   "Öztürk",  "Aydın", "Arslan",   "Doğan", "Kılıç",
    "Işık",   "İnce", "Güler", "Koç",   "Erdoğan", "Özdemir", "Çetin", "Yıldırım", "Akgül", "Uçar"};
const std::array<const char *, 20> NameTrade = {
    "Tekstil",  "İnşaat", "Hukuk Bürosu", "Lojistik",    "Turizm",  "Gıda",    "İlaç",
    "Otomotiv", "Enerji", "Yayıncılık",   "Danışmanlık", "Makine",  "Sigorta", "Elektronik",
    "Mimarlık", "Tarım",  "Mobilya",      "Kimya",       "Bilişim", "Medikal"};
const std::array<const char *, 4> NameForm = {"A.Ş.", "Ltd. Şti.", "ve Ortakları", "San. ve Tic. A.Ş."};

template <size_t N> QString pick(const std::array<const char *, N> &words, quint64 &state)
{
    // One linear congruential step; unsigned overflow supplies the modulo 2^64. The state is
    // shared across calls, so every name depends on how many picks came before it.
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    // The high bits are used because the low bits of such a generator repeat quickly. With
    // NameForm, N is 4, so the index is (state >> 33) % 4.
    return QString::fromUtf8(words[(state >> 33) % N]);
}

} // namespace

void ensureCustomersDatabase(db::Connection &bench)
{
    const QString path = customersDatabasePath();
    // An existing copy is reused as it stands; it is rebuilt only once the file is removed.
    if (QFileInfo::exists(path))
        return;
    // Made under another name and renamed when complete: a broken run leaves nothing to reuse.
    const QString building = path + QStringLiteral(".building");
    // VACUUM INTO will not write over an existing non-empty file, so a leftover from a broken run
    // is removed first.
    QFile::remove(building);
    QString quoted = building;
    // The path goes inside a SQL string literal, so quotes are doubled: /tmp/o'k becomes
    // /tmp/o''k.
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    bench.execDirect(QStringLiteral("VACUUM INTO '%1'").arg(quoted));
    {
        db::AliasConfig config;
        config.name = QStringLiteral("bench-customers");
        config.path = building;
        db::Connection copy;
        data::configureDaredavDB(copy);
        copy.openConfig(config);
        QSqlQuery count = copy.prepare(QStringLiteral("SELECT COUNT(*) FROM \"Musteri\""));
        db::Connection::exec(count);
        // Counting lets the loop only top up. If the copy holds 10 000 customers, i runs from 10
        // 000 to 99 999; if it already holds FindCustomers or more, nothing is inserted.
        const int have = count.next() ? count.value(0).toInt() : 0;
        count.finish();
        // Every insert runs inside one write transaction, which is committed once after the loop.
        copy.beginWrite();
        QSqlQuery insert =
            copy.prepare(QStringLiteral("INSERT INTO \"Musteri\" (\"SirketAdi\", \"STemasKisi\", "
                                        "\"STelefon\", \"Reyting\") VALUES (?, ?, ?, ?)"));
        // A fixed seed makes each build of the copy get the same names.
        quint64 state = 20240801;
        for (int i = have; i < FindCustomers; ++i) {
            const QString name = pick(NameFirst, state) + QLatin1Char(' ') + pick(NameSecond, state) +
                                 QLatin1Char(' ') + pick(NameTrade, state) + QLatin1Char(' ') +
                                 pick(NameForm, state);
            insert.bindValue(0, name);
            insert.bindValue(1, pick(NameSecond, state));
            // Numbers derive from i and so never repeat: i = 10000 gives "0 (212) 1010000".
            insert.bindValue(2, QStringLiteral("0 (212) %1").arg(1000000 + i));
            // Ratings cycle 1 to 5 with i.
            insert.bindValue(3, i % 5 + 1);
            db::Connection::exec(insert);
        }
        copy.commit();
        copy.close();
    }
    // The rename happens only after the copy is closed. If it fails, the .building file stays and
    // the next run deletes and remakes it.
    if (!QFile::rename(building, path))
        throw db::DatabaseError(QStringLiteral("cannot rename %1 to %2").arg(building, path));
}

std::unique_ptr<db::AliasConfig> benchServer()
{
    // No configured server gives an empty optional, which becomes a null pointer.
    const std::optional<db::AliasConfig> server = test::testServer();
    return server ? std::make_unique<db::AliasConfig>(*server) : nullptr;
}

std::unique_ptr<db::Connection> openBenchServer(const db::AliasConfig &server)
{
    auto connection = std::make_unique<db::Connection>();
    data::configureDaredavDB(*connection);
    connection->openConfig(server);
    bool ready = false;
    // Contents are checked only when the schema matches the catalogue; any difference forces a
    // rebuild.
    if (db::schemaDifferences(data::officeCatalogue(), *connection).isEmpty()) {
        QSqlQuery q =
            connection->prepare(QStringLiteral("SELECT COUNT(*), MAX(\"SiparisKod\") FROM \"Siparis\""));
        db::Connection::exec(q);
        // Exactly 100 000 rows with highest key 100 000 is required, so leftover added orders or
        // missing ones both trigger a rebuild.
        ready = q.next() && q.value(0).toInt() == 100000 && q.value(1).toInt() == 100000;
        q.finish();
    }
    if (!ready) {
        for (const db::TableDef &t : data::officeCatalogue().tables())
            connection->execDirect(QStringLiteral("DROP TABLE IF EXISTS \"%1\" CASCADE").arg(t.name));
        db::createSchema(data::officeCatalogue(), *connection);
        kevodb::fillDemo(*connection, 100000, 1);
        // Only the office's tables: a plain ANALYZE warns about every system table it may not touch.
        for (const db::TableDef &t : data::officeCatalogue().tables())
            connection->execDirect(QStringLiteral("ANALYZE \"%1\"").arg(t.name));
    }
    return connection;
}

void pointAliasAtServer(const db::AliasConfig &server)
{
    // Same aliases.ini as pointAliasAt; the server entry is written under the name it already
    // carries.
    const QString aliases = QFileInfo(benchDatabasePath()).absolutePath() + QStringLiteral("/aliases.ini");
    qputenv("KEVO_ALIASES", aliases.toUtf8());
    db::AliasRegistry::write(server);
}

} // namespace kevo::bench
