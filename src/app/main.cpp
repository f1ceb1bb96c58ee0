#include "data/daredavdb.h"
#include "db/errors.h"
#include "db/schemacheck.h"
#include "platform/diagnostic.h"

#include <QApplication>

using namespace kevo;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KEVO (Kevolant)"));

    db::Connection connection;
    data::configureDaredavDB(connection);
    try {
        connection.open();
        const QStringList present = db::tablesPresent(*connection.catalogue(), connection);
        platform::diagnostic(QStringLiteral("%1: alias \"%2\" at %3, %4 of %5 tables present")
                                 .arg(connection.name, connection.aliasName, connection.alias().describe())
                                 .arg(present.size())
                                 .arg(connection.catalogue()->tables().size()));
    } catch (const db::DatabaseError &e) {
        platform::diagnostic(e.message());
    }
    return 0;
}
