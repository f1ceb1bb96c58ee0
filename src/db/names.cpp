#include "db/names.h"

namespace kevo::db {

namespace {
constexpr char16_t DotlessSmallI = u'\u0131';
constexpr char16_t DottedCapitalI = u'\u0130';
} // namespace

QString foldName(const QString &name)
{
    QString key = name;
    for (QChar &c : key) {
        const char16_t u = c.unicode();
        if (u == u'I' || u == DotlessSmallI || u == DottedCapitalI)
            c = QLatin1Char('i');
        else
            c = c.toLower();
    }
    return key;
}

bool sameName(const QString &a, const QString &b)
{
    return a.size() == b.size() && foldName(a) == foldName(b);
}

QString foldText(const QString &text)
{
    QString key = text;
    for (QChar &c : key) {
        const char16_t u = c.unicode();
        if (u == u'I')
            c = QChar(DotlessSmallI);
        else if (u == DottedCapitalI)
            c = QLatin1Char('i');
        else
            c = c.toLower();
    }
    return key;
}

} // namespace kevo::db
