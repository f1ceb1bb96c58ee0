#pragma once

#include "wizards/wizardframe.h"

#include <functional>

namespace kevo::wizards {

// The new order wizard: an order, the translator assigned to it and one of its files, a page
// each. The order's total and the assignment's fee are computed as on the main window's pages;
// the file's path is chosen with the main window's file-open dialog.
class TfrmYenSipWTC : public WizardFrame {
    Q_OBJECT
public:
    explicit TfrmYenSipWTC(data::TVeriMod &module, QWidget *parent = nullptr);
    ~TfrmYenSipWTC() override;

    // The main window's file-open dialog (OpenDialog1): the chosen path, empty when cancelled.
    std::function<QString()> OpenDialog1;

    // Leaving "Çıkan Sayfa Sayısı": the total becomes unit price x pages delivered.
    void EditSCikanIsYSWExit();
    // Leaving "Çıkan Sayfa": a fee still 0 becomes the current pair's unit price x pages.
    void DBEdit1YSWExit();
    // "Göz At": the chosen file's path and name.
    void BitBtn1YSWClick();

protected:
    QString caption() const override;
    QList<WizardPage> pages() const override;
};

extern TfrmYenSipWTC *frmYenSipWTC;

} // namespace kevo::wizards
