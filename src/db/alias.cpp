/*
 * Turns a database alias name into connection settings read from an INI alias file, and writes
 * such settings back. readableFile picks the file to read: the one named by KEVO_ALIASES, which
 * must then exist, else the per-user file, else the system file, else none. resolve starts from
 * SQLite defaults and overlays the alias's group when there is one. write always targets
 * writableFile. Problems with the file are thrown as DatabaseError of kind AliasFile, carrying the
 * alias and the file as location.
 */
#include "db/alias.h"

#include "db/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace kevo::db {

// Gives the key that resolve reads back; any driver other than Postgresql is written as "sqlite".
QString driverName(Driver driver)
{
    return driver == Driver::Postgresql ? QStringLiteral("postgresql") : QStringLiteral("sqlite");
}

QString AliasConfig::describe() const
{
    if (driver == Driver::Sqlite)
        return QStringLiteral("SQLite file %1").arg(QDir::toNativeSeparators(path));
    // The port goes through a separate arg because it is a number; the result reads like
    // PostgreSQL database "office" on localhost:5432.
    return QStringLiteral("PostgreSQL database \"%1\" on %2:%3").arg(dbname, host).arg(port);
}

namespace {

// A non-empty location and the AliasFile kind are what make DataModuleCreate keep this error as it
// is instead of replacing it with a description of the database.
[[noreturn]] void aliasFileError(const QString &alias, const QString &file, const QString &message)
{
    DatabaseError error(ErrorKind::AliasFile, message);
    error.alias = alias;
    error.location = QDir::toNativeSeparators(file);
    throw error;
}

QString envPath(const char *name)
{
    return qEnvironmentVariable(name);
}

// With XDG_CONFIG_HOME unset and home /home/a, homeSubdir("XDG_CONFIG_HOME", ".config") gives
// /home/a/.config/kevo.
QString homeSubdir(const char *xdgVariable, const QString &fallback)
{
    QString base = envPath(xdgVariable);
    if (base.isEmpty())
        base = QDir::homePath() + QLatin1Char('/') + fallback;
    return base + QStringLiteral("/kevo");
}

} // namespace

QString AliasRegistry::readableFile()
{
    const QString explicitFile = envPath("KEVO_ALIASES");
    if (!explicitFile.isEmpty()) {
        // An explicitly named file that is missing is an error rather than a reason to fall back
        // to the other locations.
        if (!QFileInfo::exists(explicitFile))
            aliasFileError(
                QString(), explicitFile,
                QStringLiteral("The alias file %1 named by KEVO_ALIASES does not exist. Create it with "
                               "\"kevodb init\" or point KEVO_ALIASES at an existing file.")
                    .arg(explicitFile));
        return explicitFile;
    }
    const QString userFile =
        homeSubdir("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("/aliases.ini");
    if (QFileInfo::exists(userFile))
        return userFile;
    const QString systemFile = QStringLiteral("/etc/kevo/aliases.ini");
    if (QFileInfo::exists(systemFile))
        return systemFile;
    // An empty result means there is no alias file at all; resolve then uses the defaults.
    return QString();
}

// Unlike readableFile, this neither checks existence nor considers the system file, so writes
// never go to /etc.
QString AliasRegistry::writableFile()
{
    const QString explicitFile = envPath("KEVO_ALIASES");
    if (!explicitFile.isEmpty())
        return explicitFile;
    return homeSubdir("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("/aliases.ini");
}

// Alias X gives $XDG_DATA_HOME/kevo/X.sqlite, or ~/.local/share/kevo/X.sqlite when the variable is
// unset.
QString AliasRegistry::defaultSqlitePath(const QString &alias)
{
    return homeSubdir("XDG_DATA_HOME", QStringLiteral(".local/share")) + QLatin1Char('/') + alias +
           QStringLiteral(".sqlite");
}

AliasConfig AliasRegistry::resolve(const QString &alias)
{
    AliasConfig config;
    config.name = alias;
    config.path = defaultSqlitePath(alias);

    QString file;
    try {
        file = readableFile();
    } catch (DatabaseError &e) {
        e.alias = alias;
        throw;
    }
    if (file.isEmpty())
        return config;
    if (!QFileInfo(file).isReadable())
        aliasFileError(
            alias, file,
            QStringLiteral("The alias file %1 cannot be read (alias \"%2\"). Check its permissions.")
                .arg(file, alias));
    QSettings ini(file, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        aliasFileError(
            alias, file,
            QStringLiteral("The alias file %1 cannot be read (alias \"%2\"). Check its permissions and "
                           "INI syntax.")
                .arg(file, alias));
    if (!ini.childGroups().contains(alias))
        return config;

    ini.beginGroup(alias);
    // A missing driver key means sqlite; the value is matched case-insensitively after trimming.
    const QString driver =
        ini.value(QStringLiteral("driver"), QStringLiteral("sqlite")).toString().trimmed().toLower();
    if (driver == QLatin1String("sqlite")) {
        config.driver = Driver::Sqlite;
        QString path = ini.value(QStringLiteral("path")).toString().trimmed();
        if (!path.isEmpty()) {
            // A relative path is taken relative to the alias file's folder.
            if (QFileInfo(path).isRelative())
                path = QFileInfo(file).absoluteDir().filePath(path);
            config.path = path;
        }
    } else if (driver == QLatin1String("postgresql")) {
        config.driver = Driver::Postgresql;
        config.path.clear();
        config.host = ini.value(QStringLiteral("host"), QStringLiteral("localhost")).toString().trimmed();
        // ok stays true when no port is given, so the config's default port is kept; "54x" fails
        // toInt and is reported.
        bool ok = true;
        const QString port = ini.value(QStringLiteral("port")).toString().trimmed();
        if (!port.isEmpty())
            config.port = port.toInt(&ok);
        if (!ok)
            aliasFileError(alias, file,
                           QStringLiteral("Alias \"%1\" in %2 has an invalid port \"%3\"; give a number.")
                               .arg(alias, file, port));
        // The database name defaults to the alias name. The user and password are read without
        // trimming.
        config.dbname = ini.value(QStringLiteral("dbname"), alias).toString().trimmed();
        config.user = ini.value(QStringLiteral("user")).toString();
        config.password = ini.value(QStringLiteral("password")).toString();
    } else {
        aliasFileError(
            alias, file,
            QStringLiteral("Alias \"%1\" in %2 names the unknown driver \"%3\"; use sqlite or postgresql.")
                .arg(alias, file, driver));
    }
    config.origin = file;
    return config;
}

void AliasRegistry::write(const AliasConfig &config)
{
    const QString file = writableFile();
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSettings ini(file, QSettings::IniFormat);
    // The whole group is removed first, so keys left from the other driver, such as path after a
    // switch to PostgreSQL, do not remain.
    ini.remove(config.name);
    ini.beginGroup(config.name);
    ini.setValue(QStringLiteral("driver"), driverName(config.driver));
    if (config.driver == Driver::Sqlite) {
        ini.setValue(QStringLiteral("path"), QFileInfo(config.path).absoluteFilePath());
    } else {
        ini.setValue(QStringLiteral("host"), config.host);
        ini.setValue(QStringLiteral("port"), config.port);
        ini.setValue(QStringLiteral("dbname"), config.dbname);
        // An empty user or password is left out of the file; resolve then reads it back as empty.
        if (!config.user.isEmpty())
            ini.setValue(QStringLiteral("user"), config.user);
        if (!config.password.isEmpty())
            ini.setValue(QStringLiteral("password"), config.password);
    }
    ini.endGroup();
    // The status is checked only after sync, because that is when the file is actually written.
    ini.sync();
    if (ini.status() != QSettings::NoError)
        throw DatabaseError(QStringLiteral("The alias file %1 could not be written; check the folder's "
                                           "permissions.")
                                .arg(file));
}

} // namespace kevo::db
