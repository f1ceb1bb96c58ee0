// Which data source the navigator and the record commands act on: always the one of the page
// showing. Every change of page or sub-page refreshes the data module's derived data first.
#include "data/verimod.h"
#include "main/mainwindow.h"
#include "main/subpagecontrol.h"

#include <QAction>
#include <QTabWidget>

namespace kevo::main {

namespace {

// Maps a page index and a sub-page index to the data source that page edits. Pages 2 and 4 have no
// sub-pages and ignore subPage, and any index outside the tables gives null. For example, page 3
// with sub-page 1 gives dbDilTerA.
db::DataSource *routeFor(data::TVeriMod &m, int page, int subPage)
{
    switch (page) {
    case 0: {
        db::DataSource *const sources[] = {m.dsSip, m.dsSipAraB, m.dsSipDos};
        return subPage >= 0 && subPage < 3 ? sources[subPage] : nullptr;
    }
    case 1: {
        db::DataSource *const sources[] = {m.dsMus, m.dsSip2};
        return subPage >= 0 && subPage < 2 ? sources[subPage] : nullptr;
    }
    case 2:
        return m.dsDil;
    case 3: {
        db::DataSource *const sources[] = {m.dsTer, m.dbDilTerA, m.dsSipAraD, m.dsTerDil};
        return subPage >= 0 && subPage < 4 ? sources[subPage] : nullptr;
    }
    case 4:
        return m.dsTeklif;
    case 5: {
        db::DataSource *const sources[] = {m.dsTerDur, m.dsMusDur};
        return subPage >= 0 && subPage < 2 ? sources[subPage] : nullptr;
    }
    }
    return nullptr;
}

} // namespace

// The sub-page index is -1 for pages without a sub-page control (2 and 4). It is also -1 for a
// page index outside 0 to 5, such as -1 when the main control has no page.
std::pair<int, int> TfrmMain::currentPage() const
{
    const int page = pcMain->currentIndex();
    SubPageControl *const subs[] = {SipAlt, MusAlt, nullptr, TercAlt, nullptr, GPAlt};
    SubPageControl *sub = page >= 0 && page < 6 ? subs[page] : nullptr;
    return {page, sub ? sub->currentIndex() : -1};
}

// Compares object names, not indexes. It is false on pages 2 and 4 even when the page name
// matches, because sub is then null.
bool TfrmMain::showsPage(const QString &page, const QString &subPage) const
{
    const auto [index, subIndex] = currentPage();
    const QWidget *tab = pcMain->widget(index);
    SubPageControl *const subs[] = {SipAlt, MusAlt, nullptr, TercAlt, nullptr, GPAlt};
    const QWidget *sub = index >= 0 && index < 6 && subs[index] ? subs[index]->page(subIndex) : nullptr;
    return tab && tab->objectName() == page && sub && sub->objectName() == subPage;
}

// Refreshes the module's derived data first and then routes. With no module yet, or when routeFor
// gives null, the navigator and the commands keep their previous source.
void TfrmMain::SayfaDegisim()
{
    if (!m_module)
        return;
    m_module->DataRefresh();
    const auto [page, subPage] = currentPage();
    db::DataSource *source = routeFor(*m_module, page, subPage);
    if (!source)
        return;
    DBNavMain->setDataSource(source);
    VeriKaynagiDegistir(source);
}

void TfrmMain::showPage(int page, int subPage)
{
    // Setting pages from code announces nothing: this call routes exactly once.
    pcMain->blockSignals(true);
    pcMain->setCurrentIndex(page);
    pcMain->blockSignals(false);
    SubPageControl *const subs[] = {SipAlt, MusAlt, nullptr, TercAlt, nullptr, GPAlt};
    // page must be 0 to 5 here because it indexes subs directly. For pages 2 and 4 the entry is
    // null and subPage is ignored.
    if (subPage >= 0 && subs[page])
        subs[page]->setCurrentIndex(subPage);
    SayfaDegisim();
}

void TfrmMain::VeriKaynagiDegistir(db::DataSource *source)
{
    // Drops the connections to the previous source first, so its state and data changes stop
    // updating the command states.
    for (const QMetaObject::Connection &c : std::as_const(m_routedConnections))
        disconnect(c);
    m_routedConnections.clear();
    m_routed = source;
    if (source) {
        m_routedConnections << connect(source, &db::DataSource::stateChanged, this,
                                       &TfrmMain::updateRecordCommands);
        m_routedConnections << connect(source, &db::DataSource::dataChanged, this,
                                       &TfrmMain::updateRecordCommands);
    }
    // Runs once directly, so the commands match the new source, or its absence, before any signal
    // arrives.
    updateRecordCommands();
}

void TfrmMain::updateRecordCommands()
{
    using Nav = dbctrls::DBNavigator;
    db::Dataset *ds = m_routed ? m_routed->dataset() : nullptr;
    const std::pair<QAction *, Nav::Button> commands[] = {
        {DsIlk, Nav::First},       {DSOnceki, Nav::Prior},  {DsSonraki, Nav::Next}, {DsSon, Nav::Last},
        {DsEkle, Nav::Insert},     {DSSil, Nav::Delete},    {DsDuzenle, Nav::Edit}, {DsPost, Nav::Post},
        {DsDuzIptal, Nav::Cancel}, {DsTazele, Nav::Refresh}};
    // Each command is enabled exactly when the navigator allows its button on the routed dataset.
    // With no routed source, ds is null.
    for (const auto &[a, button] : commands)
        a->setEnabled(Nav::isPossible(button, ds));
}

void TfrmMain::runRecordCommand(dbctrls::DBNavigator::Button button)
{
    guarded([this, button] {
        db::Dataset *ds = m_routed ? m_routed->dataset() : nullptr;
        // Checks the button against the dataset routed at the moment of the call and does nothing
        // when the navigator does not allow it.
        if (!dbctrls::DBNavigator::isPossible(button, ds))
            return;
        dbctrls::DBNavigator::perform(button, *ds);
    });
}

} // namespace kevo::main
