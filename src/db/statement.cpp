/*
 * Rewrites a SQL text by scanning it token by token. String literals and numbers are copied
 * unchanged. Quoted and bare words are looked up through NameMap, and a word that names a
 * catalogue table or field becomes quoteName of its exact spelling. NameMap combines the
 * catalogue's own table lookup with a hash of folded field names. identStart and identPart decide
 * where a bare word begins and how far it runs.
 */
#include "db/statement.h"

#include "db/ddl.h"
#include "db/names.h"

#include <QHash>

namespace kevo::db {

namespace {

// Field names from every table, keyed by folded name; when two tables spell a field differently,
// the later table's spelling wins.
class NameMap {
public:
    explicit NameMap(const Catalogue &catalogue)
        : m_catalogue(catalogue)
    {
        for (const TableDef &t : catalogue.tables()) {
            for (const FieldDef &f : t.fields)
                m_fields.insert(foldName(f.name), f.name);
        }
    }
    // The exact spelling of a table or field, or empty.
    QString resolve(const QString &word) const
    {
        // Tables are tried before fields, so a word naming both resolves to the table.
        if (const TableDef *t = m_catalogue.table(word))
            return t->name;
        return m_fields.value(foldName(word));
    }

private:
    const Catalogue &m_catalogue;
    QHash<QString, QString> m_fields;
};

bool identStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool identPart(QChar c)
{
    // '-' and '$' continue a word here; resolveStatement cuts a word back at its first '-' unless
    // the whole hyphenated word is known.
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('$');
}

} // namespace

QString resolveStatement(const QString &sql, const Catalogue &catalogue)
{
    const NameMap names(catalogue);
    QString out;
    out.reserve(sql.size() + 32);
    int i = 0;
    const int n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        // An unterminated literal runs j to n; the rest of the text is copied and i passes n,
        // ending the scan.
        if (c == QLatin1Char('\'')) { // string literal, '' escapes a quote
            int j = i + 1;
            while (j < n) {
                if (sql[j] == QLatin1Char('\'')) {
                    if (j + 1 < n && sql[j + 1] == QLatin1Char('\''))
                        j += 2;
                    else
                        break;
                } else {
                    ++j;
                }
            }
            out += QStringView(sql).mid(i, std::min(j + 1, n) - i);
            i = j + 1;
        } else if (c == QLatin1Char('"')) { // quoted name, perhaps a file-style table name
            // An unclosed quote takes the rest of the text as the name.
            int j = sql.indexOf(QLatin1Char('"'), i + 1);
            if (j < 0)
                j = n;
            const QString word = sql.mid(i + 1, j - i - 1);
            const QString exact = names.resolve(word);
            out += exact.isEmpty() ? QStringView(sql).mid(i, std::min(j + 1, n) - i).toString()
                                   : quoteName(exact);
            i = j + 1;
        } else if (identStart(c)) {
            int j = i + 1;
            // '-' only continues a name that the catalogue knows with it ("SE-mail").
            while (j < n && identPart(sql[j]))
                ++j;
            QString word = sql.mid(i, j - i);
            if (word.contains(QLatin1Char('-')) && names.resolve(word).isEmpty()) {
                // For an unknown "a-b", j moves back to the '-': only "a" is resolved, and the '-'
                // is copied as an operator on the next pass.
                j = i + int(word.indexOf(QLatin1Char('-')));
                word = sql.mid(i, j - i);
            }
            // A bare file-style table name such as Reyting.DB.
            if (j + 1 < n && sql[j] == QLatin1Char('.')) {
                int k = j + 1;
                while (k < n && identPart(sql[k]))
                    ++k;
                const QString ext = sql.mid(j + 1, k - j - 1).toLower();
                if ((ext == QLatin1String("db") || ext == QLatin1String("dbf")) && catalogue.table(word)) {
                    out += quoteName(catalogue.table(word)->name);
                    i = k;
                    continue;
                }
            }
            const QString exact = names.resolve(word);
            out += exact.isEmpty() ? word : quoteName(exact);
            i = j;
        } else if (c.isDigit()) {
            // Letters and dots stay part of a number, so "1e5" or "3.14" are never split into a
            // name.
            int j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('.')))
                ++j;
            out += QStringView(sql).mid(i, j - i);
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace kevo::db
