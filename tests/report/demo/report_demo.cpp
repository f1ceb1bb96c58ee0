// A window to look at the report engine with: the representative order report over the
// database the office alias names, previewed until the window closes. Not a test.
//
//     report_demo              preview
//     report_demo --pdf FILE   lay out and write a PDF, no window
#include "demoreport.h"

#include "data/verimod.h"
#include "report/output.h"
#include "report/report.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    kevo::data::TVeriMod module(kevo::data::TVeriMod::Options{});
    auto report = kevo::demo::makeOrderReport(module);
    const QStringList args = app.arguments();
    const qsizetype pdf = args.indexOf(QStringLiteral("--pdf"));
    if (pdf > 0 && pdf + 1 < args.size()) {
        QElapsedTimer timer;
        timer.start();
        const auto pages = report->prepare();
        std::printf("%d pages laid out in %lld ms\n", pages->pageCount(), timer.elapsed());
        kevo::report::exportPdf(*pages, args[pdf + 1]);
        return 0;
    }
    report->preview();
    return 0;
}
