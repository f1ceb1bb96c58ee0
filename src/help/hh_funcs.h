#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace kevo::help {

// A file version: four unsigned 16-bit numbers. A file without version information has none
// (present false, text empty).
struct FileVersion {
    quint16 major = 0;
    quint16 minor = 0;
    quint16 release = 0;
    quint16 build = 0;
    bool present = false;

    static FileVersion of(quint16 major, quint16 minor, quint16 release, quint16 build)
    {
        return {major, minor, release, build, true};
    }
    // The four numbers joined by "."; empty without a version.
    QString text() const;
};

// 1 when a is the greater version, 0 when both are equal, -1 when a is the smaller; number by
// number from major to build.
int CompareVersions(const FileVersion &a, const FileVersion &b);

// The release names of the help viewer and of the browser component, by their tables; an
// empty version gives an empty name.
QString HelpViewerReleaseName(const FileVersion &version);
QString BrowserReleaseName(const FileVersion &version);
// Early browser files (4.0 to 4.70) carry their build number in the release place's stead:
// 4.70.0.1155 is 4.70.1155.0.
FileVersion adjustedBrowserVersion(FileVersion version);

// The version of a shared library file, from the numbers of its real file name
// (libchm.so.1 -> libchm.so.1.0.0 gives 1.0.0.0). None when the path is empty, the file does
// not exist or its name carries no version.
FileVersion GetFileVersionText(const QString &path);

// Whether the scratch file "$_Temp_$.$$$" can be created in `dir` (it is removed again).
bool IsDirectoryWritable(const QString &dir);

// The help environment, fixed at start. (The names follow the diagnostic dump's labels.)
struct HelpEnvironment {
    QString ModuleName; // the program file, full path
    QString ModuleDir;  // its folder
    QString RunDir;     // the folder of argument 0 of the command line
    QString DumpDir;    // ModuleDir when it is writable, else the temporary folder
    bool DumpEnabled = false;
    QString hhVerStr;
    bool hhInstalled = false;
    QString hhFriendlyVerStr;
    QString ieVerStr;
    bool ieInstalled = false;
    QString ieFriendlyVerStr;
    QStringList arguments; // the command line, argument 0 first

    QString dumpFile() const;
};

// Reads the environment as start-up does, for the program file `modulePath` started with
// `arguments` (argument 0 first); `viewerPath` is the help viewer's library file (may be empty).
HelpEnvironment readHelpEnvironment(const QString &modulePath, const QStringList &arguments,
                                    const QString &viewerPath);

// The process-wide environment, set once by initHelpEnvironment() at start.
const HelpEnvironment &helpEnvironment();
void initHelpEnvironment(const QStringList &arguments);
// The path of the running program file.
QString programFilePath();

// Appends one line to the dump file; `format` takes %s (text) and %d (number) from `args`.
// A line "-" or "=" becomes a 79-character separator; a line starting with "!" is written
// without that character; every other line gets the time appended. A dump file that cannot be
// written is skipped silently.
void WriteDumpLine(const HelpEnvironment &environment, const QString &format, const QVariantList &args = {});
// Deletes the dump file and, when the dump is on, writes the environment's header into it.
void WriteDumpHeader(const HelpEnvironment &environment);

void WriteDumpLine(const QString &format, const QVariantList &args = {});
void WriteDumpHeader();

} // namespace kevo::help
