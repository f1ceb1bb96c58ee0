// The languages page, the offers page and the two lists of status codes.
#include "data/verimod.h"
#include "main/mainwindow.h"
#include "main/pageset.h"
#include "main/pagetext.h"

namespace kevo::main {

using dbctrls::FormRow;
using dbctrls::GridColumn;
using dbctrls::RowFlag;

using namespace pagetext;

// Builds the languages and offers pages, which have no sub-pages. Their hosts, TabDil and
// TabTeklif, are the tabs themselves, whose vertical layouts PageSet::buildStructure made. The
// window parameter is unnamed because no row here carries a command button.
QList<PageDef> languageAndOfferPages(TfrmMain &, data::TVeriMod &m)
{
    PageDef languages;
    languages.host = n("TabDil");
    languages.detailName = n("ScrollBox7");
    // DilSıraNo is spelled identically in these rows and in the grid columns below; both refer to
    // one field of m.dsDil.
    languages.rows = [&m] {
        auto *ds = m.dsDil;
        return QList<FormRow>{
            FormRow::edit(TfrmMain::tr("Sıra No"), n("EditDilSraNo"), ds, n("DilSıraNo"), RowFlag::Disabled),
            FormRow::edit(TfrmMain::tr("Dil"), n("EditDil"), ds, n("Dil")),
            FormRow::edit(TfrmMain::tr("Fiyatı"), n("EditDUcreti"), ds, n("DUcret")),
        };
    };
    languages.gridName = n("DBGrid4");
    languages.gridSource = m.dsDil;
    languages.columns = [] {
        return QList<GridColumn>{{n("DilSıraNo"), TfrmMain::tr("Sıra No")},
                                 {n("Dil"), TfrmMain::tr("Dil")},
                                 {n("DUcret"), TfrmMain::tr("Ücreti")}};
    };

    PageDef offers;
    offers.host = n("TabTeklif");
    offers.detailName = n("ScrollBox12");
    // Only the offer code is disabled. The acceptance check box and the acceptance date are bound
    // to separate fields.
    offers.rows = [&m] {
        auto *ds = m.dsTeklif;
        return QList<FormRow>{
            FormRow::edit(TfrmMain::tr("Teklif Kodu"), n("EditTeklifKod"), ds, n("TeklifKod"),
                          RowFlag::Disabled),
            FormRow::edit(TfrmMain::tr("Kime Teklif Verildi"), n("EditTeklifKime"), ds, n("TeklifKime")),
            FormRow::edit(TfrmMain::tr("Teklif Verme Tarihi"), n("EditTeklifVermeTarihi"), ds,
                          n("TeklifVermeTarihi")),
            FormRow::edit(TfrmMain::tr("Teklif Verilen Dil"), n("EDITDili"), ds, n("TeklifDili")),
            FormRow::edit(TfrmMain::tr("Fiyat"), n("DBEdit10"), ds, n("TeklifFiyat")),
            FormRow::checkBox(TfrmMain::tr("Kabul Edildi / Edilmedi"), n("DBCheckBox2"), ds,
                              n("TeklifKabul")),
            FormRow::edit(TfrmMain::tr("Teklif Kabul Tarihi"), n("EditTeklifKabulTarihi"), ds,
                          n("TeklifKabulTarihi")),
            FormRow::edit(TfrmMain::tr("İşin Teslim Tarihi"), n("DBEdit11"), ds, n("TeklifSonTarih")),
            FormRow::memo(TfrmMain::tr("Notlar"), n("DBMemTeklif"), ds, n("TeklifNotlar")),
        };
    };
    offers.gridName = n("DBGrid5");
    offers.gridSource = m.dsTeklif;
    offers.columns = [] {
        return QList<GridColumn>{{n("TeklifKod"), TfrmMain::tr("Teklif Kod No")},
                                 {n("TeklifKime"), TfrmMain::tr("Kime Teklif Verildi")},
                                 {n("TeklifVermeTarihi"), TfrmMain::tr("Teklif Verme Tarihi")},
                                 {n("TeklifDili"), TfrmMain::tr("Teklif Dili")},
                                 {n("TeklifFiyat"), TfrmMain::tr("Teklif Edilen Fiyat")},
                                 {n("TeklifKabul"), TfrmMain::tr("Teklif Kabul Edildi mi?")},
                                 {n("TeklifKabulTarihi"), TfrmMain::tr("Teklif Kabul Tarihi")},
                                 {n("TeklifSonTarih"), TfrmMain::tr("Teklif Geçerlilik Tarihi")}};
    };
    return {languages, offers};
}

// Builds the two status code lists under the general settings tab. The translators page looks up a
// translator's status among the TReytingKodu codes kept here.
QList<PageDef> settingsPages(TfrmMain &, data::TVeriMod &m)
{
    PageDef translatorStatus;
    translatorStatus.host = n("GPAlt1");
    translatorStatus.detailName = n("ScrollBox13");
    // Both rows read m.dsTerDur at each call. The code is disabled and the status text is
    // editable.
    translatorStatus.rows = [&m] {
        return QList<FormRow>{
            FormRow::edit(TfrmMain::tr("Durum Kodu"), n("EditTReytingKodu"), m.dsTerDur, n("TReytingKodu"),
                          RowFlag::Disabled),
            FormRow::edit(TfrmMain::tr("Durumu"), n("EditTReytingi"), m.dsTerDur, n("TReytingi")),
        };
    };
    translatorStatus.gridName = n("dbgrdTerDur");
    translatorStatus.gridSource = m.dsTerDur;
    // Only the translator status list can be edited in its grid; the customer status list keeps
    // PageDef's default.
    translatorStatus.gridEditable = true;
    translatorStatus.columns = [] {
        return QList<GridColumn>{{n("TReytingKodu"), TfrmMain::tr("Durum Kodu")},
                                 {n("TReytingi"), TfrmMain::tr("Durumu")}};
    };

    PageDef customerStatus;
    customerStatus.host = n("GPAlt2");
    customerStatus.detailName = n("ScrollBox14");
    customerStatus.rows = [&m] {
        return QList<FormRow>{
            FormRow::edit(TfrmMain::tr("Durum Kodu"), n("EditReytingKody"), m.dsMusDur, n("ReytingKodu"),
                          RowFlag::Disabled),
            FormRow::edit(TfrmMain::tr("Durumu"), n("EditReyting"), m.dsMusDur, n("Reyting")),
        };
    };
    customerStatus.gridName = n("dbgrdMusDur");
    customerStatus.gridSource = m.dsMusDur;
    customerStatus.columns = [] {
        return QList<GridColumn>{{n("ReytingKodu"), TfrmMain::tr("Durum Kodu")},
                                 {n("Reyting"), TfrmMain::tr("Durumu")}};
    };
    return {translatorStatus, customerStatus};
}

} // namespace kevo::main
