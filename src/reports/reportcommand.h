#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace kevo::data {
class TVeriMod;
}

namespace kevo::reports {

// Whether the main window shows its page `page` with the sub-page `subPage` (object names).
using PageShowing = std::function<bool(const QString &page, const QString &subPage)>;

// The report command (Ctrl+R): refreshes the data and totals, raises RaporHazirlaniyor and
// previews the report of the page showing, if it has one; each of the three checks is made
// once the preview of the one before has closed. The flag is lowered on every path. A failure
// ends the command: the remaining checks are skipped, and its text goes to the diagnostic
// channel and to the user in a "Dikkat!" box; an aborted report ends silently.
void RaporlaExecute(data::TVeriMod &module, QWidget *owner, const PageShowing &shows);

} // namespace kevo::reports
