#pragma once

#include <QString>

namespace kevo {

// Raised by the report command while a report is being prepared; the data module's totals
// and the notarisation caption then hold still.
extern bool RaporHazirlaniyor;

// The help file of the current interface language.
extern QString YardimDosyasi;

} // namespace kevo
