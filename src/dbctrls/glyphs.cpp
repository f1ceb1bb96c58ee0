/*
 * Draws the data controls' small glyphs in code. Each glyph is a lambda that paints on a 16 by 16
 * logical grid, and drawn wraps it in a transparent pixmap at the application's pixel ratio, with
 * a dark fill brush and no pen. The helpers triangle, bar and stroke share that grid and its 3.5
 * to 12.5 height, so the shapes line up across the navigator's buttons. stroke switches to a pen
 * only for its own path.
 */
#include "dbctrls/glyphs.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace kevo::dbctrls {

namespace {

// One ink for every glyph, fills and strokes alike.
const QColor Ink(0x20, 0x20, 0x20);

// A glyph drawn on a 16 x 16 grid, at the screen's pixel ratio.
QIcon drawn(const std::function<void(QPainter &)> &draw)
{
    // Without an application object the pixmap is drawn at ratio 1. At ratio 2 it is 32 x 32
    // device pixels but still 16 x 16 for the painter, so glyph coordinates never change.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(QSize(16, 16) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    draw(p);
    p.end();
    return QIcon(pixmap);
}

// A filled triangle from y 3.5 to 12.5 with its tip at mid-height 8. When tipX lies right of baseX
// it points right (triangle(p, 11, 5)); when it lies left it points left (triangle(p, 4.5, 11)).
void triangle(QPainter &p, qreal tipX, qreal baseX)
{
    QPainterPath path;
    path.moveTo(baseX, 3.5);
    path.lineTo(tipX, 8);
    path.lineTo(baseX, 12.5);
    path.closeSubpath();
    p.drawPath(path);
}

void bar(QPainter &p, qreal x)
{
    // A vertical bar 1.8 wide over the same height as triangle, set beside a triangle for first
    // and last.
    p.drawRect(QRectF(x, 3.5, 1.8, 9));
}

void stroke(QPainter &p, const QPainterPath &path, qreal width)
{
    // save and restore keep the fill brush and no-pen state that drawn set, for any shape drawn
    // after the stroke.
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

} // namespace

QIcon indicatorGlyph(Indicator indicator)
{
    switch (indicator) {
    case Indicator::Current:
        return drawn([](QPainter &p) { triangle(p, 11, 5); });
    case Indicator::Editing:
        return drawn([](QPainter &p) {
            QPainterPath beam;
            beam.moveTo(6, 3);
            beam.lineTo(10, 3);
            beam.moveTo(8, 3);
            beam.lineTo(8, 13);
            beam.moveTo(6, 13);
            beam.lineTo(10, 13);
            stroke(p, beam, 1.3);
        });
    case Indicator::Inserting:
        return drawn([](QPainter &p) {
            triangle(p, 8.5, 3);
            QPainterPath star;
            star.moveTo(12, 3);
            star.lineTo(12, 9);
            star.moveTo(9.5, 4.5);
            star.lineTo(14.5, 7.5);
            star.moveTo(9.5, 7.5);
            star.lineTo(14.5, 4.5);
            stroke(p, star, 1.1);
        });
    }
    // Reached only for a value outside the enum, and gives an empty icon.
    return QIcon();
}

// button is the navigator's index 0 to 9; any other value gives an empty icon.
QIcon navigatorGlyph(int button)
{
    switch (button) {
    case 0: // first
        return drawn([](QPainter &p) {
            bar(p, 3.5);
            triangle(p, 5.5, 12);
        });
    case 1: // prior
        return drawn([](QPainter &p) { triangle(p, 4.5, 11); });
    case 2: // next
        return drawn([](QPainter &p) { triangle(p, 11.5, 5); });
    case 3: // last
        return drawn([](QPainter &p) {
            triangle(p, 10.5, 4);
            bar(p, 10.7);
        });
    case 4: // insert
        return drawn([](QPainter &p) {
            // A plus made of two crossing 2-wide bars; delete below draws only the horizontal one,
            // so the two read as a pair.
            p.drawRect(QRectF(7, 3, 2, 10));
            p.drawRect(QRectF(3, 7, 10, 2));
        });
    case 5: // delete
        return drawn([](QPainter &p) { p.drawRect(QRectF(3, 7, 10, 2)); });
    case 6: // edit
        return drawn([](QPainter &p) {
            QPainterPath path;
            path.moveTo(3.5, 12);
            path.lineTo(8, 4);
            path.lineTo(12.5, 12);
            path.closeSubpath();
            p.drawPath(path);
        });
    case 7: // post
        return drawn([](QPainter &p) {
            QPainterPath tick;
            tick.moveTo(3, 8.5);
            tick.lineTo(6.5, 12);
            tick.lineTo(13, 4);
            stroke(p, tick, 2.2);
        });
    case 8: // cancel
        return drawn([](QPainter &p) {
            QPainterPath cross;
            cross.moveTo(4, 4);
            cross.lineTo(12, 12);
            cross.moveTo(12, 4);
            cross.lineTo(4, 12);
            stroke(p, cross, 2.2);
        });
    case 9: // refresh
        return drawn([](QPainter &p) {
            QPainterPath arc;
            // arcMoveTo sets the start at 60 degrees without drawing from the origin. The
            // 280-degree sweep leaves an 80-degree gap at the upper right, where the filled head
            // sits.
            arc.arcMoveTo(QRectF(3.5, 3.5, 9, 9), 60);
            arc.arcTo(QRectF(3.5, 3.5, 9, 9), 60, 280);
            stroke(p, arc, 1.8);
            QPainterPath head;
            head.moveTo(9.2, 1.8);
            head.lineTo(13.2, 4.2);
            head.lineTo(9.2, 7.2);
            head.closeSubpath();
            p.drawPath(head);
        });
    default:
        return QIcon();
    }
}

} // namespace kevo::dbctrls
