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
    // Each entry pairs a field name with a translated title, and an optional third value is a
    // column width. tr() runs on every call, so PageSet::retranslate gets titles in the current
    // language by calling this function again.
    return {{n("SiparisKod"), TfrmMain::tr("Sipariş Kodu")},
            {n("SkMusteriM"), TfrmMain::tr("Müşteri Adı"), 200},
            {n("SMusRef"), TfrmMain::tr("Müşteri Referansı"), 150},
            {n("SAlimTarihi"), TfrmMain::tr("Teslim Alındığı Tarih"), 100},
            {n("STeslimTarihi"), TfrmMain::tr("Teslim Edildiği Tarih"), 100},
            {n("SBirimFiyat"), TfrmMain::tr("Birim Fiyat")},
            {n("SGelenSayfa"), TfrmMain::tr("Gelen Sayfa Sayısı")},
            {n("SCikanIs2"), TfrmMain::tr("Çıkan Sayfa Adedi")},
            {n("SToplamFiyat"), TfrmMain::tr("Toplam Fiyatı")},
            {n("SNoter"), TfrmMain::tr("Noterlik Mi?")},
            {n("SNoNusha"), TfrmMain::tr("Kaç Nüsha")}};
}

// Builds the three sub-pages of the orders tab. PageSet::build places each one by its host name,
// so the list order only decides the order of building. The row lambdas capture w and m by
// reference and are called again on every retranslation, so the window and the data module must
// outlive the PageSet that keeps these definitions.
QList<PageDef> orderPages(TfrmMain &w, data::TVeriMod &m)
{
    PageDef orders;
    orders.host = n("SipAlt1");
    orders.detailName = n("ScrollBox1");
    // m.dsSip is read on each call, so rows rebuilt for a new language bind to whatever the module
    // holds then. The order code is shown but disabled, and the customer row carries the
    // MusteriGoster command on a button named BitBtn4.
    orders.rows = [&w, &m] {
        auto *ds = m.dsSip;
        // The translators grid here reads m.dsSipAra, while the assignments sub-page reads
        // m.dsSipAraB. Its button BitBtn2 is the anchor that the finish step below looks for.
        return QList<FormRow>{
            FormRow::edit(TfrmMain::tr("Sipariş Kodu"), n("EditSiparisKod"), ds, n("SiparisKod"),
                          RowFlag::Disabled),
            FormRow::lookup(TfrmMain::tr("Müşterinin Adı"), n("dbcbMAdi"), ds, n("SMusteri"),
                            {m.dsMus, n("SirketNo"), n("SirketAdi")})
                .withButton({w.MusteriGoster, {}, n("BitBtn4"), {}}),
            FormRow::edit(TfrmMain::tr("Müşteri Referansı"), n("EditMusRef"), ds, n("SMusRef")),
            FormRow::edit(TfrmMain::tr("Sipariş Alım Tarihi"), n("EditSAlimTarihi"), ds, n("SAlimTarihi"))
                .withMaxLength(10),
            FormRow::edit(TfrmMain::tr("Siparişin Teslim Tarihi"), n("EditSTeslimTarihi"), ds,
                          n("STeslimTarihi"))
                .withMaxLength(10),
            FormRow::edit(TfrmMain::tr("Birim Fiyatı"), n("EditSBirimFiyat"), ds, n("SBirimFiyat")),
            FormRow::edit(TfrmMain::tr("Gelen Sayfa Sayısı"), n("DBEdit16"), ds, n("SGelenSayfa")),
            FormRow::edit(TfrmMain::tr("Çıkan Sayfa Sayısı"), n("EditSCikanIs"), ds, n("SCikanIs2")),
            FormRow::edit(TfrmMain::tr("Toplam Fiyat"), n("EditSToplamFiyat"), ds, n("SToplamFiyat")),
            FormRow::checkBox(TfrmMain::tr("Noterli değil"), n("dbchbSNoter"), ds, n("SNoter")),
            FormRow::edit(TfrmMain::tr("Nüsha Sayısı"), n("dbSNoNus"), ds, n("SNoNusha")),
            FormRow::memo(TfrmMain::tr("Önemli Notlar"), n("dbmmNotlar"), ds, n("SNotlar")),
            FormRow::grid(TfrmMain::tr("Tercüman Bilgileri"), n("dbgrdGorTer"), m.dsSipAra,
                          {{n("SipNo"), TfrmMain::tr("Sipariş No")},
                           {n("SipTerName"), TfrmMain::tr("Tercüman")},
                           {n("SipADilName"), TfrmMain::tr("Kaynak Dil")},
                           {n("SipAHDilName"), TfrmMain::tr("Hedef Dil")},
                           {n("SipDosName1"), TfrmMain::tr("Dosya")}})
                .withButton({w.SipGorTerGos, {}, n("BitBtn2"), {}}),
        };
    };
    // "Dosyalar" sits under "Tercümanlar", beside the assignments grid.
    orders.finish = [&w](dbctrls::FormPage *page) {
        // finish runs once, after the rows exist, so BitBtn2 can be found. If BitBtn2 is missing
        // or not held directly in a box layout, addButtonUnder adds nothing and raises no error.
        addButtonUnder(page, n("BitBtn2"), w.SipDosGoster, n("BitBtn3"));
    };
    // The list grid under the detail area reads the same data source as the form rows.
    orders.gridName = n("v");
    orders.gridSource = m.dsSip;
    // Passing the function itself, rather than its result, lets retranslate call it again for
    // fresh column titles.
    orders.columns = orderListColumns;

    PageDef assignments;
    assignments.host = n("SipAlt2");
    assignments.detailName = n("ScrollBox2");
    // m.dsSipAraB feeds both this form and this sub-page's list. The two language lookups take
    // their lists from m.dbDilTerA, the source the translators' language pairs page edits, and the
    // file lookup takes its list from m.dsSipDos, the source of the files sub-page.
    assignments.rows = [&m] {
        auto *ds = m.dsSipAraB;
        return QList<FormRow>{
            FormRow::edit(TfrmMain::tr("Sıra Numarası"), n("EditSiraNo"), ds, n("SiraNo"), RowFlag::Disabled),
            FormRow::edit(TfrmMain::tr("Sipariş No"), n("EditSipNo"), ds, n("SipNo"), RowFlag::Disabled),
            FormRow::lookup(TfrmMain::tr("Siparişte Görevlendirilen Tercümanlar"), n("dblcbSipArTer"), ds,
                            n("SipTer"), {m.dsTer, n("TercumanKodu"), n("TAdiSoyadi")}),
            FormRow::edit(TfrmMain::tr("Tercümana Gönderildiği Tarih"), n("EditSGonTar"), ds, n("SipAGon")),
            FormRow::edit(TfrmMain::tr("Tercümandan Alındığı Tarih"), n("EditSipAlinTar"), ds,
                          n("SipAAlinma")),
            FormRow::lookup(TfrmMain::tr("Kaynak Dili (yani ücreti) seç"), n("dblcDilSec"), ds, n("SipADil"),
                            {m.dbDilTerA, n("DDil"), n("DDilNameTer")}),
            FormRow::lookup(TfrmMain::tr("Hedef Dil"), n("dblkcbxHedDil"), ds, n("SipAHDil"),
                            {m.dbDilTerA, n("DHDil"), n("DHDilNameTer")}),
            FormRow::edit(TfrmMain::tr("Çıkan Sayfa"), n("DBEdit1"), ds, n("SipCikSa")),
            FormRow::edit(TfrmMain::tr("Toplam ücret"), n("EditSipTerTop"), ds, n("SipTerTop")),
            FormRow::lookup(TfrmMain::tr("Dosya Adı"), n("DBLookupComboBox1"), ds, n("SipDosNo"),
                            {m.dsSipDos, n("DosyaSiraNo"), n("DosyaName")}),
        };
    };
    // gridEditable is not set here, so this grid keeps PageDef's default.
    assignments.gridName = n("dbgrdSipAra");
    assignments.gridSource = m.dsSipAraB;
    assignments.columns = [] {
        return QList<GridColumn>{{n("SiraNo"), TfrmMain::tr("Sıra No")},
                                 {n("SipNo"), TfrmMain::tr("Sipariş No")},
                                 {n("SipTerBName"), TfrmMain::tr("Tercüman")},
                                 {n("SipAGon"), TfrmMain::tr("Tercümana Gönderilme Tarihi")},
                                 {n("SipAAlinma"), TfrmMain::tr("Tercümandan Alınma Tarihi")},
                                 {n("SipADilName"), TfrmMain::tr("Kaynak Dil")},
                                 {n("SipAHDilName"), TfrmMain::tr("Hedef Dil")},
                                 {n("SipCikSa"), TfrmMain::tr("Çıkan Sayfa")},
                                 {n("SipTerTop"), TfrmMain::tr("Toplam")},
                                 {n("SipDosNoName"), TfrmMain::tr("Dosya Adı")}};
    };

    PageDef files;
    files.host = n("SipAlt3");
    files.detailName = n("ScrollBox3");
    // The disk location row carries the SipDosyaGozat command on a button named BitBtn1; the
    // sequence and order numbers are shown but disabled.
    files.rows = [&w, &m] {
        auto *ds = m.dsSipDos;
        return QList<FormRow>{
            FormRow::edit(TfrmMain::tr("Sıra No"), n("EditDosyaSiraNo"), ds, n("DosyaSiraNo"),
                          RowFlag::Disabled),
            FormRow::edit(TfrmMain::tr("Sipariş No"), n("EditDoSipNo"), ds, n("DoSipNo"), RowFlag::Disabled),
            FormRow::edit(TfrmMain::tr("Dosyanın Diskteki Konumu"), n("EditDoDosYol"), ds, n("DoDosYol"))
                .withButton({w.SipDosyaGozat, {}, n("BitBtn1"), {}}),
            FormRow::edit(TfrmMain::tr("Sayfa Adeti"), n("EditSayfa"), ds, n("DoSayfa")),
        };
    };
    files.gridName = n("dbgrdDosya");
    files.gridSource = m.dsSipDos;
    // Only the path column (500) and the file name column (250) give a width; the other three give
    // none.
    files.columns = [] {
        return QList<GridColumn>{{n("DosyaSiraNo"), TfrmMain::tr("Sıra No")},
                                 {n("DoSipNo"), TfrmMain::tr("Sipariş No")},
                                 {n("DoDosYol"), TfrmMain::tr("Dosya Konumu"), 500},
                                 {n("DosyaName"), TfrmMain::tr("Dosya Adı"), 250},
                                 {n("DoSayfa"), TfrmMain::tr("Sayfa Sayısı")}};
    };
    // Returned by value; PageSet::bind builds each page at once and keeps a copy for later
    // retranslation.
    return {orders, assignments, files};
}

} // namespace kevo::main
