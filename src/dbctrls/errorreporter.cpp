#include "dbctrls/errorreporter.h"

#include "db/errors.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace kevo::dbctrls {

namespace {

ErrorReporter &customReporter()
{
    static ErrorReporter reporter;
    return reporter;
}

void showMessageBox(QWidget *origin, const QString &message)
{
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
    QPointer<QWidget> guard(origin);
    QTimer::singleShot(0, qApp, [guard, message] { reportError(guard, message); });
}

bool runGuarded(QWidget *origin, const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const db::Abort &) {
        return false;
    } catch (const db::DatabaseError &e) {
        reportError(origin, e.message());
    } catch (const std::exception &e) {
        reportError(origin, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

} // namespace kevo::dbctrls
