// The customers page: the customers, and the current customer's orders (display only).
#include "data/verimod.h"
#include "main/mainwindow.h"
#include "main/pageset.h"
#include "main/pagetext.h"

namespace kevo::main {

using dbctrls::FormRow;
using dbctrls::GridColumn;
using dbctrls::RowFlag;

QList<GridColumn> orderListColumns();

using namespace pagetext;

// Returns two page definitions, the customer editor and then the read-only order list. The lambdas
// capture the window and the data module by reference, so both must outlive the returned
// definitions.
QList<PageDef> customerPages(TfrmMain &w, data::TVeriMod &m)
{
    // This is the editable customer page: the form rows and the grid below share dsMus, so
    // choosing a customer in the grid shows it in the form.
    PageDef customers;
    customers.host = n("MusteriAlt1");
    customers.detailName = n("ScrollBox4");
    // The rows are built each time this runs, so the TfrmMain::tr labels follow the language in
    // force at that moment.
    customers.rows = [&w, &m] {
        auto *ds = m.dsMus;
        // The company number row is disabled and cannot be typed into. The status row is a lookup
        // whose choices come from dsMusDur, matched on ReytingKodu and shown by Reyting. Its
        // button carries no action here.
        return QList<FormRow>{
            FormRow::edit(TfrmMain::tr("Şirket No"), n("EditSirketNo"), ds, n("SirketNo"), RowFlag::Disabled),
            FormRow::edit(TfrmMain::tr("Şirketin Adı"), n("EditSirketAdi"), ds, n("SirketAdi")),
            FormRow::edit(TfrmMain::tr("Temas Kişisi"), n("EditSTemasKisi"), ds, n("STemasKisi")),
            FormRow::edit(TfrmMain::tr("Adres"), n("EditSAdres"), ds, n("SAdres")),
            FormRow::edit(TfrmMain::tr("Vergi Dairesi"), n("EditMVergiDairesi"), ds, n("MVergiDairesi")),
            FormRow::edit(TfrmMain::tr("Vergi Numarası"), n("EditVergiNo"), ds, n("MVergiNo")),
            FormRow::edit(TfrmMain::tr("Telefon No"), n("EditSTelefon"), ds, n("STelefon")),
            FormRow::edit(TfrmMain::tr("Cep Telefonu"), n("EditGSM"), ds, n("MGSM")),
            FormRow::edit(TfrmMain::tr("Faks No"), n("EditSFaks"), ds, n("SFaks")),
            FormRow::edit(TfrmMain::tr("Web Adresi"), n("EditSWeb"), ds, n("SWeb")),
            FormRow::edit(TfrmMain::tr("E-mail Adresi"), n("EditSEmail"), ds, n("SE-mail")),
            // The status button has no command of its own; it shows the status codes.
            FormRow::lookup(TfrmMain::tr("Durumu"), n("dblucbDurum"), ds, n("Reyting"),
                            {m.dsMusDur, n("ReytingKodu"), n("Reyting")})
                .withButton(
                    {nullptr, TfrmMain::tr("Müşteri Durumu"), n("btnMusDur"),
                     TfrmMain::tr(
                         "Müşteri durumuyla ilgili bilgileri gösterir | Müşteri durumuyla ilgili bilgileri "
                         "gösterir")}),
            FormRow::memo(TfrmMain::tr("Önemli Notlar"), n("DbMus"), ds, n("Notlar")),
        };
    };
    // The status button gets its command, MusDurGoster, only after the page is built, because the
    // row above gives it none.
    customers.finish = [&w](dbctrls::FormPage *page) {
        runsCommand(page, n("btnMusDur"), w.MusDurGoster, true);
    };
    customers.gridName = n("dbgrMus");
    customers.gridSource = m.dsMus;
    // Only the company-name column has a width of its own (301); every other column takes the
    // default.
    customers.columns = [] {
        return QList<GridColumn>{{n("SirketNo"), TfrmMain::tr("Şirket No")},
                                 {n("SirketAdi"), TfrmMain::tr("Şirketin Adı"), 301},
                                 {n("STemasKisi"), TfrmMain::tr("Şirket Temas Kişisi")},
                                 {n("SAdres"), TfrmMain::tr("Adresi")},
                                 {n("MVergiDairesi"), TfrmMain::tr("Vergi Dairesi")},
                                 {n("MVergiNo"), TfrmMain::tr("Vergi No")},
                                 {n("STelefon"), TfrmMain::tr("Telefon No")},
                                 {n("MGSM"), TfrmMain::tr("Cep Telefonu")},
                                 {n("SFaks"), TfrmMain::tr("Faks No")},
                                 {n("SWeb"), TfrmMain::tr("Web Adresi")},
                                 {n("SE-mail"), TfrmMain::tr("E-mail Adresi")},
                                 {n("Reyting"), TfrmMain::tr("Durumu")}};
    };

    // This is the current customer's orders through dsSip2, and every field is disabled. Clicking
    // its detail area, ScrollBox6, asks through TfrmDlgA and then jumps to the editable order with
    // the same SiparisKod on page 0, sub-page 0.
    PageDef orders;
    orders.host = n("MusteriAlt3");
    orders.detailName = n("ScrollBox6");
    orders.displayOnly = true;
    orders.rows = [&m] {
        auto *ds = m.dsSip2;
        const auto off = RowFlag::Disabled;
        // The order total comes from a separate source, dsHesapSip2, and the two grids come from
        // dsSipAraC and dsSipDos2. The notarised box starts with the "Noterli değil" caption.
        return QList<FormRow>{
            FormRow::edit(TfrmMain::tr("Sipariş Kodu"), n("DBEdit2"), ds, n("SiparisKod"), off),
            FormRow::edit(TfrmMain::tr("Müşterinin Adı"), n("EditMusteriAdi"), ds, n("SkMusteriM"), off),
            FormRow::edit(TfrmMain::tr("Müşteri Referansı"), n("DBEdit9"), ds, n("SMusRef"), off),
            FormRow::edit(TfrmMain::tr("Sipariş Alım Tarihi"), n("DBEdit3"), ds, n("SAlimTarihi"), off),
            FormRow::edit(TfrmMain::tr("Siparişin Teslim Tarihi"), n("DBEdit4"), ds, n("STeslimTarihi"), off),
            FormRow::edit(TfrmMain::tr("Birim Fiyatı"), n("DBEdit5"), ds, n("SBirimFiyat"), off),
            FormRow::edit(TfrmMain::tr("Gelen Sayfa Sayısı"), n("DBEdit28"), ds, n("SGelenSayfa"), off),
            FormRow::edit(TfrmMain::tr("Çıkan Sayfa Sayısı"), n("DBEdit6"), ds, n("SCikanIs2"), off),
            FormRow::edit(TfrmMain::tr("Toplam Fiyat"), n("DBEdit7"), ds, n("SToplamFiyat"), off),
            FormRow::text(TfrmMain::tr("Toplam Sipariş :"), n("DBText2"), m.dsHesapSip2, n("ALTTOPLAM")),
            FormRow::checkBox(TfrmMain::tr("Noterli değil"), n("DBCheckBox1"), ds, n("SNoter"), off),
            FormRow::edit(TfrmMain::tr("Nüsha Sayısı"), n("DBEdit8"), ds, n("SNoNusha"), off),
            FormRow::memo(TfrmMain::tr("Önemli Notlar"), n("DBMemo1"), ds, n("SNotlar"), off),
            FormRow::grid(TfrmMain::tr("Tercüman Bilgileri"), n("DBGrid2"), m.dsSipAraC,
                          {{n("SipTerBName"), TfrmMain::tr("Tercüman")},
                           {n("SipADilName"), TfrmMain::tr("Kaynak Dil")},
                           {n("SipAHDilName"), TfrmMain::tr("Hedef Dil")}},
                          off),
            FormRow::grid(TfrmMain::tr("Siparişin Tercüme Dosyaları"), n("DBGrid3"), m.dsSipDos2,
                          {{n("DoSipNo"), TfrmMain::tr("Sipariş No")},
                           {n("DoDosYol"), TfrmMain::tr("Dosya Konumu")},
                           {n("DosyaName"), TfrmMain::tr("Dosya Adı")},
                           {n("DoSayfa"), TfrmMain::tr("Sayfa Sayısı")}},
                          off)
                .withButton(
                    {nullptr, TfrmMain::tr("Müşteri Ekle"), n("Button1"),
                     TfrmMain::tr("Müşterileri Gösterir | Müşteri bilgilerinin olduğu formu açar!..")}),
        };
    };
    // The file grid's button, Button1, runs MusteriGoster and shows the customers.
    orders.finish = [&w](dbctrls::FormPage *page) { runsCommand(page, n("Button1"), w.MusteriGoster, true); };
    orders.gridName = n("DBGrid1");
    orders.gridSource = m.dsSip2;
    // The function itself is passed, so the order-list columns are built anew each time the grid
    // asks for them.
    orders.columns = orderListColumns;
    return {customers, orders};
}

} // namespace kevo::main
