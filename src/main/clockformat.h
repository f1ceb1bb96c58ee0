#pragma once

#include <QString>

class QLocale;

namespace kevo::main {

// The clock's time format in `locale`: the locale's long time format (hours, minutes and
// seconds, with its own order, separators and AM/PM) without the time zone.
QString clockTimeFormat(const QLocale &locale);

} // namespace kevo::main
