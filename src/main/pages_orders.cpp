// The orders page: the orders, the translators assigned to the current order, its files.
#include "data/verimod.h"
#include "main/mainwindow.h"
#include "main/pageset.h"
#include "main/pagetext.h"

namespace kevo::main {

using dbctrls::FormRow;
using dbctrls::GridColumn;
using dbctrls::RowFlag;

using namespace pagetext;

// The eleven columns of an orders list (also the customer's orders page).
QList<GridColumn> orderListColumns()
{
    return {{n("SiparisKod"), t("Sipariş Kodu")},
            {n("SkMusteriM"), t("Müşteri Adı"), 200},
            {n("SMusRef"), t("Müşteri Referansı"), 150},
            {n("SAlimTarihi"), t("Teslim Alındığı Tarih"), 100},
            {n("STeslimTarihi"), t("Teslim Edildiği Tarih"), 100},
            {n("SBirimFiyat"), t("Birim Fiyat")},
            {n("SGelenSayfa"), t("Gelen Sayfa Sayısı")},
            {n("SCikanIs2"), t("Çıkan Sayfa Adedi")},
            {n("SToplamFiyat"), t("Toplam Fiyatı")},
            {n("SNoter"), t("Noterlik Mi?")},
            {n("SNoNusha"), t("Kaç Nüsha")}};
}

QList<PageDef> orderPages(TfrmMain &w, data::TVeriMod &m)
{
    PageDef orders;
    orders.host = n("SipAlt1");
    orders.detailName = n("ScrollBox1");
    orders.rows = [&w, &m] {
        auto *ds = m.dsSip;
        return QList<FormRow>{
            FormRow::edit(t("Sipariş Kodu"), n("EditSiparisKod"), ds, n("SiparisKod"), RowFlag::Disabled),
            FormRow::lookup(t("Müşterinin Adı"), n("dbcbMAdi"), ds, n("SMusteri"),
                            {m.dsMus, n("SirketNo"), n("SirketAdi")})
                .withButton({w.MusteriGoster, {}, n("BitBtn4"), {}}),
            FormRow::edit(t("Müşteri Referansı"), n("EditMusRef"), ds, n("SMusRef")),
            FormRow::edit(t("Sipariş Alım Tarihi"), n("EditSAlimTarihi"), ds, n("SAlimTarihi")).withMaxLength(10),
            FormRow::edit(t("Siparişin Teslim Tarihi"), n("EditSTeslimTarihi"), ds, n("STeslimTarihi"))
                .withMaxLength(10),
            FormRow::edit(t("Birim Fiyatı"), n("EditSBirimFiyat"), ds, n("SBirimFiyat")),
            FormRow::edit(t("Gelen Sayfa Sayısı"), n("DBEdit16"), ds, n("SGelenSayfa")),
            FormRow::edit(t("Çıkan Sayfa Sayısı"), n("EditSCikanIs"), ds, n("SCikanIs2")),
            FormRow::edit(t("Toplam Fiyat"), n("EditSToplamFiyat"), ds, n("SToplamFiyat")),
            FormRow::checkBox(t("Noterli değil"), n("dbchbSNoter"), ds, n("SNoter")),
            FormRow::edit(t("Nüsha Sayısı"), n("dbSNoNus"), ds, n("SNoNusha")),
            FormRow::memo(t("Önemli Notlar"), n("dbmmNotlar"), ds, n("SNotlar")),
            FormRow::grid(t("Tercüman Bilgileri"), n("dbgrdGorTer"), m.dsSipAra,
                          {{n("SipNo"), t("Sipariş No")},
                           {n("SipTerName"), t("Tercüman")},
                           {n("SipADilName"), t("Kaynak Dil")},
                           {n("SipAHDilName"), t("Hedef Dil")},
                           {n("SipDosName1"), t("Dosya")}})
                .withButton({w.SipGorTerGos, {}, n("BitBtn2"), {}}),
        };
    };
    // "Dosyalar" sits under "Tercümanlar", beside the assignments grid.
    orders.finish = [&w](dbctrls::FormPage *page) { addButtonUnder(page, n("BitBtn2"), w.SipDosGoster, n("BitBtn3")); };
    orders.gridName = n("v");
    orders.gridSource = m.dsSip;
    orders.columns = orderListColumns;

    PageDef assignments;
    assignments.host = n("SipAlt2");
    assignments.detailName = n("ScrollBox2");
    assignments.rows = [&m] {
        auto *ds = m.dsSipAraB;
        return QList<FormRow>{
            FormRow::edit(t("Sıra Numarası"), n("EditSiraNo"), ds, n("SiraNo"), RowFlag::Disabled),
            FormRow::edit(t("Sipariş No"), n("EditSipNo"), ds, n("SipNo"), RowFlag::Disabled),
            FormRow::lookup(t("Siparişte Görevlendirilen Tercümanlar"), n("dblcbSipArTer"), ds, n("SipTer"),
                            {m.dsTer, n("TercumanKodu"), n("TAdiSoyadi")}),
            FormRow::edit(t("Tercümana Gönderildiği Tarih"), n("EditSGonTar"), ds, n("SipAGon")),
            FormRow::edit(t("Tercümandan Alındığı Tarih"), n("EditSipAlinTar"), ds, n("SipAAlinma")),
            FormRow::lookup(t("Kaynak Dili (yani ücreti) seç"), n("dblcDilSec"), ds, n("SipADil"),
                            {m.dbDilTerA, n("DDil"), n("DDilNameTer")}),
            FormRow::lookup(t("Hedef Dil"), n("dblkcbxHedDil"), ds, n("SipAHDil"),
                            {m.dbDilTerA, n("DHDil"), n("DHDilNameTer")}),
            FormRow::edit(t("Çıkan Sayfa"), n("DBEdit1"), ds, n("SipCikSa")),
            FormRow::edit(t("Toplam ücret"), n("EditSipTerTop"), ds, n("SipTerTop")),
            FormRow::lookup(t("Dosya Adı"), n("DBLookupComboBox1"), ds, n("SipDosNo"),
                            {m.dsSipDos, n("DosyaSiraNo"), n("DosyaName")}),
        };
    };
    assignments.gridName = n("dbgrdSipAra");
    assignments.gridSource = m.dsSipAraB;
    assignments.columns = [] {
        return QList<GridColumn>{{n("SiraNo"), t("Sıra No")},
                                 {n("SipNo"), t("Sipariş No")},
                                 {n("SipTerBName"), t("Tercüman")},
                                 {n("SipAGon"), t("Tercümana Gönderilme Tarihi")},
                                 {n("SipAAlinma"), t("Tercümandan Alınma Tarihi")},
                                 {n("SipADilName"), t("Kaynak Dil")},
                                 {n("SipAHDilName"), t("Hedef Dil")},
                                 {n("SipCikSa"), t("Çıkan Sayfa")},
                                 {n("SipTerTop"), t("Toplam")},
                                 {n("SipDosNoName"), t("Dosya Adı")}};
    };

    PageDef files;
    files.host = n("SipAlt3");
    files.detailName = n("ScrollBox3");
    files.rows = [&w, &m] {
        auto *ds = m.dsSipDos;
        return QList<FormRow>{
            FormRow::edit(t("Sıra No"), n("EditDosyaSiraNo"), ds, n("DosyaSiraNo"), RowFlag::Disabled),
            FormRow::edit(t("Sipariş No"), n("EditDoSipNo"), ds, n("DoSipNo"), RowFlag::Disabled),
            FormRow::edit(t("Dosyanın Diskteki Konumu"), n("EditDoDosYol"), ds, n("DoDosYol"))
                .withButton({w.SipDosyaGozat, {}, n("BitBtn1"), {}}),
            FormRow::edit(t("Sayfa Adeti"), n("EditSayfa"), ds, n("DoSayfa")),
        };
    };
    files.gridName = n("dbgrdDosya");
    files.gridSource = m.dsSipDos;
    files.columns = [] {
        return QList<GridColumn>{{n("DosyaSiraNo"), t("Sıra No")},
                                 {n("DoSipNo"), t("Sipariş No")},
                                 {n("DoDosYol"), t("Dosya Konumu"), 500},
                                 {n("DosyaName"), t("Dosya Adı"), 250},
                                 {n("DoSayfa"), t("Sayfa Sayısı")}};
    };
    return {orders, assignments, files};
}

} // namespace kevo::main
