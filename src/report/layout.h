#pragma once

#include "report/definition.h"
#include "report/prepared.h"

#include <QByteArray>
#include <QDateTime>
#include <QMarginsF>
#include <QPointer>
#include <QSizeF>

#include <functional>
#include <optional>
#include <vector>

namespace kevo::db {
class Dataset;
}

namespace kevo::report {

struct PageSetup {
    QSizeF size{210, 297};             // mm; A4 portrait
    QMarginsF margins{10, 10, 10, 10}; // mm
};

// How one layout runs.
struct LayoutOptions {
    // Checked between bands: when it turns true the layout stops and gives no pages.
    const bool *cancel = nullptr;
    // Told after every master record: records done and the master's record count.
    std::function<void(int done, int total)> progress;
    // The time a page is laid out at (default: the system clock).
    std::function<QDateTime()> clock;
};

struct ElementDef {
    QByteArray name;
    ElementKind kind = Label;
    double left = 0, top = 0, width = 0, height = 0;
    QByteArray content;
    quint8 fontStyle = Regular;
    Align align = Align::Left;
    double fontSize = 0;
    QByteArray family;
    Frame frame;
    Fill fill = Fill::None;
    QRgb fillColor = 0xffffffff;
};

struct BandDef {
    QByteArray name;
    BandType type = BandType::Detail;
    double height = 0;
    Frame frame;
    QByteArray dataset;
    BandOptions options = NoBandOptions;
    std::vector<ElementDef> elements;
};

// Everything a layout needs: the page, the bands and the datasets they read.
struct Definition {
    QString title;                 // as shown (already translated)
    QByteArray translationContext; // labels are translated in it when laid out
    PageSetup page;
    QString fontFamily = QStringLiteral("Arial");
    double fontSize = 10;
    QPointer<db::Dataset> master;
    std::vector<QPointer<db::Dataset>> datasets; // found by object name
    std::vector<BandDef> bands;                  // in declaration order
};

// Walks the master dataset from its first record to its end, printing the detail band and
// the sub-detail bands of every record between the page headers and footers; leaves the
// master on its last record. Controls bound to the master and the sub-detail datasets stay
// still during the walk and show where it ended afterwards. Gives no pages when cancelled. Throws ReportError
// for a layout that cannot be laid out and whatever the datasets throw.
std::optional<PreparedReport> layOut(const Definition &definition, const LayoutOptions &options = {});

} // namespace kevo::report
