#pragma once

#include "wizards/wizardframe.h"

#include <QPointer>

class QGroupBox;
class QRadioButton;

namespace kevo::wizards {

// The general wizard: asks which record wizard to run and runs it over itself. Whichever way
// that wizard closes, the general wizard goes on to its closing page. Each launch selects the
// first option again.
class TfrmGWT : public WizardFrame {
    Q_OBJECT
public:
    // The wizards of the four options, in the order of the options.
    struct Choices {
        QPointer<WizardFrame> order, customer, language, translator;
    };

    TfrmGWT(data::TVeriMod &module, Choices choices, QWidget *parent = nullptr);
    ~TfrmGWT() override;

    QGroupBox *RadioGroup1 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
                 *RadioButton4 = nullptr;

    void nextClick() override;

protected:
    QString caption() const override;
    QList<WizardPage> pages() const override;
    void launching() override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateChoices();

    Choices m_choices;
};

extern TfrmGWT *frmGWT;

} // namespace kevo::wizards
