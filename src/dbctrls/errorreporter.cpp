/*
 * Shows failures to the user, either through an installed reporter or through a warning box.
 * Exceptions are worded by an installed wording or by their own text. runGuarded and
 * runGuardedLater share guarded and differ only in whether the report waits for the next pass of
 * the event loop.
 */
#include "dbctrls/errorreporter.h"

#include "db/errors.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace kevo::dbctrls {

namespace {

// A function-local static, built on first use; an empty reporter means the default box is shown.
ErrorReporter &customReporter()
{
    static ErrorReporter reporter;
    return reporter;
}

ErrorWording &customWording()
{
    static ErrorWording wording;
    return wording;
}

bool guarded(QWidget *origin, const std::function<void()> &action, bool later)
{
    try {
        action();
        return true;
    } catch (const db::Abort &) {
        return false;
    } catch (const std::exception &e) {
        if (later)
            reportErrorLater(origin, errorText(e));
        else
            reportError(origin, errorText(e));
    }
    return false;
}

void showMessageBox(QWidget *origin, const QString &message)
{
    // The active window owns the box, else the origin's window; with neither, the box opens
    // without an owner.
    QWidget *owner = QApplication::activeWindow();
    if (!owner && origin)
        owner = origin->window();
    QMessageBox box(QMessageBox::Warning,
                    QCoreApplication::translate("kevo::dbctrls::ErrorReporter", "Dikkat!"), message,
                    QMessageBox::Ok, owner);
    box.exec();
}

} // namespace

void setErrorReporter(ErrorReporter reporter)
{
    customReporter() = std::move(reporter);
}

void reportError(QWidget *origin, const QString &message)
{
    if (customReporter())
        customReporter()(origin, message);
    else
        showMessageBox(origin, message);
}

void reportErrorLater(QWidget *origin, const QString &message)
{
    // If origin is destroyed before the timer fires, the report goes out with a null origin.
    QPointer<QWidget> guard(origin);
    QTimer::singleShot(0, qApp, [guard, message] { reportError(guard, message); });
}

void setErrorWording(ErrorWording wording)
{
    customWording() = std::move(wording);
}

QString errorText(const std::exception &error)
{
    if (customWording())
        return customWording()(error);
    // Without a custom wording, a DatabaseError gives its message and any other error its what()
    // text as UTF-8.
    if (const auto *e = dynamic_cast<const db::DatabaseError *>(&error))
        return e->message();
    return QString::fromUtf8(error.what());
}

bool runGuarded(QWidget *origin, const std::function<void()> &action)
{
    return guarded(origin, action, false);
}

bool runGuardedLater(QWidget *origin, const std::function<void()> &action)
{
    return guarded(origin, action, true);
}

} // namespace kevo::dbctrls
