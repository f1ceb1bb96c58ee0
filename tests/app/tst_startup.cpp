// The program started as a user starts it: one copy at a time, a lock left by a crashed copy
// taken over, the keyboard layout reported on the diagnostic channel.
#include "testsupport/tempdatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace kevo;

class TestStartup : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test::TempDatabase> m_db;
    QTemporaryDir m_lockDir;
    QTemporaryDir m_runtime;

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KEVO_ALIASES", m_db->aliasFile());
        env.insert("KEVO_LOCK_DIR", m_lockDir.path());
        env.insert("KEVO_KEYBOARD_LAYOUT", "0000041F");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", m_runtime.path());
        return env;
    }
    std::unique_ptr<QProcess> start(const QStringList &args = {})
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(environment());
        p->start(KEVO_PATH, args);
        return p;
    }
    QString lockFile() const { return m_lockDir.filePath("DaredavMuteksi.lock"); }

private Q_SLOTS:
    void initTestCase()
    {
        m_db = std::make_unique<test::TempDatabase>();
        m_db->exec("INSERT INTO \"Musteri\" (\"SirketAdi\") VALUES ('Anadolu Tekstil')");
    }

    void onlyOneCopyRuns()
    {
        auto first = start();
        QVERIFY(first->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lockFile()), 10000);
        // The first copy reports its keyboard layout while it starts.
        QByteArray firstErr;
        QTRY_VERIFY_WITH_TIMEOUT((firstErr += first->readAllStandardError()).contains("Klavye : 0000041F"),
                                 10000);

        for (const QStringList &args : {QStringList{}, QStringList{"-debug"}, QStringList{"/x", "y"}}) {
            auto second = start(args);
            QVERIFY(second->waitForFinished(15000));
            QCOMPARE(second->exitStatus(), QProcess::NormalExit);
            QCOMPARE(second->exitCode(), 0);
            QCOMPARE(second->readAllStandardOutput(), QByteArray());
            QVERIFY2(!second->readAllStandardError().contains("Klavye"), "the second copy started up");
        }
        QCOMPARE(first->state(), QProcess::Running);

        // A copy that dies leaves its lock behind; the next start takes it over and runs.
        first->kill();
        QVERIFY(first->waitForFinished(5000));
        QVERIFY(QFile::exists(lockFile()));
        auto next = start();
        QVERIFY(next->waitForStarted());
        QByteArray nextErr;
        QTRY_VERIFY_WITH_TIMEOUT((nextErr += next->readAllStandardError()).contains("Klavye"), 10000);
        QCOMPARE(next->state(), QProcess::Running);
        next->kill();
        QVERIFY(next->waitForFinished(5000));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
