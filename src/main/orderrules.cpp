// The commands of the main window that have rules of their own: sending and discarding the
// held order changes, the confirmed delete, the order price and assignment fee rules, the
// notarised box, the jumps from the display-only pages, the order file picker, the about box,
// the licence text, the language commands and closing.
#include "about/aboutbox.h"
#include "data/globals.h"
#include "data/verimod.h"
#include "db/errors.h"
#include "dbctrls/dbcheckbox.h"
#include "dbctrls/dbedit.h"
#include "dbctrls/errorreporter.h"
#include "main/dlga.h"
#include "main/mainwindow.h"
#include "main/okbottomdlg.h"
#include "main/pageset.h"
#include "main/subpagecontrol.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace kevo::main {

namespace {

QString f(const char *name)
{
    return QString::fromUtf8(name);
}

// An amount of money, to the fourth decimal. Prices multiplied out carry the binary rounding
// error of the product (0.35 x 3 = 1.0499999999999998): compared and stored as money, a total
// that is right to the cent is left alone instead of being "corrected" into an edit.
double money(double amount)
{
    return std::round(amount * 10000.0) / 10000.0;
}

} // namespace

void TfrmMain::connectRules()
{
    if (auto *pages = qobject_cast<dbctrls::DBEdit *>(control(f("EditSCikanIs"))))
        connect(pages, &dbctrls::DBEdit::exited, this, [this] { guarded([this] { EditSCikanIsExit(); }); });
    if (auto *pages = qobject_cast<dbctrls::DBEdit *>(control(f("DBEdit1"))))
        connect(pages, &dbctrls::DBEdit::exited, this, [this] { guarded([this] { DBEdit1Exit(); }); });
    if (auto *box = qobject_cast<dbctrls::DBCheckBox *>(control(f("dbchbSNoter"))))
        connect(box, &QCheckBox::stateChanged, this, [this] { guarded([this] { dbchbSNoterClick(); }); });
    m_pages->onDetailClick = [this](const QString &area) {
        guarded([this, area] {
            if (area == QLatin1String("ScrollBox6"))
                ScrollBox6Click();
            else if (area == QLatin1String("ScrollBox15"))
                ScrollBox15Click();
            else if (area == QLatin1String("ScrollBox16"))
                ScrollBox16Click();
        });
    };
    if (!OpenDialog1) {
        OpenDialog1 = [this] {
            // No filter, no starting folder; room enough to read the names and dates.
            QFileDialog dialog(this);
            dialog.setFileMode(QFileDialog::ExistingFile);
            dialog.resize(dialog.sizeHint().expandedTo(QSize(760, 480)));
            return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
        };
    }
}

void TfrmMain::PostalaExecute()
{
    db::TableDataset *orders = m_module->tbSip;
    if (!orders->updatesPending())
        return;
    if (!OKBottomDlg)
        OKBottomDlg = new TOKBottomDlg(this);
    if (OKBottomDlg->exec() != QDialog::Accepted)
        return;
    orders->applyUpdates(); // one transaction: all of it or, on failure, nothing (still held)
    orders->commitUpdates();
    orders->refresh();
    m_module->qSipHes->close();
    m_module->qSipHes->open();
}

void TfrmMain::GeriAlExecute()
{
    db::TableDataset *orders = m_module->tbSip;
    if (orders->isEditing())
        orders->cancel();
    orders->cancelUpdates();
}

void TfrmMain::DSSilExecute()
{
    if (!DBNavMain->isPossible(dbctrls::DBNavigator::Delete))
        return;
    if (QMessageBox::question(this, tr("Dikkat!"), tr("Silmek istiyor musunuz?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    DBNavMain->click(dbctrls::DBNavigator::Delete);
}

void TfrmMain::EditSCikanIsExit()
{
    db::TableDataset *orders = m_module->tbSip;
    if (!orders->isOpen() || orders->isEmpty())
        return;
    db::Field *total = orders->fieldByName(f("SToplamFiyat"));
    const double unitPrice = orders->fieldByName(f("SBirimFiyat"))->asFloat();
    const double price = money(unitPrice * orders->fieldByName(f("SCikanIs2"))->asFloat());
    if (money(total->asFloat()) == price)
        return;
    if (!orders->isEditing())
        orders->edit();
    total->setAsFloat(price);
}

void TfrmMain::DBEdit1Exit()
{
    db::TableDataset *assignments = m_module->tbSipAraB;
    if (!assignments->isOpen() || assignments->fieldByName(f("SipTerTop"))->asFloat() != 0)
        return;
    assignments->edit(); // on an order without assignments this starts the first one
    const double unitPrice = m_module->tbDilTerA->fieldByName(f("DBirimFiyat"))->asFloat();
    assignments->fieldByName(f("SipTerTop"))
        ->setAsFloat(money(unitPrice * assignments->fieldByName(f("SipCikSa"))->asFloat()));
}

void TfrmMain::dbchbSNoterClick()
{
    db::TableDataset *orders = m_module->tbSip;
    if (!orders->isEditing()) {
        // The box changed on a browsing order: a move, or an edit cancelled or undone. The
        // caption and the copies follow the box by the data module's own rule, so that an
        // undone tick does not leave "Noterli" beside an empty box.
        m_module->tbSipAfterScroll();
        return;
    }
    auto *box = qobject_cast<QAbstractButton *>(control(f("dbchbSNoter")));
    const bool ticked = box && box->isChecked();
    orders->fieldByName(f("SNoter"))->setAsBoolean(ticked);
    setControlCaption(f("dbchbSNoter"), ticked ? tr("Noterli") : tr("Noterli değil"));
    setControlEnabled(f("dbSNoNus"), ticked);
}

namespace {

// Asks whether to go to the editable page; on "TAMAM" locates the record and shows the page.
void jump(TfrmMain &w, db::Dataset *from, const char *keyField, db::Dataset *to, const char *toKey, int page,
          int subPage)
{
    if (!frmDlgA)
        frmDlgA = new TfrmDlgA(&w);
    if (frmDlgA->exec() != QDialog::Accepted)
        return;
    const int key = from->fieldByName(f(keyField))->asInteger();
    to->locate(f(toKey), key);
    w.showPage(page, subPage);
}

} // namespace

void TfrmMain::ScrollBox6Click()
{
    jump(*this, m_module->tbSip2, "SiparisKod", m_module->tbSip, "SiparisKod", 0, 0);
}

void TfrmMain::ScrollBox15Click()
{
    jump(*this, m_module->tbSipAraD, "SipNo", m_module->tbSip, "SiparisKod", 0, 1);
}

void TfrmMain::ScrollBox16Click()
{
    jump(*this, m_module->tblDilTer2, "DTerCNo", m_module->tbTer, "TercumanKodu", 3, 0);
}

void TfrmMain::SipDosyaGozatExecute()
{
    const QString path = OpenDialog1 ? OpenDialog1() : QString();
    if (path.isEmpty())
        return;
    db::TableDataset *files = m_module->tbSipDos;
    db::Field *location = files->fieldByName(f("DoDosYol"));
    db::Field *name = files->fieldByName(f("DosyaName"));
    const QString native = QDir::toNativeSeparators(path);
    // The file-name part: what follows the last path separator (or drive colon).
    const qsizetype cut =
        std::max({native.lastIndexOf(QLatin1Char('/')), native.lastIndexOf(QLatin1Char('\\')),
                  native.lastIndexOf(QLatin1Char(':'))});
    const QString fileName = native.mid(cut + 1);
    if (native.size() > location->size())
        throw db::DatabaseError(
            tr("Dosyanın yolu %1 karakter; \"%2\" alanı en çok %3 karakter alabilir. Dosyayı daha "
               "kısa bir yola taşıyıp yeniden seçin.")
                .arg(native.size())
                .arg(location->displayLabel())
                .arg(location->size()));
    files->edit();
    location->setAsString(native);
    name->setAsString(fileName);
}

void TfrmMain::HakkindaExecute()
{
    if (!about::AboutBox)
        about::AboutBox = new about::TAboutBox(this);
    about::AboutBox->Timer1->stop();
    about::AboutBox->exec();
}

void TfrmMain::LisansExecute()
{
    // Whatever the desktop answers, nothing is reported.
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QStringLiteral("/License.txt")));
}

void TfrmMain::CikExecute()
{
    close();
}

bool TfrmMain::FormClose()
{
    if (m_module) {
        // Typed work is never lost unasked: an order edit goes into the held changes (so the
        // question below covers it), the pending edit of any other dataset is posted as a
        // move would. A refused post keeps the window open. A record a wizard left unstored is
        // the wizard's to settle at its next run; at the end of the program it is dropped.
        bool ok = true;
        const QList<db::Dataset *> wizardOwned = m_module->wizardDatasets();
        for (db::Dataset *ds : m_module->findChildren<db::Dataset *>()) {
            if (!ok)
                break;
            if (ds->isEditing() && !wizardOwned.contains(ds))
                ok = dbctrls::runGuarded(this, [ds] { ds->checkBrowseMode(); });
        }
        if (!ok)
            return false;
        if (!dbctrls::runGuarded(this, [this] { PostalaExecute(); }))
            return false;
    }
    const auto closeHelp = externalCommands.value(QStringLiteral("CloseHelpWindows"));
    if (closeHelp)
        closeHelp();
    return true;
}

void TfrmMain::DilDegistirExecute()
{
    QApplication::setApplicationDisplayName(QStringLiteral("KEVO (Kevolant)"));
    YardimDosyasi = QCoreApplication::applicationDirPath() + QStringLiteral("/KEVO_Eng.chm");
    switchLanguage(QStringLiteral("DilDegistir"));
}

void TfrmMain::DilDegistirEExecute()
{
    QApplication::setApplicationDisplayName(QStringLiteral("KEVO (Kevolant)"));
    YardimDosyasi = QCoreApplication::applicationDirPath() + QStringLiteral("/KEVO_Tur.chm");
    switchLanguage(QStringLiteral("DilDegistirE"));
}

void TfrmMain::switchLanguage(const QString &command)
{
    // The language side installs the module and has every window retranslate itself.
    const auto switchModule = externalCommands.value(command);
    if (switchModule)
        switchModule();
    // The window comes back as it opens: the orders page, every page control on its first
    // page, the navigator and the record commands on the orders, without a page change (no
    // refresh of the data). Datasets, positions, pending edits and held changes are untouched;
    // the window keeps its size and place.
    pcMain->blockSignals(true);
    pcMain->setCurrentIndex(0);
    pcMain->blockSignals(false);
    for (SubPageControl *sub : {SipAlt, MusAlt, TercAlt, GPAlt})
        sub->setCurrentIndex(0);
    if (m_module) {
        DBNavMain->setDataSource(m_module->dsSip);
        VeriKaynagiDegistir(m_module->dsSip);
    }
}

} // namespace kevo::main
