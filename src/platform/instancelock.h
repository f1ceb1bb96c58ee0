#pragma once

#include <QLockFile>
#include <QString>

namespace kevo::platform {

// A lock that lets only one copy of a program run at a time in the user's session: a lock file
// named after the lock, in the session's runtime folder (see directory()).
//
// The lock file records the holder's process id. A lock left behind by a process that has
// ended without removing it (a crash, a kill) counts as free and is taken over; a lock of a
// running process never goes stale, however old it is.
//
// There is no release: the holder keeps the lock until the object is destroyed or the
// process ends, whichever comes first.
class InstanceLock {
public:
    explicit InstanceLock(const QString &name);
    ~InstanceLock();

    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // True when this process holds the lock now (also when this object held it already).
    // False when another running process holds it (heldElsewhere() is then true) or when
    // the lock file cannot be made at all, e.g. an unwritable folder (heldElsewhere() false).
    bool tryAcquire();

    bool isHeld() const;
    // The last tryAcquire() found the lock held by another running process.
    bool heldElsewhere() const { return m_heldElsewhere; }

    QString fileName() const { return m_fileName; }

    // The folder of the lock files: $KEVO_LOCK_DIR if set and not empty (tests give every run
    // its own), else the session's runtime folder $XDG_RUNTIME_DIR, else the per-user folder
    // /tmp/kevo-<uid>. The temporary folder ($TMPDIR) plays no part: two copies started with
    // different temporary folders still find each other.
    static QString directory();

private:
    QString m_fileName;
    QLockFile m_file;
    bool m_heldElsewhere = false;
};

} // namespace kevo::platform
