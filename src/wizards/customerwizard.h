#pragma once

#include "wizards/wizardframe.h"

namespace kevo::wizards {

// The new customer wizard: one customer on one page.
class TfrmYenMusWTC : public WizardFrame {
    Q_OBJECT
public:
    explicit TfrmYenMusWTC(data::TVeriMod &module, QWidget *parent = nullptr);
    ~TfrmYenMusWTC() override;

protected:
    QString caption() const override;
    QList<WizardPage> pages() const override;
};

extern TfrmYenMusWTC *frmYenMusWTC;

} // namespace kevo::wizards
