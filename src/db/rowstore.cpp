/*
 * Keeps a dataset's rows column by column: each field type maps to one storage kind (32-bit int,
 * 64-bit int, double or text), and every column keeps one entry per row in its typed arrays, while
 * m_ids holds one id per row and so gives the row count. Rows come in either through
 * insertRow/setValue from variants or through the push* calls, which append one value per column
 * before finishRow records the id. Text values are packed into one character array per column,
 * with a start and length per row; replaced or removed text leaves dead characters that compact
 * reclaims. Each mutating call other than the push* calls and finishRow ends with touch, which
 * draws a new version number.
 */
#include "db/rowstore.h"

#include <QDateTime>
#include <QStringDecoder>

#include <atomic>

namespace kevo::db {

namespace {
// Versions are unique across stores, so a cache built over one set of rows never matches
// the set that replaced it.
std::atomic<quint64> versionCounter{0};
} // namespace

void RowStore::touch()
{
    // Pre-increment means the first version handed out is 1, so a store that has never been
    // touched (version 0) never equals any touched store.
    m_version = ++versionCounter;
}

RowStore::Kind RowStore::kindOf(FieldType type)
{
    switch (type) {
    case FieldType::AutoInc:
    case FieldType::Integer:
    case FieldType::Boolean:
        return Kind::Int32;
    case FieldType::DateTime:
        return Kind::Int64;
    case FieldType::Money:
    case FieldType::Number:
        return Kind::Double;
    case FieldType::Text:
    case FieldType::Memo:
        return Kind::Text;
    }
    // Reached only for a value outside the enumerators; it falls back to text storage.
    return Kind::Text;
}

// Date-times are naive (no time zone): they are kept as their wall-clock reading, counted
// in milliseconds from 1970-01-01 00:00 without any time-zone arithmetic.
namespace {
constexpr qint64 MSecsPerDay = 86400000;
constexpr qint64 JulianDayOfEpoch = 2440588;
} // namespace

qint64 RowStore::toMSecs(const QDateTime &dt)
{
    // Counts whole days from the epoch through Julian day numbers and adds the time of day, e.g.
    // 1970-01-02 00:00:01 gives (2440589 - 2440588) * 86400000 + 1000 = 86401000.
    return (dt.date().toJulianDay() - JulianDayOfEpoch) * MSecsPerDay + dt.time().msecsSinceStartOfDay();
}

QDateTime RowStore::fromMSecs(qint64 msecs)
{
    // C++ division truncates toward zero, so for times before 1970 the remainder is negative and
    // is moved into the previous day: -1 gives days -1 and rest 86399999, i.e. 1969-12-31
    // 23:59:59.999.
    qint64 days = msecs / MSecsPerDay;
    qint64 rest = msecs % MSecsPerDay;
    if (rest < 0) {
        rest += MSecsPerDay;
        --days;
    }
    return QDateTime(QDate::fromJulianDay(days + JulianDayOfEpoch),
                     QTime::fromMSecsSinceStartOfDay(int(rest)));
}

void RowStore::setColumns(const QList<FieldType> &types)
{
    // Row ids are cleared with the columns, so the store is empty afterwards and rowCount is 0.
    m_columns.clear();
    m_ids.clear();
    for (FieldType t : types) {
        Column c;
        c.type = t;
        c.kind = kindOf(t);
        m_columns.push_back(std::move(c));
    }
    touch();
}

QStringView RowStore::Column::text(int row) const
{
    const qint32 length = lengths[size_t(row)];
    // Null (-1) and empty (0) both give an empty view; callers that must tell them apart check
    // lengths or isNull.
    return length <= 0 ? QStringView() : QStringView(chars.data() + starts[size_t(row)], length);
}

void RowStore::Column::appendChars(QStringView value, bool null, quint32 &start, qint32 &length)
{
    start = quint32(chars.size());
    // The characters are appended even for a null; callers pass an empty string then, so nothing
    // is added.
    length = null ? -1 : qint32(value.size());
    chars.insert(chars.end(), value.utf16(), value.utf16() + value.size());
}

void RowStore::Column::setText(int row, QStringView value, bool null)
{
    // The old characters stay in the array; only their count is added to unused, and the new value
    // goes at the end.
    unused += size_t(std::max(0, lengths[size_t(row)]));
    appendChars(value, null, starts[size_t(row)], lengths[size_t(row)]);
    // Compacts only once more than 4096 characters are dead and they make up over half the array,
    // e.g. 5001 dead of 10000; this keeps rewrites rare while bounding waste.
    if (unused > 4096 && unused > chars.size() / 2)
        compact();
}

void RowStore::Column::compact()
{
    std::vector<char16_t> packed;
    packed.reserve(chars.size() - unused);
    // Rows are copied in order, so each row's start is its offset in the new packed array; null
    // and empty rows get the current end as start.
    for (size_t r = 0; r < starts.size(); ++r) {
        const quint32 start = quint32(packed.size());
        if (lengths[r] > 0)
            packed.insert(packed.end(), chars.begin() + starts[r], chars.begin() + starts[r] + lengths[r]);
        starts[r] = start;
    }
    chars.swap(packed);
    unused = 0;
}

bool RowStore::isNull(int row, int col) const
{
    const Column &c = m_columns[size_t(col)];
    if (c.kind == Kind::Text)
        return c.lengths[size_t(row)] < 0;
    return c.nulls[size_t(row)] != 0;
}

QVariant RowStore::value(int row, int col) const
{
    const Column &c = m_columns[size_t(col)];
    if (c.kind == Kind::Text) {
        if (c.lengths[size_t(row)] < 0)
            return QVariant();
        // A zero-length value is returned as an empty but non-null QString, so it stays distinct
        // from the null QVariant above.
        return QVariant(c.lengths[size_t(row)] == 0 ? QString(QLatin1String("")) : c.text(row).toString());
    }
    if (c.nulls[size_t(row)])
        return QVariant();
    switch (c.kind) {
    case Kind::Int32:
        if (c.type == FieldType::Boolean)
            return QVariant(c.ints[size_t(row)] != 0);
        return QVariant(qint32(c.ints[size_t(row)]));
    case Kind::Int64:
        return QVariant(fromMSecs(c.ints[size_t(row)]));
    case Kind::Double:
        return QVariant(c.doubles[size_t(row)]);
    case Kind::Text:
        break;
    }
    return QVariant();
}

qint32 RowStore::intValue(int row, int col) const
{
    const Column &c = m_columns[size_t(col)];
    if (c.kind == Kind::Int32)
        return c.nulls[size_t(row)] ? 0 : qint32(c.ints[size_t(row)]);
    if (c.kind == Kind::Double)
        return c.nulls[size_t(row)] ? 0 : qint32(c.doubles[size_t(row)]);
    return 0;
}

QStringView RowStore::textView(int row, int col) const
{
    return m_columns[size_t(col)].text(row);
}

QList<QVariant> RowStore::rowValues(int row) const
{
    QList<QVariant> values;
    values.reserve(columnCount());
    for (int col = 0; col < columnCount(); ++col)
        values << value(row, col);
    return values;
}

void RowStore::setValue(int row, int col, const QVariant &v)
{
    Column &c = m_columns[size_t(col)];
    // A valid variant that reports null, such as a null QString, is stored as null too.
    const bool null = !v.isValid() || v.isNull();
    switch (c.kind) {
    case Kind::Text:
        c.setText(row, null ? QString() : v.toString(), null);
        break;
    case Kind::Int32:
        c.nulls[size_t(row)] = null;
        c.ints[size_t(row)] = null ? 0 : (c.type == FieldType::Boolean ? (v.toBool() ? 1 : 0) : v.toInt());
        break;
    case Kind::Int64:
        c.nulls[size_t(row)] = null;
        c.ints[size_t(row)] = null ? 0 : toMSecs(v.toDateTime());
        break;
    case Kind::Double:
        c.nulls[size_t(row)] = null;
        c.doubles[size_t(row)] = null ? 0.0 : v.toDouble();
        break;
    }
    touch();
}

void RowStore::setRow(int row, const QList<QVariant> &values)
{
    // Missing trailing values come back from QList::value as invalid variants and so are stored as
    // null.
    for (int col = 0; col < columnCount(); ++col)
        setValue(row, col, values.value(col));
}

void RowStore::insertValue(Column &c, int at, const QVariant &v)
{
    const bool null = !v.isValid() || v.isNull();
    switch (c.kind) {
    case Kind::Text: {
        quint32 start = 0;
        qint32 length = 0;
        c.appendChars(null ? QString() : v.toString(), null, start, length);
        c.starts.insert(c.starts.begin() + at, start);
        c.lengths.insert(c.lengths.begin() + at, length);
        // Text columns return early because they keep no null flags; the length -1 marks null
        // instead.
        return;
    }
    case Kind::Int32:
        c.ints.insert(c.ints.begin() + at,
                      null ? 0 : (c.type == FieldType::Boolean ? (v.toBool() ? 1 : 0) : qint64(v.toInt())));
        break;
    case Kind::Int64:
        c.ints.insert(c.ints.begin() + at, null ? 0 : toMSecs(v.toDateTime()));
        break;
    case Kind::Double:
        c.doubles.insert(c.doubles.begin() + at, null ? 0.0 : v.toDouble());
        break;
    }
    // Non-text kinds share this one null flag insertion after their value is placed.
    c.nulls.insert(c.nulls.begin() + at, char(null));
}

void RowStore::insertRow(int at, const QList<QVariant> &values, quint64 id)
{
    for (int col = 0; col < columnCount(); ++col)
        insertValue(m_columns[size_t(col)], at, values.value(col));
    m_ids.insert(m_ids.begin() + at, id);
    touch();
}

void RowStore::removeRow(int at)
{
    for (Column &c : m_columns) {
        if (c.kind == Kind::Text) {
            // Removed text is counted as dead but compaction is triggered only from setText.
            c.unused += size_t(std::max(0, c.lengths[size_t(at)]));
            c.starts.erase(c.starts.begin() + at);
            c.lengths.erase(c.lengths.begin() + at);
            continue;
        }
        if (c.kind == Kind::Double)
            c.doubles.erase(c.doubles.begin() + at);
        else
            c.ints.erase(c.ints.begin() + at);
        c.nulls.erase(c.nulls.begin() + at);
    }
    m_ids.erase(m_ids.begin() + at);
    touch();
}

void RowStore::clear()
{
    for (Column &c : m_columns) {
        c.ints.clear();
        c.doubles.clear();
        c.chars.clear();
        c.starts.clear();
        c.lengths.clear();
        c.unused = 0;
        c.nulls.clear();
    }
    m_ids.clear();
    touch();
}

void RowStore::reserve(int rows)
{
    for (Column &c : m_columns) {
        if (c.kind == Kind::Text) {
            c.starts.reserve(size_t(rows));
            c.lengths.reserve(size_t(rows));
            continue;
        }
        if (c.kind == Kind::Double)
            c.doubles.reserve(size_t(rows));
        else
            c.ints.reserve(size_t(rows));
        c.nulls.reserve(size_t(rows));
    }
    // Only capacities change, so the version is not touched.
    m_ids.reserve(size_t(rows));
}

int RowStore::indexOfId(quint64 id) const
{
    // Linear scan; with repeated ids the first row holding the id wins.
    for (size_t i = 0; i < m_ids.size(); ++i) {
        if (m_ids[i] == id)
            return int(i);
    }
    return -1;
}

void RowStore::pushNull(int col)
{
    Column &c = m_columns[size_t(col)];
    switch (c.kind) {
    case Kind::Text:
        // A null text gets the current end as its start so starts stay non-decreasing, and no
        // characters.
        c.starts.push_back(quint32(c.chars.size()));
        c.lengths.push_back(-1);
        return;
    case Kind::Double:
        c.doubles.push_back(0.0);
        break;
    default:
        c.ints.push_back(0);
        break;
    }
    c.nulls.push_back(1);
}

void RowStore::pushInt(int col, qint32 v)
{
    Column &c = m_columns[size_t(col)];
    if (c.kind == Kind::Double) {
        // Integers pushed into a double column are stored as doubles.
        pushDouble(col, v);
        return;
    }
    c.ints.push_back(c.type == FieldType::Boolean ? (v != 0 ? 1 : 0) : v);
    c.nulls.push_back(0);
}

void RowStore::pushDouble(int col, double v)
{
    Column &c = m_columns[size_t(col)];
    if (c.kind == Kind::Int32) {
        // Doubles pushed into an integer column are truncated; for booleans any non-zero value
        // becomes 1.
        c.ints.push_back(c.type == FieldType::Boolean ? (v != 0 ? 1 : 0) : qint64(v));
        c.nulls.push_back(0);
        return;
    }
    c.doubles.push_back(v);
    c.nulls.push_back(0);
}

void RowStore::pushDateTime(int col, qint64 msecs)
{
    Column &c = m_columns[size_t(col)];
    c.ints.push_back(msecs);
    c.nulls.push_back(0);
}

void RowStore::pushText(int col, QStringView v)
{
    Column &c = m_columns[size_t(col)];
    quint32 start = 0;
    qint32 length = 0;
    // The flag false keeps an empty view as length 0, not the null marker -1.
    c.appendChars(v, false, start, length); // a stored empty text is not null
    c.starts.push_back(start);
    c.lengths.push_back(length);
}

void RowStore::pushUtf8(int col, const char *data, qsizetype bytes)
{
    // Decoded straight into the column's characters: no string per value.
    Column &c = m_columns[size_t(col)];
    const size_t start = c.chars.size();
    // UTF-8 never decodes to more UTF-16 units than it has bytes, so sizing to the byte count is
    // enough room; the array is shrunk to the decoded length afterwards.
    c.chars.resize(start + size_t(bytes));
    QStringDecoder decoder(QStringDecoder::Utf8);
    auto *first = reinterpret_cast<QChar *>(c.chars.data() + start);
    const QChar *end = decoder.appendToBuffer(first, QByteArrayView(data, bytes));
    // The decoder's returned end pointer gives the count of characters written.
    c.chars.resize(start + size_t(end - first));
    c.starts.push_back(quint32(start));
    c.lengths.push_back(qint32(c.chars.size() - start));
}

} // namespace kevo::db
