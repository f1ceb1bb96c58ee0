/*
 * Turns font entries into Qt fonts and measures them on a fixed 1200-dpi device, so that widths
 * and heights in millimetres do not depend on the screen or printer that later shows them.
 * Measurer registers each distinct entry once with the PreparedBuilder, stores its ascent and line
 * height by the builder's index, and answers later width queries by that index.
 */
#include "report/measure.h"

namespace kevo::report {

QFont makeFont(const FontEntry &entry)
{
    QFont font(entry.family);
    // A size of zero or less falls back to 10 points.
    font.setPointSizeF(entry.size > 0 ? entry.size : 10);
    font.setBold(entry.style & Bold);
    font.setItalic(entry.style & Italic);
    font.setUnderline(entry.style & Underline);
    font.setStrikeOut(entry.style & StrikeOut);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

int LayoutDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return int(210 * DotsPerMm);
    case PdmHeight:
        return int(297 * DotsPerMm);
    case PdmWidthMM:
        return 210;
    case PdmHeightMM:
        return 297;
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        // Every DPI query reports LayoutDpi, so font metrics on this device come out in dots of
        // 1/1200 inch; dividing by DotsPerMm turns them into millimetres.
        return int(LayoutDpi);
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return 0;
    }
}

Measurer::Measurer(PreparedBuilder &builder)
    : m_builder(builder)
{
}

quint16 Measurer::font(FontEntry entry)
{
    // Family, size, style and colour together identify a font; the separator keeps neighbouring
    // fields from running into each other. The entry's ascent is not part of the key, since it is
    // filled in below.
    const QString key = entry.family + QLatin1Char('\x1f') + QString::number(entry.size) +
                        QLatin1Char('\x1f') + QString::number(entry.style) + QLatin1Char('\x1f') +
                        QString::number(entry.color, 16);
    const auto found = m_byKey.constFind(key);
    if (found != m_byKey.constEnd())
        return *found;
    QFont font(makeFont(entry), &m_device);
    QFontMetricsF metrics(font, &m_device);
    entry.ascent = float(metrics.ascent() / DotsPerMm);
    const quint16 index = m_builder.font(entry);
    // The builder's index may lie past the end of m_fonts; the gap is padded with empty measures
    // so the vector stays indexable by builder index.
    if (index >= m_fonts.size())
        m_fonts.resize(size_t(index) + 1, Measured{QFont(), QFontMetricsF(QFont()), 0, 0});
    m_fonts[index] = Measured{font, metrics, entry.ascent, float(metrics.height() / DotsPerMm)};
    m_byKey.insert(key, index);
    return index;
}

float Measurer::width(quint16 index, QStringView text) const
{
    // `index` must be one returned by font(); the advance in layout dots is converted to
    // millimetres.
    return float(m_fonts[index].metrics.horizontalAdvance(text.toString()) / DotsPerMm);
}

} // namespace kevo::report
