#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace kevo::help {

// A full-text index over the topics of one help file, built from their texts when the file
// is opened. A search finds the topics that hold every word typed, each word matching the
// beginning of a word of the topic ("gönder" finds "Gönder" and "gönderilir"), without regard
// to case; the Turkish i, ı, I and İ count as one letter.
class TopicSearch {
public:
    struct Topic {
        QString path;  // "/page.html"
        QString title; // its <title>, else its path
    };
    struct Hit {
        QString path;
        QString title;
        int occurrences = 0;
    };

    // Adds a topic with its HTML text.
    void addTopic(const QString &path, const QString &html);
    int topicCount() const { return int(m_topics.size()); }

    // The topics that hold every word of `text`, most occurrences first, then by title.
    QList<Hit> search(const QString &text) const;

    // The words of a text as the index keeps them (folded).
    static QStringList words(const QString &text);
    // A word folded for comparison: lower case, i-letters as "i".
    static QString fold(const QString &word);
    // The title and the visible text of an HTML page.
    static QString titleOf(const QString &html);
    static QString plainText(const QString &html);

private:
    QList<Topic> m_topics;
    QMap<QString, QHash<int, int>> m_words; // folded word -> topic index -> occurrences
};

} // namespace kevo::help
