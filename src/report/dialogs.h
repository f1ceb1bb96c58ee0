#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace kevo::report {

// The dialogs and messages of the preview. Tests replace them; an unset function stands for
// the platform's dialog.
struct PreviewDialogs {
    // A file name to write, or empty when the user cancels.
    std::function<QString(QWidget *parent, const QString &caption, const QString &proposed,
                          const QString &filter)>
        saveFile;
    // A file name to read, or empty when the user cancels.
    std::function<QString(QWidget *parent, const QString &caption, const QString &filter)> openFile;
    // Page range and copies; false when the user cancels.
    std::function<bool(QWidget *parent, QPrinter &printer, int pageCount)> print;
    // Printer and paper; false when the user cancels.
    std::function<bool(QWidget *parent, QPrinter &printer)> pageSetup;
    std::function<void(QWidget *parent, const QString &message)> message;
};

void setPreviewDialogs(PreviewDialogs dialogs);

QString askSaveFile(QWidget *parent, const QString &caption, const QString &proposed, const QString &filter);
QString askOpenFile(QWidget *parent, const QString &caption, const QString &filter);
bool askPrint(QWidget *parent, QPrinter &printer, int pageCount);
bool askPageSetup(QWidget *parent, QPrinter &printer);
void showMessage(QWidget *parent, const QString &message);

// Runs a command of a report window: an Abort ends it silently, any other failure is shown.
// True when the command ran to its end.
bool runGuarded(QWidget *origin, const std::function<void()> &command);

} // namespace kevo::report
