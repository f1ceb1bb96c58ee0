#pragma once

#include "db/schema.h"

#include <QPointer>
#include <QVariant>

namespace kevo::db {

class Dataset;

// Where a lookup field finds its value: the row of `dataset` whose `lookupKey` equals this
// dataset's `keyField` gives `resultField`.
struct LookupDef {
    QString keyField;
    QPointer<Dataset> dataset;
    QString lookupKey;
    QString resultField;
};

// One field of a dataset: a stored column or a lookup. Reads and writes act on the
// dataset's current record (its edit buffer while editing or inserting).
class Field {
public:
    Field(Dataset *dataset, FieldDef def, int column);
    Field(Dataset *dataset, FieldDef def, LookupDef lookup);

    Dataset *dataset() const { return m_dataset; }
    const FieldDef &def() const { return m_def; }
    const QString &fieldName() const { return m_def.name; }
    QString displayLabel() const;
    void setDisplayLabel(const QString &label) { m_def.label = label; }
    FieldType dataType() const { return m_def.type; }
    int size() const { return m_def.size; }
    int displayWidth() const { return m_def.displayWidth; }
    void setDisplayWidth(int width) { m_def.displayWidth = width; }
    bool hasDateMask() const { return m_def.dateMask; }
    void setDateMask(bool on) { m_def.dateMask = on; }
    bool isLookup() const { return m_column < 0; }
    bool isNumeric() const { return m_def.isNumeric(); }
    int column() const { return m_column; }
    const LookupDef &lookup() const { return m_lookup; }
    bool readOnly() const; // lookups and auto-increment keys are never written by the program

    // The current record.
    QVariant value() const;
    bool isNull() const;
    int asInteger() const; // empty reads 0
    double asFloat() const;
    bool asBoolean() const;
    QString asString() const;
    QString displayText() const;
    QString editText() const;

    // Writes need the dataset in edit or insert state. Bad input throws DatabaseError and
    // leaves the field unchanged.
    void setValue(const QVariant &value);
    void setAsInteger(int value) { setValue(value); }
    void setAsFloat(double value) { setValue(value); }
    void setAsBoolean(bool value) { setValue(value); }
    void setAsString(const QString &value);
    void setEditText(const QString &text);
    void clear() { setValue(QVariant()); }

    // Any row, for grids and reports.
    QVariant valueAt(int row) const;
    QString displayTextAt(int row) const;

private:
    Dataset *m_dataset;
    FieldDef m_def;
    int m_column = -1;
    LookupDef m_lookup;
};

} // namespace kevo::db
