#pragma once

#include <QRgb>
#include <QtGlobal>

namespace kevo::report {

// What a report is declared with. All measures are millimetres: element positions from the
// band's top edge and from the left margin, sizes and band heights. A layout reads like the
// table it is described by, one band or element per line:
//
//     const Band bands[] = {
//         {"PageHeader", BandType::PageHeader, 13.5},
//         {"Detail", BandType::Detail, 59.3, {AllEdges, LineStyle::DashDot}},
//         {"Items", BandType::SubDetail, 35.2, {BottomEdge | LeftEdge | RightEdge, LineStyle::DashDot},
//          "tbItems", KeepWithDetail},
//     };
//     const Item items[] = {
//         {"PageHeader", "lblTitle", 0, 3.4, Label, QT_TRANSLATE_NOOP("Ctx", "Orders"), {Bold | Italic,
//         Align::Center, 16}},
//         {"Detail", "lblNo", 2.1, 13.0, Label, QT_TRANSLATE_NOOP("Ctx", "Order No"), {Bold}},
//         {"Detail", "txtNo", 38.1, 13.0, Field, "OrderNo"},
//         {"Detail", "txtTotal", 0, 7.4, Field, "qTotals.TOTAL", {Regular, Align::Right}},
//     };
//
// Label texts are source texts, translated in the report's translation context each time the
// report is laid out, so a language switch reaches the next preview without rebuilding.

enum class BandType : quint8 {
    PageHeader,   // opens every page
    ColumnHeader, // below the page header, on every page
    Detail,       // once for every record of the master dataset
    SubDetail,    // after the detail band, once for every row of its own dataset
    PageFooter,   // closes every page, at its bottom
};

enum Edge : quint8 { NoEdges = 0, TopEdge = 1, LeftEdge = 2, BottomEdge = 4, RightEdge = 8, AllEdges = 15 };
using Edges = quint8;

enum class LineStyle : quint8 { Solid, Dash, DashDot };

struct Frame {
    Edges edges = NoEdges;
    LineStyle style = LineStyle::Solid;
    double width = 0.25; // mm
};

enum class Align : quint8 { Left, Center, Right };

enum FontStyle : quint8 { Regular = 0, Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };

struct TextStyle {
    quint8 font = Regular;        // FontStyle flags
    Align align = Align::Left;    // within the element's width
    double size = 0;              // points; 0: the report's base size
    const char *family = nullptr; // null: the report's base family
};

enum ElementKind : quint8 {
    Label,       // a static text (content: the source text)
    Field,       // the display text of a field (content: "Field" or "dataset.Field")
    RichText,    // a memo field in a word-wrapping box that grows downwards with its text
    DateTime,    // date and time at which the page was laid out
    RecordCount, // records of the master dataset
    PageNumber,  // the number of the page it prints on
};

// The background of a box.
enum class Fill : quint8 { None, Window, Color };

enum BandOption : quint8 {
    NoBandOptions = 0,
    KeepWithDetail = 1, // sub-detail: printed on the same page as the detail band where both fit
    SkipIfEmpty = 2,    // sub-detail: nothing for an empty dataset (default: once with empty values)
};
using BandOptions = quint8;

struct Band {
    const char *name;
    BandType type;
    double height; // mm; a band with a rich-text box may grow
    Frame frame = {};
    const char *dataset = nullptr; // sub-detail: object name of the dataset it walks
    BandOptions options = NoBandOptions;
};

struct Item {
    const char *band; // the band's name
    const char *name; // the element's name
    double left, top; // mm from the band's left and top edges
    ElementKind kind;
    const char *content = nullptr;
    TextStyle style = {};
    // Width 0 reaches the band's right edge (aligned texts are aligned against it); height 0 is
    // one line. A rich-text box is at least `height` high.
    double width = 0, height = 0;
    Frame frame = {}; // a box around the element
    Fill fill = Fill::None;
    QRgb fillColor = 0xffffffff; // Fill::Color
};

} // namespace kevo::report
