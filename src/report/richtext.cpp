/*
 * Turns memo text into text operations. layOutRichText picks a path: RTF is reduced to plain text,
 * text that looks like HTML goes through QTextDocument, and anything else is laid out as plain
 * lines. Both paths wrap with Qt's text layout on the measurer's device, which works in dots, and
 * divide positions by DotsPerMm to get millimetres. Each visible line or formatted run becomes one
 * Text op whose string is interned in the builder and whose font index comes from the font table.
 * Trailing spaces are not drawn but still take their height.
 */
#include "report/richtext.h"

#include "report/measure.h"
#include "report/rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <QTextList>

namespace kevo::report {

namespace {

// The character Qt puts in a document's text for an embedded object such as an image; it is
// removed from drawn runs.
constexpr QChar ObjectReplacement(0xfffc);

Op textOp(float x, float y, float w, float h, quint32 ref, quint16 font)
{
    Op op;
    op.x = x;
    op.y = y;
    op.w = w;
    op.h = h;
    op.ref = ref;
    op.style = font;
    op.kind = OpKind::Text;
    return op;
}

QStringView trimmedEnd(QStringView s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// Normalises line ends to \n and tabs to four spaces, then lays out each paragraph separately
// while a running cursor stacks the lines in dots. Returns the total height in mm.
float layOutPlain(QString text, quint16 font, float width, float x, float y, Measurer &measurer,
                  PreparedBuilder &builder, std::vector<Op> &out)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\t'), QLatin1String("    "));
    // Kept at least one dot wide, so a zero or negative width still gives QTextLayout a positive
    // line width.
    const double widthDots = std::max(1.0, double(width) * DotsPerMm);
    // A paragraph that is only whitespace is not laid out; it takes one line height of the font.
    const double emptyLine = double(measurer.lineHeight(font)) * DotsPerMm;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    double cursor = 0; // dots
    qsizetype start = 0;
    // The loop runs while start is at most the length, so text ending in \n gives a final empty
    // paragraph. For example, "a\n" yields "a" and then "", which adds one empty line.
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        const QString paragraph = text.mid(start, end - start);
        start = end + 1;
        if (trimmedEnd(paragraph).isEmpty()) {
            cursor += emptyLine;
            continue;
        }
        QTextLayout layout(paragraph, measurer.qfont(font), measurer.device());
        layout.setTextOption(option);
        layout.setCacheEnabled(false);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(widthDots);
            line.setPosition(QPointF(0, cursor));
            // Lines are placed one below the other, and the cursor carries on into the next
            // paragraph.
            cursor += line.height();
        }
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            // Trailing whitespace is cut from what is drawn; a line of spaces only gives no op,
            // but its height is already counted.
            const QStringView part =
                trimmedEnd(QStringView(paragraph).mid(line.textStart(), line.textLength()));
            if (part.isEmpty())
                continue;
            // The op's width is the natural width of the line's text, not the full wrap width.
            out.push_back(textOp(x + float(line.x() / DotsPerMm), y + float(line.y() / DotsPerMm),
                                 float(line.naturalTextWidth() / DotsPerMm), float(line.height() / DotsPerMm),
                                 builder.intern(part), font));
        }
    }
    return float(cursor / DotsPerMm);
}

// Starts from the base entry and overrides the family only when one is named, the size from the
// point size or else the pixel size, the style bits from the font flags, and the colour only when
// a foreground brush is set. Ascent is reset to 0.
FontEntry entryOf(const QTextCharFormat &format, const FontEntry &base)
{
    FontEntry entry = base;
    const QFont f = format.font();
    const QStringList families = f.families();
    if (!families.isEmpty() && !families.first().isEmpty())
        entry.family = families.first();
    if (f.pointSizeF() > 0)
        entry.size = float(f.pointSizeF());
    else if (f.pixelSize() > 0)
        entry.size = float(f.pixelSize() * 0.75); // CSS pixels: 96 to the inch
    entry.style = quint8((f.bold() ? Bold : 0) | (f.italic() ? Italic : 0) | (f.underline() ? Underline : 0) |
                         (f.strikeOut() ? StrikeOut : 0));
    const QBrush brush = format.foreground();
    if (brush.style() != Qt::NoBrush)
        entry.color = brush.color().rgba();
    entry.ascent = 0;
    return entry;
}

// Loads the HTML into a QTextDocument on the measurer's device, with the base font as default and
// no margin, and converts pixel sizes to point sizes. It then walks each visible block and line,
// emitting a marker op on the first line of a list item and one op for each piece of a fragment on
// each line. Returns the document height in mm.
float layOutHtml(const QString &html, quint16 baseFont, float width, float x, float y, Measurer &measurer,
                 PreparedBuilder &builder, std::vector<Op> &out)
{
    const FontEntry base = builder.fontAt(baseFont);
    QTextDocument document;
    document.documentLayout()->setPaintDevice(measurer.device());
    document.setDefaultFont(makeFont(base));
    document.setDocumentMargin(0);
    document.setUndoRedoEnabled(false);
    document.setHtml(html);
    // Sizes given in pixels are screen pixels; the layout device has far smaller ones.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QFont f = fragment.charFormat().font();
            // Only runs that have a pixel size and no point size are changed; for example, 20 px
            // is merged in as 15 pt.
            if (f.pointSizeF() <= 0 && f.pixelSize() > 0) {
                QTextCursor cursor(&document);
                cursor.setPosition(fragment.position());
                cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
                QTextCharFormat format;
                format.setFontPointSize(f.pixelSize() * 0.75);
                cursor.mergeCharFormat(format);
            }
        }
    }
    // The width is set after the size fix, so wrapping uses the final font sizes.
    document.setTextWidth(std::max(1.0, double(width) * DotsPerMm));
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *lines = block.layout();
        // Blocks with no layout, or hidden blocks, produce nothing.
        if (!lines || !block.isVisible())
            continue;
        const QRectF rect = layout->blockBoundingRect(block);
        const QString text = block.text();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const double top = rect.top() + line.y();
            // Line positions are relative to their block, so the block's rectangle gives the
            // document position. Each op's top is this shared baseline minus its own font's
            // ascent, so runs in different fonts on one line sit on one baseline.
            const double baseline = top + line.ascent();
            const int lineStart = line.textStart();
            const int lineEnd = lineStart + line.textLength();
            // The marker goes only on the first line of a list item. It sits to the left of the
            // text by its own width plus one space, and is clamped so it never starts left of x.
            if (i == 0 && block.textList()) {
                QTextList *list = block.textList();
                QString marker = list->itemText(block);
                // When the list gives no marker text, a bullet (U+2022) is used.
                if (marker.isEmpty())
                    marker = QString(QChar(0x2022));
                const quint16 font = measurer.font(base);
                const float markerWidth = measurer.width(font, marker) + measurer.width(font, u" ");
                const float mx = x + float((rect.left() + line.x()) / DotsPerMm) - markerWidth;
                out.push_back(textOp(std::max(x, mx), y + float(baseline / DotsPerMm) - measurer.ascent(font),
                                     markerWidth, measurer.lineHeight(font), builder.intern(marker), font));
            }
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const int fragmentStart = fragment.position() - block.position();
                // Fragment positions count from the start of the document, so they are made
                // relative to the block and then clipped to the line's range. A fragment that
                // wraps gives one piece on each line it covers.
                const int from = std::max(fragmentStart, lineStart);
                const int to = std::min(fragmentStart + fragment.length(), lineEnd);
                if (from >= to)
                    continue;
                QString part = text.mid(from, to - from);
                part.remove(ObjectReplacement);
                part.replace(QChar::LineSeparator, QLatin1Char(' '));
                part.replace(QLatin1Char('\t'), QLatin1Char(' '));
                // Only the piece that ends a line loses its trailing spaces; a piece made only of
                // spaces is skipped wherever it falls.
                const QStringView shown = to == lineEnd ? trimmedEnd(part) : QStringView(part);
                if (trimmedEnd(shown).isEmpty())
                    continue;
                const quint16 font = measurer.font(entryOf(fragment.charFormat(), base));
                // Both edges come from the layout's cursor positions, so the width matches the
                // piece's own font and spacing.
                const double x0 = rect.left() + line.cursorToX(from);
                const double x1 = rect.left() + line.cursorToX(to);
                out.push_back(textOp(
                    x + float(x0 / DotsPerMm), y + float(baseline / DotsPerMm) - measurer.ascent(font),
                    float((x1 - x0) / DotsPerMm), measurer.lineHeight(font), builder.intern(shown), font));
            }
        }
    }
    // The height is that of the whole laid-out document, in mm.
    return float(layout->documentSize().height() / DotsPerMm);
}

} // namespace

// Empty text takes no height and adds no ops. RTF is checked first; otherwise Qt's rich-text guess
// decides between HTML and plain text.
float layOutRichText(const QString &text, quint16 baseFont, float width, float x, float y, Measurer &measurer,
                     PreparedBuilder &builder, std::vector<Op> &out)
{
    if (text.isEmpty())
        return 0;
    if (isRtf(text))
        return layOutPlain(rtfToPlainText(text), baseFont, width, x, y, measurer, builder, out);
    if (Qt::mightBeRichText(text))
        return layOutHtml(text, baseFont, width, x, y, measurer, builder, out);
    return layOutPlain(text, baseFont, width, x, y, measurer, builder, out);
}

} // namespace kevo::report
