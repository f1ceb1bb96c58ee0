#pragma once

#include "report/prepared.h"

namespace kevo::report {

// The storage behind a prepared report: shared tables and one run of operations, cut into
// pages by `pageStarts` (page i is ops[pageStarts[i] .. pageStarts[i + 1])).
struct PreparedData {
    struct StringRef {
        quint32 start = 0;
        quint32 length = 0;
    };

    QString title;
    float pageWidth = 210, pageHeight = 297;
    std::vector<FontEntry> fonts;
    std::vector<PenEntry> pens;
    std::vector<QRgb> fills;
    std::vector<char16_t> chars;
    std::vector<StringRef> strings;
    std::vector<Op> ops;
    std::vector<quint32> pageStarts{0};
};

// Lets the file reader hand over pages it has checked.
class PreparedAccess {
public:
    static PreparedReport make(std::shared_ptr<const PreparedData> data)
    {
        return PreparedReport(std::move(data));
    }
    static const PreparedData &data(const PreparedReport &report) { return *report.d; }
};

} // namespace kevo::report
