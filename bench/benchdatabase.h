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

} // namespace kevo::bench
