#pragma once

#include "db/connection.h"

namespace kevo::data {

// Sets the properties of the office's connection DaredavDB: database TerDB behind alias
// "Daredav4", with the user name and password the program supplies and no login prompt.
void configureDaredavDB(db::Connection &connection);

inline const char *const DaredavAlias = "Daredav4";

} // namespace kevo::data
