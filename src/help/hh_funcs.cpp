/*
 * Collects and writes diagnostics about help. It reads the viewer library's file version and turns
 * versions into release names through ordered tables. At start it builds one process-wide
 * HelpEnvironment holding folders, the dump switch and versions, and it appends lines to a dump
 * file in the dump folder. initHelpEnvironment must run before the overloads of WriteDumpLine and
 * WriteDumpHeader that take no environment, because they read the stored one. WriteDumpHeader
 * deletes any earlier dump and, when dumping is on, writes a fresh header.
 */
#include "help/hh_funcs.h"

#include "help/hh.h"
#include "platform/chmlibrary.h"
#include "platform/systeminfo.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace kevo::help {

QString FileVersion::text() const
{
    if (!present)
        return QString();
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build);
}

int CompareVersions(const FileVersion &a, const FileVersion &b)
{
    const quint16 left[] = {a.major, a.minor, a.release, a.build};
    const quint16 right[] = {b.major, b.minor, b.release, b.build};
    for (int i = 0; i < 4; ++i) {
        if (left[i] != right[i])
            return left[i] > right[i] ? 1 : -1;
    }
    return 0;
}

namespace {

enum class Match { Greater, Equal, AtLeast };

// One row of a release table: how to compare against `version`, the name returned on a hit and an
// optional second version.
struct Release {
    Match match;
    FileVersion version;
    const char *name;
    FileVersion orElse = {}; // a second version the row also accepts (at least)
};

FileVersion v(quint16 a, quint16 b, quint16 c, quint16 d)
{
    return FileVersion::of(a, b, c, d);
}

// Rows are tried top to bottom and the first hit wins, so each table goes from the newest row to
// the oldest. `orElse` is checked whatever the row's match kind. An absent version gives an empty
// name, and a present one that hits no row gives `otherwise`.
QString releaseName(const FileVersion &version, std::initializer_list<Release> table, const char *otherwise)
{
    if (!version.present)
        return QString();
    for (const Release &r : table) {
        const int c = CompareVersions(version, r.version);
        const bool hit = (r.match == Match::Greater && c > 0) || (r.match == Match::Equal && c == 0) ||
                         (r.match == Match::AtLeast && c >= 0) ||
                         (r.orElse.present && CompareVersions(version, r.orElse) >= 0);
        if (hit)
            return QString::fromLatin1(r.name);
    }
    return QString::fromLatin1(otherwise);
}

} // namespace

// Trace for 4.74.9000.0: it is below 4.74.9273.0, so the first two rows miss, and it is at least
// 4.74.8857.0, so the third row hits and gives "1.32". Anything below the last row gives "< 1.0".
QString HelpViewerReleaseName(const FileVersion &version)
{
    return releaseName(version,
                       {
                           {Match::Greater, v(4, 74, 9273, 0), "> 1.33"},
                           {Match::Equal, v(4, 74, 9273, 0), "1.33"},
                           {Match::AtLeast, v(4, 74, 8857, 0), "1.32"},
                           {Match::AtLeast, v(4, 74, 8793, 0), "1.31"},
                           {Match::AtLeast, v(4, 74, 8702, 0), "1.3"},
                           {Match::AtLeast, v(4, 73, 8561, 0), "1.22"},
                           {Match::AtLeast, v(4, 73, 8474, 0), "1.21a"},
                           {Match::AtLeast, v(4, 73, 8412, 0), "1.21"},
                           {Match::AtLeast, v(4, 73, 8252, 0), "1.2"},
                           {Match::AtLeast, v(4, 72, 8164, 0), "1.1b"},
                           {Match::AtLeast, v(4, 72, 7325, 0), "1.1a"},
                           {Match::AtLeast, v(4, 72, 7323, 0), "1.1"},
                           {Match::AtLeast, v(4, 72, 7290, 0), "1.0"},
                       },
                       "< 1.0");
}

// Same lookup with a browser table. The rows with a fifth value also hit at or above that second
// version. For example, 5.0.2722.0 is below 5.0.2723.2900 but at least 5.0.2721.1400, so it takes
// that row's name.
QString BrowserReleaseName(const FileVersion &version)
{
    return releaseName(
        version,
        {
            {Match::Greater, v(6, 0, 2600, 0), "> Internet Explorer 6"},
            {Match::Equal, v(6, 0, 2600, 0), "Internet Explorer 6 (Windows XP)"},
            {Match::AtLeast, v(6, 0, 2479, 6), "Internet Explorer 6 Public Preview (Beta) Refresh"},
            {Match::AtLeast, v(6, 0, 2462, 0), "Internet Explorer 6 Public Preview (Beta)"},
            {Match::AtLeast, v(5, 50, 4807, 2300), "Internet Explorer 5.5 Service Pack 2"},
            {Match::AtLeast, v(5, 50, 4522, 1800), "Internet Explorer 5.5 Service Pack 1"},
            {Match::AtLeast, v(5, 50, 4308, 2900), "Internet Explorer 5.5 Advanced Security Privacy Beta"},
            {Match::AtLeast, v(5, 50, 4134, 600), "Internet Explorer 5.5"},
            {Match::AtLeast, v(5, 50, 4134, 100), "Internet Explorer 5.5 for Windows Me (4.90.3000)"},
            {Match::AtLeast, v(5, 50, 4030, 2400), "Internet Explorer 5.5 & Internet Tools Beta"},
            {Match::AtLeast, v(5, 50, 3825, 1300), "Internet Explorer 5.5 Developer Preview"},
            {Match::AtLeast, v(5, 0, 2919, 6400), "Internet Explorer 5.01", v(5, 0, 2919, 6307)},
            {Match::AtLeast, v(5, 0, 2919, 3800),
             "Internet Explorer 5.01 (Windows 2000 RC2, build 5.00.2128)"},
            {Match::AtLeast, v(5, 0, 2919, 800),
             "Internet Explorer 5.01 (Windows 2000 RC1, build 5.00.2072)"},
            {Match::AtLeast, v(5, 0, 2723, 2900), "Internet Explorer 5.0 updated", v(5, 0, 2721, 1400)},
            {Match::AtLeast, v(5, 0, 2614, 0), "Internet Explorer 5.0b"},
            {Match::AtLeast, v(5, 0, 2314, 0), "Internet Explorer 5.0a"},
            {Match::AtLeast, v(5, 0, 2014, 0), "Internet Explorer 5.0"},
            {Match::AtLeast, v(5, 0, 910, 0), "Internet Explorer 5 Beta (Beta 2)"},
            {Match::AtLeast, v(5, 0, 518, 0), "Internet Explorer 5 Developer Preview (Beta 1)"},
            {Match::AtLeast, v(4, 72, 3612, 0), "Internet Explorer 4.01 Service Pack 2 (SP2)"},
            {Match::AtLeast, v(4, 72, 3110, 0), "Internet Explorer 4.01 Service Pack 1 (SP1)"},
            {Match::AtLeast, v(4, 72, 2106, 0), "Internet Explorer 4.01"},
            {Match::AtLeast, v(4, 71, 1712, 0), "Internet Explorer 4.0"},
            {Match::AtLeast, v(4, 71, 1008, 0), "Internet Explorer 4.0 Platform Preview 2.0 (PP2)"},
            {Match::AtLeast, v(4, 71, 544, 0), "Internet Explorer 4.0 Platform Preview 1.0 (PP1)"},
            {Match::AtLeast, v(4, 70, 1300, 0), "Internet Explorer 3.02"},
            {Match::AtLeast, v(4, 70, 1215, 0), "Internet Explorer 3.01"},
            {Match::AtLeast, v(4, 70, 1158, 0), "Internet Explorer 3.0 (OSR2)"},
            {Match::AtLeast, v(4, 70, 1155, 0), "Internet Explorer 3.0"},
            {Match::AtLeast, v(4, 40, 520, 0), "Internet Explorer 2.0"},
            {Match::AtLeast, v(4, 40, 308, 0), "Internet Explorer 1.0 (Plus!)"},
        },
        "< Internet Explorer 1.0 (Plus!)");
}

// For major 4, minor 70 or less and a release of 0, the build moves into the release field. For
// example, 4.70.0.1155 becomes 4.70.1155.0 and can then be compared with the table rows.
FileVersion adjustedBrowserVersion(FileVersion version)
{
    if (version.present && version.major == 4 && version.minor <= 70 && version.release == 0) {
        version.release = version.build;
        version.build = 0;
    }
    return version;
}

FileVersion GetFileVersionText(const QString &path)
{
    const QList<quint16> numbers = platform::ChmLibrary::fileVersionNumbers(path);
    if (numbers.isEmpty())
        return {};
    FileVersion result = FileVersion::of(0, 0, 0, 0);
    quint16 *fields[] = {&result.major, &result.minor, &result.release, &result.build};
    for (qsizetype i = 0; i < numbers.size() && i < 4; ++i)
        *fields[i] = numbers[i];
    return result;
}

namespace {

// A folder without its trailing separators (the root stays "/").
QString withoutTrailingSeparator(QString dir)
{
    // For example, "/tmp//" becomes "/tmp", and "///" becomes "/".
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

// "/usr/bin/app" gives "/usr/bin", "/app" gives "/", and a bare "app" with no slash gives an empty
// string.
QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// Falls back to "/tmp" when Qt's temporary path is not an existing folder.
QString temporaryFolder()
{
    const QString temp = withoutTrailingSeparator(QDir::tempPath());
    return QFileInfo(temp).isDir() ? temp : QStringLiteral("/tmp");
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("YES") : QStringLiteral("NO");
}

// Zero-padded to at least four upper-case hex digits: 9 gives "0x0009", and 0x1a2b gives "0x1A2B".
QString hex4(uint value)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

// printf-like: %s and %d take the next argument, %% is a percent sign.
QString formatLine(const QString &format, const QVariantList &args)
{
    // A missing argument gives an empty string for %s and 0 for %d. Any other % pair and a % at
    // the very end are copied as they are. For example, "%d%%" with {5} gives "5%".
    QString line;
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('%') && i + 1 < format.size()) {
            const QChar kind = format.at(i + 1);
            if (kind == QLatin1Char('%')) {
                line += c;
                ++i;
                continue;
            }
            if (kind == QLatin1Char('s') || kind == QLatin1Char('d')) {
                const QVariant arg = next < args.size() ? args.at(next++) : QVariant();
                line += kind == QLatin1Char('d') ? QString::number(arg.toLongLong()) : arg.toString();
                ++i;
                continue;
            }
        }
        line += c;
    }
    return line;
}

// The process-wide environment; it holds default values until initHelpEnvironment fills it.
HelpEnvironment &processEnvironment()
{
    static HelpEnvironment environment;
    return environment;
}

} // namespace

// Opening the scratch file read-write creates it when it is missing; success is taken to mean the
// folder can be written. The file is removed only when it did not exist before, so an existing
// file of that name is kept. An empty folder name gives false without touching the disk.
bool IsDirectoryWritable(const QString &dir)
{
    const QString folder = withoutTrailingSeparator(dir);
    if (folder.isEmpty())
        return false;
    QFile scratch(folder + QStringLiteral("/$_Temp_$.$$$"));
    const bool existed = scratch.exists();
    if (!scratch.open(QIODevice::ReadWrite))
        return false;
    scratch.close();
    if (!existed)
        scratch.remove();
    return true;
}

// The dump always sits directly in DumpDir.
QString HelpEnvironment::dumpFile() const
{
    return DumpDir + QStringLiteral("/HHDebug.txt");
}

HelpEnvironment readHelpEnvironment(const QString &modulePath, const QStringList &arguments,
                                    const QString &viewerPath)
{
    HelpEnvironment e;
    e.arguments = arguments;
    e.ModuleName = modulePath;
    e.ModuleDir = withoutTrailingSeparator(folderOf(modulePath));
    // The run folder comes from argument 0 as it was typed, and ModuleDir comes from the resolved
    // program path, so the two can differ.
    e.RunDir = withoutTrailingSeparator(folderOf(arguments.value(0)));
    // The dump goes beside the program when that folder can be written, and into the temporary
    // folder otherwise.
    e.DumpDir = IsDirectoryWritable(e.ModuleDir) ? e.ModuleDir : temporaryFolder();

    // Dumping turns on when a "debug.debug" file sits beside the program, or when any argument
    // after the program name is "/debug" or "-debug" in any case. The loop stops at the first
    // match.
    e.DumpEnabled = !e.ModuleDir.isEmpty() && QFileInfo::exists(e.ModuleDir + QStringLiteral("/debug.debug"));
    for (qsizetype i = 1; i < arguments.size() && !e.DumpEnabled; ++i) {
        const QString &a = arguments.at(i);
        e.DumpEnabled = a.compare(QLatin1String("/debug"), Qt::CaseInsensitive) == 0 ||
                        a.compare(QLatin1String("-debug"), Qt::CaseInsensitive) == 0;
    }

    const FileVersion viewer = GetFileVersionText(viewerPath);
    e.hhVerStr = viewer.text();
    // The viewer counts as installed only when its file yields version numbers, because only then
    // is the version text non-empty.
    e.hhInstalled = !e.hhVerStr.isEmpty();
    e.hhFriendlyVerStr = HelpViewerReleaseName(viewer);

    // There is no browser component on this platform: its version stays empty.
    const FileVersion browser = adjustedBrowserVersion(FileVersion{});
    // The version is absent, so the text and the release name are empty and ieInstalled is false.
    e.ieVerStr = browser.text();
    e.ieInstalled = !e.ieVerStr.isEmpty();
    e.ieFriendlyVerStr = BrowserReleaseName(browser);
    return e;
}

QString programFilePath()
{
    // Resolves the /proc/self/exe link; where it cannot be read, the path is empty, and so are
    // ModuleDir and the marker-file check.
    const QString self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return self.isEmpty() ? QString() : QFileInfo(self).absoluteFilePath();
}

const HelpEnvironment &helpEnvironment()
{
    return processEnvironment();
}

// startHelp calls this after LoadHelpViewer and before WriteDumpHeader, so the header sees the
// environment just read.
void initHelpEnvironment(const QStringList &arguments)
{
    processEnvironment() = readHelpEnvironment(programFilePath(), arguments, FindHelpViewerPath());
}

void WriteDumpLine(const HelpEnvironment &environment, const QString &format, const QVariantList &args)
{
    QString line = formatLine(format, args);
    // A lone "-" or "=" becomes 80 of that character. Because it then starts with that character,
    // the prefix rule below removes one, leaving 79, and adds no time.
    if (line == QLatin1String("-"))
        line = QString(80, QLatin1Char('-'));
    else if (line == QLatin1String("="))
        line = QString(80, QLatin1Char('='));
    // A leading '!', '-' or '=' is removed and marks a line with no time; any other line gets the
    // current time appended.
    if (line.startsWith(QLatin1Char('!')) || line.startsWith(QLatin1Char('-')) ||
        line.startsWith(QLatin1Char('=')))
        line.remove(0, 1);
    else
        line += QStringLiteral("   ") + QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat);

    // The file is rewritten whole with the new line, so it never holds half a line.
    const QString fileName = environment.dumpFile();
    QByteArray content;
    // If the existing dump cannot be read, the line is dropped and the file is left as it was.
    if (QFileInfo::exists(fileName)) {
        QFile old(fileName);
        if (!old.open(QIODevice::ReadOnly))
            return;
        content = old.readAll();
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return;
    content += line.toUtf8() + '\n';
    // A short write returns without commit, so QSaveFile throws away the new content and the old
    // file stays.
    if (file.write(content) != content.size())
        return;
    file.commit();
}

// The earlier dump is deleted even when dumping is off, so a run with dumping off leaves no old
// dump behind. Every header line starts with '!', so none of them carries a time.
void WriteDumpHeader(const HelpEnvironment &e)
{
    QFile::remove(e.dumpFile());
    if (!e.DumpEnabled)
        return;
    // Each value is put after a tab so the values line up in one column whatever the label's
    // width.
    const auto tab = [](const QString &value) -> QVariant { return QString(QLatin1Char('\t') + value); };
    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    const platform::KernelVersion os = platform::kernelVersion();
    const quint16 lcid = platform::localeId(locale);

    WriteDumpLine(e, QStringLiteral("!Filename:             %s"), {tab(e.dumpFile())});
    WriteDumpLine(e, QStringLiteral("!Date:                 %s"),
                  {tab(locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                       locale.toString(now.time(), QLocale::LongFormat))});
    WriteDumpLine(e, QStringLiteral("!Operating System:      %s %d.%d.%d"),
                  {tab(os.name), os.major, os.minor, os.build});
    WriteDumpLine(e, QStringLiteral("!SysLocale.DefaultLCID: %s"), {tab(hex4(lcid))});
    WriteDumpLine(e, QStringLiteral("!SysLocale.PriLangID:   %s"),
                  {tab(hex4(platform::primaryLanguageId(lcid)))});
    WriteDumpLine(e, QStringLiteral("!SysLocale.SubLangID:   %s"),
                  {tab(hex4(platform::subLanguageId(lcid)))});
    WriteDumpLine(e, QStringLiteral("!DecimalSeparator:      %s"), {tab(QString(locale.decimalPoint()))});
    WriteDumpLine(e, QStringLiteral("-"));
    WriteDumpLine(e, QStringLiteral("!EXE Path =          %s"), {tab(e.arguments.value(0))});
    WriteDumpLine(e, QStringLiteral("!Cmdline Param(s) =  %s"),
                  {tab(e.arguments.mid(1).join(QStringLiteral(" | ")))});
    WriteDumpLine(e, QStringLiteral("!_RunDir =           %s"), {tab(e.RunDir)});
    WriteDumpLine(e, QStringLiteral("!_ModuleName =       %s"), {tab(e.ModuleName)});
    WriteDumpLine(e, QStringLiteral("!_ModuleDir =        %s"), {tab(e.ModuleDir)});
    WriteDumpLine(e, QStringLiteral("-"));
    WriteDumpLine(e, QStringLiteral("!_hhInstalled =      %s"), {tab(yesNo(e.hhInstalled))});
    WriteDumpLine(e, QStringLiteral("!_hhVerStr =         %s"), {tab(e.hhVerStr)});
    WriteDumpLine(e, QStringLiteral("!_hhFriendlyVerStr = %s"), {tab(e.hhFriendlyVerStr)});
    WriteDumpLine(e, QStringLiteral("-"));
    WriteDumpLine(e, QStringLiteral("!_ieInstalled =      %s"), {tab(yesNo(e.ieInstalled))});
    WriteDumpLine(e, QStringLiteral("!_ieVerStr =         %s"), {tab(e.ieVerStr)});
    WriteDumpLine(e, QStringLiteral("!_ieFriendlyVerStr = %s"), {tab(e.ieFriendlyVerStr)});
    WriteDumpLine(e, QStringLiteral("="));
}

// Uses the stored environment, so it needs initHelpEnvironment to have run first.
void WriteDumpLine(const QString &format, const QVariantList &args)
{
    WriteDumpLine(helpEnvironment(), format, args);
}

// Uses the stored environment; startHelp calls it right after initHelpEnvironment.
void WriteDumpHeader()
{
    WriteDumpHeader(helpEnvironment());
}

} // namespace kevo::help
