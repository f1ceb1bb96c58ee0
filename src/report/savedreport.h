#pragma once

#include "report/prepared.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kevo::report {

// Prepared reports saved to a file of our own: a magic header, a format version, the length
// and SHA-256 checksum of what follows, then the pages with their fonts, pens, colours and
// strings, little-endian.
QByteArray serializePreparedReport(const PreparedReport &report);

// Reads what serializePreparedReport wrote. Anything else (a foreign, truncated or corrupted
// file, one of a newer format) gives no report and a message saying why; the checksum is
// verified before anything is read, and every count, index and measure is checked.
std::optional<PreparedReport> parsePreparedReport(QByteArrayView bytes, QString *error = nullptr);

// Through QSaveFile: the file is replaced whole or not at all. Throws ReportError.
void savePreparedReport(const PreparedReport &report, const QString &fileName);
// Throws ReportError naming the file and the reason.
PreparedReport loadPreparedReport(const QString &fileName);

// The largest file loadPreparedReport reads.
constexpr qint64 MaxSavedReportBytes = qint64(1) << 30;

} // namespace kevo::report
