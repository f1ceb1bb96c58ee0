#pragma once

#include <QList>
#include <QLocale>
#include <QString>

class QAbstractItemModel;

namespace kevo::dbctrls {

// What separates the fields of a CSV file written for `locale`: the comma, unless the locale
// writes its decimals with a comma; then the semicolon, as the spreadsheets of that locale
// expect (";" for Turkish).
QChar csvSeparator(const QLocale &locale = QLocale());

// One field as RFC 4180 writes it: in quotes, with its quotes doubled, when it holds the
// separator, a quote or a line break. A text that a spreadsheet would run as a formula ("=...",
// "@...", "+A1", "-B2") gets an apostrophe before it, so that it opens as the text it is; signed
// numbers and amounts ("-12,50", "+90 212 ...") stay as they are.
QString csvField(const QString &text, QChar separator);

// A table as CSV: a title line, then a line per row, each field the display text of a cell;
// only the model's `columns`, in that order. Lines end in CR LF.
QString csvTable(const QAbstractItemModel &model, const QList<int> &columns, QChar separator);

// Writes `text` as UTF-8 with a byte-order mark (by which spreadsheets know the encoding)
// through a QSaveFile: the file is complete, or an existing file is as it was. Throws
// db::DatabaseError with a message naming the file.
void writeCsvFile(const QString &path, const QString &text);

} // namespace kevo::dbctrls
