/*
 * Draws the preview toolbar icons with QPainter instead of loading image files. draw describes
 * each picture once in a 16 by 16 unit space, building it from small helpers for a page, a
 * triangle, a bar, a magnifier and a printer. glyph paints that picture into transparent pixmaps
 * at 1, 2 and 3 times that size and gathers them into one QIcon, so each requested size has a
 * pixmap drawn for it.
 */
#include "report/glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kevo::report {

namespace {

// Ink is used for outlines and solid shapes, Paper for page and printer bodies, and Accent for the
// marks that tell similar icons apart and for the save icon's body.
const QColor Ink(0x30, 0x30, 0x30);
const QColor Paper(0xff, 0xff, 0xff);
const QColor Accent(0x2a, 0x6f, 0xb8);

// Rectangles start on half units (1.5, 3.5). A 1-unit pen centred there covers 1.0 to 2.0, which
// is exactly one pixel at scale 1, instead of spreading over two antialiased pixels.
void page(QPainter &p, QRectF r)
{
    p.setPen(QPen(Ink, 1));
    p.setBrush(Paper);
    p.drawRect(r);
}

// The triangle spans y 3.5 to 12.5 with its point at y 8, the icon's middle. A tipX below baseX
// points it left (4.5 against 11.5 for PriorPage); a tipX above baseX points it right.
void triangle(QPainter &p, qreal tipX, qreal baseX)
{
    QPainterPath path;
    path.moveTo(baseX, 3.5);
    path.lineTo(tipX, 8);
    path.lineTo(baseX, 12.5);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawPath(path);
}

// The bar is 1.8 units wide and spans the same 3.5 to 12.5 as triangle, so the stop bars of
// FirstPage and LastPage line up with the arrow heads.
void bar(QPainter &p, qreal x)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawRect(QRectF(x, 3.5, 1.8, 9));
}

// The lens is centred at 6.5,6.5 with radius 4.6, and the handle runs from 10,10 towards the
// corner. minus draws only the horizontal stroke, plus adds the vertical one through the same
// centre, and with both false the lens is left bare.
void magnifier(QPainter &p, bool plus, bool minus)
{
    p.setPen(QPen(Ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Paper);
    p.drawEllipse(QPointF(6.5, 6.5), 4.6, 4.6);
    p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
    p.setPen(QPen(Accent, 1.5, Qt::SolidLine, Qt::FlatCap));
    if (plus || minus)
        p.drawLine(QPointF(4.2, 6.5), QPointF(8.8, 6.5));
    if (plus)
        p.drawLine(QPointF(6.5, 4.2), QPointF(6.5, 8.8));
}

// Paper sits on top, then the grey body, then the output sheet, each rectangle on half units like
// page. PrinterSetup draws this and adds a circle in the corner.
void printer(QPainter &p)
{
    p.setPen(QPen(Ink, 1));
    p.setBrush(Paper);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(0xb0, 0xb0, 0xb0));
    p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
    p.setBrush(Paper);
    p.drawRect(QRectF(4.5, 10.5, 7, 4));
}

// Coordinates are 16 by 16 icon units; glyph scales the painter before calling, so the same
// numbers serve every pixmap size.
void draw(QPainter &p, Glyph which)
{
    switch (which) {
    case Glyph::ZoomPage:
        page(p, QRectF(3.5, 1.5, 9, 13));
        p.setPen(QPen(Accent, 1));
        p.drawRect(QRectF(5.5, 3.5, 5, 9));
        break;
    case Glyph::Zoom100: {
        page(p, QRectF(1.5, 1.5, 13, 13));
        QFont f;
        f.setPixelSize(7);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Accent);
        p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, QStringLiteral("1:1"));
        break;
    }
    case Glyph::ZoomWidth:
        page(p, QRectF(1.5, 3.5, 13, 9));
        p.setPen(QPen(Accent, 1.2));
        p.drawLine(QPointF(3.5, 8), QPointF(12.5, 8));
        p.drawLine(QPointF(3.5, 8), QPointF(5.5, 6));
        p.drawLine(QPointF(3.5, 8), QPointF(5.5, 10));
        p.drawLine(QPointF(12.5, 8), QPointF(10.5, 6));
        p.drawLine(QPointF(12.5, 8), QPointF(10.5, 10));
        break;
    case Glyph::ZoomIn:
        magnifier(p, true, false);
        break;
    case Glyph::ZoomOut:
        magnifier(p, false, true);
        break;
    case Glyph::FirstPage:
        bar(p, 3);
        triangle(p, 5, 12);
        break;
    case Glyph::PriorPage:
        triangle(p, 4.5, 11.5);
        break;
    case Glyph::NextPage:
        triangle(p, 11.5, 4.5);
        break;
    case Glyph::LastPage:
        triangle(p, 11, 4);
        bar(p, 11.2);
        break;
    case Glyph::PrinterSetup:
        printer(p);
        p.setPen(QPen(Accent, 1.4));
        p.setBrush(Paper);
        p.drawEllipse(QPointF(12, 12), 2.6, 2.6);
        break;
    case Glyph::Print:
        printer(p);
        break;
    case Glyph::Save:
        p.setPen(QPen(Ink, 1));
        p.setBrush(Accent);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Paper);
        p.drawRect(QRectF(4, 1.5, 8, 5));
        p.drawRect(QRectF(3.5, 9.5, 9, 5));
        break;
    case Glyph::Open: {
        QPainterPath path;
        path.moveTo(1.5, 3.5);
        path.lineTo(6, 3.5);
        path.lineTo(7.5, 5);
        path.lineTo(14.5, 5);
        path.lineTo(14.5, 13.5);
        path.lineTo(1.5, 13.5);
        path.closeSubpath();
        p.setPen(QPen(Ink, 1));
        p.setBrush(QColor(0xf0, 0xc8, 0x50));
        p.drawPath(path);
        break;
    }
    case Glyph::Pdf: {
        page(p, QRectF(2.5, 1.5, 11, 13));
        QFont f;
        f.setPixelSize(5);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0xc0, 0x20, 0x20));
        p.drawText(QRectF(2.5, 4, 11, 8), Qt::AlignCenter, QStringLiteral("PDF"));
        break;
    }
    case Glyph::Close:
        p.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    }
}

} // namespace

QIcon glyph(Glyph which)
{
    QIcon icon;
    // Each scale gives one pixmap: 16, 32 and 48 pixels square.
    for (int scale : {1, 2, 3}) {
        QPixmap pixmap(QSize(16, 16) * scale);
        // A new QPixmap's contents are undefined, so it is cleared to transparent before any
        // drawing.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(scale, scale);
        draw(p, which);
        // Painting is finished before the pixmap is handed to the icon, so the icon receives the
        // completed picture.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace kevo::report
