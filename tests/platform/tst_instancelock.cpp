/*
 * Tests the cross-process instance lock by pitting this process against the probe program at
 * PLATFORM_PROBE. Before each test function, init makes a fresh temporary folder and points
 * KEVO_LOCK_DIR at it; cleanup unsets the variable and deletes the folder. lockFileLocation checks
 * which environment variable decides the lock folder. acquire first sets up one earlier state of
 * the lock: free, held by a live probe, left by a killed one, an empty file, or a folder that
 * cannot be made. This process then tries the lock. Probes inherit this process's environment, so
 * each probe must start after the variables it should see are set.
 */
#include "platform/instancelock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

using kevo::platform::InstanceLock;

namespace {

// This process and every probe use the same name; the lockFileLocation rows expect its file to be
// this name plus ".lock" inside InstanceLock::directory().
const QString lockName = QStringLiteral("DaredavMuteksi");

// What the probe process reports for the lock: "acquired", "held-elsewhere" or "failed".
QString probeOnce()
{
    QProcess probe;
    // Without "hold" the probe exits right after its attempt; the "ended" row of acquire relies on
    // the lock being free again afterwards.
    probe.start(QStringLiteral(PLATFORM_PROBE), {QStringLiteral("lock"), lockName});
    if (!probe.waitForFinished(30000))
        return QStringLiteral("no answer");
    return QString::fromLatin1(probe.readAllStandardOutput()).trimmed();
}

// A probe that has taken the lock and keeps it until its input closes or it is killed.
std::unique_ptr<QProcess> startHolder()
{
    auto holder = std::make_unique<QProcess>();
    holder->start(QStringLiteral(PLATFORM_PROBE), {QStringLiteral("lock"), lockName, QStringLiteral("hold")});
    // The probe flushes "acquired" before it blocks on its input, so the first line tells whether
    // it holds the lock; any other line, or 30 seconds of silence, gives null, which callers check
    // with QVERIFY.
    if (!holder->waitForReadyRead(30000) || holder->readLine().trimmed() != "acquired")
        return nullptr;
    // The input channel stays open, so the probe keeps the lock until it is killed or its input
    // closes.
    return holder;
}

} // namespace

class TestInstanceLock : public QObject {
    Q_OBJECT
private:
    // Made anew for each test function, so every test starts with an empty lock folder; resetting
    // it in cleanup removes any lock file a killed holder left.
    std::unique_ptr<QTemporaryDir> m_dir;

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Every InstanceLock made later in this process, and every probe started later, uses the
        // fresh folder.
        qputenv("KEVO_LOCK_DIR", m_dir->path().toUtf8());
    }
    void cleanup()
    {
        qunsetenv("KEVO_LOCK_DIR");
        m_dir.reset();
    }

    // Where the lock lives: never in the temporary folder, which differs between shells.
    void lockFileLocation_data()
    {
        QTest::addColumn<QString>("lockDir");    // $KEVO_LOCK_DIR; "~" = the test's own folder
        QTest::addColumn<QString>("runtimeDir"); // $XDG_RUNTIME_DIR
        QTest::addColumn<QString>("expected");
        // The expected fallback when neither variable is set is a per-user folder named after the
        // real user ID, so two users on one machine do not share a lock.
        const QString perUser = QStringLiteral("/tmp/kevo-%1").arg(::getuid());
        QTest::newRow("KEVO_LOCK_DIR") << "~/locks"
                                       << "~/run"
                                       << "~/locks";
        QTest::newRow("session runtime folder") << QString() << "~/run"
                                                << "~/run";
        QTest::newRow("no runtime folder: per user under /tmp") << QString() << QString() << perUser;
    }
    void lockFileLocation()
    {
        QFETCH(QString, lockDir);
        QFETCH(QString, runtimeDir);
        QFETCH(QString, expected);
        // An empty column stays empty, and qputenv then sets an empty variable rather than
        // removing it, so these rows also expect an empty variable to count as unset.
        for (QString *s : {&lockDir, &runtimeDir, &expected})
            s->replace(QLatin1Char('~'), m_dir->path());
        // XDG_RUNTIME_DIR belongs to the runner's session, so it is saved here and put back at the
        // end; KEVO_LOCK_DIR needs no saving because cleanup unsets it.
        const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
        qputenv("KEVO_LOCK_DIR", lockDir.toUtf8());
        qputenv("XDG_RUNTIME_DIR", runtimeDir.toUtf8());
        // Two different TMPDIR values must give the same folder, showing the result does not
        // depend on the temporary folder.
        for (const QString &tmp :
             {m_dir->filePath(QStringLiteral("tmp1")), m_dir->filePath(QStringLiteral("tmp2"))}) {
            qputenv("TMPDIR", tmp.toUtf8());
            QCOMPARE(InstanceLock::directory(), expected);
            QCOMPARE(InstanceLock(lockName).fileName(),
                     QDir(expected).filePath(QStringLiteral("DaredavMuteksi.lock")));
        }
        qunsetenv("TMPDIR");
        qputenv("XDG_RUNTIME_DIR", runtimeBefore);
    }

    // Two copies started from shells with different temporary folders: the second stops.
    void differentTemporaryFoldersShareTheLock()
    {
        const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
        // Unset so that the lock goes to XDG_RUNTIME_DIR, which is the same for every shell in a
        // session.
        qunsetenv("KEVO_LOCK_DIR");
        qputenv("XDG_RUNTIME_DIR", m_dir->filePath(QStringLiteral("run")).toUtf8());
        // The runtime folder is created here, before any lock uses it.
        QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("run"))));
        qputenv("TMPDIR", m_dir->filePath(QStringLiteral("tmp1")).toUtf8());
        std::unique_ptr<QProcess> holder = startHolder();
        QVERIFY(holder);
        // TMPDIR is changed only after the holder has the lock; the second probe inherits tmp2 and
        // must still find the holder's lock.
        qputenv("TMPDIR", m_dir->filePath(QStringLiteral("tmp2")).toUtf8());
        QCOMPARE(probeOnce(), QStringLiteral("held-elsewhere"));
        // Killing ends the holder at once instead of waiting for its input to close.
        holder->kill();
        QVERIFY(holder->waitForFinished(30000));
        qunsetenv("TMPDIR");
        qputenv("XDG_RUNTIME_DIR", runtimeBefore);
    }

    // The lock as this process finds it, whatever the state its last holder left it in.
    void acquire_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("acquired");
        QTest::addColumn<bool>("heldElsewhere");
        QTest::newRow("never taken") << "free" << true << false;
        QTest::newRow("held by a running copy") << "running" << false << true;
        QTest::newRow("held by a copy running for an hour") << "running an hour" << false << true;
        QTest::newRow("left by a killed copy") << "killed" << true << false;
        QTest::newRow("released by a copy that ended") << "ended" << true << false;
        QTest::newRow("empty lock file (holder died while writing it)") << "empty" << true << false;
        QTest::newRow("lock folder cannot be made") << "no folder" << false << false;
    }
    void acquire()
    {
        QFETCH(QString, before);
        QFETCH(bool, acquired);
        QFETCH(bool, heldElsewhere);

        std::unique_ptr<QProcess> holder;
        // "running", "running an hour" and "killed" all begin with a probe holding the lock.
        if (before.startsWith(QLatin1String("running")) || before == QLatin1String("killed")) {
            holder = startHolder();
            QVERIFY(holder);
            if (before == QLatin1String("running an hour")) {
                QFile file(InstanceLock(lockName).fileName());
                QVERIFY(file.open(QIODevice::Append));
                // This moves the lock file's modification time back an hour while its holder still
                // runs; the row still expects "held elsewhere", so an old file time alone must not
                // make the lock look abandoned.
                QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                         QFileDevice::FileModificationTime));
            }
            if (before == QLatin1String("killed")) {
                // A killed probe never releases the lock itself, so its file stays behind; the row
                // expects this process to get the lock anyway.
                holder->kill();
                QVERIFY(holder->waitForFinished(30000));
                holder.reset();
                QVERIFY2(QFile::exists(InstanceLock(lockName).fileName()), "a killed holder leaves its file");
            }
        } else if (before == QLatin1String("ended")) {
            // A probe that takes the lock and exits normally produces the "ended" state.
            QCOMPARE(probeOnce(), QStringLiteral("acquired"));
        } else if (before == QLatin1String("empty")) {
            QFile file(InstanceLock(lockName).fileName());
            // Opening with WriteOnly creates the file with zero bytes; the file closes when it
            // goes out of scope.
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (before == QLatin1String("no folder")) {
            const QString plainFile = m_dir->filePath(QStringLiteral("plain"));
            QFile file(plainFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The lock folder is placed below a plain file, so it can never be created; the row
            // expects a failure that is not "held elsewhere".
            qputenv("KEVO_LOCK_DIR", (plainFile + QLatin1String("/locks")).toUtf8());
        }

        {
            // The braces make the lock's destructor run before any holder is killed and before the
            // final probe starts.
            InstanceLock lock(lockName);
            QCOMPARE(lock.tryAcquire(), acquired);
            QCOMPARE(lock.isHeld(), acquired);
            QCOMPARE(lock.heldElsewhere(), heldElsewhere);
            if (acquired) {
                // Calling tryAcquire again on a lock this object already holds must still succeed.
                QVERIFY(lock.tryAcquire()); // asking again while holding it
                // While this process holds the lock, a separate process must see it as held
                // elsewhere.
                QCOMPARE(probeOnce(), QStringLiteral("held-elsewhere"));
            }
        }
        if (holder) {
            // The lock lasts as long as its holder: once it is gone, the lock is free.
            holder->kill();
            QVERIFY(holder->waitForFinished(30000));
        }
        // By this point the lock object is gone and any holder is killed, so a fresh probe must
        // get the lock. The "no folder" row is left out because KEVO_LOCK_DIR still points below a
        // plain file, and the probe would fail there too.
        if (before != QLatin1String("no folder"))
            QCOMPARE(probeOnce(), QStringLiteral("acquired"));
    }
};

QTEST_GUILESS_MAIN(TestInstanceLock)
#include "tst_instancelock.moc"
