#pragma once

#include "db/schema.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <vector>

namespace kevo::db {

// The rows of a dataset, held column by column in typed arrays: far smaller than a list of
// variants and quick to scan for locate and lookup indexes. Each row carries an id that
// stays with it for its life in memory (rows held for later writing have no key yet).
class RowStore {
public:
    void setColumns(const QList<FieldType> &types);
    int columnCount() const { return int(m_columns.size()); }
    int rowCount() const { return int(m_ids.size()); }
    FieldType columnType(int col) const { return m_columns[col].type; }

    QVariant value(int row, int col) const;
    bool isNull(int row, int col) const;
    // Integer view of an integer or key column (0 for null); used for hash indexes.
    qint32 intValue(int row, int col) const;
    // The characters of a text value in place, valid until the rows next change.
    QStringView textView(int row, int col) const;
    QList<QVariant> rowValues(int row) const;

    // `value` must already be of the column's logical type (or null).
    void setValue(int row, int col, const QVariant &value);
    void setRow(int row, const QList<QVariant> &values);
    void insertRow(int at, const QList<QVariant> &values, quint64 id);
    void removeRow(int at);
    void clear();
    void reserve(int rows);

    quint64 rowId(int row) const { return m_ids[size_t(row)]; }
    void setRowId(int row, quint64 id) { m_ids[size_t(row)] = id; }
    int indexOfId(quint64 id) const; // -1 when absent

    // Bulk loading: push one value per column in order, then finish the row.
    void pushNull(int col);
    void pushInt(int col, qint32 v);
    void pushDouble(int col, double v);
    void pushDateTime(int col, qint64 msecs);
    void pushText(int col, QStringView v);
    void pushUtf8(int col, const char *data, qsizetype bytes);
    void finishRow(quint64 id) { m_ids.push_back(id); }

    // Changes with every mutation; caches built over the rows compare it.
    quint64 version() const { return m_version; }
    void touch();

    static qint64 toMSecs(const QDateTime &dt);
    static QDateTime fromMSecs(qint64 msecs);

private:
    enum class Kind { Int32, Int64, Double, Text };
    struct Column {
        FieldType type = FieldType::Integer;
        Kind kind = Kind::Int32;
        std::vector<qint64> ints; // Int32 and Int64 (date-times as milliseconds)
        std::vector<double> doubles;
        std::vector<char> nulls; // not used for text
        // Text: the characters of all values one after another, and per row where its value
        // starts and how long it is (-1: null). Far smaller than a string object per value.
        std::vector<char16_t> chars;
        std::vector<quint32> starts;
        std::vector<qint32> lengths;
        size_t unused = 0; // characters no row refers to any more

        QStringView text(int row) const;
        void appendChars(QStringView value, bool null, quint32 &start, qint32 &length);
        void setText(int row, QStringView value, bool null);
        void compact();
    };
    static Kind kindOf(FieldType type);
    void insertValue(Column &c, int at, const QVariant &v);

    std::vector<Column> m_columns;
    std::vector<quint64> m_ids;
    quint64 m_version = 0;
};

} // namespace kevo::db
