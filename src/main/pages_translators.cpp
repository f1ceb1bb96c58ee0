// The translators page: the translators, their language pairs and prices, their work and
// fees (display only), and the translators of each language (display only).
#include "data/verimod.h"
#include "dbctrls/dbtext.h"
#include "dbctrls/formpage.h"
#include "dbctrls/hint.h"
#include "main/mainwindow.h"
#include "main/pageset.h"
#include "main/pagetext.h"

#include <QLabel>

namespace kevo::main {

using dbctrls::FormRow;
using dbctrls::GridColumn;
using dbctrls::RowFlag;

using namespace pagetext;

QList<PageDef> translatorPages(TfrmMain &, data::TVeriMod &m)
{
    PageDef translators;
    translators.host = n("TercAlt1");
    translators.detailName = n("ScrollBox8");
    translators.rows = [&m] {
        auto *ds = m.dsTer;
        return QList<FormRow>{
            FormRow::edit(t("Tercuman Kodu"), n("EditTercumanKodu"), ds, n("TercumanKodu"), RowFlag::Disabled),
            FormRow::edit(t("Adı Soyadı"), n("EditTAdiSoyadi"), ds, n("TAdiSoyadi")),
            FormRow::edit(t("Adresi"), n("EditTAdresi"), ds, n("TAdresi")),
            FormRow::edit(t("Telefon No"), n("EditTTelefonNo"), ds, n("TTelefonNo")),
            FormRow::edit(t("Faks No"), n("EditTFaksNo"), ds, n("TFaksNo")),
            FormRow::edit(t("Cep/Çağrı No"), n("EditTGSMNo"), ds, n("TGSMNo")),
            FormRow::edit(t("E-mail adresi"), n("EditTEMail"), ds, n("TE-mail")),
            FormRow::lookup(t("Durumu"), n("dblcDurumu"), ds, n("TReyting"),
                            {m.dsTerDur, n("TReytingKodu"), n("TReytingi")}),
            FormRow::memo(t("Önemli Notlar"), n("dbTer"), ds, n("TNotlar")),
            FormRow::grid(t("Bildiği Diller"), n("dbgrd2"), m.dbDilTerA,
                          {{n("DTerCName"), t("Tercüman")},
                           {n("DDilNameTer"), t("Kaynak Dil")},
                           {n("DHDilNameTer"), t("Hedef Dil")},
                           {n("DBirimFiyat"), t("Birim Fiyatı")},
                           {n("DKapasite"), t("Kapasite")}}),
        };
    };
    translators.gridName = n("dbgrTer");
    translators.gridSource = m.dsTer;
    translators.columns = [] {
        return QList<GridColumn>{{n("TercumanKodu"), t("Tercüman No")}, {n("TAdiSoyadi"), t("Adı Soyadı")},
                                 {n("TAdresi"), t("Adresi")},           {n("TTelefonNo"), t("Telefon No")},
                                 {n("TFaksNo"), t("Faks No")},          {n("TGSMNo"), t("Cep / Çağrı No")},
                                 {n("TE-mail"), t("E-mail")},           {n("TReyting"), t("Durumu")}};
    };

    PageDef pairs;
    pairs.host = n("TercAlt2");
    pairs.detailName = n("ScrollBox9");
    pairs.rows = [&m] {
        auto *ds = m.dbDilTerA;
        return QList<FormRow>{
            FormRow::edit(t("Sıra No"), n("EditDilTerAraNo"), ds, n("DilTerAraNo"), RowFlag::Disabled),
            FormRow::edit(t("Tercüman"), n("EditDTerCNo"), ds, n("DTerCName"), RowFlag::Disabled),
            FormRow::lookup(t("Kaynak Dili"), n("dblcbDDil"), ds, n("DDil"), {m.dsDilforLk, n("DilSıraNo"), n("Dil")}),
            FormRow::lookup(t("Hedef Dili"), n("dblcbDHDil"), ds, n("DHDil"), {m.dsDilforLk, n("DilSıraNo"), n("Dil")}),
            FormRow::edit(t("Birim Fiyat"), n("EditDBirimFiyat"), ds, n("DBirimFiyat")),
            FormRow::edit(t("Kapasite"), n("EditDKapasite"), ds, n("DKapasite")),
        };
    };
    pairs.gridName = n("dbdDilTerA");
    pairs.gridSource = m.dbDilTerA;
    pairs.gridEditable = true;
    pairs.columns = [] {
        return QList<GridColumn>{{n("DTerCName"), t("Tercüman")},
                                 {n("DDilNameTer"), t("Kaynak Dil")},
                                 {n("DHDilNameTer"), t("Hedef Dil")},
                                 {n("DBirimFiyat"), t("Birim Fiyatı")},
                                 {n("DKapasite"), t("Kapasite")}};
    };

    PageDef work;
    work.host = n("TercAlt3");
    work.detailName = n("ScrollBox15");
    work.displayOnly = true;
    work.rows = [&m] {
        auto *ds = m.dsSipAraD;
        const auto off = RowFlag::Disabled;
        return QList<FormRow>{
            FormRow::edit(t("Sıra Numarası"), n("DBEdit17"), ds, n("SiraNo"), off),
            FormRow::edit(t("Sipariş No"), n("DBEdit20"), ds, n("SipNo"), off),
            FormRow::lookup(t("Siparişte Görevlendirilen Tercümanlar"), n("DBLookupComboBox4"), ds, n("SipTer"),
                            {m.dsTer2, n("TercumanKodu"), n("TAdiSoyadi")}, off),
            FormRow::edit(t("Tercümana Gönderildiği Tarih"), n("DBEdit21"), ds, n("SipAGon"), off),
            FormRow::edit(t("Tercümandan Alındığı Tarih"), n("DBEdit22"), ds, n("SipAAlinma"), off),
            FormRow::lookup(t("Kaynak Dili (yani ücreti) seç"), n("DBLookupComboBox5"), ds, n("SipADil"),
                            {m.dsDilTerAB, n("DDil"), n("DDilName")}, off),
            FormRow::lookup(t("Hedef Dil"), n("DBLookupComboBox7"), ds, n("SipAHDil"),
                            {m.dsDilTerAB, n("DHDil"), n("DHDilName")}, off),
            FormRow::edit(t("Çıkan Sayfa"), n("DBEdit18"), ds, n("SipCikSa"), off),
            FormRow::edit(t("Toplam ücret"), n("DBEdit19"), ds, n("SipTerTop"), off),
            FormRow::edit(t("Dosya Adı"), n("DBEdit12"), ds, n("SipDosNoName"), off),
            FormRow::text(t("Toplam tercüman sipariş"), n("DBText3"), m.dsSipTerHes, n("TERCTOPLAM")),
        };
    };
    // The hint belongs to the total's label, not to the total.
    work.texts = [](dbctrls::FormPage *page) {
        dbctrls::setHint(page->labelOf(n("DBText3")), t("Toplam tercüman sipariş!..."));
    };
    work.gridName = n("DBGrid9");
    work.gridSource = m.dsSipAraD;
    work.columns = [] {
        return QList<GridColumn>{{n("SiraNo"), t("Sıra No")},
                                 {n("SipNo"), t("Sipariş No")},
                                 {n("SipTerBName"), t("Tercüman")},
                                 {n("SipAGon"), t("Tercümana gönderilme tarihi")},
                                 {n("SipAAlinma"), t("Tercümandan Alınma Tarihi")},
                                 {n("SipADilName"), t("Kaynak Dil")},
                                 {n("SipAHDilName"), t("Hedef Dil")},
                                 {n("SipCikSa"), t("Çıkan Sayfa Sayısı")},
                                 {n("SipTerTop"), t("Toplam Ücret")},
                                 {n("SipDosNoName"), t("Dosya Adı")}};
    };

    PageDef byLanguage;
    byLanguage.host = n("TercAlt4");
    byLanguage.detailName = n("ScrollBox16");
    byLanguage.displayOnly = true;
    byLanguage.rows = [&m] {
        auto *ds = m.dsTerDil;
        const auto off = RowFlag::Disabled;
        return QList<FormRow>{
            FormRow::edit(t("Sıra No"), n("DBEdit23"), ds, n("DilSıraNo"), off),
            FormRow::edit(t("Dil"), n("DBEdit24"), ds, n("Dil"), off),
            FormRow::edit(t("Fiyatı"), n("DBEdit25"), ds, n("DUcret"), off),
            FormRow::grid({}, n("DBGrid10"), ds,
                          {{n("DilSıraNo"), t("Sıra No")}, {n("Dil"), t("Dil")}, {n("DUcret"), t("Ücreti")}}, off),
        };
    };
    byLanguage.rightRows = [&m] {
        auto *ds = m.dsDilTer2;
        const auto off = RowFlag::Disabled;
        return QList<FormRow>{
            FormRow::edit(t("Tercuman Kodu"), n("DBEdit26"), ds, n("DTerCNo"), off),
            FormRow::edit(t("Adı Soyadı"), n("DBEdit27"), ds, n("DTerCName"), off),
            FormRow::grid({}, n("DBGrid11"), ds,
                          {{n("DTerCNo"), t("Tercüman Kodu")},
                           {n("DTerCName"), t("Tercüman")},
                           {n("DDilNameTer"), t("Kaynak Dil")},
                           {n("DHDilNameTer"), t("Hedef Dil")},
                           {n("DBirimFiyat"), t("Birim Fiyatı")},
                           {n("DKapasite"), t("Kapasite")}}),
        };
    };
    // Display only: the labels are greyed like their fields.
    byLanguage.finish = [](dbctrls::FormPage *page) {
        for (QLabel *label : page->parentWidget()->findChildren<QLabel *>()) {
            if (!qobject_cast<dbctrls::DBText *>(label))
                label->setEnabled(false);
        }
    };
    return {translators, pairs, work, byLanguage};
}

} // namespace kevo::main
