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

QList<PageDef> languageAndOfferPages(TfrmMain &, data::TVeriMod &m)
{
    PageDef languages;
    languages.host = n("TabDil");
    languages.detailName = n("ScrollBox7");
    languages.rows = [&m] {
        auto *ds = m.dsDil;
        return QList<FormRow>{
            FormRow::edit(t("Sıra No"), n("EditDilSraNo"), ds, n("DilSıraNo"), RowFlag::Disabled),
            FormRow::edit(t("Dil"), n("EditDil"), ds, n("Dil")),
            FormRow::edit(t("Fiyatı"), n("EditDUcreti"), ds, n("DUcret")),
        };
    };
    languages.gridName = n("DBGrid4");
    languages.gridSource = m.dsDil;
    languages.columns = [] {
        return QList<GridColumn>{{n("DilSıraNo"), t("Sıra No")}, {n("Dil"), t("Dil")}, {n("DUcret"), t("Ücreti")}};
    };

    PageDef offers;
    offers.host = n("TabTeklif");
    offers.detailName = n("ScrollBox12");
    offers.rows = [&m] {
        auto *ds = m.dsTeklif;
        return QList<FormRow>{
            FormRow::edit(t("Teklif Kodu"), n("EditTeklifKod"), ds, n("TeklifKod"), RowFlag::Disabled),
            FormRow::edit(t("Kime Teklif Verildi"), n("EditTeklifKime"), ds, n("TeklifKime")),
            FormRow::edit(t("Teklif Verme Tarihi"), n("EditTeklifVermeTarihi"), ds, n("TeklifVermeTarihi")),
            FormRow::edit(t("Teklif Verilen Dil"), n("EDITDili"), ds, n("TeklifDili")),
            FormRow::edit(t("Fiyat"), n("DBEdit10"), ds, n("TeklifFiyat")),
            FormRow::checkBox(t("Kabul Edildi / Edilmedi"), n("DBCheckBox2"), ds, n("TeklifKabul")),
            FormRow::edit(t("Teklif Kabul Tarihi"), n("EditTeklifKabulTarihi"), ds, n("TeklifKabulTarihi")),
            FormRow::edit(t("İşin Teslim Tarihi"), n("DBEdit11"), ds, n("TeklifSonTarih")),
            FormRow::memo(t("Notlar"), n("DBMemTeklif"), ds, n("TeklifNotlar")),
        };
    };
    offers.gridName = n("DBGrid5");
    offers.gridSource = m.dsTeklif;
    offers.columns = [] {
        return QList<GridColumn>{{n("TeklifKod"), t("Teklif Kod No")},
                                 {n("TeklifKime"), t("Kime Teklif Verildi")},
                                 {n("TeklifVermeTarihi"), t("Teklif Verme Tarihi")},
                                 {n("TeklifDili"), t("Teklif Dili")},
                                 {n("TeklifFiyat"), t("Teklif Edilen Fiyat")},
                                 {n("TeklifKabul"), t("Teklif Kabul Edildi mi?")},
                                 {n("TeklifKabulTarihi"), t("Teklif Kabul Tarihi")},
                                 {n("TeklifSonTarih"), t("Teklif Geçerlilik Tarihi")}};
    };
    return {languages, offers};
}

QList<PageDef> settingsPages(TfrmMain &, data::TVeriMod &m)
{
    PageDef translatorStatus;
    translatorStatus.host = n("GPAlt1");
    translatorStatus.detailName = n("ScrollBox13");
    translatorStatus.rows = [&m] {
        return QList<FormRow>{
            FormRow::edit(t("Durum Kodu"), n("EditTReytingKodu"), m.dsTerDur, n("TReytingKodu"), RowFlag::Disabled),
            FormRow::edit(t("Durumu"), n("EditTReytingi"), m.dsTerDur, n("TReytingi")),
        };
    };
    translatorStatus.gridName = n("dbgrdTerDur");
    translatorStatus.gridSource = m.dsTerDur;
    translatorStatus.gridEditable = true;
    translatorStatus.columns = [] {
        return QList<GridColumn>{{n("TReytingKodu"), t("Durum Kodu")}, {n("TReytingi"), t("Durumu")}};
    };

    PageDef customerStatus;
    customerStatus.host = n("GPAlt2");
    customerStatus.detailName = n("ScrollBox14");
    customerStatus.rows = [&m] {
        return QList<FormRow>{
            FormRow::edit(t("Durum Kodu"), n("EditReytingKody"), m.dsMusDur, n("ReytingKodu"), RowFlag::Disabled),
            FormRow::edit(t("Durumu"), n("EditReyting"), m.dsMusDur, n("Reyting")),
        };
    };
    customerStatus.gridName = n("dbgrdMusDur");
    customerStatus.gridSource = m.dsMusDur;
    customerStatus.columns = [] {
        return QList<GridColumn>{{n("ReytingKodu"), t("Durum Kodu")}, {n("Reyting"), t("Durumu")}};
    };
    return {translatorStatus, customerStatus};
}

} // namespace kevo::main
