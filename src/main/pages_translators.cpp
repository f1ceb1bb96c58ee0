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

// Builds the four sub-pages of the translators tab. The last two are display only: their edits,
// lookups and left grid are disabled, and PageSet watches their areas so that a left press calls
// its onDetailClick with the area name.
QList<PageDef> translatorPages(TfrmMain &, data::TVeriMod &m)
{
    PageDef translators;
    translators.host = n("TercAlt1");
    translators.detailName = n("ScrollBox8");
    // The language grid at the end reads m.dbDilTerA, the source the pairs sub-page edits, so
    // pairs entered there are listed here. The status lookup draws its list from m.dsTerDur, which
    // the settings tab maintains.
    translators.rows = [&m] {
        auto *ds = m.dsTer;
        return QList<FormRow>{
            FormRow::edit(TfrmMain::tr("Tercuman Kodu"), n("EditTercumanKodu"), ds, n("TercumanKodu"),
                          RowFlag::Disabled),
            FormRow::edit(TfrmMain::tr("Adı Soyadı"), n("EditTAdiSoyadi"), ds, n("TAdiSoyadi")),
            FormRow::edit(TfrmMain::tr("Adresi"), n("EditTAdresi"), ds, n("TAdresi")),
            FormRow::edit(TfrmMain::tr("Telefon No"), n("EditTTelefonNo"), ds, n("TTelefonNo")),
            FormRow::edit(TfrmMain::tr("Faks No"), n("EditTFaksNo"), ds, n("TFaksNo")),
            FormRow::edit(TfrmMain::tr("Cep/Çağrı No"), n("EditTGSMNo"), ds, n("TGSMNo")),
            FormRow::edit(TfrmMain::tr("E-mail adresi"), n("EditTEMail"), ds, n("TE-mail")),
            FormRow::lookup(TfrmMain::tr("Durumu"), n("dblcDurumu"), ds, n("TReyting"),
                            {m.dsTerDur, n("TReytingKodu"), n("TReytingi")}),
            FormRow::memo(TfrmMain::tr("Önemli Notlar"), n("dbTer"), ds, n("TNotlar")),
            FormRow::grid(TfrmMain::tr("Bildiği Diller"), n("dbgrd2"), m.dbDilTerA,
                          {{n("DTerCName"), TfrmMain::tr("Tercüman")},
                           {n("DDilNameTer"), TfrmMain::tr("Kaynak Dil")},
                           {n("DHDilNameTer"), TfrmMain::tr("Hedef Dil")},
                           {n("DBirimFiyat"), TfrmMain::tr("Birim Fiyatı")},
                           {n("DKapasite"), TfrmMain::tr("Kapasite")}}),
        };
    };
    // The list shows TReyting as stored, not the status text the lookup row displays.
    translators.gridName = n("dbgrTer");
    translators.gridSource = m.dsTer;
    translators.columns = [] {
        return QList<GridColumn>{
            {n("TercumanKodu"), TfrmMain::tr("Tercüman No")}, {n("TAdiSoyadi"), TfrmMain::tr("Adı Soyadı")},
            {n("TAdresi"), TfrmMain::tr("Adresi")},           {n("TTelefonNo"), TfrmMain::tr("Telefon No")},
            {n("TFaksNo"), TfrmMain::tr("Faks No")},          {n("TGSMNo"), TfrmMain::tr("Cep / Çağrı No")},
            {n("TE-mail"), TfrmMain::tr("E-mail")},           {n("TReyting"), TfrmMain::tr("Durumu")}};
    };

    PageDef pairs;
    pairs.host = n("TercAlt2");
    pairs.detailName = n("ScrollBox9");
    // The translator name is a disabled edit of DTerCName. Both language lookups draw from
    // m.dsDilforLk with the same pair of fields, DilSıraNo and Dil.
    pairs.rows = [&m] {
        auto *ds = m.dbDilTerA;
        return QList<FormRow>{
            FormRow::edit(TfrmMain::tr("Sıra No"), n("EditDilTerAraNo"), ds, n("DilTerAraNo"),
                          RowFlag::Disabled),
            FormRow::edit(TfrmMain::tr("Tercüman"), n("EditDTerCNo"), ds, n("DTerCName"), RowFlag::Disabled),
            FormRow::lookup(TfrmMain::tr("Kaynak Dili"), n("dblcbDDil"), ds, n("DDil"),
                            {m.dsDilforLk, n("DilSıraNo"), n("Dil")}),
            FormRow::lookup(TfrmMain::tr("Hedef Dili"), n("dblcbDHDil"), ds, n("DHDil"),
                            {m.dsDilforLk, n("DilSıraNo"), n("Dil")}),
            FormRow::edit(TfrmMain::tr("Birim Fiyat"), n("EditDBirimFiyat"), ds, n("DBirimFiyat")),
            FormRow::edit(TfrmMain::tr("Kapasite"), n("EditDKapasite"), ds, n("DKapasite")),
        };
    };
    pairs.gridName = n("dbdDilTerA");
    pairs.gridSource = m.dbDilTerA;
    // Pairs can be edited in the list itself as well as in the form.
    pairs.gridEditable = true;
    pairs.columns = [] {
        return QList<GridColumn>{{n("DTerCName"), TfrmMain::tr("Tercüman")},
                                 {n("DDilNameTer"), TfrmMain::tr("Kaynak Dil")},
                                 {n("DHDilNameTer"), TfrmMain::tr("Hedef Dil")},
                                 {n("DBirimFiyat"), TfrmMain::tr("Birim Fiyatı")},
                                 {n("DKapasite"), TfrmMain::tr("Kapasite")}};
    };

    PageDef work;
    work.host = n("TercAlt3");
    work.detailName = n("ScrollBox15");
    // displayOnly makes PageSet::build call watchClicks on this page's inner area once the rows
    // are built.
    work.displayOnly = true;
    // Every row except the total shares the Disabled flag through off. The total is a text row fed
    // by m.dsSipTerHes rather than m.dsSipAraD, and the lookups use m.dsTer2 and m.dsDilTerAB
    // instead of the sources of the editable pages.
    work.rows = [&m] {
        auto *ds = m.dsSipAraD;
        const auto off = RowFlag::Disabled;
        return QList<FormRow>{
            FormRow::edit(TfrmMain::tr("Sıra Numarası"), n("DBEdit17"), ds, n("SiraNo"), off),
            FormRow::edit(TfrmMain::tr("Sipariş No"), n("DBEdit20"), ds, n("SipNo"), off),
            FormRow::lookup(TfrmMain::tr("Siparişte Görevlendirilen Tercümanlar"), n("DBLookupComboBox4"), ds,
                            n("SipTer"), {m.dsTer2, n("TercumanKodu"), n("TAdiSoyadi")}, off),
            FormRow::edit(TfrmMain::tr("Tercümana Gönderildiği Tarih"), n("DBEdit21"), ds, n("SipAGon"), off),
            FormRow::edit(TfrmMain::tr("Tercümandan Alındığı Tarih"), n("DBEdit22"), ds, n("SipAAlinma"),
                          off),
            FormRow::lookup(TfrmMain::tr("Kaynak Dili (yani ücreti) seç"), n("DBLookupComboBox5"), ds,
                            n("SipADil"), {m.dsDilTerAB, n("DDil"), n("DDilName")}, off),
            FormRow::lookup(TfrmMain::tr("Hedef Dil"), n("DBLookupComboBox7"), ds, n("SipAHDil"),
                            {m.dsDilTerAB, n("DHDil"), n("DHDilName")}, off),
            FormRow::edit(TfrmMain::tr("Çıkan Sayfa"), n("DBEdit18"), ds, n("SipCikSa"), off),
            FormRow::edit(TfrmMain::tr("Toplam ücret"), n("DBEdit19"), ds, n("SipTerTop"), off),
            FormRow::edit(TfrmMain::tr("Dosya Adı"), n("DBEdit12"), ds, n("SipDosNoName"), off),
            FormRow::text(TfrmMain::tr("Toplam tercüman sipariş"), n("DBText3"), m.dsSipTerHes,
                          n("TERCTOPLAM")),
        };
    };
    // The hint belongs to the total's label, not to the total.
    work.texts = [](dbctrls::FormPage *page) {
        // texts runs after finish at build time and again on each retranslate, so the hint follows
        // the current language.
        dbctrls::setHint(page->labelOf(n("DBText3")), TfrmMain::tr("Toplam tercüman sipariş!..."));
    };
    work.gridName = n("DBGrid9");
    work.gridSource = m.dsSipAraD;
    // These are the same columns as the orders' assignments list, read here from m.dsSipAraD.
    work.columns = [] {
        return QList<GridColumn>{{n("SiraNo"), TfrmMain::tr("Sıra No")},
                                 {n("SipNo"), TfrmMain::tr("Sipariş No")},
                                 {n("SipTerBName"), TfrmMain::tr("Tercüman")},
                                 {n("SipAGon"), TfrmMain::tr("Tercümana gönderilme tarihi")},
                                 {n("SipAAlinma"), TfrmMain::tr("Tercümandan Alınma Tarihi")},
                                 {n("SipADilName"), TfrmMain::tr("Kaynak Dil")},
                                 {n("SipAHDilName"), TfrmMain::tr("Hedef Dil")},
                                 {n("SipCikSa"), TfrmMain::tr("Çıkan Sayfa Sayısı")},
                                 {n("SipTerTop"), TfrmMain::tr("Toplam Ücret")},
                                 {n("SipDosNoName"), TfrmMain::tr("Dosya Adı")}};
    };

    PageDef byLanguage;
    byLanguage.host = n("TercAlt4");
    byLanguage.detailName = n("ScrollBox16");
    byLanguage.displayOnly = true;
    // Each side of this page carries its own grid. DBGrid10 is disabled like the edits; DBGrid11
    // on the right is not, so PageSet's filter lets it keep its clicks.
    byLanguage.rows = [&m] {
        auto *ds = m.dsTerDil;
        const auto off = RowFlag::Disabled;
        return QList<FormRow>{
            FormRow::edit(TfrmMain::tr("Sıra No"), n("DBEdit23"), ds, n("DilSıraNo"), off),
            FormRow::edit(TfrmMain::tr("Dil"), n("DBEdit24"), ds, n("Dil"), off),
            FormRow::edit(TfrmMain::tr("Fiyatı"), n("DBEdit25"), ds, n("DUcret"), off),
            FormRow::grid({}, n("DBGrid10"), ds,
                          {{n("DilSıraNo"), TfrmMain::tr("Sıra No")},
                           {n("Dil"), TfrmMain::tr("Dil")},
                           {n("DUcret"), TfrmMain::tr("Ücreti")}},
                          off),
        };
    };
    // Setting rightRows makes build put a second one-column form beside the left one and reduce
    // the left form to one column instead of three.
    byLanguage.rightRows = [&m] {
        auto *ds = m.dsDilTer2;
        const auto off = RowFlag::Disabled;
        return QList<FormRow>{
            FormRow::edit(TfrmMain::tr("Tercuman Kodu"), n("DBEdit26"), ds, n("DTerCNo"), off),
            FormRow::edit(TfrmMain::tr("Adı Soyadı"), n("DBEdit27"), ds, n("DTerCName"), off),
            FormRow::grid({}, n("DBGrid11"), ds,
                          {{n("DTerCNo"), TfrmMain::tr("Tercüman Kodu")},
                           {n("DTerCName"), TfrmMain::tr("Tercüman")},
                           {n("DDilNameTer"), TfrmMain::tr("Kaynak Dil")},
                           {n("DHDilNameTer"), TfrmMain::tr("Hedef Dil")},
                           {n("DBirimFiyat"), TfrmMain::tr("Birim Fiyatı")},
                           {n("DKapasite"), TfrmMain::tr("Kapasite")}}),
        };
    };
    // Display only: the labels are greyed like their fields.
    byLanguage.finish = [](dbctrls::FormPage *page) {
        // parentWidget() is the inner area that holds both forms, so the right form's labels are
        // greyed too, while DBText labels, which show data, stay enabled. The greyed labels still
        // pass a left press to onDetailClick, because the filter treats every QLabel as one that
        // jumps.
        for (QLabel *label : page->parentWidget()->findChildren<QLabel *>()) {
            if (!qobject_cast<dbctrls::DBText *>(label))
                label->setEnabled(false);
        }
    };
    // The order only decides the order of building, since each page finds its host by name.
    return {translators, pairs, work, byLanguage};
}

} // namespace kevo::main
