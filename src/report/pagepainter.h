#pragma once

#include "report/prepared.h"

#include <QFont>
#include <QPen>

#include <vector>

class QPainter;

namespace kevo::report {

// Draws prepared pages. The preview, the printer and PDF files all draw through it, so all
// three show the same thing.
class PagePainter {
public:
    explicit PagePainter(PreparedReport report);

    // Draws page `index` with its top-left corner at `origin` in painter coordinates, at
    // `unitsPerMm` painter units to the millimetre.
    void paint(QPainter &painter, int index, QPointF origin, qreal unitsPerMm);

private:
    void prepareFonts(int deviceDpi);

    PreparedReport m_report;
    std::vector<QFont> m_fonts;
    int m_fontDpi = 0;
    std::vector<QPen> m_pens;
};

} // namespace kevo::report
