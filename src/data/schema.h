#pragma once

#include "db/schema.h"

namespace kevo::data {

// The ten tables of the office's database: the single description from which the store's
// tables, the datasets' fields and labels, and the database check are all derived.
const db::Catalogue &officeCatalogue();

} // namespace kevo::data
