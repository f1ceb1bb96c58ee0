#pragma once

#include <QLocale>
#include <QString>

namespace kevo::platform {

// The operating system's kernel: its name ("Linux") and the first three numbers of its
// release ("6.1.0-18-amd64" gives 6, 1, 0; missing numbers are 0).
struct KernelVersion {
    QString name;
    int major = 0;
    int minor = 0;
    int build = 0;
};
KernelVersion kernelVersion();
// The numbers of a release text, as kernelVersion() reads them.
KernelVersion parseKernelRelease(const QString &name, const QString &release);

// The classic numeric locale identifier of a locale: the primary language in the low ten
// bits, the sub-language above them (tr_TR 0x041F: primary 0x001F, sub 0x0001; en_US 0x0409).
// Known for the common locales; 0x0000 for the rest.
quint16 localeId(const QLocale &locale);
inline quint16 primaryLanguageId(quint16 lcid)
{
    return lcid & 0x3FF;
}
inline quint16 subLanguageId(quint16 lcid)
{
    return lcid >> 10;
}

} // namespace kevo::platform
