#pragma once

#include <QHash>
#include <QString>

#include <functional>

class QWidget;

namespace kevo::data {
class TVeriMod;
}

namespace kevo::wizards {

using Creation = std::function<void(const std::function<void()> &)>;

// Creates the five wizard windows once, in their order: language, order, customer, translator,
// general (frmYenDilTC, frmYenSipWTC, frmYenMusWTC, frmYenTerWizTC, frmGWT). Each creation runs
// through `create`, which reports a failure and lets the next go on. `openFile` is the main
// window's file-open dialog. Gives the launch commands by name: SihGen, SihYenSip, SihYenMus,
// SihYenDil and SihYenTer, each reusing its window.
QHash<QString, std::function<void()>> createWizards(data::TVeriMod &module, QWidget *owner,
                                                    std::function<QString()> openFile,
                                                    const Creation &create);

} // namespace kevo::wizards
