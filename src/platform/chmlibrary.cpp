/*
 * Finds, loads and binds chmlib at run time. locate() asks the dynamic linker which file it would
 * pick, and fileVersionNumbers() reads the version from that file's real name. load() binds the
 * five entry points by name, and isComplete() then checks that all of them resolved. unload()
 * clears the pointers before releasing the library.
 */
#include "platform/chmlibrary.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <dlfcn.h>

namespace kevo::platform {

QString ChmLibrary::locate(const QString &name)
{
    if (name.isEmpty())
        return QString();
    // Ask the dynamic linker itself, which knows its search path, where the library is: load
    // it privately, take the file name of one of its symbols and let it go again.
    void *handle = ::dlopen(QFile::encodeName(name).constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle)
        return QString();
    QString path;
    Dl_info info{};
    // dladdr gives the file that holds chm_open; a relative name is made absolute below.
    if (void *symbol = ::dlsym(handle, "chm_open"); symbol && ::dladdr(symbol, &info) && info.dli_fname)
        path = QFile::decodeName(info.dli_fname);
    ::dlclose(handle);
    if (!path.isEmpty() && !QFileInfo(path).isAbsolute())
        path = QFileInfo(path).absoluteFilePath();
    // When no file was found, or the found path does not exist, the result is an empty string.
    return QFileInfo::exists(path) ? path : QString();
}

QList<quint16> ChmLibrary::fileVersionNumbers(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return {};
    // canonicalFilePath follows symbolic links before the name is taken.
    const QString real = QFileInfo(info.canonicalFilePath()).fileName();
    static const QRegularExpression numbers(QStringLiteral("\\.so((?:\\.\\d+)+)$"));
    const QRegularExpressionMatch m = numbers.match(real);
    if (!m.hasMatch())
        return {};
    QList<quint16> result;
    for (const QString &part : m.captured(1).mid(1).split(QLatin1Char('.')))
        result << quint16(qMin(part.toUInt(), 0xFFFFu));
    return result;
}

ChmLibrary::~ChmLibrary()
{
    unload();
}

bool ChmLibrary::load(const QString &path)
{
    // Unloads first, so no pointer from an earlier library survives a failed load.
    unload();
    m_library.setFileName(path);
    if (!m_library.load())
        return false;
    chm_open = reinterpret_cast<chm_open_t>(m_library.resolve("chm_open"));
    chm_close = reinterpret_cast<chm_close_t>(m_library.resolve("chm_close"));
    chm_resolve_object = reinterpret_cast<chm_resolve_object_t>(m_library.resolve("chm_resolve_object"));
    chm_retrieve_object = reinterpret_cast<chm_retrieve_object_t>(m_library.resolve("chm_retrieve_object"));
    chm_enumerate = reinterpret_cast<chm_enumerate_t>(m_library.resolve("chm_enumerate"));
    return true;
}

void ChmLibrary::unload()
{
    chm_open = nullptr;
    chm_close = nullptr;
    chm_resolve_object = nullptr;
    chm_retrieve_object = nullptr;
    chm_enumerate = nullptr;
    if (m_library.isLoaded())
        m_library.unload();
}

bool ChmLibrary::isComplete() const
{
    return chm_open && chm_close && chm_resolve_object && chm_retrieve_object && chm_enumerate;
}

} // namespace kevo::platform
