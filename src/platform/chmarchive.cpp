/*
 * Reads one help archive through chmlib's entry points. The constructor opens the file only when
 * every entry point resolved and the file exists, then reads the system file's records into the
 * title, default topic, contents and index paths. object() resolves a path and copies the whole
 * file into a byte array, and objectPaths() walks the archive's listing. Without a handle, every
 * lookup returns nothing.
 */
#include "platform/chmarchive.h"

#include <QFile>
#include <QStringDecoder>
#include <QtEndian>

namespace kevo::platform {

namespace {

// Paths are passed to chmlib as UTF-8 with a leading slash, so "index.html" becomes "/index.html".
QByteArray normalPath(const QString &path)
{
    QByteArray p = path.toUtf8();
    if (!p.startsWith('/'))
        p.prepend('/');
    return p;
}

// A path the system file records: relative to the archive's root, leading "/" added.
QString archivePath(const QByteArray &data)
{
    // The text stops at the first NUL byte, if there is one. An all-blank value stays empty rather
    // than becoming "/".
    const qsizetype end = data.indexOf('\0');
    const QString text = ChmArchive::decode(end < 0 ? data : data.left(end)).trimmed();
    if (text.isEmpty())
        return text;
    return text.startsWith(QLatin1Char('/')) ? text : QLatin1Char('/') + text;
}

} // namespace

ChmArchive::ChmArchive(const ChmLibrary &library, const QString &fileName)
    : m_library(library)
    , m_fileName(fileName)
{
    if (!library.isComplete() || !QFile::exists(fileName))
        return;
    m_handle = library.chm_open(QFile::encodeName(fileName).constData());
    if (m_handle)
        readSystemFile();
}

ChmArchive::~ChmArchive()
{
    // The entry point is checked because ChmLibrary::unload() sets it to null.
    if (m_handle && m_library.chm_close)
        m_library.chm_close(m_handle);
}

std::optional<QByteArray> ChmArchive::object(const QString &path) const
{
    if (!m_handle)
        return std::nullopt;
    ChmLibrary::chmUnitInfo info{};
    if (m_library.chm_resolve_object(m_handle, normalPath(path).constData(), &info) !=
        ChmLibrary::CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    // Files over 64 MiB are refused before their length is allocated.
    if (info.length > std::uint64_t(64) * 1024 * 1024) // no help page or picture is this large
        return std::nullopt;
    QByteArray data(qsizetype(info.length), Qt::Uninitialized);
    // An empty file skips the retrieve call and yields an empty but present array.
    if (info.length == 0)
        return data;
    const std::int64_t read = m_library.chm_retrieve_object(
        m_handle, &info, reinterpret_cast<unsigned char *>(data.data()), 0, std::int64_t(info.length));
    // A short read counts as a failure, so no partial content is returned.
    if (read != std::int64_t(info.length))
        return std::nullopt;
    return data;
}

QStringList ChmArchive::objectPaths() const
{
    QStringList paths;
    if (!m_handle)
        return paths;
    const auto collect = [](ChmLibrary::chmFile *, ChmLibrary::chmUnitInfo *ui, void *context) -> int {
        const QString path = QString::fromUtf8(ui->path);
        // Internal files start with "/#" or "/$" (or "::"); what the author put in has neither.
        if (path.startsWith(QLatin1Char('/')) && !path.startsWith(QLatin1String("/#")) &&
            !path.startsWith(QLatin1String("/$")) && !path.endsWith(QLatin1Char('/')))
            static_cast<QStringList *>(context)->append(path);
        // Always continues, so the walk covers the whole listing.
        return ChmLibrary::CHM_ENUMERATOR_CONTINUE;
    };
    m_library.chm_enumerate(m_handle, ChmLibrary::CHM_ENUMERATE_NORMAL | ChmLibrary::CHM_ENUMERATE_FILES,
                            collect, &paths);
    return paths;
}

QString ChmArchive::decode(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // Any invalid UTF-8 makes the whole text Latin-1, which decodes every byte.
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return text;
}

void ChmArchive::readSystemFile()
{
    // A version number, then records of a 16-bit code, a 16-bit length and that many bytes.
    const std::optional<QByteArray> system = object(QStringLiteral("/#SYSTEM"));
    if (!system)
        return;
    const QByteArray &s = *system;
    // Skips the 4-byte version number before the first record.
    qsizetype pos = 4;
    while (pos + 4 <= s.size()) {
        const quint16 code = qFromLittleEndian<quint16>(s.constData() + pos);
        const quint16 length = qFromLittleEndian<quint16>(s.constData() + pos + 2);
        pos += 4;
        // A record whose length runs past the end stops the reading; the fields read up to that
        // point are kept.
        if (pos + length > s.size())
            break;
        const QByteArray data = s.mid(pos, length);
        pos += length;
        // Codes 0 to 3 fill the fields, and other codes are skipped. For example, the bytes 02 00
        // 0B 00 followed by "index.html\0" set the default topic to "/index.html".
        switch (code) {
        case 0:
            m_contentsFile = archivePath(data);
            break;
        case 1:
            m_indexFile = archivePath(data);
            break;
        case 2:
            m_defaultTopic = archivePath(data);
            break;
        case 3: {
            const qsizetype end = data.indexOf('\0');
            m_title = decode(end < 0 ? data : data.left(end)).trimmed();
            break;
        }
        default:
            break;
        }
    }
}

} // namespace kevo::platform
