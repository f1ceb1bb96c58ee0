#include "db/rowreader.h"

#include "db/connection.h"

#include <QDateTime>

namespace kevo::db {

void readRows(QSqlQuery &query, RowStore &rows, const std::function<quint64()> &nextId)
{
    const int columns = rows.columnCount();
    while (query.next()) {
        for (int c = 0; c < columns; ++c) {
            const QVariant v = query.value(c);
            if (v.isNull()) {
                rows.pushNull(c);
                continue;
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
                const QVariant dt = Connection::fromStore(FieldType::DateTime, v);
                if (dt.isNull())
                    rows.pushNull(c);
                else
                    rows.pushDateTime(c, RowStore::toMSecs(dt.toDateTime()));
                break;
            }
            }
        }
        rows.finishRow(nextId());
    }
    query.finish();
}

} // namespace kevo::db
