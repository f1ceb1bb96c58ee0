/*
 * Reads a statement's result into a RowStore, column by column and row by row. selectRows picks
 * the path: SQLite's own API when the connection exposes its handle, libpq when a PostgreSQL
 * handle is available, and QSqlQuery otherwise. Each path binds the values, lets an optional
 * ColumnsReady callback turn the described result columns into the store's column types, pushes
 * one value per column and closes each row with an id from nextId. The native paths parse
 * date-time text themselves into milliseconds from 1970-01-01.
 */
#include "db/rowreader.h"

#include "db/connection.h"
#include "db/errors.h"
#include "db/storeerror.h"

#include <QDateTime>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <charconv>
#include <memory>

namespace kevo::db {

namespace {

constexpr qint64 MSecsPerDay = 86400000;

// Days from 1970-01-01 of a proleptic Gregorian date.
qint64 daysFromCivil(qint64 y, unsigned m, unsigned d)
{
    // The year is taken to start in March, so the leap day ends it and January and February count
    // in the year before. For 1970-01-01: y becomes 1969, era 4, yoe 369, doy 306, doe 135080, and
    // 4 × 146097 + 135080 − 719468 = 0.
    y -= m <= 2;
    // For negative years, subtracting 399 makes the division round down instead of toward zero.
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + qint64(doe) - 719468;
}

// Reads exactly n decimal digits; any other character fails. It is templated on the character type
// so that byte text from the stores and UTF-16 text can both be parsed.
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
    // At least "YYYY-MM-DD" is needed; the day is only checked to lie in 1 to 31.
    if (n < 10 || s[4] != '-' || s[7] != '-' || !parseDigits(s, 4, y) || !parseDigits(s + 5, 2, mo) ||
        !parseDigits(s + 8, 2, d))
        return false;
    if (mo < 1 || mo > 12 || d < 1 || d > 31)
        return false;
    // A time is read only when the text has at least 16 characters with ' ' or 'T' after the date;
    // seconds need 19. Anything beyond, such as fractions of a second or a zone offset, is
    // ignored, so the day after the epoch at 10:00:00.5 gives 86400000 + 36000000 = 122400000.
    if (n >= 16 && (s[10] == ' ' || s[10] == 'T')) {
        if (s[13] != ':' || !parseDigits(s + 11, 2, h) || !parseDigits(s + 14, 2, mi))
            return false;
        if (n >= 19 && (s[16] != ':' || !parseDigits(s + 17, 2, sec)))
            return false;
    }
    msecs =
        daysFromCivil(y, unsigned(mo), unsigned(d)) * MSecsPerDay + ((h * 60 + mi) * 60 + sec) * qint64(1000);
    return true;
}

// Used by the QSqlQuery path: a null becomes a null cell, and any other variant is converted to
// the column's type.
void pushValue(RowStore &rows, int c, const QVariant &v)
{
    if (v.isNull()) {
        rows.pushNull(c);
        return;
    }
    switch (rows.columnType(c)) {
    case FieldType::AutoInc:
    case FieldType::Integer:
        rows.pushInt(c, v.toInt());
        break;
    case FieldType::Boolean:
        rows.pushInt(c, v.toBool() ? 1 : 0);
        break;
    case FieldType::Money:
    case FieldType::Number:
        rows.pushDouble(c, v.toDouble());
        break;
    case FieldType::Text:
    case FieldType::Memo:
        rows.pushText(c, v.toString());
        break;
    case FieldType::DateTime: {
        qint64 ms = 0;
        // A date-time the driver already typed is converted directly; a string is parsed as stored
        // text, and one that does not parse becomes null.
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
    // The handle is used only when the variant names the sqlite3* type, so a handle of another
    // driver is never cast.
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
    // An expression column has no declared type and is read as a number. The tests run in order,
    // so "BIGINT" gives Integer and "DATETIME" gives DateTime.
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
    // Qt's value types on the fallback path map to field types; anything unlisted, doubles
    // included, reads as Number.
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return FieldType::Integer;
    case QMetaType::Bool:
        return FieldType::Boolean;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return FieldType::DateTime;
    case QMetaType::QString:
        return FieldType::Text;
    default:
        return FieldType::Number;
    }
}

[[noreturn]] void failNative(Connection &connection, sqlite3 *db)
{
    const QString message = sqliteMessage(db);
    // The extended error code and the engine's message choose the kind, and connection.failure
    // builds the exception that is thrown.
    throw connection.failure(sqliteErrorKind(sqlite3_extended_errcode(db), message), message);
}

void selectNative(Connection &connection, sqlite3 *db, const QString &sql, const QVariantList &binds,
                  RowStore &rows, const std::function<quint64()> &nextId, const ColumnsReady &ready)
{
    sqlite3_stmt *stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
        failNative(connection, db);
    struct Finalizer {
        sqlite3_stmt *s;
        ~Finalizer() { sqlite3_finalize(s); }
    } finalizer{stmt};
    QList<QByteArray> keep; // bound texts must outlive the statement's steps
    for (int i = 0; i < binds.size(); ++i) {
        const QVariant &v = binds[i];
        int rc = SQLITE_OK;
        // Parameters are numbered from 1. Integers and booleans bind as 64-bit integers, doubles
        // as doubles, and everything else as UTF-8 text.
        if (v.isNull()) {
            rc = sqlite3_bind_null(stmt, i + 1);
        } else {
            switch (v.metaType().id()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Bool:
                rc = sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
                break;
            case QMetaType::Double:
                rc = sqlite3_bind_double(stmt, i + 1, v.toDouble());
                break;
            default:
                keep << v.toString().toUtf8();
                rc = sqlite3_bind_text(stmt, i + 1, keep.last().constData(), int(keep.last().size()),
                                       SQLITE_STATIC);
            }
        }
        if (rc != SQLITE_OK)
            failNative(connection, db);
    }
    // Columns are described by name and declared type before the first step, and the callback's
    // answer sets the store's column types.
    if (ready) {
        QList<ResultColumn> described;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            described << ResultColumn{QString::fromUtf8(sqlite3_column_name(stmt, c)),
                                      guessType(QString::fromUtf8(sqlite3_column_decltype(stmt, c)))};
        rows.setColumns(ready(described));
    }
    // Only the store's columns are read from each row.
    const int columns = rows.columnCount();
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            failNative(connection, db);
        for (int c = 0; c < columns; ++c) {
            const int type = sqlite3_column_type(stmt, c);
            if (type == SQLITE_NULL) {
                rows.pushNull(c);
                continue;
            }
            switch (rows.columnType(c)) {
            case FieldType::AutoInc:
            case FieldType::Integer:
            case FieldType::Boolean:
                // Integers and booleans are read as 32-bit ints.
                rows.pushInt(c, sqlite3_column_int(stmt, c));
                break;
            case FieldType::Money:
            case FieldType::Number:
                rows.pushDouble(c, sqlite3_column_double(stmt, c));
                break;
            case FieldType::Text:
            case FieldType::Memo: {
                const auto *chars = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
                rows.pushUtf8(c, chars, sqlite3_column_bytes(stmt, c));
                break;
            }
            case FieldType::DateTime: {
                const auto *chars = reinterpret_cast<const char *>(sqlite3_column_text(stmt, c));
                qint64 ms = 0;
                // Date-times must be stored as text in parseDateTime's form; anything else is read
                // as null.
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

PGconn *postgresHandle(Connection &connection)
{
    if (connection.driver() != Driver::Postgresql)
        return nullptr;
    const QVariant handle = connection.database().driver()->handle();
    // The driver declares the handle under libpq's struct name.
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return nullptr;
    return *static_cast<PGconn *const *>(handle.constData());
}

// "?" placeholders become the server's "$1", "$2", ...; quoted texts and names stay as they are.
QByteArray numberedPlaceholders(const QString &sql)
{
    QString out;
    out.reserve(sql.size() + 16);
    int number = 0;
    QChar quote;
    // A quote stays open until the same character comes again, so a doubled quote inside a text
    // closes and reopens it and stays quoted. "a = ? AND b = '?'" becomes "a = $1 AND b = '?'".
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            out += c;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            out += c;
        } else if (c == QLatin1Char('?')) {
            out += QLatin1Char('$') + QString::number(++number);
        } else {
            out += c;
        }
    }
    return out.toUtf8();
}

// A bound value (in the store's form) as the server reads it in text.
QByteArray serverText(const QVariant &v)
{
    // Booleans go as t/f, doubles with 17 significant digits so they read back unchanged, and
    // date-times with milliseconds and no zone.
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        return v.toBool() ? QByteArrayLiteral("t") : QByteArrayLiteral("f");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return QByteArray::number(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return QByteArray::number(v.toDouble(), 'g', 17);
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
    default:
        return v.toString().toUtf8();
    }
}

// The type a result column is read as, from the server's type of it.
FieldType typeOfOid(Oid oid)
{
    switch (oid) {
    case 16:
        return FieldType::Boolean; // bool
    case 20:
    case 21:
    case 23:
    case 26:
        return FieldType::Integer; // int8, int2, int4, oid
    case 18:
    case 19:
    case 25:
    case 1042:
    case 1043:
        return FieldType::Text; // char, name, text, bpchar, varchar
    case 1082:
    case 1114:
    case 1184:
        return FieldType::DateTime; // date, timestamp, timestamptz
    default:
        return FieldType::Number; // float4, float8, numeric, ...
    }
}

// PostgreSQL: one round trip, every row in the server's text form, pushed into the columns
// without a variant or a time-zone conversion per value.
void selectNativePg(Connection &connection, PGconn *db, const QString &sql, const QVariantList &binds,
                    RowStore &rows, const std::function<quint64()> &nextId, const ColumnsReady &ready)
{
    // Values are sent as text with no declared types, leaving the server to infer each parameter's
    // type; a null is sent as a null pointer.
    const QByteArray text = numberedPlaceholders(sql);
    QList<QByteArray> texts;
    std::vector<const char *> values;
    texts.reserve(binds.size());
    for (const QVariant &v : binds) {
        if (v.isNull()) {
            values.push_back(nullptr);
        } else {
            texts << serverText(v);
            values.push_back(texts.last().constData());
        }
    }
    const std::unique_ptr<PGresult, void (*)(PGresult *)> result(
        PQexecParams(db, text.constData(), int(values.size()), nullptr, values.data(), nullptr, nullptr, 0),
        PQclear);
    // A missing result, or any status other than rows returned, is a failure. The SQLSTATE, when
    // there is one, picks the kind, but a connection found broken overrides it as ConnectionLost,
    // which selectRows may retry.
    if (!result || PQresultStatus(result.get()) != PGRES_TUPLES_OK) {
        const char *message = result ? PQresultErrorMessage(result.get()) : PQerrorMessage(db);
        const char *state = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
        ErrorKind kind = postgresErrorKind(QString::fromLatin1(state ? state : ""));
        if (PQstatus(db) == CONNECTION_BAD)
            kind = ErrorKind::ConnectionLost;
        throw connection.failure(kind, QString::fromUtf8(message).trimmed());
    }
    PGresult *res = result.get();
    if (ready) {
        QList<ResultColumn> described;
        for (int c = 0; c < PQnfields(res); ++c)
            described << ResultColumn{QString::fromUtf8(PQfname(res, c)), typeOfOid(PQftype(res, c))};
        rows.setColumns(ready(described));
    }
    // Only columns that both the result and the store have are read; store columns beyond the
    // result are filled with null below.
    const int columns = std::min(rows.columnCount(), PQnfields(res));
    const int count = PQntuples(res);
    for (int r = 0; r < count; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (PQgetisnull(res, r, c)) {
                rows.pushNull(c);
                continue;
            }
            const char *chars = PQgetvalue(res, r, c);
            const int length = PQgetlength(res, r, c);
            switch (rows.columnType(c)) {
            case FieldType::AutoInc:
            case FieldType::Integer: {
                qint32 v = 0;
                // A boolean result column read into an Integer field arrives as 't' or 'f' and
                // becomes 1 or 0; text that from_chars cannot parse leaves 0.
                if (length > 0 && (chars[0] == 't' || chars[0] == 'f'))
                    v = chars[0] == 't' ? 1 : 0;
                else
                    std::from_chars(chars, chars + length, v);
                rows.pushInt(c, v);
                break;
            }
            case FieldType::Boolean:
                // True for 't' or a leading nonzero digit, so "t", "1" and "5" give 1, while "f"
                // or "0" give 0.
                rows.pushInt(c,
                             length > 0 && (chars[0] == 't' || (chars[0] >= '1' && chars[0] <= '9')) ? 1 : 0);
                break;
            case FieldType::Money:
            case FieldType::Number: {
                double v = 0;
                // Text that from_chars cannot parse leaves 0; "12.50" gives 12.5.
                std::from_chars(chars, chars + length, v);
                rows.pushDouble(c, v);
                break;
            }
            case FieldType::Text:
            case FieldType::Memo:
                rows.pushUtf8(c, chars, length);
                break;
            case FieldType::DateTime: {
                qint64 ms = 0;
                if (parseDateTime(chars, length, ms))
                    rows.pushDateTime(c, ms);
                else
                    rows.pushNull(c);
                break;
            }
            }
        }
        for (int c = columns; c < rows.columnCount(); ++c)
            rows.pushNull(c);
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
        selectNative(connection, db, sql, binds, rows, nextId, ready);
        return;
    }
    if (connection.driver() == Driver::Postgresql) {
        // A session the server ended since the last statement is made again, once.
        connection.ensureConnected();
        if (PGconn *db = postgresHandle(connection)) {
            try {
                selectNativePg(connection, db, sql, binds, rows, nextId, ready);
            } catch (const DatabaseError &e) {
                // Only a broken connection outside a transaction is retried, and only once, since
                // a new session cannot continue an open transaction. selectNativePg checks the
                // status before reading rows, so no row has been pushed when ConnectionLost is
                // thrown and the retry fills the same store from its start.
                if (e.kind() != ErrorKind::ConnectionLost || connection.inTransaction())
                    throw;
                connection.ensureConnected();
                selectNativePg(connection, postgresHandle(connection), sql, binds, rows, nextId, ready);
            }
            return;
        }
    }
    // The fallback for other drivers, or when no native handle is exposed: values bind
    // positionally and each cell goes through pushValue.
    QSqlQuery query = connection.prepare(sql);
    for (const QVariant &v : binds)
        query.addBindValue(v);
    connection.execute(query);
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
