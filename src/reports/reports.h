#pragma once

#include "reports/reportcommand.h"

#include <QHash>
#include <QString>

#include <functional>

class QWidget;

namespace kevo::data {
class TVeriMod;
}

namespace kevo::reports {

using Creation = std::function<void(const std::function<void()> &)>;

// Creates the three report forms once, in their order: orders, customer orders, translator
// work (frmRprOvrl, frmRprTG, frmRaporTer2), owned by `owner`. Each creation runs through
// `create`, which reports a failure and lets the next go on. Gives the report command by name,
// "Raporla", previewing over `owner` for the page that `shows` tells.
QHash<QString, std::function<void()>> createReports(data::TVeriMod &module, QWidget *owner, PageShowing shows,
                                                    const Creation &create);

} // namespace kevo::reports
