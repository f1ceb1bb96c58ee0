#pragma once

#include "report/prepared.h"

class QIODevice;
class QPrinter;

namespace kevo::report {

// Writes pages `from` to `to` (1-based; 0: the last page) as PDF: vector text (selectable,
// searchable) in fonts embedded once, the report's title as the document's title. Throws
// ReportError.
void writePdf(const PreparedReport &report, QIODevice *device, int from = 1, int to = 0);
// The same into a file, through QSaveFile: a failure (disk full, no permission) leaves no
// partial file and throws ReportError naming the file.
void exportPdf(const PreparedReport &report, const QString &fileName);

// Sends the pages to a printer set up by the user: its page range (all when none is chosen)
// and its number of copies. Throws ReportError when the printer cannot be used.
void printReport(const PreparedReport &report, QPrinter &printer);

// Prepares a printer for the report's pages: its page size and orientation, no margins.
void setUpPrinter(const PreparedReport &report, QPrinter &printer);

} // namespace kevo::report
