#pragma once

#include "db/alias.h"

#include <optional>

namespace kevo::test {

// The PostgreSQL server that shared-server tests and benchmarks use, named by KEVO_TEST_PG as
// libpq-style "key=value" words (host, port, dbname, user, password), under the alias name
// "Daredav4". Empty when the variable is not set: those tests skip.
std::optional<db::AliasConfig> testServer();

} // namespace kevo::test
