/*
 * Reads the HTML of a help contents or index file tag by tag with plain string searches, not a
 * full HTML parser. Comments are skipped. Opening and closing ul tags push and pop a stack of
 * entry lists. An object tag of type text/sitemap gathers its param Name and Local values in an
 * ObjectBuilder, and its closing tag appends one SitemapEntry to the list on top of the stack.
 * Attribute values have their character entities decoded, and Local values pass through topicPath.
 */
#include "help/sitemap.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace kevo::help {

namespace {

QString decodeEntities(const QString &text)
{
    // Text without '&' holds no entity and is returned as it is, with no regex work.
    if (!text.contains(QLatin1Char('&')))
        return text;
    static const QHash<QString, QString> named = {
        {QStringLiteral("amp"), QStringLiteral("&")},  {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},   {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")}, {QStringLiteral("nbsp"), QString(QChar(0xA0))},
    };
    static const QRegularExpression entity(QStringLiteral("&(#x[0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);"));
    QString result;
    qsizetype last = 0;
    // Text between matches is copied unchanged. A numeric reference that is zero, above 0x10FFFF
    // or unparsable, and any unknown name, stays verbatim: "a &#x41; &foo;" gives "a A &foo;".
    for (const QRegularExpressionMatch &m : entity.globalMatch(text)) {
        result += QStringView(text).mid(last, m.capturedStart() - last);
        const QString name = m.captured(1);
        QString replacement = m.captured(0);
        if (name.startsWith(QLatin1String("#x")) || name.startsWith(QLatin1String("#X"))) {
            bool ok = false;
            const uint code = name.mid(2).toUInt(&ok, 16);
            if (ok && code > 0 && code <= 0x10FFFF)
                replacement = QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
        } else if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = name.mid(1).toUInt(&ok);
            if (ok && code > 0 && code <= 0x10FFFF)
                replacement = QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
        } else if (named.contains(name.toLower())) {
            // Names are looked up in lower case, so "&AMP;" also gives "&".
            replacement = named.value(name.toLower());
        }
        result += replacement;
        last = m.capturedEnd();
    }
    result += QStringView(text).mid(last);
    return result;
}

QHash<QString, QString> attributes(const QString &tag)
{
    static const QRegularExpression attribute(
        QStringLiteral("([A-Za-z_:][-A-Za-z0-9_:.]*)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'>]+))"));
    QHash<QString, QString> result;
    // Accepts double-quoted, single-quoted and bare values. Names are lowercased, and a repeated
    // attribute keeps its last value because insert replaces.
    for (const QRegularExpressionMatch &m : attribute.globalMatch(tag)) {
        QString value = m.captured(2);
        if (m.capturedStart(2) < 0)
            value = m.capturedStart(3) >= 0 ? m.captured(3) : m.captured(4);
        result.insert(m.captured(1).toLower(), decodeEntities(value));
    }
    return result;
}

struct ObjectBuilder {
    bool open = false;
    bool sitemap = false;
    QStringList names;
    QStringList locals;

    SitemapEntry take()
    {
        SitemapEntry e;
        e.name = names.value(0);
        // Index objects give a keyword Name first and then one Name per Local. With names
        // ["Print","Printing","Printers"] and locals ["/a.html","/b.html"], the entry is "Print"
        // with topics (Printing,/a.html) and (Printers,/b.html). Otherwise names and locals pair
        // by position.
        const bool keywordFirst = names.size() == locals.size() + 1;
        for (qsizetype i = 0; i < locals.size(); ++i) {
            QString name = names.value(keywordFirst ? i + 1 : i);
            // A Local without a Name of its own is listed under the entry's name.
            if (name.isEmpty())
                name = e.name;
            e.topics.emplace_back(name, locals.at(i));
        }
        *this = ObjectBuilder();
        return e;
    }
};

} // namespace

QString topicPath(const QString &local)
{
    QString path = local.trimmed();
    // "x.chm::/a.html" keeps only "/a.html", and "dir\a.html" becomes "/dir/a.html".
    const qsizetype archive = path.indexOf(QLatin1String("::"));
    if (archive >= 0)
        path = path.mid(archive + 2);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // URLs, mailto links and empty values are returned without a leading "/".
    if (path.isEmpty() || path.contains(QLatin1String("://")) || path.startsWith(QLatin1String("mailto:")))
        return path;
    return path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path;
}

std::vector<SitemapEntry> parseSitemap(const QString &html)
{
    std::vector<SitemapEntry> root;
    // Only the list on top of the stack ever grows. A pointer to a children list stays valid
    // because its parent list receives no entries until that pointer is popped.
    std::vector<std::vector<SitemapEntry> *> stack{&root};
    bool entryAtThisLevel = false; // an entry was added to the top list since it was opened
    ObjectBuilder object;

    qsizetype pos = 0;
    while (true) {
        const qsizetype open = html.indexOf(QLatin1Char('<'), pos);
        if (open < 0)
            break;
        if (html.mid(open, 4) == QLatin1String("<!--")) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), open + 4);
            // An unterminated comment ends the scan.
            pos = end < 0 ? html.size() : end + 3;
            continue;
        }
        const qsizetype close = html.indexOf(QLatin1Char('>'), open + 1);
        // A '<' without a closing '>' ends the scan, and the entries read so far are kept.
        if (close < 0)
            break;
        const QString tag = html.mid(open + 1, close - open - 1).trimmed();
        pos = close + 1;
        const bool ending = tag.startsWith(QLatin1Char('/'));
        static const QRegularExpression nameEnd(QStringLiteral("[\\s/]"));
        // "/UL" and "OBJECT type=..." both reduce to a lowercase tag name.
        QString name = ending ? tag.mid(1).trimmed() : tag;
        const qsizetype space = name.indexOf(nameEnd);
        if (space > 0)
            name.truncate(space);
        name = name.toLower();

        if (name == QLatin1String("ul")) {
            if (!ending) {
                std::vector<SitemapEntry> *top = stack.back();
                // A ul that follows an entry at this level nests under that entry. Otherwise it
                // reuses the current list, so stray ul tags add no level.
                stack.push_back(entryAtThisLevel && !top->empty() ? &top->back().children : top);
                entryAtThisLevel = false;
            } else if (stack.size() > 1) {
                stack.pop_back();
                // After a nested list closes, the last entry of the outer level counts as this
                // level's entry again.
                entryAtThisLevel = true;
            }
        } else if (name == QLatin1String("object")) {
            if (!ending) {
                // A new object discards any unclosed one before it.
                object = ObjectBuilder();
                object.open = true;
                object.sitemap = attributes(tag)
                                     .value(QStringLiteral("type"))
                                     .compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) == 0;
            } else if (object.open) {
                // Objects of another type, and sitemap objects with neither Name nor Local, are
                // dropped. take() still resets the builder for them.
                const bool keep = object.sitemap && (!object.names.isEmpty() || !object.locals.isEmpty());
                SitemapEntry e = object.take();
                if (keep) {
                    stack.back()->push_back(std::move(e));
                    entryAtThisLevel = true;
                }
            }
        } else if (name == QLatin1String("param") && object.open) {
            const QHash<QString, QString> a = attributes(tag);
            const QString param = a.value(QStringLiteral("name")).toLower();
            if (param == QLatin1String("name"))
                object.names << a.value(QStringLiteral("value")).trimmed();
            else if (param == QLatin1String("local"))
                object.locals << topicPath(a.value(QStringLiteral("value")));
        }
    }
    return root;
}

} // namespace kevo::help
