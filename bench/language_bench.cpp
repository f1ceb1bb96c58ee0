// The time a change of the interface language takes with every window of the program created
// (as start-up creates them, over the demo database of 100 000 orders): "English" and "Türkçe"
// from the menu, one after the other, each timed alone, up to the main window painted anew.
#include "benchdatabase.h"

#include "app/startup.h"
#include "data/verimod.h"
#include "db/tabledataset.h"
#include "main/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTimer>

#include <benchmark/benchmark.h>

using namespace kevo;

namespace {

// The English module beside this program, under the name the program looks for.
QString moduleBesideProgram()
{
    return QCoreApplication::applicationFilePath() + QStringLiteral(".ENU");
}

void BM_SwitchLanguage(benchmark::State &state)
{
    main::TfrmMain *window = main::frmMain;
    if (!window) {
        state.SkipWithError("no main window");
        return;
    }
    const bool toEnglish = state.range(0) != 0;
    QAction *to = toEnglish ? window->DilDegistir : window->DilDegistirE;
    QAction *back = toEnglish ? window->DilDegistirE : window->DilDegistir;
    for (auto _ : state) {
        state.PauseTiming();
        back->trigger();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        to->trigger();
        QCoreApplication::processEvents(); // the main window painted anew
    }
    if (window->Postala->text() != (toEnglish ? QStringLiteral("Send") : QStringLiteral("Gönder")))
        state.SkipWithError("the texts did not change");
    int widgets = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        widgets += w->parentWidget() ? 0 : 1 + int(w->findChildren<QWidget *>().size());
    state.counters["windows"] = double(QApplication::topLevelWidgets().size());
    state.counters["widgets"] = double(widgets);
    state.counters["orders"] = double(data::VeriMod->tbSip->rowCount());
}
BENCHMARK(BM_SwitchLanguage)->Arg(1)->ArgName("toEnglish")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchLanguage)->Arg(0)->ArgName("toEnglish")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("KEVO_KEYBOARD_LAYOUT", "0000041f");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    bench::openBenchDatabase(); // create the database before anything is timed
    bench::pointAliasAtBenchDatabase();
    QFile::remove(moduleBesideProgram());
    if (!QFile::copy(QStringLiteral(KEVO_ENGLISH_MODULE), moduleBesideProgram()))
        qWarning("no English module at %s", KEVO_ENGLISH_MODULE);

    // Every window, as start-up makes them; the start-up screen is closed as it shows.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(50);
    app::setUpApplication();
    if (!app::createWindows())
        return 1;
    closer.stop();
    main::frmMain->show();
    QCoreApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    delete main::frmMain;
    delete data::VeriMod;
    QFile::remove(moduleBesideProgram());
    return 0;
}
