/*
 * Sends a prepared report's pages to a PDF or to a printer. Both paths give the target a page
 * layout matching the report's page size with zero margins, open a QPainter on it, and draw each
 * page through one PagePainter at the target's resolution converted to units per millimetre. Each
 * failure to start the painter, start a new page or finish becomes a ReportError with a translated
 * message. exportPdf runs writePdf into a QSaveFile, so the file on disk is replaced only on
 * commit.
 */
#include "report/output.h"

#include "report/pagepainter.h"
#include "report/reporterror.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace kevo::report {

namespace {

// The context of the texts this file shows.
class Output {
    Q_DECLARE_TR_FUNCTIONS(kevo::report::Output)
};

// QPageSize takes the portrait dimensions; a page wider than tall, e.g. 297 × 210 mm, is given as
// 210 × 297 with Landscape orientation.
QPageLayout pageLayout(const PreparedReport &report)
{
    const QSizeF size = report.pageSize();
    const bool landscape = size.width() > size.height();
    const QSizeF portrait = landscape ? size.transposed() : size;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

} // namespace

void writePdf(const PreparedReport &report, QIODevice *device, int from, int to)
{
    // A start below 1 is raised to 1; an end of 0 or less means the last page, and an end past the
    // last page is cut to it. With 12 pages, from 0 and to 20 give pages 1 to 12; a start beyond
    // the end draws no page.
    from = std::max(1, from);
    to = to <= 0 ? report.pageCount() : std::min(to, report.pageCount());
    QPdfWriter writer(device);
    writer.setTitle(report.title());
    writer.setCreator(QCoreApplication::applicationName());
    // 1200 units per inch matches LayoutDpi, giving about 47.24 units per millimetre below.
    writer.setResolution(1200);
    writer.setPageLayout(pageLayout(report));
    QPainter painter;
    if (!painter.begin(&writer))
        throw ReportError(Output::tr("PDF belgesi yazılamıyor."));
    PagePainter pages(report);
    const qreal unitsPerMm = writer.resolution() / 25.4;
    for (int i = from - 1; i < to; ++i) {
        // The writer already stands on a first page, so newPage is called only before each later
        // page.
        if (i > from - 1 && !writer.newPage())
            throw ReportError(Output::tr("PDF belgesi yazılamıyor."));
        pages.paint(painter, i, QPointF(0, 0), unitsPerMm);
    }
    if (!painter.end())
        throw ReportError(Output::tr("PDF belgesi yazılamıyor."));
}

void exportPdf(const PreparedReport &report, const QString &fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportError(Output::tr("PDF belgesi kaydedilemedi: %1\n%2").arg(fileName, file.errorString()));
    try {
        writePdf(report, &file);
    } catch (const ReportError &e) {
        // Cancelling the save leaves the target file as it was; the writer's message is wrapped
        // again with the file name.
        file.cancelWriting();
        throw ReportError(Output::tr("PDF belgesi kaydedilemedi: %1\n%2").arg(fileName, e.message()));
    }
    // commit moves the written data into place; a failure here is reported with the file name too.
    if (!file.commit())
        throw ReportError(Output::tr("PDF belgesi kaydedilemedi: %1\n%2").arg(fileName, file.errorString()));
}

void setUpPrinter(const PreparedReport &report, QPrinter &printer)
{
    // Full-page mode puts the origin at the paper's corner, which the report's zero-margin layout
    // expects.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(report));
    printer.setDocName(report.title());
}

void printReport(const PreparedReport &report, QPrinter &printer)
{
    const int count = report.pageCount();
    int from = 1, to = count;
    // A range counts only when the user chose PageRange with a positive start; an end of 0 means
    // the last page. With 10 pages, 3 to 0 gives 3 to 10 and 8 to 20 gives 8 to 10.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = printer.toPage() > 0 ? std::min(count, printer.toPage()) : count;
    }
    // A start past the page count, e.g. 15 of 10 pages, leaves from greater than to.
    if (from > to)
        throw ReportError(Output::tr("Yazdırılacak sayfa aralığında sayfa yok."));
    printer.setFullPage(true);
    printer.setDocName(report.title());
    // A printer that cannot make copies itself gets every copy sent.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    const bool collate = printer.collateCopies();
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(Output::tr("Yazıcı kullanılamıyor: %1").arg(printer.printerName()));
    PagePainter pages(report);
    const qreal unitsPerMm = printer.resolution() / 25.4;
    const QPointF origin(0, 0); // full-page mode: the paper's corner
    bool firstSheet = true;
    // newPage is called before every sheet but the first, so copies and pages form one running
    // sequence of sheets.
    auto sheet = [&](int page) {
        if (!firstSheet && !printer.newPage())
            throw ReportError(Output::tr("Yazıcı kullanılamıyor: %1").arg(printer.printerName()));
        firstSheet = false;
        pages.paint(painter, page - 1, origin, unitsPerMm);
    };
    // Collated, two copies of pages 1 to 3 print 1, 2, 3, 1, 2, 3; otherwise 1, 1, 2, 2, 3, 3.
    if (collate) {
        for (int c = 0; c < copies; ++c)
            for (int p = from; p <= to; ++p)
                sheet(p);
    } else {
        for (int p = from; p <= to; ++p)
            for (int c = 0; c < copies; ++c)
                sheet(p);
    }
    if (!painter.end())
        throw ReportError(Output::tr("Yazıcı kullanılamıyor: %1").arg(printer.printerName()));
}

} // namespace kevo::report
