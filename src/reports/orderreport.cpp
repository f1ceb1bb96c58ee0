/*
 * Builds the general orders report's layout once, in the constructor. The shared office settings
 * go in first, then the master tbSip with the translators, files and totals datasets, then a band
 * table and an item table handed to the report. Unlike the customer report, the customer number
 * and name sit in the Detail band, so each order block shows its own customer, and the column
 * header carries only the overall total. Each item row names its band by the band table's string,
 * and the destructor clears frmRprOvrl so the report command skips a destroyed form.
 */
#include "reports/orderreport.h"

#include "data/verimod.h"
#include "report/report.h"
#include "reports/officereport.h"

namespace kevo::reports {

// Set by createReports; RaporlaExecute previews this report only while this is non-null.
TfrmRprOvrl *frmRprOvrl = nullptr;

TfrmRprOvrl::TfrmRprOvrl(data::TVeriMod &module, QObject *parent)
    : QObject(parent)
    , QRGenOvrl(new report::Report(this))
{
    using namespace report;
    setObjectName(QStringLiteral("frmRprOvrl"));
    // The context is the class's meta-object name, kevo::reports::TfrmRprOvrl, under which lupdate
    // files this constructor's QT_TR_NOOP texts; another string would leave them untranslated.
    setUpOfficeReport(*QRGenOvrl, "QRGenOvrl", staticMetaObject.className(), QT_TR_NOOP("Genel Rapor"));
    QRGenOvrl->setMaster(module.tbSip);
    // These datasets are named by the layout: the SubDetail bands name tbSipAraB and tbSipDos, and
    // the total field carries the qSipHes prefix, so a rename must change both places.
    QRGenOvrl->addDataset(module.tbSipAraB);
    QRGenOvrl->addDataset(module.tbSipDos);
    QRGenOvrl->addDataset(module.qSipHes);

    constexpr Edges Open = BottomEdge | LeftEdge | RightEdge; // the block goes on from the band above
    // Heights are in millimetres and must hold their last rows. The Detail memo ends at 43.1 +
    // 11.4 = 54.5 of 59.3, and the last Translators row starts at 29.1 of 35.2 and the last Files
    // row at 23.3 of 29.4. A row added below means raising the band's height. Only this report's
    // page footer is framed, with a dashed rule along its top.
    const Band bands[] = {
        {"PageHeader", BandType::PageHeader, 13.5},
        {"ColumnHeader", BandType::ColumnHeader, 14.0, {TopEdge | LeftEdge | RightEdge}},
        {"Detail", BandType::Detail, 59.3, {AllEdges, LineStyle::DashDot}},
        {"Translators", BandType::SubDetail, 35.2, {Open, LineStyle::DashDot}, "tbSipAraB", KeepWithDetail},
        {"Files", BandType::SubDetail, 29.4, {Open, LineStyle::DashDot}, "tbSipDos", KeepWithDetail},
        {"PageFooter", BandType::PageFooter, 16.4, {TopEdge, LineStyle::Dash}},
    };
    // B and RB differ only in alignment; Small is bold and right-aligned at size 8, against the
    // base 10 pt.
    const TextStyle B{Bold};
    const TextStyle R{Regular, Align::Right};
    const TextStyle RB{Bold, Align::Right};
    const TextStyle Small{Bold, Align::Right, 8};
    // Each row gives band, name, x, y and kind, then the label text or field name and a style.
    // Only the memo adds width, height, frame and fill; its 2.1 + 184.9 = 187.0 fits the 190 mm
    // between A4's side margins. Only the total field carries a dataset prefix.
    const Item items[] = {
        {"PageHeader",
         "lblTitle",
         0,
         3.4,
         Label,
         QT_TR_NOOP("Genel Rapor"),
         {Bold | Italic, Align::Center, 16}},

        {"ColumnHeader", "lblToplam", 0, 1.3, Label, QT_TR_NOOP("Toplam Sipariş"), RB},
        {"ColumnHeader", "txtToplam", 0, 7.4, Field, "qSipHes.TOPLAM", R},

        {"Detail", "lblSMusteri", 0.8, 1.3, Label, QT_TR_NOOP("Müşteri No"), B},
        {"Detail", "txtSMusteri", 20.6, 1.3, Field, "SMusteri"},
        {"Detail", "lblSkMusteriM", 76.2, 1.3, Label, QT_TR_NOOP("Müşterinin Adı"), B},
        {"Detail", "txtSkMusteriM", 76.2, 6.9, Field, "SkMusteriM"},
        {"Detail", "lblSiparisKod", 2.1, 13.0, Label, QT_TR_NOOP("Sipariş No"), B},
        {"Detail", "txtSiparisKod", 38.1, 13.0, Field, "SiparisKod"},
        {"Detail", "lblSMusRef", 76.2, 13.0, Label, QT_TR_NOOP("Müşteri Referansı"), B},
        {"Detail", "txtSMusRef", 118.5, 13.0, Field, "SMusRef"},
        {"Detail", "lblSAlimTarihi", 2.1, 19.1, Label, QT_TR_NOOP("Sipariş Alım Tarihi"), B},
        {"Detail", "txtSAlimTarihi", 38.1, 19.1, Field, "SAlimTarihi"},
        {"Detail", "lblSTeslimTarihi", 76.2, 19.1, Label, QT_TR_NOOP("Siparişin Teslim Tarihi"), B},
        {"Detail", "txtSTeslimTarihi", 118.5, 19.1, Field, "STeslimTarihi"},
        {"Detail", "lblSBirimFiyat", 2.1, 25.4, Label, QT_TR_NOOP("Birim Fiyatı"), B},
        {"Detail", "txtSBirimFiyat", 38.1, 25.4, Field, "SBirimFiyat"},
        {"Detail", "lblSGelenSayfa", 76.2, 25.4, Label, QT_TR_NOOP("Gelen Sayfa Sayısı"), B},
        {"Detail", "txtSGelenSayfa", 118.5, 25.4, Field, "SGelenSayfa"},
        {"Detail", "lblSCikanIs2", 2.1, 31.8, Label, QT_TR_NOOP("Çıkan Sayfa"), B},
        {"Detail", "txtSCikanIs2", 38.1, 31.8, Field, "SCikanIs2"},
        {"Detail", "lblSToplamFiyat", 76.2, 31.8, Label, QT_TR_NOOP("Toplam Fiyat"), B},
        {"Detail", "txtSToplamFiyat", 118.5, 31.8, Field, "SToplamFiyat"},
        {"Detail", "lblSNotlar", 2.1, 37.0, Label, QT_TR_NOOP("Önemli Notlar"), B},
        {"Detail", "memSNotlar", 2.1, 43.1, RichText, "SNotlar", {}, 184.9, 11.4, {AllEdges}, Fill::Window},

        {"Translators", "lblTercumanlar", 77.5, 0.8, Label, QT_TR_NOOP("Görevli Tercümanlar"), B},
        {"Translators", "lblSiraNo", 2.1, 6.1, Label, QT_TR_NOOP("Sıra No"), B},
        {"Translators", "txtSiraNo", 50.8, 6.1, Field, "SiraNo"},
        {"Translators", "lblSipNo", 92.3, 6.1, Label, QT_TR_NOOP("Sipariş No"), B},
        {"Translators", "txtSipNo", 145.3, 6.1, Field, "SipNo"},
        {"Translators", "lblSipTerBName", 2.1, 11.6, Label, QT_TR_NOOP("Tercüman"), B},
        {"Translators", "txtSipTerBName", 50.8, 11.6, Field, "SipTerBName"},
        {"Translators", "lblSipAGon", 92.3, 11.6, Label, QT_TR_NOOP("Tercümana Gönderilme Tarihi"), B},
        {"Translators", "txtSipAGon", 145.3, 11.6, Field, "SipAGon"},
        {"Translators", "lblSipAAlinma", 2.1, 17.2, Label, QT_TR_NOOP("Tercümandan Alınma Tarihi"), B},
        {"Translators", "txtSipAAlinma", 50.8, 17.2, Field, "SipAAlinma"},
        {"Translators", "lblSipADilName", 92.3, 17.2, Label, QT_TR_NOOP("Kaynak Dil"), B},
        {"Translators", "txtSipADilName", 145.3, 17.2, Field, "SipADilName"},
        {"Translators", "lblSipAHDilName", 2.1, 22.8, Label, QT_TR_NOOP("Hedef Dil"), B},
        {"Translators", "txtSipAHDilName", 50.8, 22.8, Field, "SipAHDilName"},
        {"Translators", "lblSipCikSa", 92.3, 22.8, Label, QT_TR_NOOP("Çıkan Sayfa"), B},
        {"Translators", "txtSipCikSa", 145.3, 22.8, Field, "SipCikSa"},
        {"Translators", "lblSipDosNoName", 2.1, 29.1, Label, QT_TR_NOOP("Dosya Adı"), B},
        {"Translators", "txtSipDosNoName", 50.8, 29.1, Field, "SipDosNoName"},

        {"Files", "lblDosyalar", 87.6, 0.8, Label, QT_TR_NOOP("Dosyalar"), B},
        {"Files", "lblDosyaSiraNo", 2.1, 6.1, Label, QT_TR_NOOP("Sıra No"), B},
        {"Files", "txtDosyaSiraNo", 50.8, 6.1, Field, "DosyaSiraNo"},
        {"Files", "lblDoSipNo", 92.3, 6.1, Label, QT_TR_NOOP("Sipariş No"), B},
        {"Files", "txtDoSipNo", 145.3, 6.1, Field, "DoSipNo"},
        {"Files", "lblDoDosYol", 2.1, 11.6, Label, QT_TR_NOOP("Dosya Konumu"), B},
        {"Files", "txtDoDosYol", 50.8, 11.6, Field, "DoDosYol"},
        {"Files", "lblDosyaName", 2.1, 17.7, Label, QT_TR_NOOP("Dosya Adı"), B},
        {"Files", "txtDosyaName", 50.8, 17.7, Field, "DosyaName"},
        {"Files", "lblDoSayfa", 2.1, 23.3, Label, QT_TR_NOOP("Sayfa Sayısı"), B},
        {"Files", "txtDoSayfa", 50.8, 23.3, Field, "DoSayfa"},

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
    QRGenOvrl->addBands(bands);
    QRGenOvrl->addItems(items);
}

TfrmRprOvrl::~TfrmRprOvrl()
{
    // Cleared only while the global still points here, so destroying an older form leaves a newer
    // one in place.
    if (frmRprOvrl == this)
        frmRprOvrl = nullptr;
}

} // namespace kevo::reports
