/*
 * Keeps an in-memory full-text index of help topics. addTopic stores each topic at the next
 * position of m_topics and counts its folded words under that position in m_words. search folds
 * the query the same way and collects prefix matches from the sorted word map. It keeps only
 * topics matching every term, sums their counts and orders the hits.
 */
#include "help/topicsearch.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>

#include <algorithm>

namespace kevo::help {

QString TopicSearch::fold(const QString &word)
{
    QString folded = word;
    for (QChar &c : folded) {
        const char16_t u = c.unicode();
        // Lowercase 'i' already matches. The other three i-letters are mapped to it explicitly
        // rather than left to toLower.
        if (u == u'I' || u == u'ı' || u == u'İ')
            c = QLatin1Char('i');
        else
            c = c.toLower();
    }
    return folded;
}

QStringList TopicSearch::words(const QString &text)
{
    QStringList result;
    QString word;
    for (const QChar c : text) {
        // Letters, digits and nonspacing marks make up words, and anything else splits them:
        // "Gönder, 2x!" gives "gönder" and "2x".
        if (c.isLetterOrNumber() || c.category() == QChar::Mark_NonSpacing) {
            word += c;
        } else if (!word.isEmpty()) {
            result << fold(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        result << fold(word);
    return result;
}

QString TopicSearch::titleOf(const QString &html)
{
    static const QRegularExpression title(QStringLiteral("<title[^>]*>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = title.match(html);
    if (!m.hasMatch())
        return QString();
    // Only the first title is used. Its entities are decoded and its whitespace collapsed.
    return QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText().simplified();
}

QString TopicSearch::plainText(const QString &html)
{
    // The head (title, styles) is not part of what the reader sees.
    static const QRegularExpression head(QStringLiteral("<head[^>]*>.*?</head>"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
    QString body = html;
    // Removing the head also keeps the title from being counted twice, since addTopic adds the
    // title's words separately.
    body.remove(head);
    return QTextDocumentFragment::fromHtml(body).toPlainText();
}

void TopicSearch::addTopic(const QString &path, const QString &html)
{
    // The index is the topic's position before the append, which is the key stored in m_words.
    const int index = int(m_topics.size());
    QString title = titleOf(html);
    if (title.isEmpty())
        title = path;
    m_topics.append({path, title});
    for (const QString &w : words(title + QLatin1Char(' ') + plainText(html)))
        ++m_words[w][index];
}

QList<TopicSearch::Hit> TopicSearch::search(const QString &text) const
{
    QStringList terms = words(text);
    // Removing repeated query words keeps a word typed twice from doubling the counts.
    terms.removeDuplicates();
    if (terms.isEmpty())
        return {};

    QHash<int, int> found; // topic -> occurrences of all terms
    bool first = true;
    for (const QString &term : std::as_const(terms)) {
        QHash<int, int> forTerm;
        // In the sorted map, every key beginning with the term follows lowerBound(term)
        // contiguously. For "gönder" the range holds "gönder" and "gönderilir", and their counts
        // are summed per topic.
        for (auto it = m_words.lowerBound(term); it != m_words.end() && it.key().startsWith(term); ++it) {
            for (auto t = it.value().cbegin(); t != it.value().cend(); ++t)
                forTerm[t.key()] += t.value();
        }
        if (first) {
            found = forTerm;
            first = false;
        } else {
            QHash<int, int> both;
            // Keeps only topics found for every term so far, adding this term's count to the
            // running total.
            for (auto t = found.cbegin(); t != found.cend(); ++t) {
                if (forTerm.contains(t.key()))
                    both.insert(t.key(), t.value() + forTerm.value(t.key()));
            }
            found = both;
        }
        // Once no topic is left, later terms cannot add any back.
        if (found.isEmpty())
            break;
    }

    QList<Hit> hits;
    for (auto t = found.cbegin(); t != found.cend(); ++t)
        hits.append({m_topics[t.key()].path, m_topics[t.key()].title, t.value()});
    // More occurrences come first. Equal counts are ordered by title in locale order.
    std::sort(hits.begin(), hits.end(), [](const Hit &a, const Hit &b) {
        if (a.occurrences != b.occurrences)
            return a.occurrences > b.occurrences;
        return a.title.localeAwareCompare(b.title) < 0;
    });
    return hits;
}

} // namespace kevo::help
