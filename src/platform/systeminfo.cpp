/*
 * Reads the kernel's name and release numbers through uname() and maps Qt locales to numeric
 * locale identifiers through the Locales table. kernelVersion() hands uname's text to
 * parseKernelRelease(), which can also be called with any text. localeId() searches the table in
 * order and returns the first row that fits.
 */
#include "platform/systeminfo.h"

#include <QRegularExpression>

#include <sys/utsname.h>

namespace kevo::platform {

KernelVersion kernelVersion()
{
    struct utsname u {};
    // A failed uname gives an empty name and zero numbers.
    if (::uname(&u) != 0)
        return {};
    return parseKernelRelease(QString::fromLocal8Bit(u.sysname), QString::fromLocal8Bit(u.release));
}

KernelVersion parseKernelRelease(const QString &name, const QString &release)
{
    KernelVersion v;
    v.name = name;
    // The pattern is anchored at the start, so only the leading dot-separated numbers count.
    // "6.1.0-18-amd64" gives 6, 1, 0 and "5.15-rc2" gives 5, 15, 0. A group that does not match
    // captures an empty string, which toInt() turns into 0. Text that does not start with a digit
    // leaves all three numbers at 0 but keeps the name.
    static const QRegularExpression numbers(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
    const QRegularExpressionMatch m = numbers.match(release.trimmed());
    if (m.hasMatch()) {
        v.major = m.captured(1).toInt();
        v.minor = m.captured(2).toInt();
        v.build = m.captured(3).toInt();
    }
    return v;
}

namespace {

struct LocaleEntry {
    QLocale::Language language;
    // AnyTerritory makes a row match every territory of its language.
    QLocale::Territory territory; // AnyTerritory: the language's main locale
    quint16 lcid;
};

// The identifiers the platforms have long used for these locales.
const LocaleEntry Locales[] = {
    {QLocale::Turkish, QLocale::AnyTerritory, 0x041F},
    {QLocale::English, QLocale::UnitedStates, 0x0409},
    {QLocale::English, QLocale::UnitedKingdom, 0x0809},
    {QLocale::English, QLocale::Australia, 0x0C09},
    {QLocale::English, QLocale::Canada, 0x1009},
    {QLocale::English, QLocale::NewZealand, 0x1409},
    {QLocale::English, QLocale::Ireland, 0x1809},
    {QLocale::English, QLocale::SouthAfrica, 0x1C09},
    {QLocale::English, QLocale::India, 0x4009},
    {QLocale::English, QLocale::AnyTerritory, 0x0409},
    {QLocale::German, QLocale::Austria, 0x0C07},
    {QLocale::German, QLocale::Switzerland, 0x0807},
    {QLocale::German, QLocale::AnyTerritory, 0x0407},
    {QLocale::French, QLocale::Belgium, 0x080C},
    {QLocale::French, QLocale::Canada, 0x0C0C},
    {QLocale::French, QLocale::Switzerland, 0x100C},
    {QLocale::French, QLocale::AnyTerritory, 0x040C},
    {QLocale::Italian, QLocale::Switzerland, 0x0810},
    {QLocale::Italian, QLocale::AnyTerritory, 0x0410},
    {QLocale::Spanish, QLocale::Mexico, 0x080A},
    {QLocale::Spanish, QLocale::Argentina, 0x2C0A},
    {QLocale::Spanish, QLocale::AnyTerritory, 0x0C0A},
    {QLocale::Portuguese, QLocale::Brazil, 0x0416},
    {QLocale::Portuguese, QLocale::AnyTerritory, 0x0816},
    {QLocale::Dutch, QLocale::Belgium, 0x0813},
    {QLocale::Dutch, QLocale::AnyTerritory, 0x0413},
    {QLocale::Russian, QLocale::AnyTerritory, 0x0419},
    {QLocale::Ukrainian, QLocale::AnyTerritory, 0x0422},
    {QLocale::Polish, QLocale::AnyTerritory, 0x0415},
    {QLocale::Czech, QLocale::AnyTerritory, 0x0405},
    {QLocale::Slovak, QLocale::AnyTerritory, 0x041B},
    {QLocale::Hungarian, QLocale::AnyTerritory, 0x040E},
    {QLocale::Romanian, QLocale::AnyTerritory, 0x0418},
    {QLocale::Bulgarian, QLocale::AnyTerritory, 0x0402},
    {QLocale::Greek, QLocale::AnyTerritory, 0x0408},
    {QLocale::Swedish, QLocale::AnyTerritory, 0x041D},
    {QLocale::Danish, QLocale::AnyTerritory, 0x0406},
    {QLocale::NorwegianBokmal, QLocale::AnyTerritory, 0x0414},
    {QLocale::Finnish, QLocale::AnyTerritory, 0x040B},
    {QLocale::Japanese, QLocale::AnyTerritory, 0x0411},
    {QLocale::Korean, QLocale::AnyTerritory, 0x0412},
    {QLocale::Chinese, QLocale::Taiwan, 0x0404},
    {QLocale::Chinese, QLocale::AnyTerritory, 0x0804},
    {QLocale::Arabic, QLocale::Egypt, 0x0C01},
    {QLocale::Arabic, QLocale::AnyTerritory, 0x0401},
    {QLocale::Hebrew, QLocale::AnyTerritory, 0x040D},
    {QLocale::Persian, QLocale::AnyTerritory, 0x0429},
    {QLocale::Azerbaijani, QLocale::AnyTerritory, 0x042C},
    {QLocale::Georgian, QLocale::AnyTerritory, 0x0437},
    {QLocale::Kazakh, QLocale::AnyTerritory, 0x043F},
};

} // namespace

// The first matching row wins, so each language's territory rows must come before its AnyTerritory
// row, or they would never be reached. en_AU finds 0x0C09, en_NG falls through to English's
// AnyTerritory row, 0x0409, and a language without any row gives 0.
quint16 localeId(const QLocale &locale)
{
    for (const LocaleEntry &e : Locales) {
        if (e.language == locale.language() &&
            (e.territory == QLocale::AnyTerritory || e.territory == locale.territory()))
            return e.lcid;
    }
    return 0x0000;
}

} // namespace kevo::platform
