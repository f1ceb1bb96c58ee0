/*
 * Implements the new order wizard over three linked tables: the order in tbSipW, its translator
 * assignment in tbSipAraBW and one of its files in tbSipDosW. Each data page starts a record on
 * entry, and the page after it stores that record first. So the order is stored before its
 * assignment is started, and the assignment before its file. Three handlers, hooked to controls
 * that build() creates, fill derived fields. Each runs through runGuarded, as the frame's buttons
 * do.
 */
#include "wizards/orderwizard.h"

#include "data/verimod.h"
#include "db/errors.h"
#include "dbctrls/dbedit.h"
#include "dbctrls/errorreporter.h"
#include "dbctrls/formpage.h"

#include <QAbstractButton>
#include <QDir>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace kevo::wizards {

TfrmYenSipWTC *frmYenSipWTC = nullptr;

using dbctrls::FormRow;
using dbctrls::RowFlag;

namespace {

QString n(const char *name)
{
    return QString::fromUtf8(name);
}

// An amount of money to the fourth decimal: a product that is right to the cent is not
// "corrected" for the binary rounding error of the multiplication.
double money(double amount)
{
    // Example: 0.1 x 3 gives 0.30000000000000004, which rounds back to 0.3; 12.5 x 4 stays 50.
    return std::round(amount * 10000.0) / 10000.0;
}

// A record that exists can be put into editing; false when there is none.
bool editCurrent(db::Dataset *ds)
{
    if (!ds->isOpen() || ds->recNo() == 0)
        return false;
    // A record that is already being edited or inserted is left in that state.
    if (!ds->isEditing())
        ds->edit();
    return true;
}

} // namespace

TfrmYenSipWTC::TfrmYenSipWTC(data::TVeriMod &module, QWidget *parent)
    : WizardFrame({"frmYenSipWTC", "PanelYSWT", "HeStTxtYSWT", "InStTextYSWT", "pcYSWT", "PanelYSW2",
                   "BtnYSWT1", "BtnYSWT2", "btnYSWT3"},
                  module, parent)
{
    build();
    // The controls are found by the object names given in pages(), so they exist only after
    // build(). A control with another name simply gets no handler.
    if (auto *pages = findChild<dbctrls::DBEdit *>(n("EditSCikanIsYSW")))
        connect(pages, &dbctrls::DBEdit::exited, this,
                [this] { dbctrls::runGuarded(this, [this] { EditSCikanIsYSWExit(); }); });
    if (auto *pages = findChild<dbctrls::DBEdit *>(n("DBEdit1YSW")))
        connect(pages, &dbctrls::DBEdit::exited, this,
                [this] { dbctrls::runGuarded(this, [this] { DBEdit1YSWExit(); }); });
    if (auto *browse = findChild<QAbstractButton *>(n("BitBtn1YSW"))) {
        browse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        connect(browse, &QAbstractButton::clicked, this,
                [this] { dbctrls::runGuarded(this, [this] { BitBtn1YSWClick(); }); });
    }
}

TfrmYenSipWTC::~TfrmYenSipWTC()
{
    if (frmYenSipWTC == this)
        frmYenSipWTC = nullptr;
}

QString TfrmYenSipWTC::caption() const
{
    return tr("Yeni Sipariş Sihirbazı");
}

QList<WizardPage> TfrmYenSipWTC::pages() const
{
    data::TVeriMod &m = module();
    WizardPage intro;
    intro.kind = WizardPage::Introduction;
    intro.name = n("GirisYSWT");
    intro.instruction = tr("Merhaba!... Ben KEVO Sihirbazı. Yeni sipariş girmenizde size yardımcı olacağım.");
    intro.label = tr("Yeni Sipariş Girme") + QStringLiteral("\n\n") + tr("Sihirbazına hoşgeldiniz.");

    WizardPage order;
    order.name = n("YeniSipYSWT");
    order.header = tr("Yeni Sipariş");
    order.instruction = tr("Lütfen yeni sipariş verilerini girin.");
    order.columns = 3;
    order.starts = m.tbSipW;
    order.focus = n("dbcbMAdiYSW");
    // The two date fields take at most 10 characters. The pages-out and total rows are the ones
    // EditSCikanIsYSWExit reads and writes.
    order.rows = {
        FormRow::edit(tr("Sipariş Kodu"), n("EditSiparisKodYSW"), m.dsSipW, n("SiparisKod"),
                      RowFlag::Disabled),
        FormRow::lookup(tr("Müşterinin Adı"), n("dbcbMAdiYSW"), m.dsSipW, n("SMusteri"),
                        {m.dsMus, n("SirketNo"), n("SirketAdi")}),
        FormRow::edit(tr("Müşteri Referansı"), n("EditMusRefYSW"), m.dsSipW, n("SMusRef")),
        FormRow::edit(tr("Sipariş Alım Tarihi"), n("EditSAlimTarihiYSW"), m.dsSipW, n("SAlimTarihi"))
            .withMaxLength(10),
        FormRow::edit(tr("Siparişin Teslim Tarihi"), n("EditSTeslimTarihiYSW"), m.dsSipW, n("STeslimTarihi"))
            .withMaxLength(10),
        FormRow::edit(tr("Birim Fiyatı"), n("EditSBirimFiyatYSW"), m.dsSipW, n("SBirimFiyat")),
        FormRow::edit(tr("Gelen Sayfa Sayısı"), n("DBEdit16YSW"), m.dsSipW, n("SGelenSayfa")),
        FormRow::edit(tr("Çıkan Sayfa Sayısı"), n("EditSCikanIsYSW"), m.dsSipW, n("SCikanIs2")),
        FormRow::edit(tr("Toplam Fiyat"), n("EditSToplamFiyatYSW"), m.dsSipW, n("SToplamFiyat")),
        FormRow::memo(QString(), n("dbmmNotlarYSW"), m.dsSipW, n("SNotlar")),
    };

    WizardPage translator;
    translator.name = n("SipGorTerYSW");
    translator.caption = tr("Siparişte Görevli Tercümanlar");
    translator.header = tr("Yeni siparişte görevli tercüman");
    translator.instruction = tr("Lütfen girmiş olduğunuz yeni sipariş için tercüman verilerini girin.");
    // Reaching this page stores the order before an assignment record is started.
    translator.storesFirst = m.tbSipW;
    translator.starts = m.tbSipAraBW;
    translator.focus = n("dblcbSipArTerYSW");
    // Both language lookups read dbDilTerA. The fee row is the one DBEdit1YSWExit fills.
    translator.rows = {
        FormRow::edit(tr("Sıra Numarası"), n("EditSiraNoYSW"), m.dsSipAraBW, n("SiraNo"), RowFlag::Disabled),
        FormRow::edit(tr("Sipariş No"), n("EditSipNoYSW"), m.dsSipAraBW, n("SipNo"), RowFlag::Disabled),
        FormRow::lookup(tr("Siparişte Görevlendirilen Tercümanlar"), n("dblcbSipArTerYSW"), m.dsSipAraBW,
                        n("SipTer"), {m.dsTer, n("TercumanKodu"), n("TAdiSoyadi")}),
        FormRow::edit(tr("Tercümana Gönderildiği Tarih"), n("EditSGonTarYSW"), m.dsSipAraBW, n("SipAGon")),
        FormRow::edit(tr("Tercümandan Alındığı Tarih"), n("EditSipAlinTarYSW"), m.dsSipAraBW,
                      n("SipAAlinma")),
        FormRow::lookup(tr("Kaynak Dili (yani ücreti) seç"), n("dblcDilSecYSW"), m.dsSipAraBW, n("SipADil"),
                        {m.dbDilTerA, n("DDil"), n("DDilNameTer")}),
        FormRow::lookup(tr("Hedef Dil"), n("dblkcbxHedDilYSW"), m.dsSipAraBW, n("SipAHDil"),
                        {m.dbDilTerA, n("DHDil"), n("DHDilNameTer")}),
        FormRow::edit(tr("Çıkan Sayfa"), n("DBEdit1YSW"), m.dsSipAraBW, n("SipCikSa")),
        FormRow::edit(tr("Toplam ücret"), n("EditSipTerTopYSW"), m.dsSipAraBW, n("SipTerTop")),
    };

    WizardPage file;
    file.name = n("SipDosYSW");
    file.caption = tr("Siparişin Dosyaları");
    file.header = tr("Yeni siparişin dosyaları");
    file.instruction = tr("Lütfen girmiş olduğunuz yeni sipariş için dosyaları girin.");
    // Reaching the file page stores the assignment first.
    file.storesFirst = m.tbSipAraBW;
    file.starts = m.tbSipDosW;
    file.focus = n("EditDoDosYolYSW");
    // The path row carries the Göz At button named BitBtn1YSW, which the constructor connects to
    // BitBtn1YSWClick.
    file.rows = {
        FormRow::edit(tr("Sıra No"), n("EditDosyaSiraNoYSW"), m.dsSipDosW, n("DosyaSiraNo"),
                      RowFlag::Disabled),
        FormRow::edit(tr("Sipariş No"), n("EditDoSipNoYSW"), m.dsSipDosW, n("DoSipNo"), RowFlag::Disabled),
        FormRow::edit(tr("Dosyanın Diskteki Konumu"), n("EditDoDosYolYSW"), m.dsSipDosW, n("DoDosYol"))
            .withButton({nullptr, tr("Göz At"), n("BitBtn1YSW"), {}}),
        FormRow::edit(tr("Sayfa Adeti"), n("EditSayfaYSW"), m.dsSipDosW, n("DoSayfa")),
    };

    WizardPage closing;
    closing.kind = WizardPage::Closing;
    closing.name = n("BitisYSWT");
    // Reaching the closing page stores the file record, so Finish only closes the window.
    closing.storesFirst = m.tbSipDosW;
    return {intro, order, translator, file, closing};
}

void TfrmYenSipWTC::EditSCikanIsYSWExit()
{
    db::TableDataset *order = module().tbSipW;
    // With no open order, or no current record, there is nothing to compute.
    if (!order->isOpen() || order->recNo() == 0)
        return;
    db::Field *total = order->fieldByName(n("SToplamFiyat"));
    // Example: a unit price of 12.5 and 4 pages out give 50.
    const double price = money(order->fieldByName(n("SBirimFiyat"))->asFloat() *
                               order->fieldByName(n("SCikanIs2"))->asFloat());
    // An equal total leaves the record untouched, so leaving the field unchanged does not put the
    // order into editing.
    if (money(total->asFloat()) == price)
        return;
    // The new total stays in the edited record until the order is stored on entering the next
    // page.
    editCurrent(order);
    total->setAsFloat(price);
}

void TfrmYenSipWTC::DBEdit1YSWExit()
{
    db::TableDataset *assignment = module().tbSipAraBW;
    // The fee is filled only while it is still 0, so a fee typed by hand is never overwritten.
    if (!assignment->isOpen() || assignment->recNo() == 0 ||
        assignment->fieldByName(n("SipTerTop"))->asFloat() != 0)
        return;
    editCurrent(assignment);
    // The pair made current by the latest choice of translator or language gives the price.
    const double unitPrice = module().tbDilTerA->fieldByName(n("DBirimFiyat"))->asFloat();
    // Example: a pair price of 20 and 7 pages out give a fee of 140.
    assignment->fieldByName(n("SipTerTop"))
        ->setAsFloat(money(unitPrice * assignment->fieldByName(n("SipCikSa"))->asFloat()));
}

void TfrmYenSipWTC::BitBtn1YSWClick()
{
    // With no dialog set the path is empty. An empty path, as from a cancelled dialog, changes
    // nothing.
    const QString path = OpenDialog1 ? OpenDialog1() : QString();
    if (path.isEmpty())
        return;
    db::TableDataset *file = module().tbSipDosW;
    // Without an open file table that has a current record, the chosen path is dropped.
    if (!file->isOpen() || file->recNo() == 0)
        return;
    db::Field *location = file->fieldByName(n("DoDosYol"));
    db::Field *name = file->fieldByName(n("DosyaName"));
    const QString native = QDir::toNativeSeparators(path);
    // The file-name part: what follows the last path separator (or drive colon).
    const qsizetype cut =
        std::max({native.lastIndexOf(QLatin1Char('/')), native.lastIndexOf(QLatin1Char('\\')),
                  native.lastIndexOf(QLatin1Char(':'))});
    // The length check comes before editCurrent, so a path that is too long leaves the record as
    // it was. The thrown error carries the path length and the field's limit.
    if (native.size() > location->size())
        throw db::DatabaseError(
            tr("Dosyanın yolu %1 karakter; \"%2\" alanı en çok %3 karakter alabilir. Dosyayı "
               "daha kısa bir yola taşıyıp yeniden seçin.")
                .arg(native.size())
                .arg(location->displayLabel())
                .arg(location->size()));
    editCurrent(file);
    location->setAsString(native);
    // Example: C:\docs\a.doc gives a cut of 7 and the name a.doc. With no separator the cut is -1
    // and the whole path becomes the name.
    name->setAsString(native.mid(cut + 1));
}

} // namespace kevo::wizards
