/*
 * Routes each preview dialog and message through one process-wide PreviewDialogs value. Every ask
 * function first calls the matching function installed by setPreviewDialogs, and opens the Qt
 * dialog itself only when that function is unset. runGuarded turns a window command's exceptions
 * into messages through the same showMessage path, so a replaced message function receives those
 * too.
 */
#include "report/dialogs.h"

#include "db/errors.h"
#include "report/reporterror.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace kevo::report {

namespace {

// A function-local static, created on first use and shared by every caller; setPreviewDialogs
// replaces all five functions at once, so any left unset in its argument falls back to the
// platform dialog.
PreviewDialogs &dialogs()
{
    static PreviewDialogs d;
    return d;
}

} // namespace

void setPreviewDialogs(PreviewDialogs d)
{
    dialogs() = std::move(d);
}

QString askSaveFile(QWidget *parent, const QString &caption, const QString &proposed, const QString &filter)
{
    if (dialogs().saveFile)
        return dialogs().saveFile(parent, caption, proposed, filter);
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
}

QString askOpenFile(QWidget *parent, const QString &caption, const QString &filter)
{
    if (dialogs().openFile)
        return dialogs().openFile(parent, caption, filter);
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

bool askPrint(QWidget *parent, QPrinter &printer, int pageCount)
{
    if (dialogs().print)
        return dialogs().print(parent, printer, pageCount);
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile |
                      QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
    // A report with 0 pages still gets the range 1 to 1, so the dialog always offers a page.
    dialog.setMinMax(1, std::max(1, pageCount));
    dialog.setFromTo(1, std::max(1, pageCount));
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    return dialog.exec() == QDialog::Accepted;
}

bool askPageSetup(QWidget *parent, QPrinter &printer)
{
    if (dialogs().pageSetup)
        return dialogs().pageSetup(parent, printer);
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void showMessage(QWidget *parent, const QString &message)
{
    if (dialogs().message) {
        dialogs().message(parent, message);
        return;
    }
    // The caption is translated in the preview window's context, so it follows the same
    // translation as the window's own texts.
    QMessageBox box(QMessageBox::Warning,
                    QCoreApplication::translate("kevo::report::PreviewWindow", "Dikkat!"), message,
                    QMessageBox::Ok, parent);
    box.exec();
}

bool runGuarded(QWidget *origin, const std::function<void()> &command)
{
    // Abort returns false with no message. Each other caught type shows its own message text, or
    // what() read as UTF-8 for a plain std::exception, and also returns false. An exception of any
    // other type passes to the caller.
    try {
        command();
        return true;
    } catch (const db::Abort &) {
        return false;
    } catch (const ReportError &e) {
        showMessage(origin, e.message());
    } catch (const db::DatabaseError &e) {
        showMessage(origin, e.message());
    } catch (const std::exception &e) {
        showMessage(origin, QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace kevo::report
