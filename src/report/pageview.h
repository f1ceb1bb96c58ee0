#pragma once

#include "report/pagepainter.h"
#include "report/prepared.h"

#include <QAbstractScrollArea>

#include <memory>

namespace kevo::report {

// The pages of a prepared report one under the other, scrolled through continuously, at a
// zoom that fits the page, the page's width or a percentage of its real size.
class PageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class ZoomMode { FitPage, FitWidth, Percent };

    explicit PageView(QWidget *parent = nullptr);
    ~PageView() override;

    void setReport(const PreparedReport &report);
    int pageCount() const;

    int currentPage() const { return m_current; } // 0-based
    void goToPage(int index);

    ZoomMode zoomMode() const { return m_mode; }
    void setZoomMode(ZoomMode mode);
    qreal zoomPercent() const; // of the page's real size
    void setZoomPercent(qreal percent);
    void zoomIn();
    void zoomOut();

    // Where page `index` lies in the viewport, in pixels.
    QRectF pageRect(int index) const;

Q_SIGNALS:
    void currentPageChanged(int index);
    void zoomChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    qreal pixelsPerMm() const;
    qreal realSizePixelsPerMm() const;
    QSizeF pagePixels() const;
    qreal pageStride() const;
    void layoutPages(bool keepPage);
    void setCurrent(int index);

    PreparedReport m_report;
    std::unique_ptr<PagePainter> m_painter;
    ZoomMode m_mode = ZoomMode::FitPage;
    qreal m_percent = 100;
    int m_current = 0;
    bool m_moving = false;
};

} // namespace kevo::report
