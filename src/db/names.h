#pragma once

#include <QString>

namespace kevo::db {

// Key under which identifiers (table, field and index names) are compared: letter case is
// ignored and the four Turkish i letters (i, ı, I, İ) count as one.
QString foldName(const QString &name);
bool sameName(const QString &a, const QString &b);

// Key under which user text is compared without regard to case, the Turkish way:
// I pairs with ı and İ with i; every other letter by its ordinary lower case.
QString foldText(const QString &text);
// Whether `text` begins with / equals `folded`, a key made by foldText, comparing letter by
// letter as foldText would fold them, without making a folded copy of `text`.
bool foldedStartsWith(QStringView text, QStringView folded);
bool foldedEquals(QStringView text, QStringView folded);

} // namespace kevo::db
