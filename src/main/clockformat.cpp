#include "main/clockformat.h"

#include <QLocale>

namespace kevo::main {

QString clockTimeFormat(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('t'))
            continue; // the time zone
        result += c;
    }
    // What held only the zone goes with it: "H:mm:ss (t)".
    result.replace(QLatin1String("()"), QString());
    return result.simplified();
}

} // namespace kevo::main
