#pragma once

#include "dbctrls/formrow.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>

class QScrollArea;
class QWidget;

namespace kevo::data {
class TVeriMod;
}
namespace kevo::dbctrls {
class DBGrid;
class FormPage;
} // namespace kevo::dbctrls

namespace kevo::main {

class TfrmMain;

// What one page or sub-page shows: a detail area of labelled bound controls (one or two
// columns of tables) and, docked along the bottom, the list grid of the same data source.
struct PageDef {
    QString host;       // the page or sub-page it fills
    QString detailName; // the detail area (a scroll box)
    std::function<QList<dbctrls::FormRow>()> rows;
    std::function<QList<dbctrls::FormRow>()> rightRows; // a second column of controls, if any
    QString gridName;
    db::DataSource *gridSource = nullptr;
    std::function<QList<dbctrls::GridColumn>()> columns;
    bool gridEditable = false;
    bool displayOnly = false; // a click on the detail area asks to jump to the editable page
    std::function<void(dbctrls::FormPage *)> finish; // what the table cannot say
    // Texts the table cannot carry, in the current language: after the build and after every
    // change of language.
    std::function<void(dbctrls::FormPage *)> texts;
};

// Makes the plain button `name` of a page run `command` when clicked.
void runsCommand(dbctrls::FormPage *page, const QString &name, QAction *command, bool keepCaption);

// Adds a button that runs `command` under the button `above` of a page (no tab stop).
void addButtonUnder(dbctrls::FormPage *page, const QString &above, QAction *command, const QString &name);

// The declarations of every page; one function per page family, in the pages_*.cpp files.
QList<PageDef> orderPages(TfrmMain &window, data::TVeriMod &module);
QList<PageDef> customerPages(TfrmMain &window, data::TVeriMod &module);
QList<PageDef> languageAndOfferPages(TfrmMain &window, data::TVeriMod &module);
QList<PageDef> translatorPages(TfrmMain &window, data::TVeriMod &module);
QList<PageDef> settingsPages(TfrmMain &window, data::TVeriMod &module);

// Builds the main window's page control, its sub-page controls and, once the data module
// exists, every page's contents; re-applies the texts after a change of language.
class PageSet : public QObject {
    Q_OBJECT
public:
    explicit PageSet(TfrmMain *window);

    void buildStructure();
    void bind(data::TVeriMod &module);
    void retranslate();

    // Runs when a display-only page's detail area is clicked (by its detail area's name).
    std::function<void(const QString &detailName)> onDetailClick;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Built {
        PageDef def;
        QPointer<dbctrls::FormPage> form;
        QPointer<dbctrls::FormPage> rightForm;
        QPointer<dbctrls::DBGrid> grid;
        QPointer<QScrollArea> detail;
    };
    void build(const PageDef &def);
    void watchClicks(QWidget *area, const QString &detailName);

    TfrmMain *m_window;
    QList<Built> m_built;
    QHash<QObject *, QString> m_clickAreas;
    QSet<QObject *> m_areas;
};

} // namespace kevo::main
