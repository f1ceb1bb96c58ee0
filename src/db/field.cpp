/*
 * Holds a field's declaration and either a stored column index or a lookup definition, and
 * forwards every read and write to its dataset. Reads ask the dataset for the value at its current
 * row or at a given row, and writes go through the dataset's setFieldValue. Text conversions use
 * the free functions of format.h with the field's declaration.
 */
#include "db/field.h"

#include "db/dataset.h"
#include "db/format.h"

namespace kevo::db {

Field::Field(Dataset *dataset, FieldDef def, int column)
    : m_dataset(dataset)
    , m_def(std::move(def))
    , m_column(column)
{
}

Field::Field(Dataset *dataset, FieldDef def, LookupDef lookup)
    : m_dataset(dataset)
    , m_def(std::move(def))
    , m_lookup(std::move(lookup))
{
}

QString Field::displayLabel() const
{
    return fieldCaption(m_def);
}

bool Field::readOnly() const
{
    // Auto-increment keys are read-only here even though they have a column; lookups have no
    // column to write.
    return isLookup() || m_def.type == FieldType::AutoInc;
}

QVariant Field::value() const
{
    return m_dataset->fieldValue(this, m_dataset->currentRow());
}

bool Field::isNull() const
{
    const QVariant v = value();
    return !v.isValid() || v.isNull();
}

int Field::asInteger() const
{
    return value().toInt();
}

double Field::asFloat() const
{
    return value().toDouble();
}

bool Field::asBoolean() const
{
    return value().toBool();
}

QString Field::asString() const
{
    const QVariant v = value();
    // Text, memo and lookup values come back as stored. Every other type gives its edit text, so a
    // money value of 1234.5 reads as plain "1234.5" rather than in currency form.
    if (m_def.type == FieldType::Text || m_def.type == FieldType::Memo || isLookup())
        return v.toString();
    return editText();
}

QString Field::displayText() const
{
    return displayTextAt(m_dataset->currentRow());
}

QString Field::editText() const
{
    return db::editText(m_def, value());
}

void Field::setValue(const QVariant &value)
{
    m_dataset->setFieldValue(this, value);
}

void Field::setAsString(const QString &value)
{
    // Text and memo skip parsing, so surrounding spaces are kept; other types are parsed from
    // their edit text and may throw.
    if (m_def.type == FieldType::Text || m_def.type == FieldType::Memo)
        setValue(value);
    else
        setEditText(value);
}

void Field::setEditText(const QString &text)
{
    setValue(parseEditText(m_def, text));
}

QVariant Field::valueAt(int row) const
{
    return m_dataset->fieldValue(this, row);
}

QString Field::displayTextAt(int row) const
{
    // A lookup's value is shown as its plain string, without the type formatting of its
    // declaration.
    if (isLookup())
        return valueAt(row).toString();
    return db::displayText(m_def, valueAt(row));
}

} // namespace kevo::db
