// Figures for the budgets of the report engine, over the demo database of 100 000 orders: the
// representative order report (every order with its assignments and files) laid out, exported
// as PDF, and its first page shown in the preview.
#include "benchdatabase.h"
#include "demoreport.h"

#include "data/globals.h"
#include "data/verimod.h"
#include "main/mainwindow.h"
#include "report/output.h"
#include "report/pageview.h"
#include "report/previewwindow.h"
#include "report/report.h"
#include "reports/orderreport.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>

#include <benchmark/benchmark.h>

#include <malloc.h>

using namespace kevo;

namespace {

data::TVeriMod &module()
{
    static std::unique_ptr<data::TVeriMod> m = std::make_unique<data::TVeriMod>(data::TVeriMod::Options{});
    return *m;
}

report::Report &orderReport()
{
    static std::unique_ptr<report::Report> r = demo::makeOrderReport(module());
    return *r;
}

// The report laid out once, shared by the benchmarks that start from prepared pages.
const report::PreparedReport &preparedOrders()
{
    static const report::PreparedReport pages = *orderReport().prepare();
    return pages;
}

double heapBytes()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd); // small blocks and those mapped on their own
}

// One layout of the whole report: every order of tbSip with its two sub-details.
void BM_ReportLayout(benchmark::State &state)
{
    module();
    int pages = 0;
    double bytes = 0, heap = 0;
    for (auto _ : state) {
        const double before = heapBytes();
        const auto prepared = orderReport().prepare();
        heap = heapBytes() - before;
        pages = prepared->pageCount();
        bytes = double(prepared->memoryBytes());
    }
    state.counters["pages"] = pages;
    state.counters["orders"] = module().tbSip->recordCount();
    state.counters["pages/s"] =
        benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["bytes/page"] = bytes / std::max(1, pages);
    state.counters["heapBytes/page"] = heap / std::max(1, pages);
}
BENCHMARK(BM_ReportLayout)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The order report as the program lays it out: its own layout, the main window shown on the
// orders page with every control bound, RaporHazirlaniyor raised as the report command does.
// Not a budget of its own; it shows what the bound controls add. Run only when
// KEVO_BENCH_BOUND_LAYOUT is set.
void BM_ReportLayoutMainWindow(benchmark::State &state)
{
    auto window = std::make_unique<main::TfrmMain>();
    main::frmMain = window.get();
    data::TVeriMod::Options options;
    options.mainWindow = window.get();
    options.bindControls = [&window](data::TVeriMod &m) { window->bindDataModule(m); };
    auto bound = std::make_unique<data::TVeriMod>(options);
    window->show();
    window->showPage(0, 0);
    QApplication::processEvents();
    auto form = std::make_unique<reports::TfrmRprOvrl>(*bound);
    int pages = 0;
    RaporHazirlaniyor = true;
    for (auto _ : state)
        pages = form->QRGenOvrl->prepare()->pageCount();
    RaporHazirlaniyor = false;
    state.counters["pages"] = pages;
    state.counters["pages/s"] =
        benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
    form.reset();
    window.reset();
    main::frmMain = nullptr;
    bound.reset();
}

// PDF export of the first 3 000 pages of the prepared report.
void BM_ReportPdf(benchmark::State &state)
{
    const report::PreparedReport &pages = preparedOrders();
    const int count = std::min(3000, pages.pageCount());
    qint64 size = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        report::writePdf(pages, &buffer, 1, count);
        size = buffer.size();
    }
    state.counters["pages"] = count;
    state.counters["pages/s"] =
        benchmark::Counter(double(count) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["bytes/page"] = double(size) / count;
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

// From the prepared pages to the first page drawn in a shown preview window.
void BM_ReportPreviewFirstPage(benchmark::State &state)
{
    const report::PreparedReport &pages = preparedOrders();
    for (auto _ : state) {
        report::PreviewWindow window(pages);
        window.resize(1000, 900);
        window.show();
        QImage image(window.pageView()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        window.pageView()->viewport()->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["pages"] = pages.pageCount();
}
BENCHMARK(BM_ReportPreviewFirstPage)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::openBenchDatabase(); // create the database before anything is timed
    bench::pointAliasAtBenchDatabase();
    if (qEnvironmentVariableIsSet("KEVO_BENCH_BOUND_LAYOUT"))
        benchmark::RegisterBenchmark("BM_ReportLayoutMainWindow", BM_ReportLayoutMainWindow)
            ->Unit(benchmark::kSecond)
            ->Iterations(1)
            ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
