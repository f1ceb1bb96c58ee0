#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kevo::db {

// Logical field types of a table; the store maps each to a column type of its own.
enum class FieldType { AutoInc, Integer, Text, DateTime, Money, Number, Memo, Boolean };

QString fieldTypeName(FieldType type);

struct FieldDef {
    QString name;
    FieldType type = FieldType::Integer;
    int size = 0;         // text: most characters held
    QString label;        // display label; empty shows the field name
    int displayWidth = 0; // default width in characters, 0 when none is set
    bool dateMask = false;
    QString displayPair; // booleans: "true text;false text"
    // The translation context of `label` and `displayPair`, which are then shown in the
    // interface's language; null: shown as written.
    const char *translationContext = nullptr;

    bool isNumeric() const
    {
        return type == FieldType::AutoInc || type == FieldType::Integer || type == FieldType::Money ||
               type == FieldType::Number;
    }
};

struct IndexDef {
    QString name; // the name the program uses; may be empty for an unnamed primary index
    QStringList fields;
    bool primary = false;
    bool unique = false;
};

struct TableDef {
    QString name;
    QList<FieldDef> fields;
    QList<IndexDef> indexes;

    int fieldIndex(const QString &fieldName) const; // -1 when absent; names folded
    const FieldDef *field(const QString &fieldName) const;
    const IndexDef *index(const QString &indexName) const;
    const FieldDef *keyField() const; // the auto-increment field
    // The name of a secondary index in the store, where index names are database-wide.
    QString physicalIndexName(const IndexDef &index) const;
};

// The set of tables one database holds.
class Catalogue {
public:
    Catalogue() = default;
    explicit Catalogue(QList<TableDef> tables);

    const QList<TableDef> &tables() const { return m_tables; }
    // Finds a table by name, ignoring case and a file extension such as ".DB" or ".db".
    const TableDef *table(const QString &name) const;

private:
    QList<TableDef> m_tables;
};

// "Reyting.DB" -> "Reyting": the table a file-style name stands for.
QString stripTableExtension(const QString &name);

} // namespace kevo::db
