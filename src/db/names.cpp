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
    // Folding keeps each string's length, so unequal sizes are answered without building keys.
    return a.size() == b.size() && foldName(a) == foldName(b);
}

namespace {

QChar foldLetter(QChar c)
{
    const char16_t u = c.unicode();
    if (u == u'I')
        return QChar(DotlessSmallI);
    if (u == DottedCapitalI)
        return QLatin1Char('i');
    return c.toLower();
}

bool foldedPrefixMatches(QStringView text, QStringView folded)
{
    // Reads text[i] for each key position; both callers first check that text is at least as long
    // as the key.
    for (qsizetype i = 0; i < folded.size(); ++i) {
        if (foldLetter(text[i]) != folded[i])
            return false;
    }
    return true;
}

} // namespace

QString foldText(const QString &text)
{
    QString key = text;
    for (QChar &c : key)
        c = foldLetter(c);
    return key;
}

bool foldedStartsWith(QStringView text, QStringView folded)
{
    return text.size() >= folded.size() && foldedPrefixMatches(text, folded);
}

bool foldedEquals(QStringView text, QStringView folded)
{
    return text.size() == folded.size() && foldedPrefixMatches(text, folded);
}

} // namespace kevo::db
