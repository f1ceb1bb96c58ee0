#pragma once

#include "platform/chmlibrary.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace kevo::platform {

// One compiled HTML help file opened through chmlib: its files by path and the facts its
// system file records (title, default topic, contents and index files).
class ChmArchive {
public:
    // Opens `fileName` with `library`, which must stay loaded while the archive lives.
    ChmArchive(const ChmLibrary &library, const QString &fileName);
    ~ChmArchive();
    ChmArchive(const ChmArchive &) = delete;
    ChmArchive &operator=(const ChmArchive &) = delete;

    bool isOpen() const { return m_handle != nullptr; }
    QString fileName() const { return m_fileName; }

    // The content of the file at `path` ("/index.html"; a missing leading "/" is added), or
    // nothing when the archive has no such file.
    std::optional<QByteArray> object(const QString &path) const;
    // The paths of the ordinary files, in the archive's order (internal files left out).
    QStringList objectPaths() const;

    // From the system file; empty when it records none.
    QString title() const { return m_title; }
    QString defaultTopic() const { return m_defaultTopic; }
    QString contentsFile() const { return m_contentsFile; }
    QString indexFile() const { return m_indexFile; }

    // Text of the archive: UTF-8, or Latin-1 when the bytes are no valid UTF-8.
    static QString decode(const QByteArray &bytes);

private:
    void readSystemFile();

    const ChmLibrary &m_library;
    QString m_fileName;
    ChmLibrary::chmFile *m_handle = nullptr;
    QString m_title;
    QString m_defaultTopic;
    QString m_contentsFile;
    QString m_indexFile;
};

} // namespace kevo::platform
