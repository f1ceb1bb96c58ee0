/*
 * Turns a report Definition into a PreparedReport of drawing operations. run first compiles the
 * definition into CBand and CElement records, holding resolved fields, interned texts and pen,
 * fill and font indices. It then walks the master dataset: for each record, renderBlock draws the
 * detail band and every sub-detail row into m_blockOps in band coordinates, and placeBlock moves
 * those instances onto pages, splitting bands taller than the space left. Headers and the footer
 * are drawn as each page opens and closes, and page numbers that are unknown while a band is drawn
 * are filled in when the band is placed.
 */
#include "report/layout.h"

#include "db/dataset.h"
#include "db/field.h"
#include "db/format.h"
#include "report/measure.h"
#include "report/reporterror.h"
#include "report/richtext.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kevo::report {

namespace {

// This is the tolerance for comparing float millimetre positions, so a band that fits to within
// rounding still counts as fitting.
constexpr float Eps = 0.001f;         // mm
constexpr float BoxPadding = 0.8f;    // mm between a box's frame and its text
// MinBody serves both as the smallest body a page may leave for bands and as the smallest width a
// full-width element gets.
constexpr float MinBody = 1.0f;       // mm a page must leave for bands
// When a band cannot fit, split moves it to a new page if less than this, or a quarter of the body
// if that is smaller, is left.
constexpr float SplitStart = 20.0f;   // mm: a band taller than a page starts on a new page below this
// The marker sits in a Text op's edges field, and that op's ref then holds the element index
// instead of a text. Frame edges use only the low four bits, so the marker cannot clash with them.
constexpr quint8 DeferredPage = 0x80; // text op marker: page number filled in where the band lands

// The context of the texts this file shows.
class Layout {
    // Gives Layout::tr the context kevo::report::Layout for the error texts below.
    Q_DECLARE_TR_FUNCTIONS(kevo::report::Layout)
};

// The long time format of `locale` without a time zone ("HH:mm:ss").
QString longTimeFormat(const QLocale &locale)
{
    // Drops every unquoted 't' while keeping quoted literals. For example, "HH:mm:ss t" becomes
    // "HH:mm:ss ", and trimmed() then removes the space left behind.
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t'))
            continue;
        out.append(c);
    }
    return out.trimmed();
}

// An element after compile. Measures are float mm; font, label, pen and fill are indices into the
// measurer or builder. field is set only for Field and RichText. labelWidth stays 0 for
// left-aligned labels.
struct CElement {
    const ElementDef *def = nullptr;
    ElementKind kind = Label;
    Align align = Align::Left;
    float left = 0, top = 0, width = 0, height = 0;
    quint16 font = 0;
    quint32 label = 0;
    float labelWidth = 0;
    db::Field *field = nullptr;
    Edges frameEdges = NoEdges;
    quint16 framePen = 0;
    bool filled = false;
    quint16 fill = 0;
};

// A band after compile. dataset is the master for every type except SubDetail, which walks its own
// dataset; keep and printIfEmpty come from the band's options.
struct CBand {
    const BandDef *def = nullptr;
    BandType type = BandType::Detail;
    float height = 0;
    Edges frameEdges = NoEdges;
    quint16 framePen = 0;
    db::Dataset *dataset = nullptr;
    bool keep = false;
    bool printIfEmpty = true;
    std::vector<CElement> elements;
};

// A band printed once: its operations in band coordinates and its height.
struct Instance {
    const CBand *band = nullptr;
    // begin and end index the op vector the instance was rendered into: m_blockOps for body bands,
    // m_scratch for headers and footers.
    size_t begin = 0, end = 0;
    float height = 0;
};

// Definition and options are held by reference, so both must outlive the engine. compile appends
// to m_bands and fills the band slots, so each Engine serves a single run.
class Engine {
public:
    Engine(const Definition &definition, const LayoutOptions &options)
        : m_def(definition)
        , m_options(options)
        , m_builder(definition.title, definition.page.size)
        , m_measurer(m_builder)
    {
    }

    std::optional<PreparedReport> run();

private:
    std::optional<PreparedReport> walk();
    void compile();
    db::Dataset *datasetNamed(const QByteArray &name) const;
    db::Field *resolveField(const QByteArray &content, db::Dataset *bandDataset, const BandDef &band) const;
    quint16 penOf(const Frame &frame);
    // A null cancel pointer means the run cannot be cancelled.
    bool cancelled() const { return m_options.cancel && *m_options.cancel; }

    QString dateTimeText();
    Op lineOp(const CElement &e, quint32 text, float width) const;
    void textElement(const CElement &e, const QString &text, std::vector<Op> &out);
    float renderBand(const CBand &band, int page, std::vector<Op> &out);
    Instance render(const CBand &band);

    void openPage();
    void closePage();
    void newPage();
    // Gives the millimetres left between the cursor and the top of the footer area.
    float room() const { return m_bodyBottom - m_cursor; }
    float bodyHeight() const { return m_bodyBottom - m_bodyTop; }
    void place(const Instance &instance, const std::vector<Op> &ops);
    void split(const Instance &instance, const std::vector<Op> &ops);
    float findCut(const Instance &instance, const std::vector<Op> &ops, float from, float limit) const;
    void emitSlice(const Instance &instance, const std::vector<Op> &ops, float from, float to, bool first,
                   bool last, float pageY);
    bool renderBlock();
    void placeBlock();

    const Definition &m_def;
    const LayoutOptions &m_options;
    PreparedBuilder m_builder;
    Measurer m_measurer;
    QLocale m_locale;

    // The band slots below and m_subDetails point into this vector, so it must not grow after
    // compile.
    std::vector<CBand> m_bands;
    const CBand *m_pageHeader = nullptr, *m_columnHeader = nullptr, *m_detail = nullptr,
                *m_pageFooter = nullptr;
    std::vector<const CBand *> m_subDetails;
    db::Dataset *m_master = nullptr;
    float m_bandWidth = 0;

    // The minimum matches no real time, so the first dateTimeText call always formats a text.
    qint64 m_timeSecs = std::numeric_limits<qint64>::min();
    QString m_timeText;
    QString m_dateFormat, m_timeFormat;

    // The page being filled.
    int m_page = 0;
    // m_bodyTop and m_bodyBottom bound the space between the headers and the footer on the current
    // page. m_cursor is where the next band goes, and m_fresh stays true until a body band lands
    // on the page.
    float m_bodyTop = 0, m_bodyBottom = 0, m_cursor = 0;
    bool m_fresh = true;

    // The bands of the record being printed.
    std::vector<Op> m_blockOps;
    // m_blockOps holds every band of one master record and m_instances one range of it per printed
    // band. m_scratch is reused for headers and footers, so drawing them between slices leaves the
    // block untouched.
    std::vector<Instance> m_instances;
    std::vector<Op> m_scratch;
};

// Looks for the master first, then searches the datasets list in order, skipping null entries; an
// unknown name gives null.
db::Dataset *Engine::datasetNamed(const QByteArray &name) const
{
    const QString wanted = QString::fromUtf8(name);
    if (m_def.master && m_def.master->objectName() == wanted)
        return m_def.master;
    for (const auto &ds : m_def.datasets) {
        if (ds && ds->objectName() == wanted)
            return ds;
    }
    return nullptr;
}

// "Total" reads the band's dataset and "qTotals.TOTAL" reads the dataset named qTotals. A dot at
// position 0 counts as no prefix, so ".X" is looked up whole in the band's dataset. Every failure
// throws a ReportError that names the band.
db::Field *Engine::resolveField(const QByteArray &content, db::Dataset *bandDataset,
                                const BandDef &band) const
{
    db::Dataset *dataset = bandDataset;
    QByteArray name = content;
    const qsizetype dot = content.indexOf('.');
    if (dot > 0) {
        dataset = datasetNamed(content.left(dot));
        name = content.mid(dot + 1);
        if (!dataset)
            throw ReportError(Layout::tr("Raporun \"%1\" bandı bilinmeyen bir veri kümesini okuyor: %2")
                                  .arg(QString::fromUtf8(band.name), QString::fromUtf8(content.left(dot))));
    }
    if (!dataset)
        throw ReportError(
            Layout::tr("Raporun \"%1\" bandının veri kümesi yok.").arg(QString::fromUtf8(band.name)));
    db::Field *field = dataset->findField(QString::fromUtf8(name));
    if (!field)
        throw ReportError(
            Layout::tr("Raporun \"%1\" bandı bilinmeyen bir alanı okuyor: %2.%3")
                .arg(QString::fromUtf8(band.name), dataset->objectName(), QString::fromUtf8(name)));
    return field;
}

quint16 Engine::penOf(const Frame &frame)
{
    // Frame pens are always opaque black, using the frame's style and width.
    return m_builder.pen({frame.style, float(frame.width), 0xff000000});
}

void Engine::compile()
{
    m_master = m_def.master;
    if (!m_master)
        throw ReportError(Layout::tr("Raporun ana veri kümesi yok."));
    const PageSetup &page = m_def.page;
    // For example, a 210 mm page with 20 mm margins on each side gives a 170 mm band width, and
    // every element's default width is measured against it.
    m_bandWidth = float(page.size.width() - page.margins.left() - page.margins.right());
    if (m_bandWidth < MinBody || page.size.height() - page.margins.top() - page.margins.bottom() < MinBody)
        throw ReportError(Layout::tr("Raporun kenar boşlukları sayfadan büyük."));

    FontEntry base;
    base.family = m_def.fontFamily;
    base.size = float(m_def.fontSize);
    // Fill::Window boxes take the application palette's Base colour as it is at compile time.
    const QRgb window = QGuiApplication::palette().color(QPalette::Base).rgba();

    m_bands.reserve(m_def.bands.size());
    for (const BandDef &b : m_def.bands) {
        CBand band;
        band.def = &b;
        band.type = b.type;
        // Negative heights count as 0.
        band.height = float(std::max(0.0, b.height));
        // Masking keeps only the four edge bits. The pen is taken only when at least one edge is
        // left.
        band.frameEdges = b.frame.edges & AllEdges;
        band.framePen = band.frameEdges ? penOf(b.frame) : 0;
        band.keep = b.options & KeepWithDetail;
        band.printIfEmpty = !(b.options & SkipIfEmpty);
        if (b.type == BandType::SubDetail) {
            band.dataset = datasetNamed(b.dataset);
            if (!band.dataset)
                throw ReportError(Layout::tr("Raporun \"%1\" bandının veri kümesi bulunamadı: %2")
                                      .arg(QString::fromUtf8(b.name), QString::fromUtf8(b.dataset)));
        } else {
            band.dataset = m_master;
        }
        for (const ElementDef &d : b.elements) {
            CElement e;
            e.def = &d;
            e.kind = d.kind;
            e.align = d.align;
            e.left = float(d.left);
            e.top = float(d.top);
            // Width 0 reaches the right edge: on a 170 mm band, an element at left 38.1 gets 131.9
            // mm, and never less than 1 mm.
            e.width = float(d.width > 0 ? d.width : std::max(double(MinBody), m_bandWidth - d.left));
            e.height = float(std::max(0.0, d.height));
            FontEntry font = base;
            if (!d.family.isEmpty())
                font.family = QString::fromUtf8(d.family);
            if (d.fontSize > 0)
                font.size = float(d.fontSize);
            font.style = d.fontStyle;
            e.font = m_measurer.font(font);
            e.frameEdges = d.frame.edges & AllEdges;
            e.framePen = e.frameEdges ? penOf(d.frame) : 0;
            e.filled = d.fill != Fill::None;
            e.fill = e.filled ? m_builder.fill(d.fill == Fill::Window ? window : d.fillColor) : 0;
            if (d.kind == Label) {
                // Labels are translated at every layout when a translation context is set; without
                // one, the content is used as UTF-8.
                const QString text = m_def.translationContext.isEmpty()
                                         ? QString::fromUtf8(d.content)
                                         : QCoreApplication::translate(m_def.translationContext.constData(),
                                                                       d.content.constData());
                e.label = m_builder.intern(text);
                // lineOp needs a width only to shift centred and right-aligned text.
                e.labelWidth = d.align == Align::Left ? 0 : m_measurer.width(e.font, text);
            } else if (d.kind == Field || d.kind == RichText) {
                // Fields are resolved once here, so a wrong name fails before any page is laid
                // out.
                e.field = resolveField(d.content, band.dataset, b);
            }
            band.elements.push_back(e);
        }
        m_bands.push_back(std::move(band));
    }
    // This second pass runs after every band is in m_bands, so the pointers taken here stay valid.
    for (const CBand &band : m_bands) {
        const CBand **slot = nullptr;
        switch (band.type) {
        case BandType::PageHeader:
            slot = &m_pageHeader;
            break;
        case BandType::ColumnHeader:
            slot = &m_columnHeader;
            break;
        case BandType::Detail:
            slot = &m_detail;
            break;
        case BandType::PageFooter:
            slot = &m_pageFooter;
            break;
        case BandType::SubDetail:
            m_subDetails.push_back(&band);
            continue;
        }
        // Only sub-detail bands may repeat; a second band of any other type throws.
        if (*slot)
            throw ReportError(
                Layout::tr("Raporda aynı türden iki bant var: %1").arg(QString::fromUtf8(band.def->name)));
        *slot = &band;
    }
    m_dateFormat = db::dateFormat(m_locale);
    m_timeFormat = longTimeFormat(m_locale);
}

// The clock is read on every call, but the text is formatted again only when the second changes,
// so bands printed within the same second share one text.
QString Engine::dateTimeText()
{
    const QDateTime now = m_options.clock ? m_options.clock() : QDateTime::currentDateTime();
    const qint64 secs = now.toSecsSinceEpoch();
    if (secs != m_timeSecs) {
        m_timeSecs = secs;
        m_timeText = m_locale.toString(now.date(), m_dateFormat) + QLatin1Char(' ') +
                     m_locale.toString(now.time(), m_timeFormat);
    }
    return m_timeText;
}

// For left alignment the width is 0. For Center, a 50 mm element at left 10 with a 20 mm text
// places the text at 10 + (50 − 20) / 2 = 25.
Op Engine::lineOp(const CElement &e, quint32 text, float width) const
{
    Op op;
    op.kind = OpKind::Text;
    op.style = e.font;
    op.ref = text;
    op.w = width;
    op.h = m_measurer.lineHeight(e.font);
    op.y = e.top;
    op.x = e.align == Align::Left     ? e.left
           : e.align == Align::Center ? e.left + (e.width - width) / 2
                                      : e.left + e.width - width;
    return op;
}

// An empty text adds no op. Line breaks and tabs become single spaces, "\r\n" included, because a
// field prints as one line.
void Engine::textElement(const CElement &e, const QString &text, std::vector<Op> &out)
{
    if (text.isEmpty())
        return;
    QString line = text;
    if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')) ||
        line.contains(QLatin1Char('\t'))) {
        line.replace(QLatin1String("\r\n"), QLatin1String(" "));
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        line.replace(QLatin1Char('\r'), QLatin1Char(' '));
        line.replace(QLatin1Char('\t'), QLatin1Char(' '));
    }
    const float width = e.align == Align::Left ? 0 : m_measurer.width(e.font, line);
    out.push_back(lineOp(e, m_builder.intern(line), width));
}

// Prints `band` for the current records into `out` (band coordinates); returns its height.
// `page` is the page it prints on, 0 when not known yet.
float Engine::renderBand(const CBand &band, int page, std::vector<Op> &out)
{
    // The band's declared height is the minimum; elements can only make it taller.
    float height = band.height;
    for (size_t i = 0; i < band.elements.size(); ++i) {
        const CElement &e = band.elements[i];
        const size_t first = out.size();
        switch (e.kind) {
        case Label:
            out.push_back(lineOp(e, e.label, e.labelWidth));
            break;
        case Field:
            textElement(e, e.field->displayText(), out);
            break;
        case DateTime:
            textElement(e, dateTimeText(), out);
            break;
        case RecordCount:
            textElement(e, QString::number(m_master->recordCount()), out);
            break;
        case PageNumber:
            // While a body band is rendered for the block, page is 0. The op then carries the
            // element index in ref and the DeferredPage marker, and emitSlice writes the number
            // once the page is known.
            if (page > 0) {
                textElement(e, QString::number(page), out);
            } else {
                Op op = lineOp(e, 0, 0);
                op.ref = quint32(i);
                op.edges = DeferredPage;
                out.push_back(op);
            }
            break;
        case RichText: {
            Op fill;
            fill.kind = OpKind::Fill;
            fill.style = e.fill;
            fill.x = e.left;
            fill.y = e.top;
            fill.w = e.width;
            // The fill is pushed before the text so the text draws on top of it; its height is set
            // once the text has been laid out.
            if (e.filled)
                out.push_back(fill);
            const size_t fillAt = out.size() - 1;
            // The text is laid out inside the padding, 0.8 mm in from each side, so a 50 mm box
            // wraps at 48.4 mm.
            const float textHeight =
                layOutRichText(e.field->displayText(), e.font, e.width - 2 * BoxPadding, e.left + BoxPadding,
                               e.top + BoxPadding, m_measurer, m_builder, out);
            // The box takes its declared height or the text height plus padding, whichever is
            // larger; an empty text keeps the declared height.
            const float boxHeight = std::max(e.height, textHeight > 0 ? textHeight + 2 * BoxPadding : 0);
            if (e.filled)
                out[fillAt].h = boxHeight;
            if (e.frameEdges) {
                Op frame;
                frame.kind = OpKind::Frame;
                frame.style = e.framePen;
                frame.edges = e.frameEdges;
                frame.x = e.left;
                frame.y = e.top;
                frame.w = e.width;
                frame.h = boxHeight;
                out.push_back(frame);
            }
            // The band grows by as much as the box outgrows its declared height: a 30 mm band
            // whose 10 mm box needs 25 mm becomes 45 mm. The continue skips the generic frame and
            // the text-extent check below.
            height = std::max(height, band.height + boxHeight - e.height);
            continue;
        }
        }
        if (e.frameEdges) {
            Op frame;
            frame.kind = OpKind::Frame;
            frame.style = e.framePen;
            frame.edges = e.frameEdges;
            frame.x = e.left;
            frame.y = e.top;
            frame.w = e.width;
            // A frame with height 0 wraps one text line.
            frame.h = e.height > 0 ? e.height : m_measurer.lineHeight(e.font);
            out.push_back(frame);
        }
        // A text reaching below the band makes it taller, so that nothing overlaps the next one.
        for (size_t k = first; k < out.size(); ++k)
            height = std::max(height, out[k].y + out[k].h);
    }
    return height;
}

// Appends to m_blockOps and records the range, so every instance of one block indexes a single
// shared vector.
Instance Engine::render(const CBand &band)
{
    Instance instance;
    instance.band = &band;
    instance.begin = m_blockOps.size();
    instance.height = renderBand(band, 0, m_blockOps);
    instance.end = m_blockOps.size();
    return instance;
}

// Headers print from the top margin, one after another, with the page number already known. The
// body starts below them and ends above the footer's declared height.
void Engine::openPage()
{
    ++m_page;
    m_builder.beginPage();
    const PageSetup &page = m_def.page;
    float y = float(page.margins.top());
    for (const CBand *header : {m_pageHeader, m_columnHeader}) {
        if (!header)
            continue;
        m_scratch.clear();
        Instance instance;
        instance.band = header;
        instance.height = renderBand(*header, m_page, m_scratch);
        instance.end = m_scratch.size();
        emitSlice(instance, m_scratch, 0, instance.height, true, true, y);
        y += instance.height;
    }
    m_bodyTop = y;
    m_bodyBottom =
        float(page.size.height() - page.margins.bottom()) - (m_pageFooter ? m_pageFooter->height : 0);
    // Throws when the headers and footer leave less than 1 mm for bands.
    if (m_bodyBottom - m_bodyTop < MinBody)
        throw ReportError(
            Layout::tr("Sayfa başlıkları ve altlığı sayfayı dolduruyor; kayıtlara yer kalmıyor."));
    m_cursor = m_bodyTop;
    m_fresh = true;
}

// The footer is placed so that its bottom meets the bottom margin, whatever height it renders to.
void Engine::closePage()
{
    if (!m_pageFooter)
        return;
    m_scratch.clear();
    Instance instance;
    instance.band = m_pageFooter;
    instance.height = renderBand(*m_pageFooter, m_page, m_scratch);
    instance.end = m_scratch.size();
    const float y = float(m_def.page.size.height() - m_def.page.margins.bottom()) - instance.height;
    emitSlice(instance, m_scratch, 0, instance.height, true, true, y);
}

void Engine::newPage()
{
    closePage();
    openPage();
}

// Copies the part of an instance between band y from and to onto the page at pageY, shifted by the
// left margin. first and last mark the band's top and bottom slices, where nothing is clipped.
void Engine::emitSlice(const Instance &instance, const std::vector<Op> &ops, float from, float to, bool first,
                       bool last, float pageY)
{
    const float dx = float(m_def.page.margins.left());
    const float dy = pageY - from;
    // Frames and fills: the part of them inside the slice; a frame cut open loses the edge
    // at the cut.
    auto clipped = [&](Op op) {
        const float top = op.y, bottom = op.y + op.h;
        // A zero-height op, such as a horizontal line, is not clipped; it goes only to the slice
        // that holds its y.
        if (op.h <= Eps) { // a line across: the slice its position falls in
            if ((!first && top < from) || (!last && top >= to))
                return;
        } else {
            const float y0 = first ? top : std::max(top, from);
            const float y1 = last ? bottom : std::min(bottom, to);
            if (y1 - y0 <= Eps)
                return;
            if (op.kind == OpKind::Frame) {
                // Take a frame from 10 to 50 cut at 30: the first slice loses its bottom edge, and
                // the second slice loses its top edge.
                if (top < y0 - Eps)
                    op.edges &= quint8(~TopEdge);
                if (bottom > y1 + Eps)
                    op.edges &= quint8(~BottomEdge);
                if (!op.edges)
                    return;
            }
            op.y = y0;
            op.h = y1 - y0;
        }
        op.x += dx;
        op.y += dy;
        m_builder.add(op);
    };
    for (size_t i = instance.begin; i < instance.end; ++i) {
        Op op = ops[i];
        if (op.kind != OpKind::Text) {
            clipped(op);
            continue;
        }
        // A line of text goes whole to the slice its top lies in.
        if ((!first && op.y < from) || (!last && op.y >= to))
            continue;
        // A deferred page number takes m_page, the page this slice lands on, so each slice of a
        // split band shows its own page. Its width is measured on the actual digits.
        if (op.edges == DeferredPage) {
            const CElement &e = instance.band->elements[op.ref];
            const QString number = QString::number(m_page);
            op = lineOp(e, m_builder.intern(number),
                        e.align == Align::Left ? 0 : m_measurer.width(e.font, number));
        }
        op.x += dx;
        op.y += dy;
        m_builder.add(op);
    }
    // The band frame spans the full band width from x 0 and is clipped the same way as element
    // frames.
    if (instance.band->frameEdges) {
        Op frame;
        frame.kind = OpKind::Frame;
        frame.style = instance.band->framePen;
        frame.edges = instance.band->frameEdges;
        frame.w = m_bandWidth;
        frame.h = instance.height;
        clipped(frame);
    }
}

// Starts at the limit and moves the cut up to the top of any text line it would pass through. It
// repeats until no line crosses the cut, because moving up can land inside another line. For
// example, a limit of 100 with a line at 95–101 gives 95, and a further line at 93–96 then gives
// 93.
float Engine::findCut(const Instance &instance, const std::vector<Op> &ops, float from, float limit) const
{
    float cut = limit;
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = instance.begin; i < instance.end; ++i) {
            const Op &op = ops[i];
            if (op.kind != OpKind::Text || op.y < from)
                continue;
            if (op.y < cut && op.y + op.h > cut + Eps) {
                cut = op.y;
                changed = true;
            }
        }
    }
    return cut;
}

// Before splitting, moves to a new page when little room is left on a used page. It then emits
// slices cut between text lines, opening a new page after each, until the rest fits.
void Engine::split(const Instance &instance, const std::vector<Op> &ops)
{
    if (!m_fresh && room() < std::min(SplitStart, bodyHeight() / 4))
        newPage();
    float from = 0;
    bool first = true;
    for (;;) {
        if (cancelled())
            return;
        const float rest = instance.height - from;
        if (rest <= room() + Eps) {
            emitSlice(instance, ops, from, instance.height, first, true, m_cursor);
            m_cursor += rest;
            m_fresh = false;
            return;
        }
        float cut = findCut(instance, ops, from, from + room());
        // A cut at the start means even the first line does not fit. On a used page, the band
        // moves to the next page. On a fresh page, the cut falls at the page bottom, which is at
        // least 1 mm further on, so the loop always advances.
        if (cut <= from + Eps) {
            if (!m_fresh) {
                newPage();
                continue;
            }
            // Something taller than a whole page: it stays here and reaches beyond the page.
            cut = from + room();
        }
        emitSlice(instance, ops, from, cut, first, false, m_cursor);
        first = false;
        from = cut;
        newPage();
    }
}

// Three cases. If the instance fits in the room left, it is emitted here. If it fits on an empty
// page, a new page starts and the retry then fits. If it is taller than a page body, it is split.
void Engine::place(const Instance &instance, const std::vector<Op> &ops)
{
    if (instance.height <= room() + Eps) {
        emitSlice(instance, ops, 0, instance.height, true, true, m_cursor);
        m_cursor += instance.height;
        m_fresh = false;
        return;
    }
    if (!m_fresh && instance.height <= bodyHeight() + Eps) {
        newPage();
        place(instance, ops);
        return;
    }
    split(instance, ops);
}

// Prints the bands of the current master record into the block; false when cancelled.
bool Engine::renderBlock()
{
    m_blockOps.clear();
    m_instances.clear();
    if (m_detail) {
        if (cancelled())
            return false;
        m_instances.push_back(render(*m_detail));
    }
    for (const CBand *sub : m_subDetails) {
        db::Dataset *ds = sub->dataset;
        // A null or empty sub-detail dataset still prints its band once, unless SkipIfEmpty is
        // set.
        if (!ds || ds->isEmpty()) {
            if (sub->printIfEmpty)
                m_instances.push_back(render(*sub));
            continue;
        }
        // Each row's band is rendered before next() moves the cursor, so its field texts belong to
        // that row.
        for (ds->first(); !ds->eof(); ds->next()) {
            if (cancelled())
                return false;
            m_instances.push_back(render(*sub));
        }
    }
    return true;
}

// Places the block's bands. A detail band and the sub-detail bands kept with it move to the
// next page together when they do not fit here but fit on a page.
void Engine::placeBlock()
{
    // Before a detail band, its height is summed with the keep-with-detail instances that follow
    // it. With 40 mm of room, a 15 mm detail band and two 12 mm rows (39 mm) stay here, while a
    // third row (51 mm) starts a new page first.
    for (size_t i = 0; i < m_instances.size() && !cancelled(); ++i) {
        const Instance &instance = m_instances[i];
        if (instance.band->type == BandType::Detail) {
            float group = instance.height;
            for (size_t k = i + 1; k < m_instances.size() && m_instances[k].band->keep; ++k)
                group += m_instances[k].height;
            if (!m_fresh && group > room() + Eps && group <= bodyHeight() + Eps)
                newPage();
        }
        place(instance, m_blockOps);
    }
}

// Keeps the controls bound to the walked datasets still while the report walks them: they
// catch up once at the end instead of following every record.
class ControlsDisabled {
public:
    // QPointer lets a dataset deleted during the walk be skipped when controls are enabled again.
    explicit ControlsDisabled(std::vector<db::Dataset *> datasets)
        : m_datasets(datasets.begin(), datasets.end())
    {
        for (const QPointer<db::Dataset> &ds : m_datasets)
            ds->disableControls();
    }
    ~ControlsDisabled()
    {
        try {
            enable();
        } catch (...) {
            // Only reached while another error leaves the layout: that one is reported.
        }
    }
    // Enables them again; what the catching up throws reaches the caller.
    void enable()
    {
        // Each dataset is popped before it is enabled, so one whose enableControls throws is not
        // enabled a second time by the destructor. Datasets are enabled in reverse order.
        while (!m_datasets.empty()) {
            const QPointer<db::Dataset> ds = m_datasets.back();
            m_datasets.pop_back();
            if (ds)
                ds->enableControls();
        }
    }

private:
    std::vector<QPointer<db::Dataset>> m_datasets;
};

// Each dataset the walk moves is disabled once, master first, with duplicates removed.
// still.enable() on the normal path lets its exceptions reach the caller, while the destructor
// handles the case where walk throws.
std::optional<PreparedReport> Engine::run()
{
    compile();
    std::vector<db::Dataset *> walked{m_master};
    for (const CBand *sub : m_subDetails) {
        if (sub->dataset && std::find(walked.begin(), walked.end(), sub->dataset) == walked.end())
            walked.push_back(sub->dataset);
    }
    ControlsDisabled still(std::move(walked));
    auto pages = walk();
    still.enable();
    return pages;
}

// An empty master still gives one page holding one block of bands. Otherwise each record makes one
// block, and progress is reported after it is placed, against the count read before the walk. On
// cancellation, nullopt is returned and the pages laid out so far are dropped.
std::optional<PreparedReport> Engine::walk()
{
    const int total = m_master->recordCount();
    m_master->first();
    openPage();
    if (m_master->isEmpty()) {
        if (!renderBlock())
            return std::nullopt;
        placeBlock();
    } else {
        int done = 0;
        while (!m_master->eof()) {
            if (!renderBlock())
                return std::nullopt;
            placeBlock();
            if (cancelled())
                return std::nullopt;
            ++done;
            if (m_options.progress)
                m_options.progress(done, total);
            m_master->next();
        }
    }
    if (cancelled())
        return std::nullopt;
    closePage();
    return m_builder.finish();
}

} // namespace

// A fresh Engine serves each call, so layOut can run again for the same definition.
std::optional<PreparedReport> layOut(const Definition &definition, const LayoutOptions &options)
{
    Engine engine(definition, options);
    return engine.run();
}

} // namespace kevo::report
