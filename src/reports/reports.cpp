/*
 * Creates the three report forms, each through the caller's creation wrapper, and returns the
 * report command. The command runs only while the owner window still exists.
 */
#include "reports/reports.h"

#include "reports/customerreport.h"
#include "reports/orderreport.h"
#include "reports/translatorreport.h"

#include <QPointer>
#include <QWidget>

namespace kevo::reports {

QHash<QString, std::function<void()>> createReports(data::TVeriMod &module, QWidget *owner, PageShowing shows,
                                                    const Creation &create)
{
    // With no wrapper, a failing constructor throws out of createReports. Each creation assigns
    // its pointer only after construction succeeds, so a failed form leaves that pointer
    // unchanged.
    const auto run = [&create](const std::function<void()> &creation) {
        if (create)
            create(creation);
        else
            creation();
    };
    run([&] { frmRprOvrl = new TfrmRprOvrl(module, owner); });
    run([&] { frmRprTG = new TfrmRprTG(module, owner); });
    run([&] { frmRaporTer2 = new TfrmRaporTer2(module, owner); });

    const QPointer<QWidget> window(owner);
    data::TVeriMod *m = &module;
    return {{QStringLiteral("Raporla"), [m, window, shows = std::move(shows)] {
                 if (window)
                     RaporlaExecute(*m, window, shows);
             }}};
}

} // namespace kevo::reports
