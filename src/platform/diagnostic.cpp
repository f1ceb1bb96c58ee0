/*
 * Writes diagnostic text, unquoted, at info level to the kevo.diagnostic logging category.
 */
#include "platform/diagnostic.h"

namespace kevo::platform {

Q_LOGGING_CATEGORY(diagnosticChannel, "kevo.diagnostic", QtInfoMsg)

void diagnostic(const QString &text)
{
    qCInfo(diagnosticChannel).noquote() << text;
}

} // namespace kevo::platform
