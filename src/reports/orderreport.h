#pragma once

#include <QObject>

namespace kevo::data {
class TVeriMod;
}
namespace kevo::report {
class Report;
}

namespace kevo::reports {

// The order report's form: never shown, it carries the layout QRGenOvrl "Genel Rapor", every
// order of tbSip as a framed block with its translators (tbSipAraB) and files (tbSipDos), the
// total of all stored orders at the top of each page.
class TfrmRprOvrl : public QObject {
    Q_OBJECT
public:
    explicit TfrmRprOvrl(data::TVeriMod &module, QObject *parent = nullptr);
    ~TfrmRprOvrl() override;

    report::Report *QRGenOvrl;
};

extern TfrmRprOvrl *frmRprOvrl;

} // namespace kevo::reports
