#pragma once

#include "platform/versionblock.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <stdexcept>

namespace kevo::about {

// The version information of a file cannot be read: "Cannot retrieve Version Information for
// <file>". The text is meant for the user.
class VersionInfoError : public std::runtime_error {
public:
    explicit VersionInfoError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

// Reads the string entries of a file's version information and writes them into linked
// controls: each of the eight links names a control (or none) that shows one entry.
class TVersionInfo : public QObject {
    Q_OBJECT
public:
    enum Link {
        CtlCompanyName,
        CtlFileDescription,
        CtlFileVersion,
        CtlInternalName,
        CtlLegalCopyRight,
        CtlOriginalFileName,
        CtlProductName,
        CtlProductVersion,
    };
    static constexpr int LinkCount = 8;

    // Loads the version information of `fileName`; an empty name stands for the program's own
    // file. A file without version information leaves every entry empty. Throws
    // VersionInfoError when the file has version information that cannot be read.
    explicit TVersionInfo(QObject *owner, const QString &fileName = QString());

    QObject *ctl(Link link) const { return m_links[link].control; }
    // Links `control` (or none) and refreshes every linked control.
    void setCtl(Link link, QObject *control);

    // The entry key a link shows ("CompanyName", ..., "LegalCopyRight", ...).
    static QString entryKey(Link link);

    // One string entry of the first translation; empty when nothing is loaded, there is no
    // translation or the entry is missing. Keys match without regard to letter case.
    QString entry(const QString &key) const;

    // Writes each linked control's entry into its "caption" property, else its "text"
    // property, else nowhere.
    void refresh();

    // `component` is being removed: the first link, in link order, that names it is cleared.
    void removeNotification(QObject *component);

    QString fileName() const { return m_fileName; }
    qsizetype size() const { return m_block.bytes().size(); } // 0 when nothing is loaded
    QList<QPair<quint16, quint16>> translations() const { return m_translations; }

private:
    struct Target {
        QObject *named = nullptr;  // what the link names, for the removal notification
        QPointer<QObject> control; // the same while it lives
    };

    QString m_fileName;
    platform::VersionBlock m_block;
    QList<QPair<quint16, quint16>> m_translations;
    std::array<Target, LinkCount> m_links;
};

} // namespace kevo::about
