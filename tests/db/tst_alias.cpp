/*
 * Checks how the alias "Daredav4" turns into connection settings and how a connection configured
 * by data::configureDaredavDB opens. The alias file named by KEVO_ALIASES wins over the one in the
 * user's configuration folder. A missing file or section falls back to a default SQLite path under
 * the data folder, while a missing named file or an unknown driver throws db::DatabaseError. init
 * points XDG_CONFIG_HOME and XDG_DATA_HOME into a temporary home and clears KEVO_ALIASES, so every
 * test starts with no alias file and reads nothing outside that home.
 */
#include "data/daredavdb.h"
#include "db/alias.h"
#include "db/connection.h"
#include "db/errors.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace kevo;

namespace {

// Parent folders are made first. A failed open is recorded as a failure, but QVERIFY returns only
// from this helper, not from the calling test.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

} // namespace

class TestAlias : public QObject {
    Q_OBJECT
private:
    // One home serves all tests; init empties and recreates it before each one.
    QTemporaryDir m_home;
    // The user's alias file, as found under XDG_CONFIG_HOME.
    QString configFile() const { return m_home.filePath(QStringLiteral("config/kevo/aliases.ini")); }
    QString explicitFile() const { return m_home.filePath(QStringLiteral("elsewhere/office.ini")); }

private Q_SLOTS:
    void init()
    {
        QDir(m_home.path()).removeRecursively();
        QDir().mkpath(m_home.path());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
        qunsetenv("KEVO_ALIASES");
    }

    void resolution_data()
    {
        QTest::addColumn<bool>("useExplicit");
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<QString>("where"); // path (sqlite) or host:port/dbname@user (postgresql), "~" = home
        QTest::addColumn<bool>("fromFile");

        QTest::newRow("no alias file: embedded default") << false << QByteArray() << "sqlite"
                                                         << "~/data/kevo/Daredav4.sqlite" << false;
        QTest::newRow("user config file")
            << false << QByteArray("[Daredav4]\ndriver=sqlite\npath=/srv/ofis/kevo.sqlite\n") << "sqlite"
            << "/srv/ofis/kevo.sqlite" << true;
        QTest::newRow("file without the alias's section: default")
            << false << QByteArray("[Baska]\ndriver=sqlite\npath=/x.sqlite\n") << "sqlite"
            << "~/data/kevo/Daredav4.sqlite" << false;
        // The named file's relative path is resolved from that file's own folder, and a missing
        // driver line means sqlite.
        QTest::newRow("KEVO_ALIASES wins") << true << QByteArray("[Daredav4]\npath=ofis.sqlite\n") << "sqlite"
                                           << "~/elsewhere/ofis.sqlite" << true;
        QTest::newRow("shared server")
            << false
            << QByteArray(
                   "[Daredav4]\ndriver=postgresql\nhost=db.ofis\nport=6543\ndbname=kevo\nuser=sekreter\n")
            << "postgresql"
            << "db.ofis:6543/kevo@sekreter" << true;
    }
    void resolution()
    {
        QFETCH(bool, useExplicit);
        QFETCH(QByteArray, ini);
        QFETCH(QString, driver);
        QFETCH(QString, where);
        QFETCH(bool, fromFile);
        if (!ini.isEmpty())
            writeFile(useExplicit ? explicitFile() : configFile(), ini);
        if (useExplicit) {
            // A user file with a wrong path is written too, so the row shows that the named file
            // wins.
            writeFile(configFile(), "[Daredav4]\npath=/wrong.sqlite\n");
            qputenv("KEVO_ALIASES", explicitFile().toUtf8());
        }
        const db::AliasConfig c = db::AliasRegistry::resolve(QStringLiteral("Daredav4"));
        QCOMPARE(db::driverName(c.driver), driver);
        where.replace(QLatin1Char('~'), m_home.path());
        // SQLite settings are checked by path, the others by host, port, database and user.
        if (c.driver == db::Driver::Sqlite)
            QCOMPARE(c.path, where);
        else
            QCOMPARE(QStringLiteral("%1:%2/%3@%4").arg(c.host).arg(c.port).arg(c.dbname, c.user), where);
        // origin is set exactly when the settings came from a file, and is empty for the built-in
        // default.
        QCOMPARE(!c.origin.isEmpty(), fromFile);
    }

    void missingExplicitFileIsAnError()
    {
        qputenv("KEVO_ALIASES", explicitFile().toUtf8());
        try {
            db::AliasRegistry::resolve(QStringLiteral("Daredav4"));
            // A missing named file must not fall back to another file or to the default.
            QFAIL("no error");
        } catch (const db::DatabaseError &e) {
            QVERIFY2(e.message().contains(explicitFile()), qPrintable(e.message()));
        }
    }

    void unknownDriverIsAnError()
    {
        writeFile(configFile(), "[Daredav4]\ndriver=paradox\n");
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, db::AliasRegistry::resolve(QStringLiteral("Daredav4")));
    }

    void missingDatabaseFileIsNeverCreated()
    {
        // No alias file exists here, so the connection uses the default SQLite path.
        db::Connection c;
        data::configureDaredavDB(c);
        try {
            // open() without CreateFile refuses a missing file, and the error names both the alias
            // and the path.
            c.open();
            QFAIL("opened a database that does not exist");
        } catch (const db::DatabaseError &e) {
            QVERIFY2(e.message().contains(QLatin1String("Daredav4")), qPrintable(e.message()));
            QVERIFY2(e.message().contains(db::AliasRegistry::defaultSqlitePath(QStringLiteral("Daredav4"))),
                     qPrintable(e.message()));
        }
        QVERIFY(!c.isOpen());
        // The failed open creates nothing at the default path.
        QVERIFY(!QFile::exists(db::AliasRegistry::defaultSqlitePath(QStringLiteral("Daredav4"))));
    }

    void aliasCredentialsWinOverParameters()
    {
        db::Connection c;
        data::configureDaredavDB(c);
        db::AliasConfig config;
        config.driver = db::Driver::Postgresql;
        // With no user or password in the alias, the connection's configured ones apply; the
        // alias's own win once they are set.
        QCOMPARE(c.userName(config), QStringLiteral("HXWBGZXJPZ"));
        QCOMPARE(c.password(config), QStringLiteral("kumo"));
        config.user = QStringLiteral("sekreter");
        config.password = QStringLiteral("gizli");
        QCOMPARE(c.userName(config), QStringLiteral("sekreter"));
        QCOMPARE(c.password(config), QStringLiteral("gizli"));
    }

    void sqliteOpensInWalWithFullSync()
    {
        writeFile(configFile(), QStringLiteral("[Daredav4]\npath=%1\n")
                                    .arg(m_home.filePath(QStringLiteral("k.sqlite")))
                                    .toUtf8());
        db::Connection c;
        data::configureDaredavDB(c);
        // CreateFile lets the open make the missing file.
        c.open(db::Connection::OpenMode::CreateFile);
        QSqlQuery q(c.database());
        QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("wal"));
        QVERIFY(q.exec(QStringLiteral("PRAGMA synchronous")) && q.next());
        QCOMPARE(q.value(0).toInt(), 2); // FULL
    }
};

QTEST_GUILESS_MAIN(TestAlias)
#include "tst_alias.moc"
