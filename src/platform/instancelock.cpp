#include "platform/instancelock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kevo::platform {

namespace {

QString lockFilePath(const QString &name)
{
    return QDir(InstanceLock::directory()).filePath(name + QLatin1String(".lock"));
}

bool processEnded(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == -1 && errno == ESRCH;
}

// The per-user folder under /tmp, used when the session has no runtime folder.
QString sharedTmpFolder()
{
    return QStringLiteral("/tmp/kevo-%1").arg(::getuid());
}

// Makes the folder of the lock file. The per-user folder under /tmp is shared ground: it must
// be a real folder of this user (not a link), closed to everybody else, or another user could
// hold or remove this user's lock.
bool makeFolder(const QString &dir)
{
    if (dir != sharedTmpFolder())
        return QDir().mkpath(dir);
    const QByteArray path = QFile::encodeName(dir);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    return (info.st_mode & 0077) == 0 || ::chmod(path.constData(), 0700) == 0;
}

} // namespace

InstanceLock::InstanceLock(const QString &name)
    : m_fileName(lockFilePath(name))
    , m_file(m_fileName)
{
    // Age alone never makes a lock stale: only a holder that no longer runs does.
    m_file.setStaleLockTime(0);
}

InstanceLock::~InstanceLock() = default;

QString InstanceLock::directory()
{
    const QString dir = qEnvironmentVariable("KEVO_LOCK_DIR");
    if (!dir.isEmpty())
        return dir;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? sharedTmpFolder() : runtime;
}

bool InstanceLock::tryAcquire()
{
    m_heldElsewhere = false;
    if (m_file.isLocked())
        return true;
    if (!makeFolder(QFileInfo(m_fileName).absolutePath()))
        return false; // no lock file can be made here at all
    // tryLock removes a lock whose holder has ended before it tries (stale time 0 = only those).
    if (m_file.tryLock(0))
        return true;
    if (m_file.error() != QLockFile::LockFailedError)
        return false; // no lock file can be made here at all
    // tryLock leaves two kinds of dead locks in place: a file without readable contents (its
    // writer died before writing them) and one naming another host, e.g. after a rename of
    // the machine. removeStaleLockFile() removes nothing while a live holder keeps its file lock.
    qint64 pid = 0;
    QString host, app;
    if (!m_file.getLockInfo(&pid, &host, &app) || processEnded(pid))
        m_file.removeStaleLockFile();
    if (m_file.tryLock(0))
        return true;
    m_heldElsewhere = m_file.error() == QLockFile::LockFailedError;
    return false;
}

bool InstanceLock::isHeld() const
{
    return m_file.isLocked();
}

} // namespace kevo::platform
