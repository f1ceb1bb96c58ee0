#pragma once

#include "db/dataset.h"
#include "db/rowreader.h"

#include <QStringList>

namespace kevo::db {

class Connection;

// A read-only dataset over the result of a statement. The statement is a list of lines that
// may be replaced while the dataset is closed; table names written as files resolve to
// their tables. Fields come from the result; a declared field gives a column its type and
// label (an aggregate over no rows gives a null value, which displays empty).
class QueryDataset : public Dataset {
    Q_OBJECT
public:
    explicit QueryDataset(Connection *connection, QObject *parent = nullptr);

    const QStringList &sql() const { return m_sql; }
    void setSql(const QStringList &lines);
    void prepare();
    bool isPrepared() const { return m_prepared; }
    void declareField(const FieldDef &def);

    bool canModify() const override { return false; }

protected:
    void prepareFields() override {}
    void loadRows(RowStore &rows) override;

private:
    Connection *m_connection;
    QStringList m_sql;
    QString m_resolved;
    bool m_prepared = false;
    QList<FieldDef> m_declared;
    // The last small result, reused while the store reports no write since it was read.
    struct Cached {
        QString sql;
        StoreVersion version;
        RowStore rows;
    } m_cache;
};

} // namespace kevo::db
