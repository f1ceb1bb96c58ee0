/*
 * Builds the customer orders report's layout once, in the constructor. The shared office settings
 * go in first, then the master tbSip2 and the three datasets the layout refers to, then a band
 * table and an item table handed to the report. Each item row names its band by the same string
 * the band table gives it, so renaming a band means renaming it in every row. The destructor
 * clears frmRprTG, which the report command checks before previewing, so a destroyed form is
 * skipped.
 */
#include "reports/customerreport.h"

#include "data/verimod.h"
#include "report/report.h"
#include "reports/officereport.h"

namespace kevo::reports {

// Null until createReports assigns the new form; while it is null, RaporlaExecute never previews
// this report.
TfrmRprTG *frmRprTG = nullptr;

TfrmRprTG::TfrmRprTG(data::TVeriMod &module, QObject *parent)
    : QObject(parent)
    , QRGenT(new report::Report(this))
{
    using namespace report;
    setObjectName(QStringLiteral("frmRprTG"));
    // The context is the class's meta-object name, the fully qualified kevo::reports::TfrmRprTG.
    // That is the context lupdate files the QT_TR_NOOP texts of this constructor under, so another
    // string would leave the title and labels untranslated.
    setUpOfficeReport(*QRGenT, "QRGenT", staticMetaObject.className(), QT_TR_NOOP("Rapor"));
    QRGenT->setMaster(module.tbSip2);
    // Each added dataset is one the layout names. The SubDetail bands name tbSipAraC and
    // tbSipDos2, and the total field carries the qSipHes2 prefix, so a rename must be made in both
    // places.
    QRGenT->addDataset(module.tbSipAraC);
    QRGenT->addDataset(module.tbSipDos2);
    QRGenT->addDataset(module.qSipHes2);

    constexpr Edges Open = BottomEdge | LeftEdge | RightEdge; // the block goes on from the band above
    // Each band gives its name, type, height in millimetres, frame edges with line style and, for
    // a SubDetail, the dataset it runs over and KeepWithDetail. Heights must hold their items: the
    // notes memo in Detail ends at 36.0 + 11.4 = 47.4, under the band's 52.4.
    const Band bands[] = {
        {"PageHeader", BandType::PageHeader, 13.5},
        {"ColumnHeader", BandType::ColumnHeader, 14.0, {TopEdge | LeftEdge | RightEdge}},
        {"Detail", BandType::Detail, 52.4, {AllEdges, LineStyle::DashDot}},
        {"Translators", BandType::SubDetail, 22.0, {Open, LineStyle::DashDot}, "tbSipAraC", KeepWithDetail},
        {"Files", BandType::SubDetail, 11.9, {Open, LineStyle::DashDot}, "tbSipDos2", KeepWithDetail},
        {"PageFooter", BandType::PageFooter, 16.4},
    };
    // B and RB differ only in alignment; Small is bold and right-aligned at size 8, against the
    // base 10 pt set by setUpOfficeReport.
    const TextStyle B{Bold};
    const TextStyle R{Regular, Align::Right};
    const TextStyle RB{Bold, Align::Right};
    const TextStyle Small{Bold, Align::Right, 8};
    // Each row gives band, name, x, y and kind, then the label text or field name and a style.
    // Only the memo adds width, height, frame and fill; its 2.1 + 184.9 = 187.0 stays within the
    // 190 mm between A4's 10 mm side margins. Field names carry no dataset prefix except the
    // total's.
    const Item items[] = {
        {"PageHeader", "lblTitle", 0, 3.4, Label, QT_TR_NOOP("Rapor"), {Bold | Italic, Align::Center, 16}},

        // The customer of the order current when the header prints: all orders are that customer's.
        {"ColumnHeader", "lblSMusteri", 0.8, 1.3, Label, QT_TR_NOOP("Müşteri No"), B},
        {"ColumnHeader", "txtSMusteri", 20.6, 1.3, Field, "SMusteri"},
        {"ColumnHeader", "lblSkMusteriM", 48.7, 1.3, Label, QT_TR_NOOP("Müşterinin Adı"), B},
        {"ColumnHeader", "txtSkMusteriM", 48.7, 7.7, Field, "SkMusteriM"},
        {"ColumnHeader", "lblAltToplam", 0, 1.3, Label, QT_TR_NOOP("Toplam Sipariş"), RB},
        {"ColumnHeader", "txtAltToplam", 0, 7.4, Field, "qSipHes2.ALTTOPLAM", R},

        {"Detail", "lblSiparisKod", 2.1, 2.1, Label, QT_TR_NOOP("Sipariş No"), B},
        {"Detail", "txtSiparisKod", 38.1, 2.1, Field, "SiparisKod"},
        {"Detail", "lblSMusRef", 76.2, 2.1, Label, QT_TR_NOOP("Müşteri Referansı"), B},
        {"Detail", "txtSMusRef", 118.5, 2.1, Field, "SMusRef"},
        {"Detail", "lblSAlimTarihi", 2.1, 9.0, Label, QT_TR_NOOP("Sipariş Alım Tarihi"), B},
        {"Detail", "txtSAlimTarihi", 38.1, 9.0, Field, "SAlimTarihi"},
        {"Detail", "lblSTeslimTarihi", 76.2, 9.0, Label, QT_TR_NOOP("Siparişin Teslim Tarihi"), B},
        {"Detail", "txtSTeslimTarihi", 118.5, 9.0, Field, "STeslimTarihi"},
        {"Detail", "lblSBirimFiyat", 2.1, 15.6, Label, QT_TR_NOOP("Birim Fiyatı"), B},
        {"Detail", "txtSBirimFiyat", 38.1, 15.6, Field, "SBirimFiyat"},
        {"Detail", "lblSGelenSayfa", 76.2, 15.6, Label, QT_TR_NOOP("Gelen Sayfa Sayısı"), B},
        {"Detail", "txtSGelenSayfa", 118.5, 15.6, Field, "SGelenSayfa"},
        {"Detail", "lblSCikanIs2", 2.1, 22.5, Label, QT_TR_NOOP("Çıkan Sayfa"), B},
        {"Detail", "txtSCikanIs2", 38.1, 22.5, Field, "SCikanIs2"},
        {"Detail", "lblSToplamFiyat", 76.2, 22.5, Label, QT_TR_NOOP("Toplam Fiyat"), B},
        {"Detail", "txtSToplamFiyat", 118.5, 22.5, Field, "SToplamFiyat"},
        {"Detail", "lblSNotlar", 2.1, 29.1, Label, QT_TR_NOOP("Önemli Notlar"), B},
        {"Detail", "memSNotlar", 2.1, 36.0, RichText, "SNotlar", {}, 184.9, 11.4, {AllEdges}, Fill::Window},

        {"Translators", "lblTercumanBilgileri", 2.1, 0.0, Label, QT_TR_NOOP("Tercüman Bilgileri"), B},
        {"Translators", "lblSipTerBName", 2.1, 5.0, Label, QT_TR_NOOP("Tercüman"), B},
        {"Translators", "txtSipTerBName", 56.1, 5.0, Field, "SipTerBName"},
        {"Translators", "lblSipADilName", 100.0, 5.0, Label, QT_TR_NOOP("Kaynak Dil"), B},
        {"Translators", "txtSipADilName", 136.5, 5.0, Field, "SipADilName"},
        {"Translators", "lblSipAGon", 2.1, 10.1, Label, QT_TR_NOOP("Tercümana Gönderildiği Tarih"), B},
        {"Translators", "txtSipAGon", 56.1, 10.1, Field, "SipAGon"},
        {"Translators", "lblSipAHDilName", 100.0, 10.1, Label, QT_TR_NOOP("Hedef Dil"), B},
        {"Translators", "txtSipAHDilName", 136.5, 10.1, Field, "SipAHDilName"},
        {"Translators", "lblSipAAlinma", 2.1, 15.1, Label, QT_TR_NOOP("Tercümandan Alındığı Tarih"), B},
        {"Translators", "txtSipAAlinma", 56.1, 15.1, Field, "SipAAlinma"},

        {"Files", "lblDosyalar", 2.1, 0.3, Label, QT_TR_NOOP("Siparişin Tercüme Dosyaları"), B},
        {"Files", "lblDoDosYol", 2.1, 5.3, Label, QT_TR_NOOP("Dosya Konumu"), B},
        {"Files", "txtDoDosYol", 38.1, 5.3, Field, "DoDosYol"},

        {"PageFooter", "lblTarih", 4.2, 0.8, Label, QT_TR_NOOP("Hazırlanma Tarihi ve Saati :"), B},
        {"PageFooter", "sysTarih", 54.2, 0.8, DateTime},
        {"PageFooter", "lblKayit", 95.2, 0.8, Label, QT_TR_NOOP("Kayıt Sayısı :"), B},
        {"PageFooter", "sysKayit", 118.5, 0.8, RecordCount},
        {"PageFooter", "lblSayfa", 156.1, 0.8, Label, QT_TR_NOOP("Sayfa :"), B},
        {"PageFooter", "sysSayfa", 174.6, 0.8, PageNumber},
        {"PageFooter", "lblHaklar", 0, 5.8, Label, QT_TR_NOOP("© 2026 KEVO geliştiricileri"), Small},
        {"PageFooter", "lblWeb", 0, 10.6, Label, QT_TR_NOOP("www.kevo.example.org"), Small},
    };
    // The bands go in before the items whose rows name them.
    QRGenT->addBands(bands);
    QRGenT->addItems(items);
}

TfrmRprTG::~TfrmRprTG()
{
    // Cleared only while the global still points here, so destroying an older form leaves a newer
    // one in place.
    if (frmRprTG == this)
        frmRprTG = nullptr;
}

} // namespace kevo::reports
