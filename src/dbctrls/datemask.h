#pragma once

#include <QLocale>
#include <QString>

namespace kevo::db {
struct FieldDef;
}

namespace kevo::dbctrls {

// The input mask dates are typed through, built from the locale's short date format (see
// db::dateFormat): day and month as two digit positions each whose leading digit may stay
// unfilled, four required year digits, the locale's separator between them and '_' for a
// position not yet filled. Turkish: "00.00.9999;_"; US English: "00/00/9999;_".
QString dateInputMask(const QLocale &locale = QLocale());

// Turns text typed through that mask into a date text in db::dateFormat(locale): empty when
// nothing was typed, otherwise a day and a month of one or two digits and a year of four.
// Throws DatabaseError naming `field` when the date is only partly filled. Whether the date
// exists (31 February) is left to the field, which refuses it in the same way.
QString completeDateText(const QString &typed, const db::FieldDef &field, const QLocale &locale = QLocale());

} // namespace kevo::dbctrls
