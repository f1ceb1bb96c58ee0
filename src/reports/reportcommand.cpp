#include "reports/reportcommand.h"

#include "data/globals.h"
#include "data/verimod.h"
#include "db/errors.h"
#include "dbctrls/errorreporter.h"
#include "platform/diagnostic.h"
#include "report/report.h"
#include "report/reporterror.h"
#include "reports/customerreport.h"
#include "reports/orderreport.h"
#include "reports/translatorreport.h"

#include <QCoreApplication>

namespace kevo::reports {

namespace {

// RaporHazirlaniyor from the refresh until the command ends, however it ends.
class Preparing {
public:
    Preparing() { RaporHazirlaniyor = true; }
    ~Preparing() { RaporHazirlaniyor = false; }
    Preparing(const Preparing &) = delete;
    Preparing &operator=(const Preparing &) = delete;
};

// Brings the master's current record in line with what the page shows: each move first ends
// an edit of the record (an edited order becomes a held change) and the two moves leave the
// record where it was.
void resynchronise(db::Dataset &master)
{
    if (master.eof()) {
        master.prior();
        master.next();
    } else {
        master.next();
        master.prior();
    }
}

void failed(QWidget *owner, const QString &message)
{
    RaporHazirlaniyor = false; // not raised while the user reads the message
    platform::diagnostic(message);
    dbctrls::reportError(owner, message);
}

} // namespace

void RaporlaExecute(data::TVeriMod &module, QWidget *owner, const PageShowing &shows)
{
    module.DataRefresh();
    Preparing preparing;
    try {
        if (frmRprOvrl && shows(QStringLiteral("TabSip"), QStringLiteral("SipAlt1"))) {
            resynchronise(*module.tbSip);
            frmRprOvrl->QRGenOvrl->preview(owner);
        }
        if (frmRprTG && shows(QStringLiteral("TabMus"), QStringLiteral("MusteriAlt3"))) {
            resynchronise(*module.tbSip2);
            frmRprTG->QRGenT->preview(owner);
        }
        if (frmRaporTer2 && shows(QStringLiteral("TabTerc"), QStringLiteral("TercAlt3"))) {
            resynchronise(*module.tbSipAraD);
            frmRaporTer2->QRRepTer->preview(owner);
        }
    } catch (const db::Abort &) {
    } catch (const db::DatabaseError &e) {
        failed(owner, e.message());
    } catch (const report::ReportError &e) {
        failed(owner, e.message());
    } catch (const std::exception &e) {
        failed(owner, QString::fromUtf8(e.what()));
    } catch (...) {
        failed(owner, QCoreApplication::translate("kevo::reports::RaporlaExecute", "Rapor hazırlanamadı."));
    }
}

} // namespace kevo::reports
