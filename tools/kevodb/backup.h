#pragma once

#include "db/connection.h"
#include "db/errors.h"

#include <QList>
#include <QStringList>

#include <functional>

// Backups of the office's database.
//
// A backup file is an SQLite database, whatever the back end it was taken from: the ten tables
// as the schema describes them, with every row and its key, and in sqlite_sequence the last key
// each table had handed out (so that a restored database never hands out a deleted row's key
// again). Any SQLite tool opens it; `restore` writes it into either back end.
namespace kevo::kevodb {

// Refused because of what the database or the file holds, not because of a failure.
class Refusal : public db::DatabaseError {
public:
    using db::DatabaseError::DatabaseError;
};

struct TableRows {
    QString table;
    qint64 rows = 0;
    bool operator==(const TableRows &) const = default;
};
using TableCounts = QList<TableRows>;
qint64 totalRows(const TableCounts &counts);

// Told as the work goes on: `done` of `total` units (pages or rows).
using ProgressFn = std::function<void(qint64 done, qint64 total)>;

struct BackupOptions {
    bool overwrite = false; // replace an existing file
    int pagesPerStep = 256; // SQLite: pages copied between two reports of progress
    ProgressFn progress;
};

struct BackupReport {
    TableCounts counts;   // rows per table in the copy
    QStringList warnings; // ways the database differs from the schema (the copy holds it as it is)
};

// Writes a consistent copy of the database behind `source` to `file`. SQLite is copied page by
// page through its online backup, all from one read snapshot: a write that another connection
// commits meanwhile is wholly in the copy or not at all. PostgreSQL is read from one
// repeatable-read snapshot into a new SQLite file. The copy is made under a temporary name
// beside `file`, checked for integrity and only then renamed to `file`: a failure leaves no
// file behind and an existing `file` as it was. Refuses an existing `file` unless overwrite.
BackupReport backupDatabase(db::Connection &source, const QString &file, const BackupOptions &options);

// Checks a backup without changing it: an SQLite database that passes its integrity check and
// holds the ten tables as the schema describes them. Returns its rows per table. Throws
// Refusal naming what is wrong.
TableCounts verifyBackup(const QString &file);

struct RestoreOptions {
    bool force = false; // replace rows the target holds
    ProgressFn progress;
};

// Replaces every row of the ten tables behind `target` with the backup's, in one transaction:
// the target holds its old rows or the backup's, never a mix. Checks the backup first, creates
// the tables when the target has none, and refuses (Refusal) a target whose tables differ from
// the schema or, unless `force`, one that holds rows. Returns the rows per table written.
TableCounts restoreDatabase(const QString &file, db::Connection &target, const RestoreOptions &options);

} // namespace kevo::kevodb
