/*
 * Backs up, verifies and restores the office database through a single SQLite file. backupDatabase
 * refuses folders, the live SQLite file and, unless overwrite is set, existing files; it writes
 * into a TemporaryPath beside the target, copies with SQLite's online backup from an SQLite source
 * or row by row from one read-only snapshot of a server, checks the copy and only then moves it to
 * its name. verifyBackup accepts only an intact SQLite file matching the catalogue;
 * restoreDatabase calls it, then creates or empties the target's tables and copies every row in
 * one write transaction, finally continuing the key sequences and comparing row counts.
 */
#include "backup.h"

#include "data/daredavdb.h"
#include "data/schema.h"
#include "db/ddl.h"
#include "db/schemacheck.h"
#include "keysequence.h"
#include "rowwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace kevo::kevodb {

using db::DatabaseError;

namespace {

const db::Catalogue &catalogue()
{
    // Every count, copy and schema check in this file goes against this one catalogue and follows
    // its table order.
    return data::officeCatalogue();
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

sqlite3 *nativeHandle(db::Connection &connection)
{
    const QVariant handle = connection.database().driver()->handle();
    // Qt's SQLite driver hands its handle out as a QVariant holding a sqlite3 pointer; the type
    // name check rejects any other driver before the cast reads that pointer.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw DatabaseError(
            QStringLiteral("The SQLite driver gives no handle to copy the database through."));
    return *static_cast<sqlite3 *const *>(handle.constData());
}

void execNative(sqlite3 *db, const char *sql)
{
    char *message = nullptr;
    // On failure sqlite3_exec allocates the message; it is copied before being freed, and errmsg
    // is used when no message came back.
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(db));
        sqlite3_free(message);
        throw DatabaseError(text);
    }
}

void syncPath(const QString &path)
{
    // Best effort: a file or folder that cannot be opened is skipped, and fsync's result is not
    // checked.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

void removeWithCompanions(const QString &path)
{
    // The empty suffix removes the database itself; the others are the rollback journal,
    // write-ahead log and shared-memory file SQLite may leave beside it.
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

// A unique file name beside a target, removed (with SQLite's companion files) unless it was
// renamed to the target.
class TemporaryPath {
public:
    explicit TemporaryPath(const QString &target)
    {
        // In the target's folder, so that the final rename stays on one file system; created
        // with the permissions any new file of the user gets.
        const QFileInfo info(target);
        // Only EEXIST leads to another attempt, up to 100; for example /x/b.db gives a name like
        // /x/.b.db.0012abcd.part, the number being 8 zero-padded hex digits.
        for (int attempt = 0; attempt < 100 && m_path.isEmpty(); ++attempt) {
            const QString name = info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                 QStringLiteral(".%1.part")
                                     .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
            const int fd =
                ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                ::close(fd);
                m_path = name;
            } else if (errno != EEXIST) {
                throw DatabaseError(
                    QStringLiteral("Cannot write in the folder %1: %2")
                        .arg(nativePath(info.absolutePath()), QString::fromLocal8Bit(strerror(errno))));
            }
        }
        if (m_path.isEmpty())
            throw DatabaseError(QStringLiteral("Cannot find a free temporary name in %1.")
                                    .arg(nativePath(info.absolutePath())));
    }
    ~TemporaryPath()
    {
        // renameTo clears the path, so a file already moved to its target is not removed here.
        if (!m_path.isEmpty())
            removeWithCompanions(m_path);
    }
    TemporaryPath(const TemporaryPath &) = delete;
    TemporaryPath &operator=(const TemporaryPath &) = delete;

    const QString &path() const { return m_path; }

    // Gives the file the target's name in one step: the target is the complete new file or,
    // should anything fail, what it was before. Without `replace` an existing target stays.
    void renameTo(const QString &target, bool replace)
    {
        // The data is flushed before the name changes, so the target's name does not reach the
        // disk ahead of its contents.
        syncPath(m_path);
        const QByteArray from = QFile::encodeName(m_path);
        const QByteArray to = QFile::encodeName(QFileInfo(target).absoluteFilePath());
        if (replace) {
            // rename replaces an existing target in one step.
            if (::rename(from.constData(), to.constData()) != 0)
                throw DatabaseError(QStringLiteral("Cannot rename the copy to %1: %2")
                                        .arg(nativePath(target), QString::fromLocal8Bit(strerror(errno))));
        } else {
            // link() refuses an existing name, so a file that appeared meanwhile is not replaced.
            if (::link(from.constData(), to.constData()) != 0)
                throw Refusal(QStringLiteral("Cannot create %1: %2")
                                  .arg(nativePath(target), QString::fromLocal8Bit(strerror(errno))));
            // After link both names point at the same file; dropping the temporary name leaves
            // only the target.
            QFile::remove(m_path);
        }
        // Cleared before the folder sync so the destructor leaves the renamed file alone.
        m_path.clear();
        // Flushes the folder so the new directory entry itself reaches the disk.
        syncPath(QFileInfo(target).absolutePath());
    }

private:
    QString m_path;
};

std::unique_ptr<db::Connection> openFile(const QString &path, db::Connection::OpenMode mode)
{
    db::AliasConfig config;
    config.name = QStringLiteral("backup");
    // An absolute path keeps the connection independent of the current directory.
    config.path = QFileInfo(path).absoluteFilePath();
    auto connection = std::make_unique<db::Connection>();
    data::configureDaredavDB(*connection);
    connection->openConfig(config, mode);
    return connection;
}

qint64 countOf(db::Connection &connection, const db::TableDef &table)
{
    QSqlQuery q =
        connection.prepare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::quoteName(table.name)));
    db::Connection::exec(q);
    // A query with no row counts as 0.
    const qint64 n = q.next() ? q.value(0).toLongLong() : 0;
    q.finish();
    return n;
}

TableCounts countRows(db::Connection &connection, const QStringList &tables)
{
    TableCounts counts;
    // Results follow catalogue order, not the order of `tables`, and names outside the catalogue
    // are dropped; two counts built this way can be compared with !=.
    for (const db::TableDef &t : catalogue().tables()) {
        if (tables.contains(t.name))
            counts << TableRows{t.name, countOf(connection, t)};
    }
    return counts;
}

QStringList allTables()
{
    QStringList names;
    for (const db::TableDef &t : catalogue().tables())
        names << t.name;
    return names;
}

// The first problem SQLite's integrity check finds, or empty.
QString integrityProblem(db::Connection &connection)
{
    QSqlQuery q = connection.prepare(QStringLiteral("PRAGMA integrity_check"));
    db::Connection::exec(q);
    // SQLite answers a single "ok" row when the file is intact and otherwise lists problems; only
    // the first is kept, and no row at all is reported as "no answer".
    const QString first = q.next() ? q.value(0).toString() : QStringLiteral("no answer");
    q.finish();
    return first == QLatin1String("ok") ? QString() : first;
}

// Copies every row of `table` from one connection to another, keys included, in key order.
void copyRows(db::Connection &from, db::Connection &to, const db::TableDef &table, qint64 &done, qint64 total,
              const ProgressFn &progress)
{
    QStringList columns;
    for (const db::FieldDef &f : table.fields)
        columns << db::quoteName(f.name);
    // Rows are read in key order so they arrive in the target in that order.
    QSqlQuery q = from.prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                   .arg(columns.join(QStringLiteral(", ")), db::quoteName(table.name),
                                        db::quoteName(table.keyField()->name)));
    db::Connection::exec(q);
    RowWriter writer(to, table);
    const int n = int(table.fields.size());
    QVariantList values(n);
    while (q.next()) {
        for (int c = 0; c < n; ++c)
            values[c] = db::Connection::fromStore(table.fields[c].type, q.value(c));
        writer.insert(values);
        // done runs across all tables, so progress is reported at every 2000th row overall plus
        // once at the end of each table.
        if (++done % 2000 == 0 && progress)
            progress(done, total);
    }
    q.finish();
    writer.flush();
    if (progress)
        progress(done, total);
}

// As copyRows, within one SQLite connection to which the backup is attached as kevo_backup.
void copyAttached(db::Connection &target, const db::TableDef &table, qint64 &done, qint64 total,
                  const TableCounts &counts, const ProgressFn &progress)
{
    QStringList columns;
    for (const db::FieldDef &f : table.fields)
        columns << db::quoteName(f.name);
    const QString list = columns.join(QStringLiteral(", "));
    // The same column list (%2) names both sides, so values land in the columns they came from.
    target.execDirect(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM kevo_backup.%1 ORDER BY %3")
                          .arg(db::quoteName(table.name), list, db::quoteName(table.keyField()->name)));
    // No per-row progress is possible here, so done advances by the backup's count for this table,
    // taken from `counts`.
    for (const TableRows &t : counts) {
        if (t.table == table.name)
            done += t.rows;
    }
    if (progress)
        progress(done, total);
}

BackupReport checkCopy(const QString &path)
{
    auto copy = openFile(path, db::Connection::OpenMode::ReadOnly);
    const QString problem = integrityProblem(*copy);
    if (!problem.isEmpty())
        throw DatabaseError(
            QStringLiteral("The copy fails the integrity check (%1); nothing was written.").arg(problem));
    BackupReport report;
    report.warnings = db::schemaDifferences(catalogue(), *copy);
    report.counts = countRows(*copy, db::tablesPresent(catalogue(), *copy));
    return report;
}

// SQLite: its online backup, page by page, under one read transaction of the source. Other
// connections go on writing into the write-ahead log meanwhile; the copy sees none of what they
// commit after it began, so it never restarts and never holds part of a transaction.
void copySqlite(db::Connection &source, const QString &path, const BackupOptions &options)
{
    sqlite3 *src = nativeHandle(source);
    // BEGIN alone starts no read; the snapshot is taken by the first statement that reads, and
    // EndRead ends the transaction on every way out, throws included.
    execNative(src, "BEGIN");
    struct EndRead {
        sqlite3 *db;
        ~EndRead() { sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr); }
    } endRead{src};
    execNative(src, "SELECT COUNT(*) FROM sqlite_master"); // takes the snapshot

    sqlite3 *dst = nullptr;
    const QByteArray name = QFile::encodeName(path);
    const int opened =
        sqlite3_open_v2(name.constData(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Close is set up before the result is checked because a failed open can still give a handle,
    // which must be closed too.
    struct Close {
        sqlite3 *db;
        ~Close() { sqlite3_close(db); }
    } close{dst};
    if (opened != SQLITE_OK)
        throw DatabaseError(QStringLiteral("Cannot create %1: %2")
                                .arg(nativePath(path), QString::fromUtf8(sqlite3_errmsg(dst))));
    sqlite3_backup *backup = sqlite3_backup_init(dst, "main", src, "main");
    if (!backup)
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(dst)));
    int busy = 0;
    for (;;) {
        // pagesPerStep is raised to at least 1, so each step copies a bounded number of pages
        // instead of the rest at once.
        const int rc = sqlite3_backup_step(backup, std::max(1, options.pagesPerStep));
        // The page count is known only after a step, so progress reports pages copied out of the
        // total after each one.
        const qint64 total = sqlite3_backup_pagecount(backup);
        if (options.progress)
            options.progress(total - sqlite3_backup_remaining(backup), total);
        if (rc == SQLITE_DONE)
            break;
        if (rc == SQLITE_OK)
            continue;
        // busy is never reset, so at most 199 waits of 25 ms, about 5 s, are allowed over the
        // whole backup, not per stall.
        if ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && ++busy < 200) {
            QThread::msleep(25);
            continue;
        }
        // The backup object is released before the error leaves; the read transaction and the
        // destination close through their guards.
        sqlite3_backup_finish(backup);
        throw DatabaseError(QString::fromUtf8(sqlite3_errstr(rc)));
    }
    if (sqlite3_backup_finish(backup) != SQLITE_OK)
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(dst)));
    // The copy is one self-contained file: no write-ahead log beside it.
    execNative(dst, "PRAGMA journal_mode=DELETE");
}

// A server: every table read from one repeatable-read snapshot into a new SQLite file, with the
// last key each table's sequence handed out.
void copyServer(db::Connection &source, const QString &path, const BackupOptions &options)
{
    auto copy = openFile(path, db::Connection::OpenMode::CreateFile);
    // The schema is created on the copy before the source's transaction starts, so that
    // transaction holds only reads.
    db::createSchema(catalogue(), *copy);
    // Everything read below, last keys, counts and rows, comes from this one snapshot, so they
    // agree with each other.
    source.execDirect(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY"));
    try {
        const QHash<QString, qint64> last = lastKeys(source, catalogue());
        const TableCounts expected = countRows(source, allTables());
        qint64 done = 0;
        copy->beginWrite();
        for (const db::TableDef &t : catalogue().tables())
            copyRows(source, *copy, t, done, totalRows(expected), options.progress);
        continueKeys(*copy, catalogue(), last);
        // Both sides are counted over allTables() in catalogue order; any table with a different
        // count fails the backup.
        if (countRows(*copy, allTables()) != expected)
            throw DatabaseError(QStringLiteral("The copy does not hold the rows the server holds."));
        copy->commit();
        source.execDirect(QStringLiteral("COMMIT"));
    } catch (...) {
        copy->rollback();
        try {
            source.execDirect(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
        throw;
    }
    // Runs after the commit, so the finished copy is a single file with no write-ahead log beside
    // it.
    copy->execDirect(QStringLiteral("PRAGMA journal_mode=DELETE"));
}

bool sameFile(const QString &a, const QString &b)
{
    // canonicalFilePath is empty for a missing file, so a file that does not exist yet is never
    // taken for the database; symbolic links resolve to the same path.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

qint64 totalRows(const TableCounts &counts)
{
    qint64 n = 0;
    for (const TableRows &t : counts)
        n += t.rows;
    return n;
}

BackupReport backupDatabase(db::Connection &source, const QString &file, const BackupOptions &options)
{
    if (QFileInfo(file).isDir())
        throw Refusal(QStringLiteral("%1 is a folder; name the backup file.").arg(nativePath(file)));
    if (source.driver() == db::Driver::Sqlite && sameFile(file, source.alias().path))
        throw Refusal(QStringLiteral("%1 is the database itself; name another file.").arg(nativePath(file)));
    // The exists check is repeated at the end: without overwrite, renameTo uses link, which
    // refuses a file that appeared since.
    if (QFileInfo::exists(file) && !options.overwrite)
        throw Refusal(
            QStringLiteral("%1 already exists; nothing was written. Give another name, or --force to "
                           "replace it.")
                .arg(nativePath(file)));
    // The temporary file lives in the target's folder, so a failed copy never appears under the
    // target's name.
    TemporaryPath temporary(file);
    if (source.driver() == db::Driver::Sqlite)
        copySqlite(source, temporary.path(), options);
    else
        copyServer(source, temporary.path(), options);
    // The check reads the copy from its temporary name; if it throws, the TemporaryPath destructor
    // removes the copy and the target is untouched.
    const BackupReport report = checkCopy(temporary.path());
    temporary.renameTo(file, options.overwrite);
    return report;
}

TableCounts verifyBackup(const QString &file)
{
    if (!QFileInfo(file).isFile())
        throw Refusal(QStringLiteral("The backup %1 does not exist.").arg(nativePath(file)));
    {
        // Not an SQLite database at all: say so plainly rather than quote the driver.
        QFile f(file);
        // An SQLite database file starts with the text "SQLite format 3" in its first 16 bytes;
        // anything else, including a file too short or unreadable, is refused here.
        if (!f.open(QIODevice::ReadOnly) || !f.read(16).startsWith("SQLite format 3"))
            throw Refusal(QStringLiteral("%1 is not a backup of this program (not an SQLite database).")
                              .arg(nativePath(file)));
    }
    std::unique_ptr<db::Connection> backup;
    QString problem;
    QStringList differences;
    try {
        backup = openFile(file, db::Connection::OpenMode::ReadOnly);
        problem = integrityProblem(*backup);
        // The schema is compared only when the file is intact.
        if (problem.isEmpty())
            differences = db::schemaDifferences(catalogue(), *backup);
    } catch (const Refusal &) {
        throw;
    } catch (const DatabaseError &e) {
        problem = e.message();
    }
    if (!problem.isEmpty())
        throw Refusal(QStringLiteral("The backup %1 is damaged: %2").arg(nativePath(file), problem));
    if (!differences.isEmpty())
        throw Refusal(QStringLiteral("The backup %1 does not hold the tables of this program (%2).")
                          .arg(nativePath(file), differences.first()));
    return countRows(*backup, allTables());
}

TableCounts restoreDatabase(const QString &file, db::Connection &target, const RestoreOptions &options)
{
    if (target.driver() == db::Driver::Sqlite && sameFile(file, target.alias().path))
        throw Refusal(QStringLiteral("%1 is the database itself.").arg(nativePath(file)));
    // The backup is fully verified before the target is touched; it is then opened again because
    // verifyBackup keeps no connection.
    const TableCounts counts = verifyBackup(file);
    auto backup = openFile(file, db::Connection::OpenMode::ReadOnly);
    const QHash<QString, qint64> last = lastKeys(*backup, catalogue());

    const QStringList present = db::tablesPresent(catalogue(), target);
    // A target with no tables gets them created; one with only some is refused; one with all must
    // match the schema, and rows in it need force.
    if (!present.isEmpty()) {
        if (present.size() != catalogue().tables().size())
            throw Refusal(QStringLiteral("%1 holds only some of the tables (%2); nothing was changed.")
                              .arg(target.alias().describe(), present.join(QStringLiteral(", "))));
        const QStringList differences = db::schemaDifferences(catalogue(), target);
        if (!differences.isEmpty())
            throw Refusal(QStringLiteral("%1 does not match the schema (%2); nothing was changed.")
                              .arg(target.alias().describe(), differences.first()));
        const qint64 held = totalRows(countRows(target, allTables()));
        if (held > 0 && !options.force)
            throw Refusal(
                QStringLiteral("%1 holds %2 rows; nothing was changed. Give --force to replace them with the "
                               "backup.")
                    .arg(target.alias().describe())
                    .arg(held));
    }

    // SQLite copies from the backup file itself, attached to the target's connection.
    const bool attached = target.driver() == db::Driver::Sqlite;
    if (attached) {
        // The path is bound as a value, so a file name needs no quoting in the SQL.
        QSqlQuery attach = target.prepare(QStringLiteral("ATTACH DATABASE ? AS kevo_backup"));
        attach.addBindValue(QFileInfo(file).absoluteFilePath());
        db::Connection::exec(attach);
    }
    // Detach runs when the function ends, after the commit or rollback; for servers the pointer is
    // null and nothing happens, and errors are swallowed because a destructor must not throw.
    struct Detach {
        db::Connection *connection;
        ~Detach()
        {
            if (!connection)
                return;
            try {
                connection->execDirect(QStringLiteral("DETACH DATABASE kevo_backup"));
            } catch (...) {
            }
        }
    } detach{attached ? &target : nullptr};

    // Creating or emptying the tables and copying the rows share one write transaction, so on
    // failure the rollback undoes the emptying together with the copied rows.
    target.beginWrite();
    try {
        if (present.isEmpty()) {
            for (const db::TableDef &t : catalogue().tables()) {
                for (const QString &sql : db::createTableStatements(t, target.driver()))
                    target.execDirect(sql);
            }
        } else if (target.driver() == db::Driver::Postgresql) {
            QStringList names;
            for (const db::TableDef &t : catalogue().tables())
                names << db::quoteName(t.name);
            // PostgreSQL empties all tables in one TRUNCATE statement; other drivers delete from
            // each table in turn.
            target.execDirect(QStringLiteral("TRUNCATE ") + names.join(QStringLiteral(", ")));
        } else {
            for (const db::TableDef &t : catalogue().tables())
                target.execDirect(QStringLiteral("DELETE FROM ") + db::quoteName(t.name));
        }
        qint64 done = 0;
        for (const db::TableDef &t : catalogue().tables()) {
            if (attached)
                copyAttached(target, t, done, totalRows(counts), counts, options.progress);
            else
                copyRows(*backup, target, t, done, totalRows(counts), options.progress);
        }
        // The sequences continue after the last keys the backup recorded, so new rows do not reuse
        // restored keys.
        continueKeys(target, catalogue(), last);
        // The target's counts must equal the backup's, table by table, before the commit.
        if (countRows(target, allTables()) != counts)
            throw DatabaseError(QStringLiteral("The database did not take every row of the backup."));
        target.commit();
    } catch (...) {
        target.rollback();
        throw;
    }
    return counts;
}

} // namespace kevo::kevodb
