#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace kevo::help {

// One entry of a help file's contents (.hhc) or keyword index (.hhk): its name and the topics
// it leads to ("/path.html" or "/path.html#anchor"), and the entries nested under it.
struct SitemapEntry {
    QString name;
    std::vector<std::pair<QString, QString>> topics; // (name, topic); the entry's own name first
    std::vector<SitemapEntry> children;

    // The first topic, or empty for a heading without one.
    QString topic() const { return topics.empty() ? QString() : topics.front().second; }
};

// Reads the nested lists of sitemap objects of a contents or index file. Tolerates the loose
// HTML such files are written in (upper or lower case, missing end tags).
std::vector<SitemapEntry> parseSitemap(const QString &html);

// A topic reference as the help file's own files write it ("a.html", "/a.html",
// "x.chm::/a.html"), as a path from the file's root with a leading "/"; empty for none.
QString topicPath(const QString &local);

} // namespace kevo::help
