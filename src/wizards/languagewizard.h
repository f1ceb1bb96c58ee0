#pragma once

#include "wizards/wizardframe.h"

namespace kevo::wizards {

// The new language wizard: a language's name and fee, stored when Finish is pressed. Its
// window keeps its size.
class TfrmYenDilTC : public WizardFrame {
    Q_OBJECT
public:
    explicit TfrmYenDilTC(data::TVeriMod &module, QWidget *parent = nullptr);
    ~TfrmYenDilTC() override;

protected:
    QString caption() const override;
    QList<WizardPage> pages() const override;
    void finish() override;
};

extern TfrmYenDilTC *frmYenDilTC;

} // namespace kevo::wizards
