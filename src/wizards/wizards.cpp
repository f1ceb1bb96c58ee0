/*
 * Builds the five wizard windows and gives a launch command for each, keyed by its command name.
 * Every creation passes through `run`, so a failing one does not stop the next. The general wizard
 * is given the other four windows, so it is built last. Each command holds a QPointer to its
 * window rather than a raw pointer.
 */
#include "wizards/wizards.h"

#include "wizards/customerwizard.h"
#include "wizards/generalwizard.h"
#include "wizards/languagewizard.h"
#include "wizards/orderwizard.h"
#include "wizards/translatorwizard.h"

#include <QPointer>

namespace kevo::wizards {

QHash<QString, std::function<void()>> createWizards(data::TVeriMod &module, QWidget *owner,
                                                    std::function<QString()> openFile, const Creation &create)
{
    const auto run = [&create](const std::function<void()> &creation) {
        if (create)
            create(creation);
        else
            creation();
    };
    run([&] { frmYenDilTC = new TfrmYenDilTC(module, owner); });
    run([&] {
        frmYenSipWTC = new TfrmYenSipWTC(module, owner);
        // The main window's file-open dialog moves into the order wizard, so `openFile` is empty
        // after this line.
        frmYenSipWTC->OpenDialog1 = std::move(openFile);
    });
    run([&] { frmYenMusWTC = new TfrmYenMusWTC(module, owner); });
    run([&] { frmYenTerWizTC = new TfrmYenTerWizTC(module, owner); });
    run([&] {
        frmGWT = new TfrmGWT(module, {frmYenSipWTC, frmYenMusWTC, frmYenDilTC, frmYenTerWizTC}, owner);
    });

    QHash<QString, std::function<void()>> launches;
    const std::pair<const char *, WizardFrame *> windows[] = {{"SihGen", frmGWT},
                                                              {"SihYenSip", frmYenSipWTC},
                                                              {"SihYenMus", frmYenMusWTC},
                                                              {"SihYenDil", frmYenDilTC},
                                                              {"SihYenTer", frmYenTerWizTC}};
    for (const auto &[command, wizard] : windows) {
        const QPointer<WizardFrame> window(wizard);
        // A window pointer that is still null here gets no command in the map.
        if (window)
            launches.insert(QString::fromLatin1(command), [window] {
                // Checked again on each launch, so a window destroyed since then is skipped.
                if (window)
                    window->launch();
            });
    }
    return launches;
}

} // namespace kevo::wizards
