/*
 * Fills in the office's DaredavDB connection: a fixed database, alias and login parameters, no
 * login prompt, and the shared office catalogue.
 */
#include "data/daredavdb.h"

#include "data/schema.h"

namespace kevo::data {

void configureDaredavDB(db::Connection &connection)
{
    connection.name = QStringLiteral("DaredavDB");
    connection.databaseName = QStringLiteral("TerDB");
    connection.aliasName = QString::fromLatin1(DaredavAlias);
    connection.params = {QStringLiteral("USER NAME=HXWBGZXJPZ"), QStringLiteral("password=kumo")};
    connection.loginPrompt = false;
    // The catalogue is a function-local static, so the stored address stays valid until the
    // program exits.
    connection.setCatalogue(&officeCatalogue());
}

} // namespace kevo::data
