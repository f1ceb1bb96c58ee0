/*
 * Implements the new translator wizard as four pages: a welcome page, a translator page bound to
 * dsTerW, a page for one language pair bound to dsDilTerAW, and a closing page. Entering the
 * translator page starts a record in tbTerW. Entering the pairs page stores that translator and
 * starts a record in tbDilTerAW. The closing page stores the pair.
 */
#include "wizards/translatorwizard.h"

#include "data/verimod.h"

namespace kevo::wizards {

TfrmYenTerWizTC *frmYenTerWizTC = nullptr;

using dbctrls::FormRow;
using dbctrls::RowFlag;

namespace {

QString n(const char *name)
{
    return QString::fromUtf8(name);
}

} // namespace

TfrmYenTerWizTC::TfrmYenTerWizTC(data::TVeriMod &module, QWidget *parent)
    : WizardFrame({"frmYenTerWizTC", "PanelYTWT", "HeStTxtYTWT", "InStTextYTWT", "pcYTWT", "PanelYTW2",
                   "BtnYTWT1", "BtnYTWT2", "BtnYTW3"},
                  module, parent)
{
    build();
}

TfrmYenTerWizTC::~TfrmYenTerWizTC()
{
    if (frmYenTerWizTC == this)
        frmYenTerWizTC = nullptr;
}

QString TfrmYenTerWizTC::caption() const
{
    return tr("Yeni Tercüman Sihirbazı");
}

QList<WizardPage> TfrmYenTerWizTC::pages() const
{
    data::TVeriMod &m = module();
    WizardPage intro;
    intro.kind = WizardPage::Introduction;
    intro.name = n("GirisYDWT");
    intro.instruction =
        tr("Merhaba!... Ben KEVO Sihirbazı. Yeni tercüman girmenizde size yardımcı olacağım.");
    intro.label = tr("Yeni Tercüman Girme") + QLatin1Char('\n') + tr("Sihirbazına hoşgeldiniz.");

    WizardPage translator;
    translator.name = n("YeniDilYDWT");
    translator.header = tr("Yeni Tercüman");
    translator.instruction = tr("Lütfen yeni tercüman verilerini girin.");
    translator.starts = m.tbTerW;
    // The focus goes to the name field, since the code field is disabled.
    translator.focus = n("EditTAdiSoyadiWT");
    auto *ds = m.dsTerW;
    // The status row looks up dsTerDur through TReytingKodu and TReytingi. The code row is
    // disabled, so the user never types it.
    translator.rows = {
        FormRow::edit(tr("Tercuman Kodu"), n("EditTercumanKoduWT"), ds, n("TercumanKodu"), RowFlag::Disabled),
        FormRow::edit(tr("Adı Soyadı"), n("EditTAdiSoyadiWT"), ds, n("TAdiSoyadi")),
        FormRow::edit(tr("Adresi"), n("EditTAdresiWT"), ds, n("TAdresi")),
        FormRow::edit(tr("Telefon No"), n("EditTTelefonNoWT"), ds, n("TTelefonNo")),
        FormRow::edit(tr("Faks No"), n("EditTFaksNoWT"), ds, n("TFaksNo")),
        FormRow::edit(tr("Cep/Çağrı No"), n("EditTGSMNoWT"), ds, n("TGSMNo")),
        FormRow::edit(tr("E-mail adresi"), n("EditTEMailWT"), ds, n("TE-mail")),
        FormRow::lookup(tr("Durumu"), n("dblcDurumuWT"), ds, n("TReyting"),
                        {m.dsTerDur, n("TReytingKodu"), n("TReytingi")}),
        FormRow::memo(tr("Önemli Notlar"), n("dbTerWT"), ds, n("TNotlar")),
    };

    WizardPage languages;
    languages.name = n("BildigiDillerTC");
    languages.header = tr("Bildiği Diller");
    languages.instruction = tr("Tercümanın bildiği dilleri girin.");
    // If storing the translator throws, the rest of the page entry is skipped, so no pair record
    // is started. Until the translator is stored, a pair form tied to it as master stays disabled.
    languages.storesFirst = m.tbTerW;
    languages.starts = m.tbDilTerAW;
    languages.focus = n("dblcbDDilWT");
    auto *pairs = m.dsDilTerAW;
    // The translator row is disabled and shows DTerCName. Both language rows pick from dsDilforLk,
    // keyed by DilSıraNo and showing Dil.
    languages.rows = {
        FormRow::edit(tr("Sıra No"), n("EditDilTerAraNoWT"), pairs, n("DilTerAraNo"), RowFlag::Disabled),
        FormRow::edit(tr("Tercüman"), n("EditDTerCNoWT"), pairs, n("DTerCName"), RowFlag::Disabled),
        FormRow::lookup(tr("Kaynak Dili"), n("dblcbDDilWT"), pairs, n("DDil"),
                        {m.dsDilforLk, n("DilSıraNo"), n("Dil")}),
        FormRow::lookup(tr("Hedef Dili"), n("dblcbDHDilWT"), pairs, n("DHDil"),
                        {m.dsDilforLk, n("DilSıraNo"), n("Dil")}),
        FormRow::edit(tr("Birim Fiyat"), n("EditDBirimFiyatWT"), pairs, n("DBirimFiyat")),
        FormRow::edit(tr("Kapasite"), n("EditDKapasiteWT"), pairs, n("DKapasite")),
    };

    WizardPage closing;
    closing.kind = WizardPage::Closing;
    closing.name = n("BitisYDWT");
    // The pair is stored on reaching the closing page, so Finish only closes the window.
    closing.storesFirst = m.tbDilTerAW;
    return {intro, translator, languages, closing};
}

} // namespace kevo::wizards
