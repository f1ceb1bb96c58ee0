// Figures for the budgets of the dataset engine, over a demo database of 100 000 orders.
#include "benchdatabase.h"

#include "data/verimod.h"
#include "db/datasource.h"
#include "db/tabledataset.h"
#include "dbctrls/dbgrid.h"
#include "main/bulvelocate.h"
#include "main/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <malloc.h>

using namespace kevo;

namespace {

db::Connection &connection()
{
    static std::unique_ptr<db::Connection> c = bench::openBenchDatabase();
    return *c;
}

std::unique_ptr<db::TableDataset> table(const char *name)
{
    auto ds = std::make_unique<db::TableDataset>(&connection());
    ds->setTableName(QString::fromUtf8(name));
    return ds;
}

// The baseline: every row of Siparis read into memory with plain Qt Sql.
void BM_RawSelectOrders(benchmark::State &state)
{
    for (auto _ : state) {
        QSqlQuery q(connection().database());
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT * FROM \"Siparis\" ORDER BY \"SiparisKod\""));
        const int columns = q.record().count();
        QList<QVariantList> rows;
        while (q.next()) {
            QVariantList row;
            row.reserve(columns);
            for (int c = 0; c < columns; ++c)
                row << q.value(c);
            rows << row;
        }
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_RawSelectOrders)->Unit(benchmark::kMillisecond);

void BM_OpenOrders(benchmark::State &state)
{
    for (auto _ : state) {
        auto orders = table("Siparis");
        orders->open();
        db::Field *total = orders->fieldByName(QStringLiteral("SToplamFiyat"));
        double sum = 0;
        for (int r = 0; r < orders->rowCount(); ++r)
            sum += total->valueAt(r).toDouble();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_OpenOrders)->Unit(benchmark::kMillisecond);

void BM_DetailFollow(benchmark::State &state)
{
    auto orders = table("Siparis");
    db::DataSource source(orders.get());
    auto items = table("SipAra");
    items->setIndexName(QStringLiteral("SipNo"));
    items->setMasterSource(&source, {QStringLiteral("SiparisKod")}, {QStringLiteral("SipNo")});
    orders->open();
    items->open();
    for (auto _ : state) {
        orders->first();
        for (int i = 0; i < 1000; ++i)
            orders->next();
        benchmark::DoNotOptimize(items->rowCount());
    }
}
BENCHMARK(BM_DetailFollow)->Unit(benchmark::kMillisecond);

void BM_LocateCustomerPrefix(benchmark::State &state)
{
    auto customers = table("Musteri");
    customers->open();
    const QStringList keys{QStringLiteral("ı"),      QStringLiteral("ılgaz"),    QStringLiteral("İstanbul T"),
                           QStringLiteral("şİMŞEK"), QStringLiteral("üNAL oto"), QStringLiteral("yok böyle")};
    int i = 0;
    for (auto _ : state) {
        const bool found =
            customers->locate(QStringLiteral("SirketAdi"), keys[i++ % keys.size()], {true, true});
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_LocateCustomerPrefix)->Unit(benchmark::kMicrosecond);

void BM_LookupScroll(benchmark::State &state)
{
    auto customers = table("Musteri");
    auto orders = table("Siparis");
    db::FieldDef def;
    def.name = QStringLiteral("SkMusteriM");
    def.size = 100;
    orders->addLookupField(def, {QStringLiteral("SMusteri"), customers.get(), QStringLiteral("SirketNo"),
                                 QStringLiteral("SirketAdi")});
    orders->open();
    db::Field *name = orders->fieldByName(QStringLiteral("SkMusteriM"));
    for (auto _ : state) {
        qsizetype chars = 0;
        for (int screen = 0; screen < 100; ++screen) {
            const int top = screen * 997 % (orders->rowCount() - 40);
            for (int r = top; r < top + 40; ++r)
                chars += name->valueAt(r).toString().size();
        }
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(BM_LookupScroll)->Unit(benchmark::kMillisecond);

void BM_ApplyHeldChanges(benchmark::State &state)
{
    auto orders = table("Siparis");
    orders->setCachedUpdates(true);
    orders->open();
    for (auto _ : state) {
        state.PauseTiming();
        orders->first();
        for (int i = 0; i < 500; ++i) {
            // A value other than the stored one, so that every edit is written.
            db::Field *copies = orders->fieldByName(QStringLiteral("SNoNusha"));
            orders->edit();
            copies->setAsInteger((copies->asInteger() + 1) % 4);
            orders->post();
            orders->next();
        }
        for (int i = 0; i < 500; ++i) {
            orders->append();
            orders->fieldByName(QStringLiteral("SMusteri"))->setAsInteger(i + 1);
            orders->fieldByName(QStringLiteral("SMusRef"))->setAsString(QStringLiteral("BENCH-%1").arg(i));
            orders->post();
        }
        state.ResumeTiming();
        orders->applyUpdates();
        orders->commitUpdates();
        state.PauseTiming();
        // The database keeps its 100 000 orders for the other figures.
        connection().execDirect(QStringLiteral("DELETE FROM \"Siparis\" WHERE \"SiparisKod\" > 100000"));
        orders->refresh();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ApplyHeldChanges)->Unit(benchmark::kMillisecond)->Iterations(5);

// The shared server: the same 1 000 held order changes sent to the PostgreSQL server that
// $KEVO_TEST_PG names, in one transaction. The rows it adds are taken out again, untimed.
void BM_ApplyHeldChangesPg(benchmark::State &state)
{
    const auto server = bench::benchServer();
    if (!server) {
        state.SkipWithError("KEVO_TEST_PG names no PostgreSQL server");
        return;
    }
    auto connection = bench::openBenchServer(*server);
    auto orders = std::make_unique<db::TableDataset>(connection.get());
    orders->setTableName(QStringLiteral("Siparis"));
    orders->setCachedUpdates(true);
    orders->open();
    for (auto _ : state) {
        state.PauseTiming();
        orders->first();
        for (int i = 0; i < 500; ++i) {
            db::Field *copies = orders->fieldByName(QStringLiteral("SNoNusha"));
            orders->edit();
            copies->setAsInteger((copies->asInteger() + 1) % 4);
            orders->post();
            orders->next();
        }
        for (int i = 0; i < 500; ++i) {
            orders->append();
            orders->fieldByName(QStringLiteral("SMusteri"))->setAsInteger(i + 1);
            orders->fieldByName(QStringLiteral("SMusRef"))->setAsString(QStringLiteral("BENCH-%1").arg(i));
            orders->post();
        }
        state.ResumeTiming();
        orders->applyUpdates();
        orders->commitUpdates();
        state.PauseTiming();
        connection->execDirect(QStringLiteral("DELETE FROM \"Siparis\" WHERE \"SiparisKod\" > 100000"));
        orders->refresh();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ApplyHeldChangesPg)->Unit(benchmark::kMillisecond)->Iterations(5);

// Start-up's share of the data module: connect and open every dataset in order.
void BM_OpenAllDatasets(benchmark::State &state)
{
    for (auto _ : state) {
        data::TVeriMod module(data::TVeriMod::Options{});
        benchmark::DoNotOptimize(module.tbSip->rowCount());
    }
}
BENCHMARK(BM_OpenAllDatasets)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same over the PostgreSQL server that $KEVO_TEST_PG names, holding the same rows.
void BM_OpenAllDatasetsPg(benchmark::State &state)
{
    const auto server = bench::benchServer();
    if (!server) {
        state.SkipWithError("KEVO_TEST_PG names no PostgreSQL server");
        return;
    }
    bench::openBenchServer(*server); // the sample is there before anything is timed
    bench::pointAliasAtServer(*server);
    for (auto _ : state) {
        data::TVeriMod module(data::TVeriMod::Options{});
        benchmark::DoNotOptimize(module.tbSip->rowCount());
    }
    bench::pointAliasAtBenchDatabase();
}
BENCHMARK(BM_OpenAllDatasetsPg)->Unit(benchmark::kMillisecond)->Iterations(3);

// Bytes the heap has handed out and not taken back: unlike the resident size it does not
// keep what earlier benchmarks freed.
double heapMiB()
{
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// Memory with every dataset open, against the size of the database file.
void BM_MemoryAllOpen(benchmark::State &state)
{
    const double fileKiB = QFileInfo(bench::benchDatabasePath()).size() / 1024.0;
    for (auto _ : state) {
        const double before = heapMiB();
        data::TVeriMod module(data::TVeriMod::Options{});
        const double used = heapMiB() - before;
        state.counters["MiB"] = used;
        state.counters["xFile"] = used * 1024.0 / fileKiB;
    }
}
BENCHMARK(BM_MemoryAllOpen)->Unit(benchmark::kMillisecond)->Iterations(1);

// Scrolling the orders list one screen down: the rows read in place, lookup column included,
// and the grid painted.
void BM_GridScroll(benchmark::State &state)
{
    data::TVeriMod module(data::TVeriMod::Options{});
    dbctrls::DBGrid grid;
    grid.setDataSource(module.dsSip);
    grid.setColumns({{QStringLiteral("SiparisKod")},
                     {QStringLiteral("SkMusteriM"), {}, 200},
                     {QStringLiteral("SMusRef"), {}, 150},
                     {QStringLiteral("SAlimTarihi"), {}, 100},
                     {QStringLiteral("STeslimTarihi"), {}, 100},
                     {QStringLiteral("SBirimFiyat")},
                     {QStringLiteral("SToplamFiyat")}});
    grid.resize(780, 420);
    grid.show();
    QApplication::processEvents();
    QScrollBar *bar = grid.verticalScrollBar();
    int screens = 0;
    for (auto _ : state) {
        bar->setValue((bar->value() + bar->pageStep()) % std::max(1, bar->maximum()));
        grid.viewport()->repaint();
        ++screens;
    }
    state.counters["rowsPerScreen"] = bar->pageStep();
}
BENCHMARK(BM_GridScroll)->Unit(benchmark::kMillisecond);

// What every page change costs the data module.
void BM_DataRefresh(benchmark::State &state)
{
    data::TVeriMod module(data::TVeriMod::Options{});
    int i = 0;
    for (auto _ : state) {
        module.tbMus->moveToRow(i * 37 % module.tbMus->rowCount());
        module.tbTer->moveToRow(i++ * 13 % module.tbTer->rowCount());
        module.DataRefresh();
    }
}
BENCHMARK(BM_DataRefresh)->Unit(benchmark::kMillisecond);

// A wizard stores an order: every other dataset over the orders shows it at once (the main
// window's held and edited order included) and the totals follow.
void BM_ShowStoredOrder(benchmark::State &state)
{
    data::TVeriMod module(data::TVeriMod::Options{});
    module.tbSip->edit();
    module.tbSip->fieldByName(QStringLiteral("SMusRef"))->setAsString(QStringLiteral("düzenleniyor"));
    for (auto _ : state) {
        state.PauseTiming();
        module.tbSipW->append();
        module.tbSipW->fieldByName(QStringLiteral("SMusRef"))->setAsString(QStringLiteral("sihirbaz"));
        module.tbSipW->post();
        state.ResumeTiming();
        module.showStoredRows(module.tbSipW);
    }
    module.tbSip->cancel();
    QSqlQuery(connection().database())
        .exec(QStringLiteral("DELETE FROM \"Siparis\" WHERE \"SMusRef\" = 'sihirbaz'"));
}
BENCHMARK(BM_ShowStoredOrder)->Unit(benchmark::kMillisecond)->Iterations(10);

// One keystroke in the find dialog on the customers page over 100 000 customers, with the
// main window's controls bound as in the program: a name typed letter by letter, a letter that
// no name goes on with, and the name deleted again letter by letter. The first keystroke after
// the customers were read is shown apart (firstKeystrokeMs): nothing may be prepared for it.
void BM_FindKeystroke(benchmark::State &state)
{
    bench::ensureCustomersDatabase(connection());
    bench::pointAliasAt(bench::customersDatabasePath());
    auto window = std::make_unique<main::TfrmMain>();
    main::frmMain = window.get();
    data::TVeriMod::Options options;
    options.mainWindow = window.get();
    options.bindControls = [&window](data::TVeriMod &module) { window->bindDataModule(module); };
    auto module = std::make_unique<data::TVeriMod>(options);
    bench::pointAliasAtBenchDatabase();
    window->showPage(1, 0);
    auto *find = new main::TBulVeLocate(
        module.get(), [&window] { return window->currentPage(); }, window.get());

    module->tbMus->last();
    const QString name = module->tbMus->fieldByName(QStringLiteral("SirketAdi"))->asString();
    QStringList texts;
    for (int n = 1; n <= name.size(); ++n)
        texts << name.left(n);
    texts << name + QStringLiteral("ş");
    for (int n = name.size(); n >= 0; --n)
        texts << name.left(n);
    module->tbMus->first();

    QElapsedTimer first;
    first.start();
    find->edtBul->setText(texts[0]);
    state.counters["firstKeystrokeMs"] = double(first.nsecsElapsed()) / 1e6;
    int i = 1;
    for (auto _ : state)
        find->edtBul->setText(texts[i++ % texts.size()]);
    state.counters["customers"] = module->tbMus->rowCount();

    window.reset(); // the dialog goes with it
    main::frmMain = nullptr;
    module.reset();
}
BENCHMARK(BM_FindKeystroke)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    connection(); // create the database before anything is timed
    bench::pointAliasAtBenchDatabase();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
