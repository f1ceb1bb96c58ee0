#include "db/rowreader.h"

#include "db/connection.h"
#include "db/errors.h"

#include <QDateTime>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

namespace kevo::db {

namespace {

constexpr qint64 MSecsPerDay = 86400000;

// Days from 1970-01-01 of a proleptic Gregorian date.
qint64 daysFromCivil(qint64 y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + qint64(doe) - 719468;
}

template <typename Char> bool parseDigits(const Char *s, int n, int &value)
{
    value = 0;
    for (int i = 0; i < n; ++i) {
        const int c = int(s[i]);
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

template <typename Char> bool parseDateTime(const Char *s, qsizetype n, qint64 &msecs)
{
    int y, mo, d, h = 0, mi = 0, sec = 0;
    if (n < 10 || s[4] != '-' || s[7] != '-' || !parseDigits(s, 4, y) || !parseDigits(s + 5, 2, mo)
        || !parseDigits(s + 8, 2, d))
        return false;
    if (mo < 1 || mo > 12 || d < 1 || d > 31)
        return false;
    if (n >= 16 && (s[10] == ' ' || s[10] == 'T')) {
        if (s[13] != ':' || !parseDigits(s + 11, 2, h) || !parseDigits(s + 14, 2, mi))
            return false;
        if (n >= 19 && (s[16] != ':' || !parseDigits(s + 17, 2, sec)))
            return false;
    }
    msecs = daysFromCivil(y, unsigned(mo), unsigned(d)) * MSecsPerDay + ((h * 60 + mi) * 60 + sec) * qint64(1000);
    return true;
}

void pushValue(RowStore &rows, int c, const QVariant &v)
{
    if (v.isNull()) {
        rows.pushNull(c);
        return;
    }
    switch (rows.columnType(c)) {
    case FieldType::AutoInc:
    case FieldType::Integer: rows.pushInt(c, v.toInt()); break;
    case FieldType::Boolean: rows.pushInt(c, v.toBool() ? 1 : 0); break;
    case FieldType::Money:
    case FieldType::Number: rows.pushDouble(c, v.toDouble()); break;
    case FieldType::Text:
    case FieldType::Memo: rows.pushText(c, v.toString()); break;
    case FieldType::DateTime: {
        qint64 ms = 0;
        if (v.metaType().id() == QMetaType::QDateTime)
            rows.pushDateTime(c, RowStore::toMSecs(v.toDateTime()));
        else if (parseStoredDateTime(v.toString(), ms))
            rows.pushDateTime(c, ms);
        else
            rows.pushNull(c);
        break;
    }
    }
}

sqlite3 *sqliteHandle(Connection &connection)
{
    if (connection.driver() != Driver::Sqlite)
        return nullptr;
    const QVariant handle = connection.database().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

QString sqliteMessage(sqlite3 *db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

FieldType guessType(const QString &declared)
{
    const QString t = declared.toUpper();
    if (t.isEmpty())
        return FieldType::Number;
    if (t.contains(QLatin1String("INT")))
        return FieldType::Integer;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT")))
        return FieldType::Text;
    if (t.contains(QLatin1String("BOOL")))
        return FieldType::Boolean;
    if (t.contains(QLatin1String("TIME")) || t.contains(QLatin1String("DATE")))
        return FieldType::DateTime;
    return FieldType::Number;
}

FieldType typeOf(const QMetaType &type)
{
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return FieldType::Integer;
    case QMetaType::Bool: return FieldType::Boolean;
    case QMetaType::QDateTime:
    case QMetaType::QDate: return FieldType::DateTime;
    case QMetaType::QString: return FieldType::Text;
    default: return FieldType::Number;
    }
}

void selectNative(sqlite3 *db, const QString &sql, const QVariantList &binds, RowStore &rows,
                  const std::function<quint64()> &nextId, const ColumnsReady &ready)
{
    sqlite3_stmt *stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
        throw DatabaseError(sqliteMessage(db));
    struct Finalizer {
        sqlite3_stmt *s;
        ~Finalizer() { sqlite3_finalize(s); }
    } finalizer{stmt};
    QList<QByteArray> keep; // bound texts must outlive the statement's steps
    for (int i = 0; i < binds.size(); ++i) {
        const QVariant &v = binds[i];
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(stmt, i + 1);
        } else {
            switch (v.metaType().id()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Bool: rc = sqlite3_bind_int64(stmt, i + 1, v.toLongLong()); break;
            case QMetaType::Double: rc = sqlite3_bind_double(stmt, i + 1, v.toDouble()); break;
            default:
                keep << v.toString().toUtf8();
                rc = sqlite3_bind_text(stmt, i + 1, keep.last().constData(), int(keep.last().size()), SQLITE_STATIC);
            }
        }
        if (rc != SQLITE_OK)
            throw DatabaseError(sqliteMessage(db));
    }
    if (ready) {
        QList<ResultColumn> described;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            described << ResultColumn{QString::fromUtf8(sqlite3_column_name(stmt, c)),
                                      guessType(QString::fromUtf8(sqlite3_column_decltype(stmt, c)))};
        rows.setColumns(ready(described));
    }
    const int columns = rows.columnCount();
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            throw DatabaseError(sqliteMessage(db));
        for (int c = 0; c < columns; ++c) {
            const int type = sqlite3_column_type(stmt, c);
            if (type == SQLITE_NULL) {
                rows.pushNull(c);
                continue;
            }
            switch (rows.columnType(c)) {
            case FieldType::AutoInc:
            case FieldType::Integer:
            case FieldType::Boolean: rows.pushInt(c, sqlite3_column_int(stmt, c)); break;
            case FieldType::Money:
            case FieldType::Number: rows.pushDouble(c, sqlite3_column_double(stmt, c)); break;
            case FieldType::Text:
            case FieldType::Memo: {
                const auto *chars = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
                rows.pushUtf8(c, chars, sqlite3_column_bytes(stmt, c));
                break;
            }
            case FieldType::DateTime: {
                const auto *chars = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
                qint64 ms = 0;
                if (chars && parseDateTime(chars, sqlite3_column_bytes(stmt, c), ms))
                    rows.pushDateTime(c, ms);
                else
                    rows.pushNull(c);
                break;
            }
            }
        }
        rows.finishRow(nextId());
    }
}

} // namespace

StoreVersion storeVersion(Connection &connection)
{
    StoreVersion v;
    sqlite3 *db = sqliteHandle(connection);
    if (!db)
        return v;
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &stmt, nullptr) != SQLITE_OK)
        return v;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        v.dataVersion = sqlite3_column_int64(stmt, 0);
        v.ownChanges = sqlite3_total_changes64(db);
        v.known = true;
    }
    sqlite3_finalize(stmt);
    return v;
}

bool parseStoredDateTime(QStringView text, qint64 &msecs)
{
    return parseDateTime(text.utf16(), text.size(), msecs);
}

void selectRows(Connection &connection, const QString &sql, const QVariantList &binds, RowStore &rows,
                const std::function<quint64()> &nextId)
{
    selectRows(connection, sql, binds, rows, nextId, ColumnsReady());
}

void selectRows(Connection &connection, const QString &sql, const QVariantList &binds, RowStore &rows,
                const std::function<quint64()> &nextId, const ColumnsReady &ready)
{
    if (sqlite3 *db = sqliteHandle(connection)) {
        selectNative(db, sql, binds, rows, nextId, ready);
        return;
    }
    QSqlQuery query = connection.prepare(sql);
    for (const QVariant &v : binds)
        query.addBindValue(v);
    Connection::exec(query);
    if (ready) {
        const QSqlRecord record = query.record();
        QList<ResultColumn> described;
        for (int c = 0; c < record.count(); ++c)
            described << ResultColumn{record.fieldName(c), typeOf(record.field(c).metaType())};
        rows.setColumns(ready(described));
    }
    const int columns = rows.columnCount();
    while (query.next()) {
        for (int c = 0; c < columns; ++c)
            pushValue(rows, c, query.value(c));
        rows.finishRow(nextId());
    }
    query.finish();
}

} // namespace kevo::db
