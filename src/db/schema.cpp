/*
 * Name lookups over the table definitions and the catalogue, plus readable names for field types.
 * Field and table names are matched through foldName, indexes through sameName, and table lookups
 * first drop a ".db" or ".dbf" extension.
 */
#include "db/schema.h"

#include "db/names.h"

namespace kevo::db {

QString fieldTypeName(FieldType type)
{
    switch (type) {
    case FieldType::AutoInc:
        return QStringLiteral("auto-increment");
    case FieldType::Integer:
        return QStringLiteral("integer");
    case FieldType::Text:
        return QStringLiteral("text");
    case FieldType::DateTime:
        return QStringLiteral("date-time");
    case FieldType::Money:
        return QStringLiteral("money");
    case FieldType::Number:
        return QStringLiteral("number");
    case FieldType::Memo:
        return QStringLiteral("memo");
    case FieldType::Boolean:
        return QStringLiteral("boolean");
    }
    // Reached only for a value outside the enumerators.
    return QString();
}

int TableDef::fieldIndex(const QString &fieldName) const
{
    // The lookup name is folded once; each field name is folded on every comparison.
    const QString key = foldName(fieldName);
    for (int i = 0; i < fields.size(); ++i) {
        if (foldName(fields[i].name) == key)
            return i;
    }
    return -1;
}

const FieldDef *TableDef::field(const QString &fieldName) const
{
    const int i = fieldIndex(fieldName);
    return i < 0 ? nullptr : &fields[i];
}

const IndexDef *TableDef::index(const QString &indexName) const
{
    for (const IndexDef &idx : indexes) {
        // Indexes without a name are never matched, even by an empty lookup name.
        if (!idx.name.isEmpty() && sameName(idx.name, indexName))
            return &idx;
    }
    return nullptr;
}

const FieldDef *TableDef::keyField() const
{
    for (const FieldDef &f : fields) {
        // The first auto-increment field is taken as the key; a table without one yields null.
        if (f.type == FieldType::AutoInc)
            return &f;
    }
    return nullptr;
}

QString TableDef::physicalIndexName(const IndexDef &idx) const
{
    // Prefixes the table name, e.g. table "orders" with index "byDate" gives "orders_byDate".
    return name + QLatin1Char('_') + idx.name;
}

Catalogue::Catalogue(QList<TableDef> tables)
    : m_tables(std::move(tables))
{
}

const TableDef *Catalogue::table(const QString &name) const
{
    const QString key = foldName(stripTableExtension(name));
    for (const TableDef &t : m_tables) {
        if (foldName(t.name) == key)
            return &t;
    }
    return nullptr;
}

QString stripTableExtension(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // A name with no dot, or only a leading one such as ".db", is kept whole.
    if (dot <= 0)
        return name;
    const QString ext = name.mid(dot + 1).toLower();
    // The extension is compared in lower case, so "Customer.DBF" becomes "Customer"; only the last
    // extension is removed from "a.b.db".
    if (ext == QLatin1String("db") || ext == QLatin1String("dbf"))
        return name.left(dot);
    return name;
}

} // namespace kevo::db
