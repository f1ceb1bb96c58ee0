#pragma once

#include "wizards/wizardframe.h"

namespace kevo::wizards {

// The new translator wizard: a translator, then a language pair he or she works in.
class TfrmYenTerWizTC : public WizardFrame {
    Q_OBJECT
public:
    explicit TfrmYenTerWizTC(data::TVeriMod &module, QWidget *parent = nullptr);
    ~TfrmYenTerWizTC() override;

protected:
    QString caption() const override;
    QList<WizardPage> pages() const override;
};

extern TfrmYenTerWizTC *frmYenTerWizTC;

} // namespace kevo::wizards
