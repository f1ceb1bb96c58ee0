/*
 * Implements the new language wizard: a welcome page, a data page bound to dsDilYDW and a closing
 * page. Entering the data page starts a record in tbDilYDW. The record is stored by finish()
 * rather than on reaching the closing page.
 */
#include "wizards/languagewizard.h"

#include "data/verimod.h"

namespace kevo::wizards {

TfrmYenDilTC *frmYenDilTC = nullptr;

using dbctrls::FormRow;
using dbctrls::RowFlag;

namespace {

QString n(const char *name)
{
    return QString::fromUtf8(name);
}

} // namespace

TfrmYenDilTC::TfrmYenDilTC(data::TVeriMod &module, QWidget *parent)
    : WizardFrame({"frmYenDilTC", "PanelYDWT", "HeStTxtYDWT", "InStTextYDWT", "pcYDWT", "PanelYDW2",
                   "BtnYDWT1", "BtnYDWT2", "Button1"},
                  module, parent)
{
    build();
    // The frame's starting size, made fixed so the window cannot be resized.
    setFixedSize(441, 320);
}

TfrmYenDilTC::~TfrmYenDilTC()
{
    if (frmYenDilTC == this)
        frmYenDilTC = nullptr;
}

QString TfrmYenDilTC::caption() const
{
    return tr("Yeni Dil Sihirbazı");
}

QList<WizardPage> TfrmYenDilTC::pages() const
{
    data::TVeriMod &m = module();
    WizardPage intro;
    intro.kind = WizardPage::Introduction;
    intro.name = n("GirisYDWT");
    intro.instruction = tr("Merhaba!... Ben KEVO Sihirbazı. Yeni dil girmenizde size yardımcı olacağım.");
    intro.label = tr("Yeni Dil Girme") + QLatin1Char('\n') + tr("Sihirbazına hoşgeldiniz.");

    WizardPage language;
    language.name = n("YeniDilYDWT");
    language.header = tr("Yeni Dil");
    language.instruction = tr("Lütfen yeni dil verilerini girin.");
    language.starts = m.tbDilYDW;
    language.focus = n("EditDilYDWT");
    // The number row is disabled, so only the language and its fee are typed.
    language.rows = {
        FormRow::edit(tr("Sıra No"), n("EditDilSraNoYDWT"), m.dsDilYDW, n("DilSıraNo"), RowFlag::Disabled),
        FormRow::edit(tr("Dil"), n("EditDilYDWT"), m.dsDilYDW, n("Dil")),
        FormRow::edit(tr("Fiyatı"), n("EditDUcretiYDWT"), m.dsDilYDW, n("DUcret")),
    };

    // The closing page stores nothing: Finish does.
    WizardPage closing;
    closing.kind = WizardPage::Closing;
    closing.name = n("BitisYDWT");
    return {intro, language, closing};
}

void TfrmYenDilTC::finish()
{
    // A refused language keeps the window open on the closing page.
    storeIfChanged(module().tbDilYDW);
    WizardFrame::finish();
}

} // namespace kevo::wizards
