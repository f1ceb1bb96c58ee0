/*
 * Turns KEVO_TEST_PG into a PostgreSQL alias config named Daredav4, or returns nothing when the
 * variable is unset or empty.
 */
#include "testsupport/testserver.h"

#include <QStringList>
#include <QtGlobal>

namespace kevo::test {

std::optional<db::AliasConfig> testServer()
{
    const QString words = qEnvironmentVariable("KEVO_TEST_PG");
    if (words.isEmpty())
        return std::nullopt;
    db::AliasConfig c;
    c.name = QStringLiteral("Daredav4");
    c.driver = db::Driver::Postgresql;
    // Unknown keys are ignored, and a repeated key keeps its last value. For example, "host=db
    // port=5433" gives host db and port 5433.
    for (const QString &word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString key = word.section(QLatin1Char('='), 0, 0);
        // Taking every section from index 1 onward keeps any further '=' inside the value.
        const QString value = word.section(QLatin1Char('='), 1);
        if (key == QLatin1String("host"))
            c.host = value;
        else if (key == QLatin1String("port"))
            c.port = value.toInt();
        else if (key == QLatin1String("dbname"))
            c.dbname = value;
        else if (key == QLatin1String("user"))
            c.user = value;
        else if (key == QLatin1String("password"))
            c.password = value;
    }
    return c;
}

} // namespace kevo::test
