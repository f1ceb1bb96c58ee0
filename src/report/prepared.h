#pragma once

#include "report/definition.h"

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <span>
#include <vector>

namespace kevo::report {

enum class OpKind : quint8 { Text, Frame, Fill };

// One drawing operation of a prepared page, in millimetres from the page's top-left corner.
// Text: `ref` is the string, `style` the font, (x, y) the top-left of its line, w its width
// and h its line height. Frame: the edges of a rectangle drawn with pen `style`. Fill: a
// rectangle filled with colour `style`.
struct Op {
    float x = 0, y = 0, w = 0, h = 0;
    quint32 ref = 0;
    quint16 style = 0;
    OpKind kind = OpKind::Text;
    quint8 edges = 0; // frames: the Edges drawn
};
static_assert(sizeof(Op) == 24);

struct FontEntry {
    QString family;
    float size = 10;  // points
    quint8 style = 0; // FontStyle flags
    QRgb color = 0xff000000;
    float ascent = 0; // mm, as the layout measured it: the baseline lies this far below y
    bool operator==(const FontEntry &) const = default;
};

struct PenEntry {
    LineStyle style = LineStyle::Solid;
    float width = 0.25f; // mm
    QRgb color = 0xff000000;
    bool operator==(const PenEntry &) const = default;
};

struct PreparedData;

// The pages of a laid-out report: a compact display list per page whose fonts, pens, colours
// and strings are shared by all pages. Immutable once built; copies share the data.
class PreparedReport {
public:
    PreparedReport();

    bool isNull() const; // built by nothing
    int pageCount() const;
    QString title() const;
    QSizeF pageSize() const; // mm

    std::span<const Op> page(int index) const;
    QStringView text(quint32 ref) const;
    int fontCount() const;
    const FontEntry &font(int index) const;
    int penCount() const;
    const PenEntry &pen(int index) const;
    int fillCount() const;
    QRgb fill(int index) const;
    int stringCount() const;

    // The texts of a page in drawing order (searching, tests).
    QStringList pageTexts(int index) const;
    // Heap bytes the pages hold.
    qsizetype memoryBytes() const;
    // Same pages, fonts, pens, colours, strings and title.
    bool sameAs(const PreparedReport &other) const;

private:
    friend class PreparedBuilder;
    friend class PreparedAccess;
    explicit PreparedReport(std::shared_ptr<const PreparedData> data);
    std::shared_ptr<const PreparedData> d;
};

// Builds a prepared report page by page. Strings, fonts, pens and colours are stored once.
class PreparedBuilder {
public:
    PreparedBuilder(const QString &title, QSizeF pageSizeMm);
    ~PreparedBuilder();
    PreparedBuilder(const PreparedBuilder &) = delete;
    PreparedBuilder &operator=(const PreparedBuilder &) = delete;

    quint16 font(const FontEntry &font);
    quint16 pen(const PenEntry &pen);
    quint16 fill(QRgb color);
    quint32 intern(QStringView text);
    const FontEntry &fontAt(quint16 index) const;

    void beginPage();
    int pageCount() const;
    void add(const Op &op);
    void addText(float x, float y, float w, float h, quint16 font, quint32 text);

    // Hands the pages over; the builder is empty afterwards.
    PreparedReport finish();

private:
    void growTable();
    std::unique_ptr<PreparedData> d;
    std::vector<quint32> m_table; // open addressing: string index + 1, 0 when free
};

} // namespace kevo::report
