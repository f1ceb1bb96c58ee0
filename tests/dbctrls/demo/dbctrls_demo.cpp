// A window to look at: the customers of a temporary database on a page built by the form
// builder, with a navigator on top, a list grid under the page and hints in the status bar.
// Not installed; run it under a display (or Xvfb) and look.
#include "db/datasource.h"
#include "db/tabledataset.h"
#include "dbctrls/dbgrid.h"
#include "dbctrls/dbnavigator.h"
#include "dbctrls/enterkeyfilter.h"
#include "dbctrls/formpage.h"
#include "dbctrls/hint.h"
#include "dbctrls/hinttracker.h"
#include "testsupport/tempdatabase.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace kevo;
using namespace kevo::dbctrls;

namespace {

// Seeds the database the window shows. First come three ratings, then five customers whose Reyting
// values 1 to 3 are shown through the Durumu lookup row. Several customers have NULL phone, fax,
// web or note columns, so the form and the grid also show empty fields.
void fill(test::TempDatabase &db)
{
    // The ratings are inserted in the same order as the values 1, 2 and 3 that the customers below
    // carry in their Reyting column.
    db.exec(QStringLiteral(
        "INSERT INTO \"Reyting\" (\"Reyting\") VALUES ('İyi müşteri'), ('Orta'), ('Ödemesi geciken')"));
    // A single multi-row INSERT adds all five customers. Their company number column is not
    // listed, so the database supplies its value.
    db.exec(QStringLiteral(
        "INSERT INTO \"Musteri\" (\"SirketAdi\", \"STemasKisi\", \"SAdres\", \"MVergiDairesi\", "
        "\"MVergiNo\", "
        "\"STelefon\", \"MGSM\", \"SFaks\", \"SWeb\", \"SE-mail\", \"Reyting\", \"Notlar\") VALUES "
        "('Anadolu Çeviri A.Ş.', 'Ayşe Yılmaz', 'Kızılay, Ankara', 'Çankaya', '1234567890', '0312 444 55 "
        "66', "
        "'0532 111 22 33', '0312 444 55 67', 'www.anadoluceviri.com.tr', 'ayse@anadoluceviri.com.tr', 1, "
        "'Yeminli tercüme ister.'), "
        "('Ege Dış Ticaret Ltd.', 'Mehmet Öztürk', 'Alsancak, İzmir', 'Konak', '9876543210', '0232 333 44 "
        "55', "
        "'0533 222 33 44', NULL, 'www.egedis.com', 'mehmet@egedis.com', 2, NULL), "
        "('Işık Hukuk Bürosu', 'Av. Şule Işık', 'Nişantaşı, İstanbul', 'Şişli', '5554443332', '0212 222 11 "
        "00', "
        "NULL, '0212 222 11 01', NULL, 'bilgi@isikhukuk.av.tr', 1, 'Sözleşmeler; acele işler hafta sonu "
        "da.'), "
        "('Güneş Tekstil San.', 'Hüseyin Çelik', 'OSB, Bursa', 'Nilüfer', '1112223334', '0224 555 66 77', "
        "'0535 999 88 77', NULL, 'www.gunestekstil.com', 'satin@gunestekstil.com', 3, NULL), "
        "('Boğaziçi Yayınevi', 'Zeynep Kaya', 'Kadıköy, İstanbul', 'Kadıköy', '7778889990', '0216 333 22 "
        "11', "
        "NULL, NULL, 'www.bogaziciyayin.com', 'editor@bogaziciyayin.com', 1, NULL)"));
}

} // namespace

int main(int argc, char *argv[])
{
    // The QApplication has to exist before any widget, action or locale-dependent control is
    // created below.
    QApplication app(argc, argv);
    // The locale is set before any dataset opens and before any control is built. The number,
    // currency and date texts they produce then follow Turkish formats from the start.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // The database lives on main's stack until app.exec() returns. Everything declared after it is
    // destroyed before it.
    test::TempDatabase database;
    fill(database);

    // This is the rating table. It is opened before the lookup list of the Durumu row reads from
    // it through dsMusDur.
    db::TableDataset tbMusDur(&database.connection());
    tbMusDur.setObjectName(QStringLiteral("tbMusDur"));
    tbMusDur.setTableName(QStringLiteral("Reyting.DB"));
    tbMusDur.open();
    // dsMusDur only feeds the lookup of the Durumu row. No control on the page or grid is bound to
    // it for editing.
    db::DataSource dsMusDur(&tbMusDur);
    // The navigator, every row of the page and the grid below are all bound to dsMus, the data
    // source over this dataset.
    db::TableDataset tbMus(&database.connection());
    tbMus.setObjectName(QStringLiteral("tbMus"));
    tbMus.setTableName(QStringLiteral("Musteri"));
    tbMus.open();
    db::DataSource dsMus(&tbMus);

    // The window is declared after the datasets and data sources, so it is destroyed first. No
    // bound control outlives the source it reads from.
    QMainWindow window;
    window.setObjectName(QStringLiteral("frmMain"));
    window.setWindowTitle(QStringLiteral("KEVO (Kevolant)"));
    window.resize(800, 600);

    // The window owns its actions. Quit closes the window, and with that the application's event
    // loop ends.
    auto *quit = new QAction(QStringLiteral("Çık"), &window);
    quit->setObjectName(QStringLiteral("Cik"));
    // setHint attaches the text that HintTracker later reports to the status bar. Both halves
    // around the bar are the same here.
    setHint(quit, QStringLiteral("Programı kapatır | Programı kapatır"));
    QObject::connect(quit, &QAction::triggered, &window, &QWidget::close);
    window.menuBar()->addMenu(QStringLiteral("Genel"))->addAction(quit);
    // showStates is added to no menu. It only drives the button attached to the Durumu row further
    // down.
    auto *showStates = new QAction(QStringLiteral("Müşteri Durumu"), &window);
    setHint(showStates,
            QStringLiteral("Müşteri durumuyla ilgili bilgileri gösterir | Müşteri durumuyla ilgili "
                           "bilgileri gösterir"));

    // The navigator, the scrolling form page and the grid are stacked in central, one under the
    // other.
    auto *central = new QWidget(&window);
    auto *layout = new QVBoxLayout(central);
    // The bottom margin is 0 so the grid reaches down to the status bar.
    layout->setContentsMargins(6, 6, 6, 0);
    // The navigator sits in its own horizontal row with a stretch after it. It therefore keeps its
    // natural width at the left instead of spreading across the window.
    auto *top = new QHBoxLayout;
    auto *nav = new DBNavigator(central);
    nav->setObjectName(QStringLiteral("DBNavMain"));
    nav->setDataSource(&dsMus);
    top->addWidget(nav);
    top->addStretch();
    layout->addLayout(top);

    // Each row gives a caption, an object name, the data source and the field. page->control()
    // later finds a row's control by that object name.
    const QList<FormRow> rows{
        FormRow::edit(QStringLiteral("Şirket No"), QStringLiteral("EditSirketNo"), &dsMus,
                      QStringLiteral("SirketNo"), RowFlag::Disabled),
        FormRow::edit(QStringLiteral("Şirketin Adı"), QStringLiteral("EditSirketAdi"), &dsMus,
                      QStringLiteral("SirketAdi")),
        FormRow::edit(QStringLiteral("Temas Kişisi"), QStringLiteral("EditSTemasKisi"), &dsMus,
                      QStringLiteral("STemasKisi")),
        FormRow::edit(QStringLiteral("Adres"), QStringLiteral("EditSAdres"), &dsMus,
                      QStringLiteral("SAdres")),
        FormRow::edit(QStringLiteral("Vergi Dairesi"), QStringLiteral("EditMVergiDairesi"), &dsMus,
                      QStringLiteral("MVergiDairesi")),
        FormRow::edit(QStringLiteral("Vergi Numarası"), QStringLiteral("EditVergiNo"), &dsMus,
                      QStringLiteral("MVergiNo")),
        FormRow::edit(QStringLiteral("Telefon No"), QStringLiteral("EditSTelefon"), &dsMus,
                      QStringLiteral("STelefon")),
        FormRow::edit(QStringLiteral("Cep Telefonu"), QStringLiteral("EditGSM"), &dsMus,
                      QStringLiteral("MGSM")),
        FormRow::edit(QStringLiteral("Faks No"), QStringLiteral("EditSFaks"), &dsMus,
                      QStringLiteral("SFaks")),
        FormRow::edit(QStringLiteral("Web Adresi"), QStringLiteral("EditSWeb"), &dsMus,
                      QStringLiteral("SWeb")),
        FormRow::edit(QStringLiteral("E-mail Adresi"), QStringLiteral("EditSEmail"), &dsMus,
                      QStringLiteral("SE-mail")),
        FormRow::lookup(QStringLiteral("Durumu"), QStringLiteral("dblucbDurum"), &dsMus,
                        QStringLiteral("Reyting"),
                        {&dsMusDur, QStringLiteral("ReytingKodu"), QStringLiteral("Reyting")})
            .withButton({showStates, {}, QStringLiteral("btnMusDur"), {}}),
        FormRow::memo(QStringLiteral("Önemli Notlar"), QStringLiteral("DbMus"), &dsMus,
                      QStringLiteral("Notlar")),
    };
    // The page is built without a parent. setWidget hands it to the scroll area, which then owns
    // it.
    auto *page = new FormPage(rows, nullptr, 3);
    auto *detail = new QScrollArea(central);
    detail->setWidget(page);
    // With a resizable widget the page follows the area's width and scrolls only when it is taller
    // than the area.
    detail->setWidgetResizable(true);
    detail->setFrameShape(QFrame::NoFrame);
    // The stretch factors 3 here and 2 for the grid share spare height between the page and the
    // grid in a 3 to 2 ratio.
    layout->addWidget(detail, 3);

    auto *grid = new DBGrid(central);
    grid->setObjectName(QStringLiteral("dbgrMus"));
    // The grid shows six customer columns under its own captions. Only the company name column is
    // given an explicit third argument.
    grid->setColumns({GridColumn(QStringLiteral("SirketNo"), QStringLiteral("Şirket No")),
                      GridColumn(QStringLiteral("SirketAdi"), QStringLiteral("Şirketin Adı"), 301),
                      GridColumn(QStringLiteral("STemasKisi"), QStringLiteral("Şirket Temas Kişisi")),
                      GridColumn(QStringLiteral("SAdres"), QStringLiteral("Adresi")),
                      GridColumn(QStringLiteral("STelefon"), QStringLiteral("Telefon No")),
                      GridColumn(QStringLiteral("Reyting"), QStringLiteral("Durumu"))});
    grid->setDataSource(&dsMus);
    layout->addWidget(grid, 2);
    window.setCentralWidget(central);

    // The label is given stretch 1 in the status bar, so it takes the bar's full width.
    auto *status = new QLabel(&window);
    window.statusBar()->addWidget(status, 1);
    // HintTracker is a single shared instance. Any hint it reports replaces the status-bar label's
    // text.
    QObject::connect(HintTracker::instance(), &HintTracker::hintChanged, status, &QLabel::setText);
    new EnterKeyFilter(&window);

    window.show();
    // Focus is set after show() so that the company name edit is the one the user first types
    // into.
    page->control(QStringLiteral("EditSirketAdi"))->setFocus();
    return app.exec();
}
