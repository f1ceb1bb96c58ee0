#pragma once

#include "dbctrls/formrow.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace kevo::data {
class TVeriMod;
}
namespace kevo::db {
class TableDataset;
}
namespace kevo::dbctrls {
class FormPage;
}

namespace kevo::wizards {

// The component names of one wizard window.
struct WizardNames {
    const char *window;
    const char *headerPanel, *header, *instruction;
    const char *pages;
    const char *buttonPanel, *back, *next, *exit;
};

// One page of a wizard as its table declares it, texts in the current interface language.
struct WizardPage {
    enum Kind { Introduction, Data, Closing };
    Kind kind = Data;
    QString name;                 // the page's object name
    QString header;               // data pages: the page's own header and instruction
    QString instruction;          // introduction: the welcome text
    QString label;                // introduction: the centred welcome lines
    QString caption;              // the page's caption (the page control shows no tabs)
    QList<dbctrls::FormRow> rows; // data pages: the entry controls, in tab order
    int columns = 2;
    QString scrollBox; // data pages: the name of the box the controls scroll in, if it has one
    // Page entry, after the texts: the record stored first (only if it has a changed field),
    // the dataset a new record is started in, and the control that then takes the focus.
    db::TableDataset *storesFirst = nullptr;
    db::TableDataset *starts = nullptr;
    QString focus;
};

// What the wizard windows share: a header band (header text in bold, instruction below), the
// pages without tabs, and a button band with Back, Next / Finish and Exit. Only the buttons
// change pages. Every page shown sets the texts and buttons anew from the string table.
//
// Page entry (the page control's change handler) runs at launch and after every Next: on a
// data page it stores the record of the page just left if changed, then starts a new record
// in the page's own dataset and moves the focus to its first control; on the closing page it
// stores the last page's record if changed. Back shows the preceding page with its texts and
// neither stores nor starts anything. Exit, Esc and the close box close the window on any page
// and leave what is being entered where it is: it is settled (stored if changed, dropped if
// not) when its dataset next starts a record or its master is next stored. Details are settled
// before their master, and a detail page whose master is not stored starts nothing and shows
// its controls disabled: a detail is never written without its master. Enter moves on as Tab
// does, also in notes.
class WizardFrame : public QDialog {
    Q_OBJECT
public:
    ~WizardFrame() override;

    data::TVeriMod &module() const { return m_module; }

    // A launch from the main window: the introduction page with its texts, then modal until
    // the window closes.
    void launch();
    // The steps of a launch before the window shows.
    void begin();

    int currentPage() const;
    int pageCount() const;
    QWidget *page(int index) const;
    dbctrls::FormPage *form(int index) const; // a data page's controls

    QLabel *headerText() const { return m_header; }
    QLabel *instructionText() const { return m_instruction; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *nextButton() const { return m_next; }
    QPushButton *exitButton() const { return m_exit; }

    // The button handlers and page entry, as the buttons run them (unguarded).
    void pageChange();
    virtual void backClick();
    virtual void nextClick();
    void exitClick();

protected:
    WizardFrame(const WizardNames &names, data::TVeriMod &module, QWidget *parent);

    // Builds the pages of pages(); the subclass's constructor calls it.
    void build();
    virtual QString caption() const = 0;
    virtual QList<WizardPage> pages() const = 0;
    // A launch, after the introduction page is made current and before its page entry.
    virtual void launching() {}
    // Next on the closing page.
    virtual void finish();
    // The general wizard runs page entry on Back as well.
    void setEntryOnBack(bool on) { m_entryOnBack = on; }

    void showPage(int index);
    // Store if changed / settle, details first; a record stored shows at once everywhere.
    void storeIfChanged(db::TableDataset *ds);
    void settle(db::TableDataset *ds);

    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslateUi();
    void showPageTexts();
    // A detail page whose master is not stored shows its controls disabled.
    void enableDataPage();
    void placeButtons();
    void startRecord(db::TableDataset *ds, const QString &focus);
    // Writes what was typed on the page showing; throws when a field refuses it.
    void leavePage(QPushButton *pressed);
    void guarded(void (WizardFrame::*handler)());
    QList<db::TableDataset *> details(const db::TableDataset *master) const;
    db::TableDataset *masterOf(const db::TableDataset *detail) const;
    bool masterStored(const db::TableDataset *detail) const;

    data::TVeriMod &m_module;
    QWidget *m_headerPanel;
    QLabel *m_header;
    QLabel *m_instruction;
    QStackedWidget *m_pages;
    QWidget *m_buttonPanel;
    QPushButton *m_back;
    QPushButton *m_next;
    QPushButton *m_exit;
    QList<dbctrls::FormPage *> m_forms;
    QList<QLabel *> m_labels;
    QList<db::TableDataset *> m_datasets;
    bool m_entryOnBack = false;
};

} // namespace kevo::wizards
