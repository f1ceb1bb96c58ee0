#pragma once

#include "db/schema.h"

#include <QLocale>
#include <QVariant>

namespace kevo::db {

// The date format used to show and edit dates: day and month as two digits in the order
// and with the separator of the locale's short date format, and a four-digit year
// ("dd.MM.yyyy" in Turkish, "MM/dd/yyyy" in US English).
QString dateFormat(const QLocale &locale = QLocale());

// The text a field's value shows while browsing: money in the locale's currency format,
// booleans by their display pair, date-times as dates; empty for null.
QString displayText(const FieldDef &field, const QVariant &value, const QLocale &locale = QLocale());

// The text a field's value is edited as: plain numbers, dates in dateFormat(); empty for null.
QString editText(const FieldDef &field, const QVariant &value, const QLocale &locale = QLocale());

// Parses an edit text into a value of the field's type. An empty text (or an unfilled date
// mask) gives null. Throws DatabaseError naming the field when the text is not a value of
// the type or is longer than the field's size.
QVariant parseEditText(const FieldDef &field, const QString &text, const QLocale &locale = QLocale());

// Converts a value handed in by code into the field's type, with the same checks.
QVariant coerceValue(const FieldDef &field, const QVariant &value);

QString fieldCaption(const FieldDef &field); // the label, else the name

} // namespace kevo::db
