/*
 * Implements the general wizard, which has a choice page and a closing page. The constructor adds
 * four radio buttons to the choice page after build() has made it. retranslateChoices keeps the
 * buttons' texts in step with the language. On the choice page, Next runs the wizard tied to the
 * checked button as a modal dialog and then moves this wizard to its closing page, where the
 * frame's Next finishes.
 */
#include "wizards/generalwizard.h"

#include <QEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kevo::wizards {

TfrmGWT *frmGWT = nullptr;

TfrmGWT::TfrmGWT(data::TVeriMod &module, Choices choices, QWidget *parent)
    : WizardFrame({"frmGWT", "PanelYGWT", "HeStTxtYGWT", "InStTextYGWT", "pcYGWT", "PanelYGW2", "BtnYGWT1",
                   "BtnYGWT2", "BtnYGWT3"},
                  module, parent)
    , m_choices(std::move(choices))
{
    build();
    // Going Back runs the full page entry instead of only refreshing the texts.
    setEntryOnBack(true);
    QWidget *choicePage = page(0);
    // The choice page is an introduction without a label, so build() left it an empty vertical
    // layout for this code to fill.
    auto *layout = qobject_cast<QVBoxLayout *>(choicePage->layout());
    layout->setContentsMargins(40, 16, 40, 16);
    RadioGroup1 = new QGroupBox(choicePage);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto *options = new QVBoxLayout(RadioGroup1);
    // Pointers to the four members let one loop create the buttons and name them RadioButton1 to
    // RadioButton4.
    QRadioButton **buttons[] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4};
    int number = 1;
    for (QRadioButton **button : buttons) {
        *button = new QRadioButton(RadioGroup1);
        (*button)->setObjectName(QStringLiteral("RadioButton%1").arg(number++));
        options->addWidget(*button);
    }
    layout->addWidget(RadioGroup1);
    layout->addStretch();
    // The buttons share one group box, so checking the first leaves the others unchecked.
    RadioButton1->setChecked(true);
    retranslateChoices();
}

TfrmGWT::~TfrmGWT()
{
    if (frmGWT == this)
        frmGWT = nullptr;
}

QString TfrmGWT::caption() const
{
    return tr("Genel Sihirbaz");
}

QList<WizardPage> TfrmGWT::pages() const
{
    WizardPage choice;
    choice.kind = WizardPage::Introduction;
    choice.name = QStringLiteral("GirisYGWT");
    choice.instruction = tr("Merhaba!... Ben KEVO Sihirbazı. Lütfen yapmak istediğiniz işlemi seçin.");
    WizardPage closing;
    closing.kind = WizardPage::Closing;
    closing.name = QStringLiteral("BitisYGWT");
    return {choice, closing};
}

void TfrmGWT::retranslateChoices()
{
    RadioGroup1->setTitle(tr("Yapılacak İşlemler"));
    RadioButton1->setText(tr("Yeni Sipariş Gir"));
    RadioButton2->setText(tr("Yeni Müşteri Gir"));
    RadioButton3->setText(tr("Yeni Dil Gir"));
    RadioButton4->setText(tr("Yeni Tercüman Gir"));
}

void TfrmGWT::changeEvent(QEvent *event)
{
    WizardFrame::changeEvent(event);
    // The group box is tested because a language change can arrive before the constructor has made
    // it.
    if (event->type() == QEvent::LanguageChange && RadioGroup1)
        retranslateChoices();
}

void TfrmGWT::launching()
{
    RadioButton1->setChecked(true);
    RadioButton1->setFocus(Qt::OtherFocusReason);
}

void TfrmGWT::nextClick()
{
    if (currentPage() != 0) {
        WizardFrame::nextClick();
        return;
    }
    const std::pair<QRadioButton *, WizardFrame *> options[] = {{RadioButton1, m_choices.order},
                                                                {RadioButton2, m_choices.customer},
                                                                {RadioButton3, m_choices.language},
                                                                {RadioButton4, m_choices.translator}};
    for (const auto &[button, wizard] : options) {
        // A QPointer reads null once its wizard is deleted, so a missing or deleted wizard is
        // skipped. launch() blocks until the chosen wizard closes.
        if (button->isChecked() && wizard)
            wizard->launch();
    }
    // However the chosen wizard was left, this one goes on to its closing page.
    showPage(1);
    pageChange();
}

} // namespace kevo::wizards
