/*
 * Replays the operations of prepared pages onto a QPainter. Pens are built once from the report's
 * pen table when the painter is constructed; fonts are rebuilt whenever the device's logical DPI
 * changes, scaled so that drawing in layout dots still gives the right point size. paint scales
 * the painter from layout dots to the caller's units, then walks a page's operations in order,
 * changing font and pen only when needed and skipping any operation whose style index lies outside
 * the report's tables.
 */
#include "report/pagepainter.h"

#include "report/measure.h"

#include <QPaintDevice>
#include <QPainter>

namespace kevo::report {

namespace {

constexpr qreal DashMm = 2.0;
constexpr qreal GapMm = 1.0;
constexpr qreal DotMm = 0.4;

// Width is in millimetres, at least 0.05, converted to layout dots. Qt counts dash patterns in pen
// widths, so dividing the millimetre lengths by the width keeps dashes 2 mm long: a 0.5 mm pen
// gets dashes of 4 and gaps of 2.
QPen makePen(const PenEntry &entry)
{
    const qreal width = std::max(0.05, qreal(entry.width));
    QPen pen(QColor::fromRgba(entry.color), width * DotsPerMm, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // Dash patterns count in pen widths.
    switch (entry.style) {
    case LineStyle::Solid:
        break;
    case LineStyle::Dash:
        pen.setDashPattern({DashMm / width, GapMm / width});
        break;
    case LineStyle::DashDot:
        pen.setDashPattern({DashMm / width, GapMm / width, DotMm / width, GapMm / width});
        break;
    }
    return pen;
}

} // namespace

PagePainter::PagePainter(PreparedReport report)
    : m_report(std::move(report))
{
    m_pens.reserve(size_t(m_report.penCount()));
    for (int i = 0; i < m_report.penCount(); ++i)
        m_pens.push_back(makePen(m_report.pen(i)));
}

// The painter works in layout dots; a font of n points must come out n / 72 inch high
// whatever resolution the device reports.
void PagePainter::prepareFonts(int deviceDpi)
{
    // The fonts are reused while the DPI and the report's font count are unchanged.
    if (deviceDpi == m_fontDpi && m_fonts.size() == size_t(m_report.fontCount()))
        return;
    m_fontDpi = deviceDpi;
    m_fonts.clear();
    m_fonts.reserve(size_t(m_report.fontCount()));
    for (int i = 0; i < m_report.fontCount(); ++i) {
        FontEntry entry = m_report.font(i);
        QFont font = makeFont(entry);
        // QPainter sizes point fonts by the device's logical DPI, but drawing happens in layout
        // dots; multiplying by LayoutDpi / deviceDpi cancels that. On a 96-dpi screen, 10 pt
        // becomes 125 pt, which a 1:1 view's scale of 0.08 brings back to 10 pt.
        font.setPointSizeF(std::max(0.01, qreal(entry.size)) * LayoutDpi / qreal(deviceDpi));
        m_fonts.push_back(font);
    }
}

void PagePainter::paint(QPainter &painter, int index, QPointF origin, qreal unitsPerMm)
{
    const auto ops = m_report.page(index);
    // An empty page draws nothing and leaves the fonts unprepared.
    if (ops.empty())
        return;
    // A painter without a device is treated as 96 dpi; a reported DPI below 1 counts as 1.
    prepareFonts(painter.device() ? std::max(1, painter.device()->logicalDpiY()) : 96);
    painter.save();
    painter.translate(origin);
    // Afterwards one painter unit is one layout dot, so operation coordinates in millimetres are
    // multiplied by D.
    painter.scale(unitsPerMm / DotsPerMm, unitsPerMm / DotsPerMm);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setBrush(Qt::NoBrush);
    constexpr qreal D = DotsPerMm;
    // font and color remember the painter's current state so setFont and setPen run only on a
    // change; a frame installs its own pen and clears colorSet, forcing the next text to set its
    // colour again.
    int font = -1;
    QRgb color = 0;
    bool colorSet = false;
    for (const Op &op : ops) {
        switch (op.kind) {
        case OpKind::Text: {
            if (op.style >= m_fonts.size())
                break;
            if (op.style != font) {
                font = op.style;
                painter.setFont(m_fonts[size_t(font)]);
            }
            const FontEntry &entry = m_report.font(font);
            if (!colorSet || entry.color != color) {
                color = entry.color;
                colorSet = true;
                painter.setPen(QColor::fromRgba(color));
            }
            const QStringView text = m_report.text(op.ref);
            // op.y is the top of the text while drawText expects a baseline, so the font's ascent
            // is added.
            painter.drawText(QPointF(op.x * D, (op.y + entry.ascent) * D),
                             QString::fromRawData(text.data(), text.size()));
            break;
        }
        case OpKind::Frame: {
            if (op.style >= m_pens.size())
                break;
            painter.setPen(m_pens[op.style]);
            colorSet = false;
            // Each edge is drawn as its own line from corner to corner, so any side of the frame
            // can be present or absent.
            const qreal x0 = op.x * D, y0 = op.y * D, x1 = (op.x + op.w) * D, y1 = (op.y + op.h) * D;
            if (op.edges & TopEdge)
                painter.drawLine(QPointF(x0, y0), QPointF(x1, y0));
            if (op.edges & BottomEdge)
                painter.drawLine(QPointF(x0, y1), QPointF(x1, y1));
            if (op.edges & LeftEdge)
                painter.drawLine(QPointF(x0, y0), QPointF(x0, y1));
            if (op.edges & RightEdge)
                painter.drawLine(QPointF(x1, y0), QPointF(x1, y1));
            break;
        }
        case OpKind::Fill:
            // A fill does not touch the pen, so the cached text colour stays valid after it.
            if (op.style < m_report.fillCount())
                painter.fillRect(QRectF(op.x * D, op.y * D, op.w * D, op.h * D),
                                 QColor::fromRgba(m_report.fill(op.style)));
            break;
        }
    }
    painter.restore();
}

} // namespace kevo::report
