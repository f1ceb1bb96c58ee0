#pragma once

#include "main/rememberingdialog.h"

#include <QString>

#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kevo::db {
class Dataset;
}
namespace kevo::data {
class TVeriMod;
}

namespace kevo::main {

// "Bul ve Konumlandır": with every change of the typed text the main window's current record
// jumps to the first record whose name begins with it.
class TBulVeLocate : public RememberingDialog {
    Q_OBJECT
public:
    // The page of the main window and the sub-page of that page (-1 for a page without).
    using PageProbe = std::function<std::pair<int, int>()>;

    TBulVeLocate(data::TVeriMod *module, PageProbe probe, QWidget *parent = nullptr);

    QLineEdit *edtBul;
    QPushButton *CancelBtn;

    // What the text is matched against on a page; none where the dialog does not serve.
    struct SearchRow {
        db::Dataset *dataset = nullptr;
        QString field;
        bool thenOrders = false; // then show the found customer's first order
    };
    static std::optional<SearchRow> searchRowFor(data::TVeriMod &module, int page, int subPage);

    // Shows the dialog modally when the main window's page has a search row.
    void BulVeriExecute();
    void edtBulChange();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool FormKeyPress(QKeyEvent *event);
    void retranslateUi();

    data::TVeriMod *m_module;
    PageProbe m_probe;
    QFrame *m_bevel;
    QLabel *m_label;
};

extern TBulVeLocate *BulVeLocate;

} // namespace kevo::main
