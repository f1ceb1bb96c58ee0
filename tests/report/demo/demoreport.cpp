/*
 * Builds the demo order report as plain data: one master dataset and three further datasets, then
 * six bands and their items declared in two tables and handed to the Report at the end. Each item
 * names its band by the band's name string, so renaming a band means renaming it in every item
 * too. Labels carry Turkish texts marked for translation in the report's context. Field items name
 * dataset fields, and the DateTime, RecordCount and PageNumber items in the page footer need no
 * text.
 */
#include "demoreport.h"

#include "data/verimod.h"
#include "report/report.h"

namespace kevo::demo {

// QT_TRANSLATE_NOOP only marks the text for the translation tools and returns it unchanged; its
// context string is the same one passed to setTranslationContext below.
#define T(text) QT_TRANSLATE_NOOP("kevo::demo::OrderReport", text)

std::unique_ptr<report::Report> makeOrderReport(data::TVeriMod &module)
{
    using namespace report;
    auto r = std::make_unique<Report>();
    r->setObjectName(QStringLiteral("rptDemo"));
    r->setTranslationContext("kevo::demo::OrderReport");
    r->setTitle(T("Genel Rapor"));
    r->setMaster(module.tbSip);
    r->addDataset(module.tbSipAraB);
    r->addDataset(module.tbSipDos);
    r->addDataset(module.qSipHes);

    // Every edge except the top; the two sub-detail bands use it.
    constexpr Edges Open = BottomEdge | LeftEdge | RightEdge;
    // Each band gives its name, type and height, then optionally its border, the dataset it walks
    // and a keep flag; the two sub-detail bands name tbSipAraB and tbSipDos.
    const Band bands[] = {
        {"PageHeader", BandType::PageHeader, 13.5},
        {"ColumnHeader", BandType::ColumnHeader, 14.0, {TopEdge | LeftEdge | RightEdge}},
        {"Detail", BandType::Detail, 59.3, {AllEdges, LineStyle::DashDot}},
        {"Translators", BandType::SubDetail, 35.2, {Open, LineStyle::DashDot}, "tbSipAraB", KeepWithDetail},
        {"Files", BandType::SubDetail, 29.4, {Open, LineStyle::DashDot}, "tbSipDos", KeepWithDetail},
        {"PageFooter", BandType::PageFooter, 16.4, {TopEdge, LineStyle::Dash}},
    };
    // Shared text styles: B is bold, R is regular and right-aligned, RB is bold and right-aligned.
    const TextStyle B{Bold};
    const TextStyle R{Regular, Align::Right};
    const TextStyle RB{Bold, Align::Right};
    // Each item gives its band, name, left, top, kind, then a text or field name and a style;
    // memNotes also gives width, height, border and fill. Most fields are bare names, while the
    // total names its dataset, qSipHes, as well.
    const Item items[] = {
        {"PageHeader", "lblTitle", 0, 3.4, Label, T("Genel Rapor"), {Bold | Italic, Align::Center, 16}},
        {"ColumnHeader", "lblTotal", 0, 1.3, Label, T("Toplam Sipariş"), RB},
        {"ColumnHeader", "txtTotal", 0, 7.4, Field, "qSipHes.TOPLAM", R},
        {"Detail", "lblCustNo", 0.8, 1.3, Label, T("Müşteri No"), B},
        {"Detail", "txtCustNo", 20.6, 1.3, Field, "SMusteri"},
        {"Detail", "lblCustName", 76.2, 1.3, Label, T("Müşterinin Adı"), B},
        {"Detail", "txtCustName", 76.2, 6.9, Field, "SkMusteriM"},
        {"Detail", "lblOrderNo", 2.1, 13.0, Label, T("Sipariş No"), B},
        {"Detail", "txtOrderNo", 38.1, 13.0, Field, "SiparisKod"},
        {"Detail", "lblRef", 76.2, 13.0, Label, T("Müşteri Referansı"), B},
        {"Detail", "txtRef", 118.5, 13.0, Field, "SMusRef"},
        {"Detail", "lblTaken", 2.1, 19.1, Label, T("Sipariş Alım Tarihi"), B},
        {"Detail", "txtTaken", 38.1, 19.1, Field, "SAlimTarihi"},
        {"Detail", "lblDue", 76.2, 19.1, Label, T("Siparişin Teslim Tarihi"), B},
        {"Detail", "txtDue", 118.5, 19.1, Field, "STeslimTarihi"},
        {"Detail", "lblUnit", 2.1, 25.4, Label, T("Birim Fiyatı"), B},
        {"Detail", "txtUnit", 38.1, 25.4, Field, "SBirimFiyat"},
        {"Detail", "lblPagesIn", 76.2, 25.4, Label, T("Gelen Sayfa Sayısı"), B},
        {"Detail", "txtPagesIn", 118.5, 25.4, Field, "SGelenSayfa"},
        {"Detail", "lblPagesOut", 2.1, 31.8, Label, T("Çıkan Sayfa"), B},
        {"Detail", "txtPagesOut", 38.1, 31.8, Field, "SCikanIs2"},
        {"Detail", "lblPrice", 76.2, 31.8, Label, T("Toplam Fiyat"), B},
        {"Detail", "txtPrice", 118.5, 31.8, Field, "SToplamFiyat"},
        {"Detail", "lblNotes", 2.1, 37.0, Label, T("Önemli Notlar"), B},
        {"Detail", "memNotes", 2.1, 43.1, RichText, "SNotlar", {}, 184.9, 11.4, {AllEdges}, Fill::Window},
        {"Translators", "lblTrHead", 77.5, 0.8, Label, T("Görevli Tercümanlar"), B},
        {"Translators", "lblTrNo", 2.1, 6.1, Label, T("Sıra No"), B},
        {"Translators", "txtTrNo", 50.8, 6.1, Field, "SiraNo"},
        {"Translators", "lblTrOrder", 92.3, 6.1, Label, T("Sipariş No"), B},
        {"Translators", "txtTrOrder", 145.3, 6.1, Field, "SipNo"},
        {"Translators", "lblTr", 2.1, 11.6, Label, T("Tercüman"), B},
        {"Translators", "txtTr", 50.8, 11.6, Field, "SipTerBName"},
        {"Translators", "lblTrSent", 92.3, 11.6, Label, T("Tercümana Gönderilme Tarihi"), B},
        {"Translators", "txtTrSent", 145.3, 11.6, Field, "SipAGon"},
        {"Translators", "lblTrBack", 2.1, 17.2, Label, T("Tercümandan Alınma Tarihi"), B},
        {"Translators", "txtTrBack", 50.8, 17.2, Field, "SipAAlinma"},
        {"Translators", "lblTrFrom", 92.3, 17.2, Label, T("Kaynak Dil"), B},
        {"Translators", "txtTrFrom", 145.3, 17.2, Field, "SipADilName"},
        {"Translators", "lblTrTo", 2.1, 22.8, Label, T("Hedef Dil"), B},
        {"Translators", "txtTrTo", 50.8, 22.8, Field, "SipAHDilName"},
        {"Translators", "lblTrPages", 92.3, 22.8, Label, T("Çıkan Sayfa"), B},
        {"Translators", "txtTrPages", 145.3, 22.8, Field, "SipCikSa"},
        {"Translators", "lblTrFile", 2.1, 29.1, Label, T("Dosya Adı"), B},
        {"Translators", "txtTrFile", 50.8, 29.1, Field, "SipDosNoName"},
        {"Files", "lblFiHead", 87.6, 0.8, Label, T("Dosyalar"), B},
        {"Files", "lblFiNo", 2.1, 6.1, Label, T("Sıra No"), B},
        {"Files", "txtFiNo", 50.8, 6.1, Field, "DosyaSiraNo"},
        {"Files", "lblFiOrder", 92.3, 6.1, Label, T("Sipariş No"), B},
        {"Files", "txtFiOrder", 145.3, 6.1, Field, "DoSipNo"},
        {"Files", "lblFiPath", 2.1, 11.6, Label, T("Dosya Konumu"), B},
        {"Files", "txtFiPath", 50.8, 11.6, Field, "DoDosYol"},
        {"Files", "lblFiName", 2.1, 17.7, Label, T("Dosya Adı"), B},
        {"Files", "txtFiName", 50.8, 17.7, Field, "DosyaName"},
        {"Files", "lblFiPages", 2.1, 23.3, Label, T("Sayfa Sayısı"), B},
        {"Files", "txtFiPages", 50.8, 23.3, Field, "DoSayfa"},
        {"PageFooter", "lblPrepared", 4.2, 0.8, Label, T("Hazırlanma Tarihi ve Saati :"), B},
        {"PageFooter", "sysPrepared", 54.2, 0.8, DateTime},
        {"PageFooter", "lblCount", 95.2, 0.8, Label, T("Kayıt Sayısı :"), B},
        {"PageFooter", "sysCount", 118.5, 0.8, RecordCount},
        {"PageFooter", "lblPage", 156.1, 0.8, Label, T("Sayfa :"), B},
        {"PageFooter", "sysPage", 174.6, 0.8, PageNumber},
        {"PageFooter",
         "lblRights",
         0,
         5.8,
         Label,
         T("© Kevolant Çeviri Bürosu. Her hakkı saklıdır."),
         {Bold, Align::Right, 8}},
        {"PageFooter", "lblWeb", 0, 10.6, Label, T("www.kevolant.com.tr"), {Bold, Align::Right, 8}},
    };
    // Bands are added first, then the items that refer to them by band name.
    r->addBands(bands);
    r->addItems(items);
    // The caller owns the report through the returned unique_ptr.
    return r;
}

} // namespace kevo::demo
