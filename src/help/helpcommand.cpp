#include "help/helpcommand.h"

#include "data/globals.h"
#include "help/hh.h"
#include "help/hh_funcs.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace kevo::help {

void YardimExecute(QWidget *owner)
{
    bool shown = false;
    if (HtmlHelp) {
        try {
            HtmlHelp(nullptr, YardimDosyasi, HH_DISPLAY_TOPIC, 0);
            shown = true;
        } catch (const std::exception &) {
            shown = false;
        }
    }
    if (shown)
        return;
    // The text separates its sentences by a line feed and a carriage return; shown, each is
    // one line break.
    QString text = QCoreApplication::translate(
        "kevo::help::Yardim",
        "Bu sistemde HTML Yardım olmayabilir.\n\rHTML Help Internet Explorer ile birlikte "
        "gelmektedir.\n\rInternet Explorer'in güncel bir sürümünün bilgisayarında "
        "bulunduğunuzdan emin olun.");
    text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    QMessageBox::warning(owner, QCoreApplication::translate("kevo::help::Yardim", "Dikkat!"), text,
                         QMessageBox::Ok);
}

void CloseHelpWindows()
{
    if (!HtmlHelp)
        return;
    try {
        HtmlHelp(nullptr, YardimDosyasi, HH_CLOSE_ALL, 0);
    } catch (const std::exception &) {
        // The main window closes whatever the viewer answers.
    }
}

void startHelp(const QStringList &arguments)
{
    LoadHelpViewer();
    initHelpEnvironment(arguments);
    WriteDumpHeader();
}

void endHelp()
{
    UnloadHelpViewer();
}

} // namespace kevo::help
