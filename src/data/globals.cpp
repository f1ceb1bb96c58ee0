/*
 * Defines the report-in-progress flag, false at start, and the help file path, empty at start.
 */
#include "data/globals.h"

namespace kevo {

bool RaporHazirlaniyor = false;
QString YardimDosyasi;

} // namespace kevo
