/*
 * Shows a modal progress bar while a report is laid out for the printer. The layout calls
 * progress() for each record; it stores the counts, redraws at most about every 50 ms (and always
 * on the last record), pumps events so the cancel button can be clicked, and sets m_cancelled,
 * which the layout reads through cancelFlag().
 */
#include "report/progresswindow.h"

#include <QCoreApplication>
#include <QEvent>

namespace kevo::report {

namespace {
// The least time between two event pumps, so a progress call on every record costs little.
constexpr qint64 EventsEveryMs = 50;
}

ProgressWindow::ProgressWindow(QWidget *parent)
    : QProgressDialog(parent)
{
    setObjectName(QStringLiteral("frmProgress"));
    setWindowModality(Qt::ApplicationModal);
    setMinimumDuration(0);
    // Auto close and auto reset are off, so reaching 100 on the last record neither hides nor
    // resets the dialog while the layout is still running.
    setAutoClose(false);
    setAutoReset(false);
    setRange(0, 100);
    setValue(0);
    connect(this, &QProgressDialog::canceled, this, [this] { m_cancelled = true; });
    retranslateUi();
}

void ProgressWindow::retranslateUi()
{
    setWindowTitle(tr("Rapor yazdırılıyor"));
    setLabelText(tr("Sayfalar yazıcı için hazırlanıyor: %1 / %2 kayıt").arg(m_done).arg(m_total));
    setCancelButtonText(tr("İptal"));
}

void ProgressWindow::progress(int done, int total)
{
    m_done = done;
    m_total = total;
    // For example, a call 20 ms after the last redraw with 5 of 10 done only stores the counts; a
    // call with done equal to total always redraws.
    if (m_sinceEvents.isValid() && m_sinceEvents.elapsed() < EventsEveryMs && done < total)
        return;
    // The product is taken in 64 bits so large counts cannot overflow; 3 of 7 gives 42, and a
    // total of 0 shows 100.
    setValue(total > 0 ? int(qint64(done) * 100 / total) : 100);
    setLabelText(tr("Sayfalar yazıcı için hazırlanıyor: %1 / %2 kayıt").arg(done).arg(total));
    QCoreApplication::processEvents();
    m_sinceEvents.start();
    // A click on cancel is only delivered during processEvents, so it is checked afterwards.
    if (wasCanceled())
        m_cancelled = true;
}

void ProgressWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QProgressDialog::changeEvent(event);
}

} // namespace kevo::report
