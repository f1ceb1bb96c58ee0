#pragma once

namespace kevo::report {
class Report;
}

namespace kevo::reports {

// What the office's three reports share: A4 portrait with margins of 10 mm, millimetres,
// Arial 10 pt, texts translated in the context of the report's form (its class name, where the
// layout tables mark them with QT_TR_NOOP).
void setUpOfficeReport(report::Report &report, const char *objectName, const char *context,
                       const char *title);

} // namespace kevo::reports
