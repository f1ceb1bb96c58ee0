#pragma once

#include <QObject>

namespace kevo::data {
class TVeriMod;
}
namespace kevo::report {
class Report;
}

namespace kevo::reports {

// The translator work report's form: never shown, it carries the layout QRRepTer "Tercüman
// Ayrıntı Raporu", every assignment of the current translator (tbSipAraD), the translator and
// the translator's total at the top of each page. Printing shows a progress window.
class TfrmRaporTer2 : public QObject {
    Q_OBJECT
public:
    explicit TfrmRaporTer2(data::TVeriMod &module, QObject *parent = nullptr);
    ~TfrmRaporTer2() override;

    report::Report *QRRepTer;
};

extern TfrmRaporTer2 *frmRaporTer2;

} // namespace kevo::reports
