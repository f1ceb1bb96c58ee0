#pragma once

#include <QObject>

namespace kevo::data {
class TVeriMod;
}
namespace kevo::report {
class Report;
}

namespace kevo::reports {

// The customer orders report's form: never shown, it carries the layout QRGenT "Rapor", the
// orders of the current customer (tbSip2) with their translators (tbSipAraC) and file
// locations (tbSipDos2), the customer and the customer's total at the top of each page.
class TfrmRprTG : public QObject {
    Q_OBJECT
public:
    explicit TfrmRprTG(data::TVeriMod &module, QObject *parent = nullptr);
    ~TfrmRprTG() override;

    report::Report *QRGenT;
};

extern TfrmRprTG *frmRprTG;

} // namespace kevo::reports
