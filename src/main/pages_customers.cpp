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

QList<PageDef> customerPages(TfrmMain &w, data::TVeriMod &m)
{
    PageDef customers;
    customers.host = n("MusteriAlt1");
    customers.detailName = n("ScrollBox4");
    customers.rows = [&w, &m] {
        auto *ds = m.dsMus;
        return QList<FormRow>{
            FormRow::edit(t("Şirket No"), n("EditSirketNo"), ds, n("SirketNo"), RowFlag::Disabled),
            FormRow::edit(t("Şirketin Adı"), n("EditSirketAdi"), ds, n("SirketAdi")),
            FormRow::edit(t("Temas Kişisi"), n("EditSTemasKisi"), ds, n("STemasKisi")),
            FormRow::edit(t("Adres"), n("EditSAdres"), ds, n("SAdres")),
            FormRow::edit(t("Vergi Dairesi"), n("EditMVergiDairesi"), ds, n("MVergiDairesi")),
            FormRow::edit(t("Vergi Numarası"), n("EditVergiNo"), ds, n("MVergiNo")),
            FormRow::edit(t("Telefon No"), n("EditSTelefon"), ds, n("STelefon")),
            FormRow::edit(t("Cep Telefonu"), n("EditGSM"), ds, n("MGSM")),
            FormRow::edit(t("Faks No"), n("EditSFaks"), ds, n("SFaks")),
            FormRow::edit(t("Web Adresi"), n("EditSWeb"), ds, n("SWeb")),
            FormRow::edit(t("E-mail Adresi"), n("EditSEmail"), ds, n("SE-mail")),
            // The status button has no command of its own; it shows the status codes.
            FormRow::lookup(t("Durumu"), n("dblucbDurum"), ds, n("Reyting"), {m.dsMusDur, n("ReytingKodu"), n("Reyting")})
                .withButton({nullptr, t("Müşteri Durumu"), n("btnMusDur"),
                             t("Müşteri durumuyla ilgili bilgileri gösterir | Müşteri durumuyla ilgili bilgileri "
                               "gösterir")}),
            FormRow::memo(t("Önemli Notlar"), n("DbMus"), ds, n("Notlar")),
        };
    };
    customers.finish = [&w](dbctrls::FormPage *page) { runsCommand(page, n("btnMusDur"), w.MusDurGoster, true); };
    customers.gridName = n("dbgrMus");
    customers.gridSource = m.dsMus;
    customers.columns = [] {
        return QList<GridColumn>{{n("SirketNo"), t("Şirket No")},
                                 {n("SirketAdi"), t("Şirketin Adı"), 301},
                                 {n("STemasKisi"), t("Şirket Temas Kişisi")},
                                 {n("SAdres"), t("Adresi")},
                                 {n("MVergiDairesi"), t("Vergi Dairesi")},
                                 {n("MVergiNo"), t("Vergi No")},
                                 {n("STelefon"), t("Telefon No")},
                                 {n("MGSM"), t("Cep Telefonu")},
                                 {n("SFaks"), t("Faks No")},
                                 {n("SWeb"), t("Web Adresi")},
                                 {n("SE-mail"), t("E-mail Adresi")},
                                 {n("Reyting"), t("Durumu")}};
    };

    PageDef orders;
    orders.host = n("MusteriAlt3");
    orders.detailName = n("ScrollBox6");
    orders.displayOnly = true;
    orders.rows = [&m] {
        auto *ds = m.dsSip2;
        const auto off = RowFlag::Disabled;
        return QList<FormRow>{
            FormRow::edit(t("Sipariş Kodu"), n("DBEdit2"), ds, n("SiparisKod"), off),
            FormRow::edit(t("Müşterinin Adı"), n("EditMusteriAdi"), ds, n("SkMusteriM"), off),
            FormRow::edit(t("Müşteri Referansı"), n("DBEdit9"), ds, n("SMusRef"), off),
            FormRow::edit(t("Sipariş Alım Tarihi"), n("DBEdit3"), ds, n("SAlimTarihi"), off),
            FormRow::edit(t("Siparişin Teslim Tarihi"), n("DBEdit4"), ds, n("STeslimTarihi"), off),
            FormRow::edit(t("Birim Fiyatı"), n("DBEdit5"), ds, n("SBirimFiyat"), off),
            FormRow::edit(t("Gelen Sayfa Sayısı"), n("DBEdit28"), ds, n("SGelenSayfa"), off),
            FormRow::edit(t("Çıkan Sayfa Sayısı"), n("DBEdit6"), ds, n("SCikanIs2"), off),
            FormRow::edit(t("Toplam Fiyat"), n("DBEdit7"), ds, n("SToplamFiyat"), off),
            FormRow::text(t("Toplam Sipariş :"), n("DBText2"), m.dsHesapSip2, n("ALTTOPLAM")),
            FormRow::checkBox(t("Noterli değil"), n("DBCheckBox1"), ds, n("SNoter"), off),
            FormRow::edit(t("Nüsha Sayısı"), n("DBEdit8"), ds, n("SNoNusha"), off),
            FormRow::memo(t("Önemli Notlar"), n("DBMemo1"), ds, n("SNotlar"), off),
            FormRow::grid(t("Tercüman Bilgileri"), n("DBGrid2"), m.dsSipAraC,
                          {{n("SipTerBName"), t("Tercüman")},
                           {n("SipADilName"), t("Kaynak Dil")},
                           {n("SipAHDilName"), t("Hedef Dil")}},
                          off),
            FormRow::grid(t("Siparişin Tercüme Dosyaları"), n("DBGrid3"), m.dsSipDos2,
                          {{n("DoSipNo"), t("Sipariş No")},
                           {n("DoDosYol"), t("Dosya Konumu")},
                           {n("DosyaName"), t("Dosya Adı")},
                           {n("DoSayfa"), t("Sayfa Sayısı")}},
                          off)
                .withButton({nullptr, t("Müşteri Ekle"), n("Button1"),
                             t("Müşterileri Gösterir | Müşteri bilgilerinin olduğu formu açar!..")}),
        };
    };
    orders.finish = [&w](dbctrls::FormPage *page) { runsCommand(page, n("Button1"), w.MusteriGoster, true); };
    orders.gridName = n("DBGrid1");
    orders.gridSource = m.dsSip2;
    orders.columns = orderListColumns;
    return {customers, orders};
}

} // namespace kevo::main
