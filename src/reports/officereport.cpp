/*
 * Applies the settings all three office reports share to a new report, before its datasets and
 * layout are added.
 */
#include "reports/officereport.h"

#include "report/report.h"

namespace kevo::reports {

void setUpOfficeReport(report::Report &report, const char *objectName, const char *context, const char *title)
{
    report.setObjectName(QString::fromLatin1(objectName));
    report.setTranslationContext(context);
    report.setTitle(title);
    // A4, 210 by 297 mm, with 10 mm on every side.
    report.setPage(report::PageSetup{{210, 297}, {10, 10, 10, 10}});
    report.setBaseFont(QStringLiteral("Arial"), 10);
}

} // namespace kevo::reports
