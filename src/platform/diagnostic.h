#pragma once

#include <QLoggingCategory>
#include <QString>

namespace kevo::platform {

// The diagnostic channel: texts nobody is shown but a developer may want to read.
// It goes to standard error (and to the journal where Qt writes there).
Q_DECLARE_LOGGING_CATEGORY(diagnosticChannel)

void diagnostic(const QString &text);

} // namespace kevo::platform
