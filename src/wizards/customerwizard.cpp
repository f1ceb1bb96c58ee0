/*
 * Defines the new customer wizard for the shared wizard frame. It has a welcome page, one data
 * page bound to dsMusYMW and a closing page. Entering the data page starts a new record in
 * tbMusYMW. Reaching the closing page stores that record if it changed, so Finish itself only
 * closes the window. The frame calls pages() when it builds, on each retranslation and on each
 * page change, so the list must come out the same every time.
 */
#include "wizards/customerwizard.h"

#include "data/verimod.h"

namespace kevo::wizards {

// Cleared by the destructor only while it still points at the instance being destroyed.
TfrmYenMusWTC *frmYenMusWTC = nullptr;

using dbctrls::FormRow;
using dbctrls::RowFlag;

namespace {

// Names are built from UTF-8 literals, so a name with non-ASCII letters reaches the dataset and
// the object tree as written.
QString n(const char *name)
{
    return QString::fromUtf8(name);
}

} // namespace

TfrmYenMusWTC::TfrmYenMusWTC(data::TVeriMod &module, QWidget *parent)
    : WizardFrame({"frmYenMusWTC", "PanelYMWT", "HeStTxtYMWT", "InStTextYMWT", "pcYMWT", "PanelYMW2",
                   "BtnYMWT1", "BtnYMWT2", "btnYMWT3"},
                  module, parent)
{
    build();
}

TfrmYenMusWTC::~TfrmYenMusWTC()
{
    if (frmYenMusWTC == this)
        frmYenMusWTC = nullptr;
}

QString TfrmYenMusWTC::caption() const
{
    return tr("Yeni Müşteri Sihirbazı");
}

QList<WizardPage> TfrmYenMusWTC::pages() const
{
    data::TVeriMod &m = module();
    WizardPage intro;
    intro.kind = WizardPage::Introduction;
    intro.name = n("GirisYMWT");
    intro.instruction = tr("Merhaba!... Ben KEVO Sihirbazı. Yeni müşteri girmenizde size yardımcı olacağım.");
    intro.label = tr("Yeni Müşteri Girme") + QLatin1Char('\n') + tr("Sihirbazına hoşgeldiniz.");

    WizardPage customer;
    customer.name = n("YeniDilYMWT");
    customer.header = tr("Yeni Müşteri");
    customer.instruction = tr("Lütfen yeni müşteri verilerini girin.");
    customer.scrollBox = n("ScrollBoxYMWT");
    // Passed on to the FormPage that build() makes for this page.
    customer.columns = 3;
    customer.starts = m.tbMusYMW;
    customer.focus = n("EditSirketAdiYMWT");
    auto *ds = m.dsMusYMW;
    // The company number row is disabled, so the user never types it. The Durumu row looks its
    // value up in dsMusDur through ReytingKodu and Reyting.
    customer.rows = {
        FormRow::edit(tr("Şirket No"), n("EditSirketNoYMWT"), ds, n("SirketNo"), RowFlag::Disabled),
        FormRow::edit(tr("Şirketin Adı"), n("EditSirketAdiYMWT"), ds, n("SirketAdi")),
        FormRow::edit(tr("Temas Kişisi"), n("EditSTemasKisiYMWT"), ds, n("STemasKisi")),
        FormRow::edit(tr("Adres"), n("EditSAdresYMWT"), ds, n("SAdres")),
        FormRow::edit(tr("Vergi Dairesi"), n("EditMVergiDairesiYMWT"), ds, n("MVergiDairesi")),
        FormRow::edit(tr("Vergi Numarası"), n("EditVergiNoYMWT"), ds, n("MVergiNo")),
        FormRow::edit(tr("Telefon No"), n("EditSTelefonYMWT"), ds, n("STelefon")),
        FormRow::edit(tr("Cep Telefonu"), n("EditGSMYMWT"), ds, n("MGSM")),
        FormRow::edit(tr("Faks No"), n("EditSFaksYMWT"), ds, n("SFaks")),
        FormRow::edit(tr("Web Adresi"), n("EditSWebYMWT"), ds, n("SWeb")),
        FormRow::edit(tr("E-mail Adresi"), n("EditSEmailYMWT"), ds, n("SE-mail")),
        FormRow::lookup(tr("Durumu"), n("dblucbDurumYMWT"), ds, n("Reyting"),
                        {m.dsMusDur, n("ReytingKodu"), n("Reyting")}),
        FormRow::memo(tr("Önemli Notlar"), n("DbMusYMWT"), ds, n("Notlar")),
    };

    WizardPage closing;
    closing.kind = WizardPage::Closing;
    closing.name = n("BitisYMWT");
    closing.storesFirst = m.tbMusYMW;
    return {intro, customer, closing};
}

} // namespace kevo::wizards
