/*
 * Builds the translator detail report's layout once, in the constructor. The shared office
 * settings go in first, then the master tbSipAraD with the totals query qSipTerHes, then a band
 * table and an item table handed to the report. There are no SubDetail bands: each assignment is
 * one framed Detail block, and the translator and the translator's total stand in the column
 * header. Each item row names its band by the band table's string, and the destructor clears
 * frmRaporTer2 so the report command skips a destroyed form.
 */
#include "reports/translatorreport.h"

#include "data/verimod.h"
#include "report/report.h"
#include "reports/officereport.h"

namespace kevo::reports {

// Set by createReports; RaporlaExecute previews this report only while this is non-null.
TfrmRaporTer2 *frmRaporTer2 = nullptr;

TfrmRaporTer2::TfrmRaporTer2(data::TVeriMod &module, QObject *parent)
    : QObject(parent)
    , QRRepTer(new report::Report(this))
{
    using namespace report;
    setObjectName(QStringLiteral("frmRaporTer2"));
    // The context is the class's meta-object name, kevo::reports::TfrmRaporTer2, under which
    // lupdate files this constructor's QT_TR_NOOP texts; another string would leave them
    // untranslated.
    setUpOfficeReport(*QRRepTer, "QRRepTer", staticMetaObject.className(),
                      QT_TR_NOOP("Tercüman Ayrıntı Raporu"));
    QRRepTer->setMaster(module.tbSipAraD);
    // Added because the column header's total field names it, as the prefix of
    // qSipTerHes.TERCTOPLAM.
    QRRepTer->addDataset(module.qSipTerHes);
    QRRepTer->setProgressWhilePrinting(true);

    // Heights are in millimetres: the last Detail row starts at 29.1 of the band's 34.9. The
    // column header is the only fully framed band.
    const Band bands[] = {
        {"PageHeader", BandType::PageHeader, 13.5},
        {"ColumnHeader", BandType::ColumnHeader, 14.0, {AllEdges}},
        // The band above closes its top.
        {"Detail", BandType::Detail, 34.9, {BottomEdge | LeftEdge | RightEdge, LineStyle::DashDot}},
        {"PageFooter", BandType::PageFooter, 16.4},
    };
    // B and RB differ only in alignment; Small is bold and right-aligned at size 8, against the
    // base 10 pt.
    const TextStyle B{Bold};
    const TextStyle R{Regular, Align::Right};
    const TextStyle RB{Bold, Align::Right};
    const TextStyle Small{Bold, Align::Right, 8};
    // Each row gives band, name, x, y and kind, then the label text or field name and a style.
    // Only the total field carries a dataset prefix.
    const Item items[] = {
        {"PageHeader",
         "lblTitle",
         0,
         3.4,
         Label,
         QT_TR_NOOP("Tercüman Ayrıntı Raporu"),
         {Bold | Italic, Align::Center, 16}},

        // The translator of the assignment current when the header prints: all are that translator's.
        {"ColumnHeader", "lblSipTer", 0.8, 1.3, Label, QT_TR_NOOP("Tercüman No"), B},
        {"ColumnHeader", "txtSipTer", 25.1, 1.3, Field, "SipTer"},
        {"ColumnHeader", "lblSipTerBName", 48.7, 1.3, Label,
         QT_TR_NOOP("Siparişte Görevlendirilen Tercümanlar"), B},
        {"ColumnHeader", "txtSipTerBName", 48.7, 7.1, Field, "SipTerBName"},
        {"ColumnHeader", "lblTercToplam", 0, 1.3, Label, QT_TR_NOOP("Toplam tercüman sipariş"), RB},
        {"ColumnHeader", "txtTercToplam", 0, 6.3, Field, "qSipTerHes.TERCTOPLAM", R},

        {"Detail", "lblSipNo", 2.1, 2.1, Label, QT_TR_NOOP("Sipariş No"), B},
        {"Detail", "txtSipNo", 58.7, 2.1, Field, "SipNo"},
        {"Detail", "lblSiraNo", 89.7, 2.1, Label, QT_TR_NOOP("Sıra Numarası"), B},
        {"Detail", "txtSiraNo", 138.6, 2.1, Field, "SiraNo"},
        {"Detail", "lblSipAGon", 2.1, 9.0, Label, QT_TR_NOOP("Tercümana Gönderildiği Tarih"), B},
        {"Detail", "txtSipAGon", 58.7, 9.0, Field, "SipAGon"},
        {"Detail", "lblSipAAlinma", 89.7, 9.0, Label, QT_TR_NOOP("Tercümandan Alındığı Tarih"), B},
        {"Detail", "txtSipAAlinma", 138.6, 9.0, Field, "SipAAlinma"},
        {"Detail", "lblSipADilName", 2.1, 15.6, Label, QT_TR_NOOP("Kaynak Dili (yani ücreti) seç"), B},
        {"Detail", "txtSipADilName", 58.7, 15.6, Field, "SipADilName"},
        {"Detail", "lblSipAHDilName", 89.7, 15.6, Label, QT_TR_NOOP("Hedef Dil"), B},
        {"Detail", "txtSipAHDilName", 138.6, 15.6, Field, "SipAHDilName"},
        {"Detail", "lblSipCikSa", 2.1, 22.5, Label, QT_TR_NOOP("Çıkan Sayfa"), B},
        {"Detail", "txtSipCikSa", 58.7, 22.5, Field, "SipCikSa"},
        {"Detail", "lblSipTerTop", 89.7, 22.5, Label, QT_TR_NOOP("Toplam ücret"), B},
        {"Detail", "txtSipTerTop", 138.6, 22.5, Field, "SipTerTop"},
        {"Detail", "lblSipDosNoName", 2.1, 29.1, Label, QT_TR_NOOP("Dosya Adı"), B},
        {"Detail", "txtSipDosNoName", 58.7, 29.1, Field, "SipDosNoName"},

        {"PageFooter", "lblTarih", 4.2, 0.8, Label, QT_TR_NOOP("Hazırlanma Tarihi ve Saati :"), B},
        {"PageFooter", "sysTarih", 54.2, 0.8, DateTime},
        {"PageFooter", "lblKayit", 95.2, 0.8, Label, QT_TR_NOOP("Kayıt Sayısı :"), B},
        {"PageFooter", "sysKayit", 118.5, 0.8, RecordCount},
        {"PageFooter", "lblSayfa", 156.1, 0.8, Label, QT_TR_NOOP("Sayfa :"), B},
        {"PageFooter", "sysSayfa", 174.6, 0.8, PageNumber},
        {"PageFooter", "lblHaklar", 0, 5.8, Label, QT_TR_NOOP("© 2026 KEVO geliştiricileri"), Small},
        {"PageFooter", "lblWeb", 0, 10.6, Label, QT_TR_NOOP("www.kevo.example.org"), Small},
    };
    QRRepTer->addBands(bands);
    QRRepTer->addItems(items);
}

TfrmRaporTer2::~TfrmRaporTer2()
{
    // Cleared only while the global still points here, so destroying an older form leaves a newer
    // one in place.
    if (frmRaporTer2 == this)
        frmRaporTer2 = nullptr;
}

} // namespace kevo::reports
