#pragma once

#include <QStringList>
#include <QTextStream>

namespace kevo::kevodb {

// Exit codes of the tool.
enum ExitCode { Success = 0, Refused = 1, UsageOrConnection = 2 };

// Runs the tool with its arguments (without the program name); writes to `out` and `err`.
int run(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace kevo::kevodb
