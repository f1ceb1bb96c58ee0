#pragma once

#include "data/mainwindowlink.h"
#include "db/connection.h"
#include "db/datasource.h"
#include "db/querydataset.h"
#include "db/tabledataset.h"

#include <QObject>

#include <functional>

namespace kevo::data {

// The data module: the one place where the program touches the database. It holds the
// connection, every dataset and data source over the office's tables with their links and
// lookups, the rules that run on their events, and the totals shown on screen.
class TVeriMod : public QObject {
    Q_OBJECT
public:
    struct Options {
        MainWindowLink *mainWindow = nullptr;
        // Runs once every dataset and data source exists and before start-up opens them:
        // where the windows bind their controls to the module.
        std::function<void(TVeriMod &)> bindControls;
        std::function<void()> showStartupScreen; // the about box, modal, with its timer
    };

    // Builds the module and runs its start-up (DataModuleCreate).
    explicit TVeriMod(Options options, QObject *parent = nullptr);
    ~TVeriMod() override;

    db::Connection DaredavDB;

    // Datasets over tables, each with its data source.
    db::TableDataset *tbSip, *tbSipAra, *tbSipAraB, *tbSipDos, *tbMus, *tbSip2, *tbSipAraC, *tbSipDos2,
        *tbMus2, *tbMusDur, *tbTer, *tbTer2, *tbTerDur, *tbDil, *tbDilforLk, *tbTerDil, *tbDilTerA,
        *tblDilTerAB, *tblDilTerAC, *tblDilTer2, *tbSipAraD, *tbSipDos3, *tblTeklif, *tbSipW, *tbSipAraBW,
        *tbSipDosW, *tbMusYMW, *tbTerW, *tbDilTerAW, *tbDilYDW;
    db::DataSource *dsSip, *dsSipAra, *dsSipAraB, *dsSipDos, *dsMus, *dsSip2, *dsSipAraC, *dsSipDos2, *dsMus2,
        *dsMusDur, *dsTer, *dsTer2, *dsTerDur, *dsDil, *dsDilforLk, *dsTerDil, *dbDilTerA, *dsDilTerAB,
        *dsDilTerAC, *dsDilTer2, *dsSipAraD, *dsSipDos3, *dsTeklif, *dsSipW, *dsSipAraBW, *dsSipDosW,
        *dsMusYMW, *dsTerW, *dsDilTerAW, *dsDilYDW;

    // Aggregate queries.
    db::QueryDataset *qSipHes, *qSipHes2, *qSipTerHes;
    db::DataSource *dsSipHesap, *dsHesapSip2, *dsSipTerHes;

    // Every dataset by its name, in no particular order.
    db::Dataset *dataset(const QString &name) const;
    // The datasets that start-up opens, in their order.
    QList<db::Dataset *> openingOrder() const;
    // The datasets through which the wizards write; the wizards settle their records themselves.
    QList<db::Dataset *> wizardDatasets() const
    {
        return {tbSipW, tbSipAraBW, tbSipDosW, tbMusYMW, tbTerW, tbDilTerAW, tbDilYDW};
    }

    void setMainWindow(MainWindowLink *link) { m_main = link; }
    MainWindowLink *mainWindow() const { return m_main; }

    // Re-reads the display-only views and recomputes the totals; runs on every page change.
    void DataRefresh();

    // Rows that `writer` has stored show at once in every other open dataset over the same
    // table, and the totals follow. Current records, edits in progress and held order changes
    // stay as they are. A failure goes to the diagnostic channel only: the rows are stored.
    void showStoredRows(const db::TableDataset *writer);

    // Handlers.
    void DataModuleCreate();
    void UygulamaOlaylariHint(const QString &hint);
    void tbSipNewRecord();
    void tbSipAfterScroll();
    void tbMusNewRecord();
    void tbMusDurNewRecord();
    void tbTerNewRecord();
    void tbSipAraNewRecord();
    void tbSipAraBNewRecord();
    void tbSipAraBBeforePost();
    void tbSipAraBAfterPost();
    void tbSipDosBeforePost();
    void tbSipDosAfterPost();
    void tbDilNewRecord();
    void tbDilTerANewRecord();

private:
    db::TableDataset *table(const char *name, const char *tableName, db::DataSource *&source,
                            const char *sourceName, const QStringList &fieldNames = {});
    db::QueryDataset *query(const char *name, db::DataSource *&source, const char *sourceName);
    void lookup(db::TableDataset *ds, const char *name, const char *keyField, db::Dataset *lookupDataset,
                const char *lookupKey, const char *resultField, const char *label, int size, int width = 0);
    void label(db::TableDataset *ds, const char *field, const char *text);
    void buildDatasets();
    void buildLookups();
    void connectEvents();
    void focus(const char *control);
    void refuseUnsentOrder(db::Dataset &ds, const char *linkField);
    void recomputeTotals();

    MainWindowLink *m_main = nullptr;
    std::function<void()> m_showStartupScreen;
};

// The one instance, alive from start-up to the end of the program.
extern TVeriMod *VeriMod;

} // namespace kevo::data
