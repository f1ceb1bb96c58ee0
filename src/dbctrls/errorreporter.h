#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace kevo::dbctrls {

// Shows a failure the user must see: refused input, an operation that failed. `origin` is the
// control the user worked in (may be null).
using ErrorReporter = std::function<void(QWidget *origin, const QString &message)>;

// Replaces how failures are shown (tests capture them here). An empty function restores the
// default: a warning box owned by the active window.
void setErrorReporter(ErrorReporter reporter);

void reportError(QWidget *origin, const QString &message);

// Words an error for the user. The default is the error's own text; the application installs
// one that words the store's failures (by their kind) in the interface's language.
using ErrorWording = std::function<QString(const std::exception &error)>;
void setErrorWording(ErrorWording wording);
QString errorText(const std::exception &error);

// Reports on the next pass of the event loop: for failures found while a focus change or a
// dataset notification is in progress, where a modal box must not open.
void reportErrorLater(QWidget *origin, const QString &message);

// Runs a user action of `origin`: Abort ends it silently, any other error is reported. True
// when the action ran to its end.
bool runGuarded(QWidget *origin, const std::function<void()> &action);
// The same, reporting on the next pass of the event loop (see reportErrorLater).
bool runGuardedLater(QWidget *origin, const std::function<void()> &action);

} // namespace kevo::dbctrls
