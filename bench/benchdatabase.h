#pragma once

#include "db/connection.h"

#include <memory>

// The database every benchmark reads: a demo database of 100 000 orders, made once by the
// database tool's generator and kept between runs ($KEVO_BENCH_DB, default
// build/bench-data/kevo-100k.sqlite).
namespace kevo::bench {

QString benchDatabasePath();
// Opens (creating it first when missing) a connection to the benchmark database.
std::unique_ptr<db::Connection> openBenchDatabase();
// Makes the office alias (as the data module opens it) name the benchmark database.
void pointAliasAtBenchDatabase();
// Makes the office alias name another database file.
void pointAliasAt(const QString &path);

// The find-as-you-type figures want ten times the customers: a copy of the benchmark
// database whose customers are made up to 100 000 with more Turkish company names, kept
// beside it (kevo-100k-customers.sqlite). Made from `bench` when missing.
QString customersDatabasePath();

// The same 100 000 orders on the PostgreSQL server that $KEVO_TEST_PG names
// ("host=... port=... dbname=... user=... password=..."), a scratch database whose ten tables
// the benchmarks replace when they do not hold exactly the sample. Null when the variable is unset.
std::unique_ptr<db::AliasConfig> benchServer();
std::unique_ptr<db::Connection> openBenchServer(const db::AliasConfig &server);
// Makes the office alias name the server.
void pointAliasAtServer(const db::AliasConfig &server);
void ensureCustomersDatabase(db::Connection &bench);
constexpr int FindCustomers = 100000;

} // namespace kevo::bench
