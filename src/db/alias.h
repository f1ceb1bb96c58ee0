#pragma once

#include <QString>

namespace kevo::db {

enum class Driver { Sqlite, Postgresql };

QString driverName(Driver driver); // "sqlite" | "postgresql"

// Where one alias's database lies, as configured outside the program.
struct AliasConfig {
    QString name;
    Driver driver = Driver::Sqlite;
    QString path; // sqlite: the database file
    QString host; // postgresql
    int port = 5432;
    QString dbname;
    QString user;
    QString password;
    QString origin; // the alias file it came from, or empty for the embedded default

    // One line naming where the alias points, for messages.
    QString describe() const;
};

// Reads and writes the alias file (INI, one section per alias).
//
// The file read is $KEVO_ALIASES when that variable is set, else the first of
// $XDG_CONFIG_HOME/kevo/aliases.ini (default ~/.config/kevo/aliases.ini) and
// /etc/kevo/aliases.ini that exists. An alias that no file defines is the embedded default:
// an SQLite file $XDG_DATA_HOME/kevo/<alias>.sqlite (default ~/.local/share/kevo/).
class AliasRegistry {
public:
    // The alias file that is read, or empty when there is none. Throws DatabaseError when
    // $KEVO_ALIASES names a file that does not exist.
    static QString readableFile();
    // The alias file that `write` updates: $KEVO_ALIASES, else the user's config file.
    static QString writableFile();
    static QString defaultSqlitePath(const QString &alias);

    static AliasConfig resolve(const QString &alias);
    // Writes (or replaces) the alias's section of the writable alias file.
    static void write(const AliasConfig &config);
};

} // namespace kevo::db
