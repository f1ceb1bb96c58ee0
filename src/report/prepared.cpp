/*
 * Stores a laid-out report as one flat run of drawing operations plus shared tables of fonts,
 * pens, fill colours and strings. PreparedReport reads this data and PreparedBuilder writes it.
 * The builder owns a mutable PreparedData; it deduplicates style entries by linear search and
 * strings through an open-addressing hash table, and it appends ops page by page with pageStarts
 * marking the boundaries. finish moves the data behind a shared const pointer, so copies of a
 * PreparedReport share it read-only, and it resets the builder. Default-constructed reports share
 * one static empty instance.
 */
#include "report/prepared.h"

#include "report/prepareddata.h"
#include "report/reporterror.h"

#include <QCoreApplication>
#include <QHash>

#include <cstring>
#include <limits>

namespace kevo::report {

namespace {

const std::shared_ptr<const PreparedData> &emptyData()
{
    // One shared empty instance serves every default-constructed report; isNull recognises it by
    // pointer identity, so a finished report with no pages is not null.
    static const std::shared_ptr<const PreparedData> empty = std::make_shared<PreparedData>();
    return empty;
}

template <class T> qsizetype vectorBytes(const std::vector<T> &v)
{
    // Counts capacity, not size, so reserved but unused space is included.
    return qsizetype(v.capacity() * sizeof(T));
}

} // namespace

// --- PreparedReport

PreparedReport::PreparedReport()
    : d(emptyData())
{
}

PreparedReport::PreparedReport(std::shared_ptr<const PreparedData> data)
    : d(std::move(data))
{
}

bool PreparedReport::isNull() const
{
    return d == emptyData();
}

int PreparedReport::pageCount() const
{
    // pageStarts always holds one more entry than there are pages, so {0} means no pages.
    return int(d->pageStarts.size()) - 1;
}

QString PreparedReport::title() const
{
    return d->title;
}

QSizeF PreparedReport::pageSize() const
{
    return QSizeF(d->pageWidth, d->pageHeight);
}

std::span<const Op> PreparedReport::page(int index) const
{
    // An out-of-range index yields an empty span instead of failing, so pageTexts returns an empty
    // list for it.
    if (index < 0 || index >= pageCount())
        return {};
    const quint32 begin = d->pageStarts[size_t(index)];
    const quint32 end = d->pageStarts[size_t(index) + 1];
    return std::span<const Op>(d->ops.data() + begin, end - begin);
}

QStringView PreparedReport::text(quint32 ref) const
{
    // An unknown string reference yields an empty view.
    if (ref >= d->strings.size())
        return {};
    const auto &s = d->strings[ref];
    return QStringView(d->chars.data() + s.start, qsizetype(s.length));
}

int PreparedReport::fontCount() const
{
    return int(d->fonts.size());
}

const FontEntry &PreparedReport::font(int index) const
{
    // There is no range check: index must be below fontCount(). The same rule holds for pen and
    // fill.
    return d->fonts[size_t(index)];
}

int PreparedReport::penCount() const
{
    return int(d->pens.size());
}

const PenEntry &PreparedReport::pen(int index) const
{
    return d->pens[size_t(index)];
}

int PreparedReport::fillCount() const
{
    return int(d->fills.size());
}

QRgb PreparedReport::fill(int index) const
{
    return d->fills[size_t(index)];
}

int PreparedReport::stringCount() const
{
    return int(d->strings.size());
}

QStringList PreparedReport::pageTexts(int index) const
{
    QStringList texts;
    for (const Op &op : page(index)) {
        if (op.kind == OpKind::Text)
            texts << text(op.ref).toString();
    }
    return texts;
}

qsizetype PreparedReport::memoryBytes() const
{
    // QString capacity is counted in UTF-16 units of two bytes each.
    qsizetype bytes = sizeof(PreparedData) + vectorBytes(d->ops) + vectorBytes(d->pageStarts) +
                      vectorBytes(d->chars) + vectorBytes(d->strings) + vectorBytes(d->fonts) +
                      vectorBytes(d->pens) + vectorBytes(d->fills) + d->title.capacity() * 2;
    for (const FontEntry &f : d->fonts)
        bytes += f.family.capacity() * 2;
    return bytes;
}

bool PreparedReport::sameAs(const PreparedReport &other) const
{
    const PreparedData &a = *d;
    const PreparedData &b = *other.d;
    if (a.title != b.title || a.pageWidth != b.pageWidth || a.pageHeight != b.pageHeight ||
        a.fonts != b.fonts || a.pens != b.pens || a.fills != b.fills || a.pageStarts != b.pageStarts ||
        a.ops.size() != b.ops.size() || a.strings.size() != b.strings.size())
        return false;
    // Ops are compared byte by byte; Op's fields fill its 24 bytes exactly.
    if (!a.ops.empty() && std::memcmp(a.ops.data(), b.ops.data(), a.ops.size() * sizeof(Op)) != 0)
        return false;
    // Strings are compared by content, so the two character buffers may lay out the same strings
    // differently.
    for (int i = 0; i < stringCount(); ++i) {
        if (text(quint32(i)) != other.text(quint32(i)))
            return false;
    }
    return true;
}

// --- PreparedBuilder

PreparedBuilder::PreparedBuilder(const QString &title, QSizeF pageSizeMm)
    : d(std::make_unique<PreparedData>())
{
    d->title = title;
    d->pageWidth = float(pageSizeMm.width());
    d->pageHeight = float(pageSizeMm.height());
    // This is the first boundary; pages are opened by beginPage or by the first add.
    d->pageStarts = {0};
    // The table size must stay a power of two, because slots are found by masking the hash.
    m_table.assign(1024, 0);
}

PreparedBuilder::~PreparedBuilder() = default;

quint16 PreparedBuilder::font(const FontEntry &font)
{
    // Linear search: each distinct font gets one index, and an equal entry gets that same index
    // back.
    for (size_t i = 0; i < d->fonts.size(); ++i) {
        if (d->fonts[i] == font)
            return quint16(i);
    }
    // The index must fit the quint16 style field of an Op.
    if (d->fonts.size() >= std::numeric_limits<quint16>::max())
        throw ReportError(
            QCoreApplication::translate("kevo::report::Layout", "Raporda çok fazla yazı tipi var."));
    d->fonts.push_back(font);
    return quint16(d->fonts.size() - 1);
}

quint16 PreparedBuilder::pen(const PenEntry &pen)
{
    for (size_t i = 0; i < d->pens.size(); ++i) {
        if (d->pens[i] == pen)
            return quint16(i);
    }
    d->pens.push_back(pen);
    return quint16(d->pens.size() - 1);
}

quint16 PreparedBuilder::fill(QRgb color)
{
    for (size_t i = 0; i < d->fills.size(); ++i) {
        if (d->fills[i] == color)
            return quint16(i);
    }
    d->fills.push_back(color);
    return quint16(d->fills.size() - 1);
}

const FontEntry &PreparedBuilder::fontAt(quint16 index) const
{
    return d->fonts[index];
}

quint32 PreparedBuilder::intern(QStringView text)
{
    const size_t mask = m_table.size() - 1;
    size_t slot = size_t(qHash(text)) & mask;
    // Linear probing: walk from the hash slot until reaching an empty slot (0) or a stored string
    // with the same length and the same UTF-16 units.
    while (const quint32 entry = m_table[slot]) {
        const auto &s = d->strings[entry - 1];
        if (qsizetype(s.length) == text.size() &&
            std::memcmp(d->chars.data() + s.start, text.data(), size_t(text.size()) * 2) == 0)
            return entry - 1;
        slot = (slot + 1) & mask;
    }
    // Both the total character count and the new index plus one must fit a quint32; index + 1 is
    // what the table stores, and 0 must stay free to mark an empty slot.
    if (d->chars.size() + size_t(text.size()) > std::numeric_limits<quint32>::max() ||
        d->strings.size() >= std::numeric_limits<quint32>::max() - 1)
        throw ReportError(QCoreApplication::translate("kevo::report::Layout", "Rapor çok büyük."));
    const quint32 index = quint32(d->strings.size());
    d->strings.push_back({quint32(d->chars.size()), quint32(text.size())});
    d->chars.insert(d->chars.end(), reinterpret_cast<const char16_t *>(text.data()),
                    reinterpret_cast<const char16_t *>(text.data()) + text.size());
    // The probe loop stopped on a free slot, and the new string goes there.
    m_table[slot] = index + 1;
    // Keeps the table at most half full so probe runs stay short: the 513th string gives 1026 >
    // 1024 and doubles the table to 2048.
    if (d->strings.size() * 2 > m_table.size())
        growTable();
    return index;
}

void PreparedBuilder::growTable()
{
    // Every string is rehashed into a table twice as large, because slot positions depend on the
    // mask and cannot be copied over.
    std::vector<quint32> table(m_table.size() * 2, 0);
    const size_t mask = table.size() - 1;
    for (size_t i = 0; i < d->strings.size(); ++i) {
        const auto &s = d->strings[i];
        size_t slot = size_t(qHash(QStringView(d->chars.data() + s.start, qsizetype(s.length)))) & mask;
        while (table[slot])
            slot = (slot + 1) & mask;
        table[slot] = quint32(i + 1);
    }
    m_table = std::move(table);
}

void PreparedBuilder::beginPage()
{
    // Appends a boundary equal to the current op count, which opens an empty page that add then
    // extends. Example: {0}, then beginPage gives {0, 0}, add gives {0, 1}, add gives {0, 2}, and
    // beginPage gives {0, 2, 2}.
    d->pageStarts.push_back(quint32(d->ops.size()));
}

int PreparedBuilder::pageCount() const
{
    return int(d->pageStarts.size()) - 1;
}

void PreparedBuilder::add(const Op &op)
{
    // Op offsets in pageStarts are quint32.
    if (d->ops.size() >= std::numeric_limits<quint32>::max())
        throw ReportError(QCoreApplication::translate("kevo::report::Layout", "Rapor çok büyük."));
    // Ops added before any beginPage open the first page themselves.
    if (pageCount() == 0)
        beginPage();
    d->ops.push_back(op);
    // The last boundary is the end of the last page, so each op joins the page opened most
    // recently.
    d->pageStarts.back() = quint32(d->ops.size());
}

void PreparedBuilder::addText(float x, float y, float w, float h, quint16 font, quint32 text)
{
    Op op;
    op.x = x;
    op.y = y;
    op.w = w;
    op.h = h;
    op.ref = text;
    op.style = font;
    op.kind = OpKind::Text;
    add(op);
}

PreparedReport PreparedBuilder::finish()
{
    // Trims the spare capacity of the large buffers before they become read-only.
    d->ops.shrink_to_fit();
    d->chars.shrink_to_fit();
    d->strings.shrink_to_fit();
    d->pageStarts.shrink_to_fit();
    std::shared_ptr<const PreparedData> data(d.release());
    // The builder starts over with fresh PreparedData, whose title is empty and whose page size is
    // the struct's default, together with a fresh string table.
    d = std::make_unique<PreparedData>();
    m_table.assign(1024, 0);
    return PreparedReport(std::move(data));
}

} // namespace kevo::report
