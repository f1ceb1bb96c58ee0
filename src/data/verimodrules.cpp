// The rules the data module runs: start-up, new-row defaults and focus moves, the refusal
// of rows for unsent orders, re-reads after posts, the notarisation caption and the totals.
#include "data/daredavdb.h"
#include "data/failuretext.h"
#include "data/globals.h"
#include "data/verimod.h"
#include "db/errors.h"
#include "platform/diagnostic.h"
#include "platform/keyboardlayout.h"

#include <QCoreApplication>
#include <QTimer>

#include <optional>

namespace kevo::data {

void TVeriMod::DataModuleCreate()
{
    // 1-3: connect and open the tables; a failure leaves the rest of the list closed. Its
    // text goes to the diagnostic channel, and the user is told once the window shows.
    std::optional<db::DatabaseError> failure;
    try {
        DaredavDB.close();
        DaredavDB.aliasName = QString::fromLatin1(DaredavAlias);
        DaredavDB.open();
        for (db::Dataset *ds : openingOrder())
            ds->open();
    } catch (const db::DatabaseError &e) {
        platform::diagnostic(e.message());
        failure = e;
    } catch (const std::exception &e) {
        platform::diagnostic(QString::fromUtf8(e.what()));
        failure = db::DatabaseError(QString::fromUtf8(e.what()));
    }
    if (failure && failure->location.isEmpty() && failure->kind() != db::ErrorKind::AliasFile)
        failure = DaredavDB.failure(failure->kind(), failure->message()); // name the database

    // 4-6: the interface language follows the keyboard layout.
    try {
        const QString layout = platform::keyboardLayoutName().trimmed();
        platform::diagnostic(QStringLiteral("Klavye : %1").arg(layout));
        const QString lower = layout.toLower();
        const bool turkish = lower == QLatin1String("0000041f") || lower == QLatin1String("0001041f");
        if (m_main)
            m_main->executeAction(turkish ? QStringLiteral("DilDegistirE") : QStringLiteral("DilDegistir"));
    } catch (const db::DatabaseError &e) {
        platform::diagnostic(QStringLiteral("Hata : %1").arg(e.message()));
    } catch (const std::exception &e) {
        platform::diagnostic(QStringLiteral("Hata : %1").arg(QString::fromUtf8(e.what())));
    }

    // 7: the about box is the start-up screen.
    if (m_showStartupScreen)
        m_showStartupScreen();

    // A database that did not open, or opened only for reading, is said once, over the main
    // window and in the interface's language.
    if (failure || DaredavDB.isReadOnly()) {
        const db::DatabaseError where =
            failure ? *failure : DaredavDB.failure(db::ErrorKind::ReadOnly, QString());
        QTimer::singleShot(0, this, [this, where, opened = !failure] {
            if (m_main)
                m_main->showAttention(opened ? readOnlyText(where) : startupFailureText(where));
        });
    }
}

void TVeriMod::UygulamaOlaylariHint(const QString &hint)
{
    if (m_main)
        m_main->setStatusText(hint);
}

void TVeriMod::focus(const char *control)
{
    if (m_main)
        m_main->focusControl(QString::fromLatin1(control));
}

void TVeriMod::tbSipNewRecord()
{
    focus("dbcbMAdi");
    tbSip->fieldByName(QStringLiteral("SNoter"))->setAsBoolean(false);
}

void TVeriMod::tbMusNewRecord()
{
    focus("EditSirketAdi");
}

void TVeriMod::tbMusDurNewRecord()
{
    focus("EditReyting");
}

void TVeriMod::tbTerNewRecord()
{
    // The translator is stored at once, so that its language pairs can be entered.
    tbTer->post();
    focus("EditTAdiSoyadi");
}

void TVeriMod::tbSipAraNewRecord()
{
    focus("dblcbSipArTer");
}

void TVeriMod::tbSipAraBNewRecord()
{
    focus("dblcbSipArTer");
}

void TVeriMod::tbDilNewRecord()
{
    focus("EditDil");
}

void TVeriMod::tbDilTerANewRecord()
{
    focus("dblcbDDil");
}

void TVeriMod::refuseUnsentOrder(db::Dataset &ds, const char *linkField)
{
    if (ds.fieldByName(QString::fromLatin1(linkField))->asInteger() != 0)
        return;
    if (m_main)
        m_main->showAttention(
            tr("Sipariş Formunda veritabanına gönderilmemiş durumda güncellemeleriniz var!") +
            QStringLiteral("\n\r") +
            tr("Burada veri girmek ve veritabına kaydetmek için, önce bu verileri veritabanına "
               "gönderin (F12)"));
    ds.cancel();
    throw db::Abort();
}

void TVeriMod::tbSipAraBBeforePost()
{
    refuseUnsentOrder(*tbSipAraB, "SipNo");
}

void TVeriMod::tbSipDosBeforePost()
{
    refuseUnsentOrder(*tbSipDos, "DoSipNo");
}

void TVeriMod::tbSipAraBAfterPost()
{
    tbSip->refresh();
    tbSipAra->refresh();
}

void TVeriMod::tbSipDosAfterPost()
{
    tbSipAraB->refresh();
}

void TVeriMod::tbSipAfterScroll()
{
    if (RaporHazirlaniyor || !m_main)
        return;
    const QString box = QStringLiteral("dbchbSNoter");
    if (m_main->isControlChecked(box)) {
        m_main->setControlCaption(box, tr("Noterli"));
        m_main->setControlEnabled(QStringLiteral("dbSNoNus"), true);
    } else {
        m_main->setControlCaption(box, tr("Noterli değil"));
        m_main->setControlEnabled(QStringLiteral("dbSNoNus"), false);
    }
}

void TVeriMod::DataRefresh()
{
    // 1: the display-only views start again from their first rows; failures pass silently.
    try {
        tbSip2->close();
        tbSip2->open();
        tbSipAraD->close();
        tbSipAraD->open();
    } catch (...) {
    }
    // 2-4: the totals.
    recomputeTotals();
}

void TVeriMod::recomputeTotals()
{
    // A failure skips the rest and goes to the diagnostic channel only.
    try {
        qSipHes->close();
        qSipHes->open();
        if (!RaporHazirlaniyor) {
            if (qSipHes2->isOpen())
                qSipHes2->close();
            // The key is read as an integer, so only digits can reach the statement.
            qSipHes2->setSql(
                {QStringLiteral(
                     "SELECT SUM(SToplamFiyat) AS ALTTOPLAM FROM Siparis Siparis WHERE SMusteri=") +
                 QString::number(tbMus->fieldByName(QStringLiteral("SirketNo"))->asInteger())});
            qSipHes2->prepare();
            qSipHes2->open();

            if (qSipTerHes->isOpen())
                qSipTerHes->close();
            qSipTerHes->setSql(
                {QStringLiteral(
                     "SELECT SUM(SipTerTop) AS TERCTOPLAM FROM \"SipAra.db\" Sipara WHERE Sipter=") +
                 QString::number(tbTer->fieldByName(QStringLiteral("TercumanKodu"))->asInteger())});
            qSipTerHes->prepare();
            qSipTerHes->open();
        }
    } catch (const db::DatabaseError &e) {
        platform::diagnostic(e.message());
    } catch (const std::exception &e) {
        platform::diagnostic(QString::fromUtf8(e.what()));
    }
}

void TVeriMod::showStoredRows(const db::TableDataset *writer)
{
    if (!writer || !writer->table())
        return;
    const QList<db::TableDataset *> all = findChildren<db::TableDataset *>(Qt::FindDirectChildrenOnly);
    for (db::TableDataset *ds : all) {
        if (ds == writer || !ds->isOpen() || ds->table() != writer->table())
            continue;
        try {
            ds->refreshKeepingEdit();
        } catch (const db::DatabaseError &e) {
            platform::diagnostic(e.message());
        } catch (const std::exception &e) {
            platform::diagnostic(QString::fromUtf8(e.what()));
        }
    }
    const QString table = writer->table()->name;
    if (table != QLatin1String("Siparis") && table != QLatin1String("SipAra"))
        return;
    // The customer and translator totals show once the first page change has built them.
    if (qSipHes2->isOpen() || qSipTerHes->isOpen()) {
        recomputeTotals();
        return;
    }
    try {
        qSipHes->close();
        qSipHes->open();
    } catch (const std::exception &e) {
        platform::diagnostic(QString::fromUtf8(e.what()));
    }
}

} // namespace kevo::data
