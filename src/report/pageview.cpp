/*
 * Draws the pages of a prepared report stacked vertically in a scroll area, each page a white
 * rectangle with a shadow on a grey background. Every position comes from one scale, pixels per
 * millimetre, chosen by the zoom mode. The page stride derived from that scale drives layoutPages,
 * goToPage, scrollContentsBy and paintEvent alike. When the view moves its own scroll bars it sets
 * m_moving, so that scrollContentsBy does not recompute the current page from those moves. A
 * change of current page emits currentPageChanged and a change of zoom emits zoomChanged.
 */
#include "report/pageview.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace kevo::report {

namespace {
constexpr int Gap = 12; // pixels around and between pages
// Bounds applied by setZoomPercent, in percent of the page's real size.
constexpr qreal MinPercent = 10;
constexpr qreal MaxPercent = 800;
// Each zoomIn multiplies and each zoomOut divides the effective zoom by this factor: 100 becomes
// 125, then 156.25.
constexpr qreal ZoomStep = 1.25;
} // namespace

PageView::PageView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("pageView"));
    setFocusPolicy(Qt::StrongFocus);
    // The viewport paints its own mid-grey background so the gaps between the white pages show.
    viewport()->setAutoFillBackground(true);
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    viewport()->setPalette(p);
    viewport()->setBackgroundRole(QPalette::Window);
    // Wheel and arrow scrolling move 40 pixels per step.
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
}

PageView::~PageView() = default;

void PageView::setReport(const PreparedReport &report)
{
    // The viewer stays on the same page index, clamped to the new page count: on page 5 when a
    // 3-page report arrives, it lands on page 3 (index 2).
    const int keep = m_current;
    m_report = report;
    m_painter = std::make_unique<PagePainter>(report);
    // Setting -1 makes goToPage's setCurrent always see a change and emit currentPageChanged, even
    // when the index is the same as before.
    m_current = -1;
    // false: the scroll position is set just below by goToPage rather than restored from the old
    // report.
    layoutPages(false);
    goToPage(std::clamp(keep, 0, std::max(0, pageCount() - 1)));
    viewport()->update();
}

int PageView::pageCount() const
{
    return m_report.pageCount();
}

qreal PageView::realSizePixelsPerMm() const
{
    return logicalDpiX() / 25.4;
}

qreal PageView::pixelsPerMm() const
{
    const QSizeF mm = m_report.pageSize();
    const QSize area = viewport()->size() - QSize(2 * Gap, 2 * Gap);
    switch (m_mode) {
    case ZoomMode::FitPage:
        // Fit page takes the smaller of the width and height scales so the whole page fits inside
        // the gap margins; 0.05 keeps the scale positive when the viewport is tiny.
        return std::max(0.05, std::min(area.width() / mm.width(), area.height() / mm.height()));
    case ZoomMode::FitWidth: {
        // The vertical scroll bar will show: leave room for it.
        const int bar = verticalScrollBar()->isVisible() ? 0 : verticalScrollBar()->sizeHint().width();
        return std::max(0.05, (area.width() - bar) / mm.width());
    }
    case ZoomMode::Percent:
        break;
    }
    // Percent mode: at 96 logical dpi, 100% is 96 / 25.4 ≈ 3.78 pixels per mm.
    return realSizePixelsPerMm() * m_percent / 100;
}

qreal PageView::zoomPercent() const
{
    // Computed from the effective scale, so the fit modes also report a percentage.
    return pixelsPerMm() / realSizePixelsPerMm() * 100;
}

QSizeF PageView::pagePixels() const
{
    return m_report.pageSize() * pixelsPerMm();
}

qreal PageView::pageStride() const
{
    // An A4 page (297 mm) at 3.78 px/mm is 1122.5 px tall; floored to 1122 plus the 12 px gap,
    // that gives a stride of 1134, so page i starts at 12 + 1134 i.
    return std::floor(pagePixels().height()) + Gap;
}

QRectF PageView::pageRect(int index) const
{
    const QSizeF size = pagePixels();
    const qreal contentWidth = size.width() + 2 * Gap;
    // Pages narrower than the viewport are centred and ignore the horizontal scroll bar; wider
    // ones start at the gap and move with the bar.
    const qreal x = contentWidth < viewport()->width() ? (viewport()->width() - size.width()) / 2
                                                       : Gap - horizontalScrollBar()->value();
    const qreal y = Gap + index * pageStride() - verticalScrollBar()->value();
    // Flooring puts the page edges on whole pixels.
    return QRectF(QPointF(std::floor(x), std::floor(y)),
                  QSizeF(std::floor(size.width()), std::floor(size.height())));
}

void PageView::layoutPages(bool keepPage)
{
    const int page = m_current;
    const QSizeF size = pagePixels();
    const qreal height = Gap + pageCount() * pageStride();
    const qreal width = size.width() + 2 * Gap;
    // Capped at half the int range so the conversion to int below cannot overflow for very long
    // reports.
    const qreal maxHeight =
        std::min<qreal>(height - viewport()->height(), std::numeric_limits<int>::max() / 2);
    // Setting ranges can clamp the scroll value and call scrollContentsBy; m_moving stops that
    // call from changing the current page.
    m_moving = true;
    verticalScrollBar()->setRange(0, std::max(0, int(maxHeight)));
    verticalScrollBar()->setPageStep(viewport()->height());
    horizontalScrollBar()->setRange(0, std::max(0, int(width - viewport()->width())));
    horizontalScrollBar()->setPageStep(viewport()->width());
    m_moving = false;
    // A new scale moves every page's offset, so keepPage scrolls back to the top of the page that
    // was current.
    if (keepPage && page >= 0)
        goToPage(page);
    viewport()->update();
}

void PageView::goToPage(int index)
{
    if (pageCount() == 0)
        return;
    index = std::clamp(index, 0, pageCount() - 1);
    // The view's own scroll is not read back as a page change; setCurrent sets the exact index
    // instead.
    m_moving = true;
    verticalScrollBar()->setValue(int(index * pageStride()));
    m_moving = false;
    setCurrent(index);
    viewport()->update();
}

void PageView::setCurrent(int index)
{
    if (index == m_current)
        return;
    m_current = index;
    Q_EMIT currentPageChanged(index);
}

void PageView::setZoomMode(ZoomMode mode)
{
    m_mode = mode;
    layoutPages(true);
    Q_EMIT zoomChanged();
}

void PageView::setZoomPercent(qreal percent)
{
    m_percent = std::clamp(percent, MinPercent, MaxPercent);
    m_mode = ZoomMode::Percent;
    layoutPages(true);
    Q_EMIT zoomChanged();
}

void PageView::zoomIn()
{
    setZoomPercent(zoomPercent() * ZoomStep);
}

void PageView::zoomOut()
{
    setZoomPercent(zoomPercent() / ZoomStep);
}

void PageView::scrollContentsBy(int, int)
{
    if (!m_moving && pageCount() > 0) {
        // The page that fills the upper middle of the view is the current one.
        const qreal stride = pageStride();
        // The probe sits half a viewport down, but never lower than half a page: with stride 1134,
        // a 600 px viewport and scroll value 900, the probe is 1200, which is page 1.
        const qreal probe = verticalScrollBar()->value() + std::min(viewport()->height() / 2.0, stride / 2);
        setCurrent(std::clamp(int(probe / stride), 0, pageCount() - 1));
    }
    viewport()->update();
}

void PageView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    layoutPages(true);
    // In the fit modes the scale follows the viewport size, so listeners must refresh the shown
    // percentage.
    if (m_mode != ZoomMode::Percent)
        Q_EMIT zoomChanged();
}

void PageView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        const int delta = event->angleDelta().y();
        // Only the sign counts, one zoom step per event; a zero vertical delta accepts the event
        // but does nothing.
        if (delta > 0)
            zoomIn();
        else if (delta < 0)
            zoomOut();
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void PageView::paintEvent(QPaintEvent *event)
{
    if (!m_painter || pageCount() == 0)
        return;
    QPainter painter(viewport());
    const qreal stride = pageStride();
    const int top = verticalScrollBar()->value();
    // Only pages overlapping the scrolled range are visited: with stride 1134, top 2000 and a 600
    // px viewport, those are pages 1 to 2.
    const int first = std::max(0, int((top - Gap) / stride));
    const int last = std::min(pageCount() - 1, int((top + viewport()->height()) / stride));
    const qreal scale = pixelsPerMm();
    for (int i = first; i <= last; ++i) {
        const QRectF r = pageRect(i);
        if (!r.intersects(event->rect()))
            continue;
        // The shadow is drawn first, offset 3 px, so the white page covers all of it except its
        // right and bottom edges.
        painter.fillRect(r.translated(3, 3), QColor(0x50, 0x50, 0x50));
        painter.fillRect(r, Qt::white);
        painter.save();
        // Clipping with save/restore keeps each page's drawing inside its own rectangle and stops
        // its painter state from reaching the next page.
        painter.setClipRect(r);
        painter.setRenderHint(QPainter::Antialiasing);
        m_painter->paint(painter, i, r.topLeft(), scale);
        painter.restore();
    }
}

} // namespace kevo::report
