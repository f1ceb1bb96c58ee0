#pragma once

#include "report/prepared.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>

#include <vector>

namespace kevo::report {

// Text is measured on a device of this resolution, whatever it is shown on later: a page
// laid out once looks the same in the preview, on a printer and in a PDF.
constexpr double LayoutDpi = 1200;
constexpr double DotsPerMm = LayoutDpi / 25.4;

// A font as drawn: the entry's family, size and style, unhinted so that widths scale with
// the resolution.
QFont makeFont(const FontEntry &entry);

// The resolution text is laid out at. It paints nothing.
class LayoutDevice : public QPaintDevice {
public:
    QPaintEngine *paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override;
};

// Fonts of a report being laid out: their entries in the builder and their measures.
class Measurer {
public:
    explicit Measurer(PreparedBuilder &builder);

    QPaintDevice *device() { return &m_device; }

    // The builder's index of `entry` (its ascent filled in here).
    quint16 font(FontEntry entry);
    const QFont &qfont(quint16 index) const { return m_fonts[index].font; }
    float ascent(quint16 index) const { return m_fonts[index].ascent; }
    float lineHeight(quint16 index) const { return m_fonts[index].height; }
    float width(quint16 index, QStringView text) const; // mm

private:
    struct Measured {
        QFont font;
        QFontMetricsF metrics;
        float ascent = 0, height = 0;
    };
    LayoutDevice m_device;
    PreparedBuilder &m_builder;
    std::vector<Measured> m_fonts; // by builder index
    QHash<QString, quint16> m_byKey;
};

} // namespace kevo::report
