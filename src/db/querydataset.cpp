/*
 * Runs a stored statement as a read-only dataset. prepare resolves table names against the
 * connection's catalogue and has the store check the statement. loadRows prepares on demand,
 * builds the fields from the result's columns merged with the declared fields, and reuses a small
 * cached result while the store version is unchanged.
 */
#include "db/querydataset.h"

#include "db/connection.h"
#include "db/errors.h"
#include "db/names.h"
#include "db/rowreader.h"
#include "db/statement.h"

#include <QCoreApplication>

namespace kevo::db {

QueryDataset::QueryDataset(Connection *connection, QObject *parent)
    : Dataset(parent)
    , m_connection(connection)
{
    setReadOnly(true);
}

void QueryDataset::setSql(const QStringList &lines)
{
    if (isOpen())
        throw DatabaseError(QCoreApplication::translate("kevo::db::QueryDataset",
                                                        "%1: açık bir sorgunun metni değiştirilemez.")
                                .arg(describe()));
    m_sql = lines;
    // A new text must be resolved and checked again before the next load.
    m_prepared = false;
}

void QueryDataset::prepare()
{
    const Catalogue *catalogue = m_connection->catalogue();
    const QString text = m_sql.join(QLatin1Char('\n'));
    // Without a catalogue the text runs as written.
    m_resolved = catalogue ? resolveStatement(text, *catalogue) : text;
    m_connection->prepare(m_resolved).finish(); // the store checks the statement now
    m_prepared = true;
}

void QueryDataset::declareField(const FieldDef &def)
{
    m_declared << def;
}

void QueryDataset::loadRows(RowStore &rows)
{
    if (!m_prepared)
        prepare();
    // An aggregate over an unchanged database gives what it gave last time; reading it again
    // would cost a scan of the table on every page change.
    const StoreVersion version = storeVersion(*m_connection);
    if (m_cache.sql == m_resolved && version.sameAs(m_cache.version)) {
        // Reused rows get fresh ids, as a new read would give them. The column callback does not
        // run, so the field list stays as the last read built it.
        rows = m_cache.rows;
        for (int r = 0; r < rows.rowCount(); ++r)
            rows.setRowId(r, newRowId());
        return;
    }
    selectRows(
        *m_connection, m_resolved, {}, rows, [this] { return newRowId(); },
        [this](const QList<ResultColumn> &columns) {
            QList<FieldDef> defs;
            for (const ResultColumn &column : columns) {
                FieldDef def;
                def.name = column.name;
                def.type = column.type;
                // A declared field whose name matches under foldName rules replaces the whole
                // column definition, spelling of the name and type included; the last match wins.
                for (const FieldDef &d : std::as_const(m_declared)) {
                    if (sameName(d.name, def.name))
                        def = d;
                }
                defs << def;
            }
            // Keep the fields (and what controls know of them) when the columns are the same.
            bool same = int(fields().size()) == defs.size();
            for (int i = 0; same && i < defs.size(); ++i)
                same = fields()[size_t(i)]->fieldName() == defs[i].name &&
                       fields()[size_t(i)]->dataType() == defs[i].type;
            if (!same)
                setStoredFields(defs);
            QList<FieldType> types;
            for (const FieldDef &d : std::as_const(defs))
                types << d.type;
            return types;
        });
    // Only results of up to 100 rows are kept; a larger one clears the cache instead of holding
    // its rows.
    if (rows.rowCount() <= 100)
        m_cache = Cached{m_resolved, version, rows};
    else
        m_cache = Cached{};
}

} // namespace kevo::db
