/*
 * Turns the tool's command line into one of five commands and runs it. `run` answers help first,
 * chooses the options the named command accepts, parses the words into an Options value and
 * dispatches to init, demo, check, backup or restore. Each command opens a db::Connection for the
 * alias, which defaults to the office program's own, and works through the schema, demo and backup
 * helpers. Results go to `out` and explanations to `err`, and every path returns an ExitCode.
 * Failures arrive as db::DatabaseError and its Refusal subclass; findings about the data map to
 * Refused, while bad usage and stores that cannot be reached map to UsageOrConnection.
 */
#include "commands.h"

#include "backup.h"
#include "data/daredavdb.h"
#include "data/schema.h"
#include "db/errors.h"
#include "db/schemacheck.h"
#include "demodata.h"
#include "progress.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace kevo::kevodb {

namespace {

// Printed for help, and again after every parse error or unknown command; the exit codes it lists
// are those of ExitCode.
const char *const Usage =
    "Usage:\n"
    "  kevodb init  [--alias NAME] [--driver sqlite|postgresql] [--path FILE]\n"
    "               [--host H --port P --dbname D --user U --password W]\n"
    "      Writes the alias into the alias file and creates the ten tables and their indexes.\n"
    "  kevodb demo  [--alias NAME] [--scale N] [--seed S]\n"
    "      Fills the alias's empty database with a deterministic sample of N orders (default 200).\n"
    "  kevodb check [--alias NAME]\n"
    "      Runs the database's own integrity check, then compares it with the schema the program\n"
    "      expects. A damaged file, or one that is no database, is a finding (exit code 1).\n"
    "  kevodb backup FILE [--alias NAME] [--force]\n"
    "      Writes a consistent copy of the alias's database to FILE (an SQLite file, whatever the\n"
    "      back end), even while the program is sending; checks it and prints its rows per table.\n"
    "      Replaces an existing FILE only with --force.\n"
    "  kevodb restore FILE [--alias NAME] [--force]\n"
    "      Checks the backup FILE and replaces every row of the alias's database with its rows, in\n"
    "      one transaction. Replaces a database that holds rows only with --force.\n"
    "  kevodb --version\n"
    "      Prints the version of this program file.\n"
    "The alias defaults to Daredav4. Exit codes: 0 success, 1 refused, damaged or differences found,\n"
    "2 usage or connection error.\n";

// `command` is the first word and `values` maps option names, without their dashes, to their text;
// a flag maps to an empty string. A non-empty `error` means the other fields must not be used.
struct Options {
    QString command;
    QStringList arguments; // the words that are not options
    QHash<QString, QString> values;
    QString error;

    // Looks an option up by its bare name, e.g. "alias" for --alias, and returns `fallback` when
    // it was not given.
    QString value(const char *name, const QString &fallback = QString()) const
    {
        return values.value(QString::fromLatin1(name), fallback);
    }
    bool has(const char *name) const { return values.contains(QString::fromLatin1(name)); }
};

// `allowed` options take a value, `flags` take none; `positional` words may stand alone.
Options parse(const QStringList &arguments, const QStringList &allowed, const QStringList &flags = {},
              int positional = 0)
{
    // Walks the words after the command once. A word without "--" is taken as positional while
    // fewer than `positional` have been seen, and is otherwise an error. Flags are matched before
    // any "=" is split off, so "--force=yes" is read as a valued option named force. A valued
    // option takes the text after "=" or else the next word, whatever that word looks like. It is
    // checked against `allowed` only afterwards, so a trailing "--bogus" reports a missing value.
    // Example: "backup a.db --alias=X --force" gives arguments [a.db] and values {alias: X, force:
    // ""}.
    Options o;
    if (arguments.isEmpty()) {
        o.error = QStringLiteral("No command given.");
        return o;
    }
    o.command = arguments.first();
    for (int i = 1; i < arguments.size(); ++i) {
        QString arg = arguments[i];
        if (!arg.startsWith(QLatin1String("--"))) {
            if (o.arguments.size() < positional) {
                o.arguments << arg;
                continue;
            }
            o.error = QStringLiteral("Unexpected argument \"%1\".").arg(arg);
            return o;
        }
        arg = arg.mid(2);
        if (flags.contains(arg)) {
            o.values.insert(arg, QString());
            continue;
        }
        QString value;
        const int eq = arg.indexOf(QLatin1Char('='));
        if (eq >= 0) {
            value = arg.mid(eq + 1);
            arg = arg.left(eq);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            o.error = QStringLiteral("Option --%1 needs a value.").arg(arg);
            return o;
        }
        if (!allowed.contains(arg)) {
            o.error = QStringLiteral("Unknown option --%1 for \"%2\".").arg(arg, o.command);
            return o;
        }
        o.values.insert(arg, value);
    }
    // With `positional` 1 and no word given, backup and restore stop here instead of going on with
    // an empty file name.
    if (o.arguments.size() < positional)
        o.error = QStringLiteral("\"%1\" needs a file name.").arg(o.command);
    return o;
}

// True only for a whole number of at least `minimum`: "0" against minimum 1, "12abc" and "" all
// give false. `result` is assigned even then, so callers act on it only after a true return.
bool parseCount(const QString &text, qint64 minimum, qint64 &result)
{
    bool ok = false;
    result = text.toLongLong(&ok);
    return ok && result >= minimum;
}

// An absent --alias falls back to the alias of the office program's database.
QString aliasOf(const Options &o)
{
    return o.value("alias", QString::fromLatin1(data::DaredavAlias));
}

// The office configuration and the alias name are set before open(), which throws
// db::DatabaseError on failure; every caller catches it.
void openAlias(db::Connection &connection, const QString &alias)
{
    data::configureDaredavDB(connection);
    connection.aliasName = alias;
    connection.open();
}

// Starts from the alias's existing entry, or from a fresh config when resolving throws, then lays
// the command-line options over it before anything is opened.
int init(const Options &o, QTextStream &out, QTextStream &err)
{
    const QString alias = aliasOf(o);
    db::AliasConfig config;
    try {
        config = db::AliasRegistry::resolve(alias);
    } catch (const db::DatabaseError &) {
        // The alias file named by KEVO_ALIASES does not exist yet: init creates it.
        config = db::AliasConfig{};
        config.name = alias;
        config.path = db::AliasRegistry::defaultSqlitePath(alias);
    }
    // --driver wins. Without it, --host or --dbname alone switch to PostgreSQL; otherwise the
    // config keeps the driver it already holds.
    if (o.has("driver")) {
        const QString driver = o.value("driver").toLower();
        if (driver == QLatin1String("sqlite")) {
            config.driver = db::Driver::Sqlite;
        } else if (driver == QLatin1String("postgresql")) {
            config.driver = db::Driver::Postgresql;
        } else {
            err << "Unknown driver \"" << driver << "\"; use sqlite or postgresql.\n";
            return UsageOrConnection;
        }
    } else if (o.has("host") || o.has("dbname")) {
        config.driver = db::Driver::Postgresql;
    }
    // An explicit --path is made absolute, so the stored alias does not depend on the directory
    // init ran from. An empty path falls back to the alias's default file.
    if (config.driver == db::Driver::Sqlite) {
        if (o.has("path"))
            config.path = QFileInfo(o.value("path")).absoluteFilePath();
        if (config.path.isEmpty())
            config.path = db::AliasRegistry::defaultSqlitePath(alias);
    } else {
        // Defaults are filled first and the options applied after them. For example, alias
        // "Office" given without --dbname or --host gives database "office" on localhost.
        if (config.host.isEmpty())
            config.host = QStringLiteral("localhost");
        if (config.dbname.isEmpty())
            config.dbname = alias.toLower();
        config.host = o.value("host", config.host);
        config.dbname = o.value("dbname", config.dbname);
        config.user = o.value("user", config.user);
        config.password = o.value("password", config.password);
        if (o.has("port")) {
            qint64 port = 0;
            // Accepts 1 to 65535; "0", "70000" and "http" are all rejected before any connection
            // is tried.
            if (!parseCount(o.value("port"), 1, port) || port > 65535) {
                err << "The port \"" << o.value("port") << "\" is not a port number.\n";
                return UsageOrConnection;
            }
            config.port = int(port);
        }
    }

    // Recorded before CreateFile can make the file, so the cleanup below deletes only a file this
    // run created and never a database that was already there.
    const bool fileExisted = config.driver == db::Driver::Sqlite && QFileInfo::exists(config.path);
    db::Connection connection;
    data::configureDaredavDB(connection);
    connection.aliasName = alias;
    try {
        connection.openConfig(config, db::Connection::OpenMode::CreateFile);
    } catch (const db::DatabaseError &e) {
        err << e.message() << "\nCheck the location and try again.\n";
        return UsageOrConnection;
    }
    try {
        // Any catalogue table already present refuses the whole init, so existing data is not
        // touched and the alias file is not written.
        const QStringList present = db::tablesPresent(data::officeCatalogue(), connection);
        if (!present.isEmpty()) {
            err << "Refused: " << config.describe() << " already holds the table(s) "
                << present.join(QStringLiteral(", ")) << ". Nothing was changed. Use \"kevodb check --alias "
                << alias << "\" to verify it, or give another --path to create a new database.\n";
            return Refused;
        }
        db::createSchema(data::officeCatalogue(), connection);
        // The alias is written only after the tables exist, so a failed creation leaves no alias
        // pointing at an empty or half-made database.
        db::AliasRegistry::write(config);
    } catch (const db::DatabaseError &e) {
        // The connection is closed before its files are removed, and the -wal and -shm files
        // SQLite may have made beside the database go with it.
        connection.close();
        if (!fileExisted && config.driver == db::Driver::Sqlite) {
            QFile::remove(config.path);
            QFile::remove(config.path + QStringLiteral("-wal"));
            QFile::remove(config.path + QStringLiteral("-shm"));
        }
        err << "Could not create the database: " << e.message()
            << "\nNothing was created; fix the cause and run init again.\n";
        return UsageOrConnection;
    }
    out << "Created the " << data::officeCatalogue().tables().size() << " tables of alias \"" << alias
        << "\" in " << config.describe() << ".\nAlias written to " << db::AliasRegistry::writableFile()
        << ".\nNext: \"kevodb demo --alias " << alias << "\" fills it with a sample, or start kevo.\n";
    return Success;
}

// A file that is no database, or a damaged one, is a finding about the database; a file or
// server that cannot be reached at all is not.
int openFailure(const db::DatabaseError &e, QTextStream &err)
{
    err << e.message() << '\n';
    // Only NotADatabase and Corrupt are findings and give Refused; every other kind gives
    // UsageOrConnection.
    const bool finding = e.kind() == db::ErrorKind::NotADatabase || e.kind() == db::ErrorKind::Corrupt;
    if (finding)
        err << "Nothing was changed. Restore the file from a backup, or create a fresh database with "
               "\"kevodb init --path NEW_FILE\" and point the alias at it.\n";
    return finding ? Refused : UsageOrConnection;
}

int demo(const Options &o, QTextStream &out, QTextStream &err)
{
    qint64 scale = 200;
    qint64 seed = 1;
    // Both values are checked before any connection is opened. The upper bound of 10,000,000 keeps
    // the scale inside the int that fillDemo takes.
    if (o.has("scale") && (!parseCount(o.value("scale"), 1, scale) || scale > 10'000'000)) {
        err << "--scale needs a whole number of orders between 1 and 10000000.\n";
        return UsageOrConnection;
    }
    if (o.has("seed") && !parseCount(o.value("seed"), 0, seed)) {
        err << "--seed needs a whole number, 0 or more.\n";
        return UsageOrConnection;
    }
    const QString alias = aliasOf(o);
    db::Connection connection;
    try {
        openAlias(connection, alias);
    } catch (const db::DatabaseError &e) {
        return openFailure(e, err);
    }
    QStringList differences;
    try {
        // The fill is refused before anything is written if the database differs from the schema;
        // only the first difference is named. A failure of the comparison itself counts as a
        // connection problem.
        differences = db::schemaDifferences(data::officeCatalogue(), connection);
    } catch (const db::DatabaseError &e) {
        err << e.message() << '\n';
        return UsageOrConnection;
    }
    if (!differences.isEmpty()) {
        err << "Refused: the database of alias \"" << alias << "\" does not match the schema ("
            << differences.first() << "). Run \"kevodb check --alias " << alias << "\" for the full list.\n";
        return Refused;
    }
    QElapsedTimer timer;
    timer.start();
    try {
        // fillDemo rolls back on any failure, so every DatabaseError here, including the one for a
        // table that already holds rows, is a refusal with nothing written.
        const DemoCounts c = fillDemo(connection, int(scale), quint64(seed));
        out << "Filled alias \"" << alias << "\" in " << timer.elapsed() << " ms: " << c.orders << " orders, "
            << c.customers << " customers, " << c.translators << " translators, " << c.languages
            << " languages, " << c.pairs << " language pairs, " << c.assignments << " assignments, "
            << c.files << " files, " << c.offers << " offers.\n";
    } catch (const db::DatabaseError &e) {
        err << "Refused: " << e.message() << "\nNothing was written.\n";
        return Refused;
    }
    return Success;
}

int check(const Options &o, QTextStream &out, QTextStream &err)
{
    const QString alias = aliasOf(o);
    db::Connection connection;
    try {
        openAlias(connection, alias);
    } catch (const db::DatabaseError &e) {
        return openFailure(e, err);
    }
    const QString where = connection.alias().describe();
    // The store's own check first: a damaged file can still show the tables it should.
    const QStringList problems = db::integrityProblems(connection);
    // Each problem goes to `out` and the summary to `err`. The schema comparison is skipped on a
    // damaged store, because its results would not be reliable.
    if (!problems.isEmpty()) {
        for (const QString &p : problems)
            out << p << '\n';
        err << "The " << where << " of alias \"" << alias << "\" is damaged: its integrity check found "
            << problems.size() << " problem(s). Nothing was changed. Restore it from a backup, or create a "
            << "fresh database with \"kevodb init --path NEW_FILE\".\n";
        return Refused;
    }
    QStringList differences;
    try {
        // A failure of the comparison is classified by openFailure, the same way as a failed open.
        differences = db::schemaDifferences(data::officeCatalogue(), connection);
    } catch (const db::DatabaseError &e) {
        return openFailure(e, err);
    }
    if (differences.isEmpty()) {
        out << "The database of alias \"" << alias << "\" (" << where
            << ") is intact and matches the schema.\n";
        return Success;
    }
    for (const QString &d : std::as_const(differences))
        out << d << '\n';
    err << differences.size() << " difference(s) found in " << where
        << ". Repair the database by hand or create a fresh one with \"kevodb init --path NEW_FILE\".\n";
    return Refused;
}

// Prints one line per table, with the name left-aligned in 10 columns and the count right-aligned
// in 9, then the total from totalRows. The width is reset to 0 after each value, so the leading
// spaces and the newline are not padded.
void printCounts(QTextStream &out, const TableCounts &counts)
{
    for (const TableRows &t : counts)
        out << "  " << qSetFieldWidth(10) << Qt::left << t.table << qSetFieldWidth(0) << Qt::right
            << qSetFieldWidth(9) << t.rows << qSetFieldWidth(0) << '\n';
    out << "  " << qSetFieldWidth(10) << Qt::left << "total" << qSetFieldWidth(0) << Qt::right
        << qSetFieldWidth(9) << totalRows(counts) << qSetFieldWidth(0) << '\n';
}

int backup(const Options &o, QTextStream &out, QTextStream &err)
{
    const QString alias = aliasOf(o);
    const QString file = o.arguments.value(0);
    db::Connection connection;
    try {
        openAlias(connection, alias);
    } catch (const db::DatabaseError &e) {
        // Unlike check and demo, every failure to open is UsageOrConnection here, a damaged file
        // included.
        err << e.message() << '\n';
        return UsageOrConnection;
    }
    QElapsedTimer timer;
    timer.start();
    BackupReport report;
    {
        // `err` is flushed first, so earlier messages appear before the progress display. The
        // inner block ends the progress object's life before the summary is written.
        err.flush();
        TerminalProgress progress(QStringLiteral("Backing up"));
        BackupOptions options;
        options.overwrite = o.has("force");
        options.progress = [&progress](qint64 done, qint64 total) { progress.update(done, total); };
        try {
            // Refusal is caught before db::DatabaseError because it derives from it; in the other
            // order every refusal would be reported as a failed backup.
            report = backupDatabase(connection, file, options);
        } catch (const Refusal &e) {
            progress.finish();
            err << "Refused: " << e.message() << '\n';
            return Refused;
        } catch (const db::DatabaseError &e) {
            progress.finish();
            err << "The backup failed: " << e.message() << "\nNo backup was written.\n";
            return UsageOrConnection;
        }
    }
    out << "Backed up alias \"" << alias << "\" (" << connection.alias().describe() << ") to "
        << QFileInfo(file).absoluteFilePath() << " in " << timer.elapsed()
        << " ms. The copy passed its integrity check and holds:\n";
    printCounts(out, report.counts);
    // Warnings do not fail the command: the copy was written and checked, and the exit code stays
    // Success.
    for (const QString &w : std::as_const(report.warnings))
        err << "Warning: the database differs from the schema, and the copy with it: " << w << '\n';
    if (!report.warnings.isEmpty())
        err << "\"kevodb restore\" will refuse this copy until the database is repaired.\n";
    return Success;
}

int restore(const Options &o, QTextStream &out, QTextStream &err)
{
    const QString alias = aliasOf(o);
    const QString file = o.arguments.value(0);
    db::Connection connection;
    bool created = false;
    try {
        data::configureDaredavDB(connection);
        connection.aliasName = alias;
        // The config is resolved here rather than through openAlias, so a missing SQLite file can
        // be noticed and created on open.
        const db::AliasConfig config = db::AliasRegistry::resolve(alias);
        // A restore onto a new machine may create the SQLite file the alias names.
        created = config.driver == db::Driver::Sqlite && !QFileInfo::exists(config.path);
        if (created) {
            // A bad backup is refused before the new file exists, so a failed restore onto a new
            // machine leaves no empty database behind.
            verifyBackup(file); // before anything is created
        }
        connection.openConfig(config, created ? db::Connection::OpenMode::CreateFile
                                              : db::Connection::OpenMode::Existing);
    } catch (const Refusal &e) {
        err << "Refused: " << e.message() << '\n';
        return Refused;
    } catch (const db::DatabaseError &e) {
        err << e.message() << '\n';
        return UsageOrConnection;
    }
    // Undoes only what this run made. When the SQLite file was new, it is closed and removed
    // together with its journal, WAL and shared-memory files; an existing database is never
    // deleted.
    auto dropCreated = [&] {
        if (!created)
            return;
        const QString path = connection.alias().path;
        connection.close();
        for (const char *suffix : {"", "-journal", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(suffix));
    };
    QElapsedTimer timer;
    timer.start();
    TableCounts counts;
    {
        err.flush();
        TerminalProgress progress(QStringLiteral("Restoring"));
        RestoreOptions options;
        options.force = o.has("force");
        options.progress = [&progress](qint64 done, qint64 total) { progress.update(done, total); };
        try {
            // restoreDatabase writes in one transaction, so on either failure an existing target
            // keeps its rows and a new file is dropped. Refusal is caught first for the same
            // reason as in backup.
            counts = restoreDatabase(file, connection, options);
        } catch (const Refusal &e) {
            progress.finish();
            dropCreated();
            err << "Refused: " << e.message() << '\n';
            return Refused;
        } catch (const db::DatabaseError &e) {
            progress.finish();
            dropCreated();
            err << "The restore failed: " << e.message() << "\nThe database was left as it was.\n";
            return UsageOrConnection;
        }
    }
    out << "Restored " << QFileInfo(file).absoluteFilePath() << " into alias \"" << alias << "\" ("
        << connection.alias().describe() << ") in " << timer.elapsed() << " ms:\n";
    printCounts(out, counts);
    return Success;
}

} // namespace

// Help words count only as the first word, and they skip parsing entirely.
int run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (!arguments.isEmpty() &&
        (arguments.first() == QLatin1String("help") || arguments.first() == QLatin1String("--help") ||
         arguments.first() == QLatin1String("-h"))) {
        out << Usage;
        return Success;
    }
    const QString command = arguments.value(0);
    // Every command accepts --alias; only init and demo add their own options, so check, backup
    // and restore reject any others.
    QStringList allowed{QStringLiteral("alias")};
    if (command == QLatin1String("init"))
        allowed << QStringLiteral("driver") << QStringLiteral("path") << QStringLiteral("host")
                << QStringLiteral("port") << QStringLiteral("dbname") << QStringLiteral("user")
                << QStringLiteral("password");
    else if (command == QLatin1String("demo"))
        allowed << QStringLiteral("scale") << QStringLiteral("seed");
    // Only backup and restore take the --force flag, and they need exactly one file name: fewer or
    // more is a parse error.
    const bool withFile = command == QLatin1String("backup") || command == QLatin1String("restore");
    const Options o =
        withFile ? parse(arguments, allowed, {QStringLiteral("force")}, 1) : parse(arguments, allowed);
    // Stays UsageOrConnection for parse errors and unknown commands, which print the usage text.
    int code = UsageOrConnection;
    if (!o.error.isEmpty())
        err << o.error << '\n' << Usage;
    else if (o.command == QLatin1String("init"))
        code = init(o, out, err);
    else if (o.command == QLatin1String("demo"))
        code = demo(o, out, err);
    else if (o.command == QLatin1String("check"))
        code = check(o, out, err);
    else if (o.command == QLatin1String("backup"))
        code = backup(o, out, err);
    else if (o.command == QLatin1String("restore"))
        code = restore(o, out, err);
    else
        err << "Unknown command \"" << o.command << "\".\n" << Usage;
    // Both streams are flushed before returning, so buffered text reaches its device before the
    // caller exits.
    out.flush();
    err.flush();
    return code;
}

} // namespace kevo::kevodb
