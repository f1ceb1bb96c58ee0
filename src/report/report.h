#pragma once

#include "report/definition.h"
#include "report/layout.h"
#include "report/prepared.h"

#include <QObject>

#include <optional>
#include <span>

class QWidget;

namespace kevo::db {
class Dataset;
}

namespace kevo::report {

// A banded report over datasets: bound to a master dataset that it walks from the first record
// to the end, with page header, column header, detail, any number of sub-details and page
// footer. Declared once from tables of bands and items (see definition.h); every preview lays it
// out afresh from the live datasets.
class Report : public QObject {
    Q_OBJECT
public:
    explicit Report(QObject *parent = nullptr);
    ~Report() override;

    // Title and label texts are source texts translated in `context` each time the report is
    // laid out; with no context they are shown as they are.
    void setTranslationContext(const char *context);
    void setTitle(const char *title);
    QString title() const; // translated

    void setPage(const PageSetup &page);
    const PageSetup &page() const { return m_def.page; }
    void setBaseFont(const QString &family, double pointSize);

    void setMaster(db::Dataset *master);
    db::Dataset *master() const;
    // Datasets that bands read besides the master, found by object name: sub-detail datasets
    // and those named in "dataset.Field" items.
    void addDataset(db::Dataset *dataset);

    // Throws ReportError for a second band of a kind that has one, or an item of an unknown band.
    void addBands(std::span<const Band> bands);
    void addItems(std::span<const Item> items);

    // A progress window with a cancel button while the report is laid out for the printer.
    void setProgressWhilePrinting(bool on) { m_progress = on; }
    bool progressWhilePrinting() const { return m_progress; }

    // Lays the report out (see layOut); no pages when cancelled.
    std::optional<PreparedReport> prepare(const LayoutOptions &options = {}) const;

    // Lays the report out and shows it in a preview window; returns only when the window has
    // closed. Throws what the layout throws.
    void preview(QWidget *parent = nullptr);

private:
    Definition definition() const;

    Definition m_def;
    QByteArray m_title;
    bool m_progress = false;
};

} // namespace kevo::report
