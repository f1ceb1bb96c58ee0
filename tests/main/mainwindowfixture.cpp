/*
 * Builds the main window over a temporary database filled with a small set of customers, orders,
 * translators, languages and offers, for tests that drive the window as a user would. The
 * constructor fills the rows, sends error reports into messages, creates the window, runs the
 * caller's hook, then builds the data module bound to the window and shows it. The window and
 * module are also placed in the globals frmMain and VeriMod, which the destructor clears with the
 * other window-owned globals. answerNext() queues button names, and answer(), driven by timers
 * owned by the window, presses them one at a time in whatever modal dialog is active.
 */
#include "mainwindowfixture.h"

#include "about/aboutbox.h"
#include "dbctrls/errorreporter.h"
#include "main/dlga.h"
#include "main/okbottomdlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace kevo::test {

MainWindowFixture::MainWindowFixture(const std::function<void(main::TfrmMain &)> &beforeDataModule)
    : m_db(std::make_unique<TempDatabase>())
{
    // Customer numbers are given explicitly so that the SMusteri values of the orders below point
    // at known customers.
    m_db->exec("INSERT INTO \"Musteri\" (\"SirketNo\", \"SirketAdi\", \"Reyting\") VALUES (1, 'Anadolu "
               "Tekstil A.Ş.', 1), "
               "(2, 'Ege Lojistik', 1), (3, 'İnci Yayıncılık', 2), (4, 'ışık Elektronik', 2)");
    m_db->exec("INSERT INTO \"Reyting\" (\"Reyting\") VALUES ('Sürekli'), ('Yeni')");
    m_db->exec("INSERT INTO \"TReyting\" (\"TReytingi\") VALUES ('Aktif')");
    m_db->exec("INSERT INTO \"Siparis\" (\"SMusteri\", \"SBirimFiyat\", \"SCikanIs2\", \"SToplamFiyat\", "
               "\"SNoter\", "
               "\"SNoNusha\") VALUES (1, 10, 2, 20, 0, 2), (1, 12.5, 8, 90, 0, NULL), (2, 5, 3, 15, 1, 1), "
               "(4, 1, 1, 1, 0, NULL)");
    m_db->exec("INSERT INTO \"Tercuman\" (\"TAdiSoyadi\", \"TReyting\") VALUES ('Ayşe Işık', 1), ('Mehmet "
               "Kaya', 1)");
    m_db->exec("INSERT INTO \"Diller\" (\"Dil\", \"DUcret\") VALUES ('Türkçe', 15), ('İngilizce', 20), "
               "('Almanca', 25)");
    m_db->exec(
        "INSERT INTO \"DilTerAra\" (\"DTerCNo\", \"DDil\", \"DHDil\", \"DBirimFiyat\", \"DKapasite\") VALUES "
        "(1, 2, 1, 7, 10), (1, 3, 1, 9, 5)");
    // Each fee is the pair price times pages: order 1 uses the pair 2→1 at 7 for 2 pages, giving
    // 14, and order 3 the pair 3→1 at 9 for 3 pages, giving 27.
    m_db->exec("INSERT INTO \"SipAra\" (\"SipNo\", \"SipTer\", \"SipADil\", \"SipAHDil\", \"SipCikSa\", "
               "\"SipTerTop\") "
               "VALUES (1, 1, 2, 1, 2, 14), (3, 1, 3, 1, 3, 27)");
    m_db->exec("INSERT INTO \"SipDos\" (\"DoSipNo\", \"DoDosYol\", \"DosyaName\", \"DoSayfa\") VALUES "
               "(1, '/belgeler/sozlesme.docx', 'sozlesme.docx', 4)");
    m_db->exec("INSERT INTO \"Teklif\" (\"TeklifKime\", \"TeklifFiyat\") VALUES ('Boğaziçi Hukuk', 100), "
               "('ilgaz Turizm', 50)");

    // The reporter captures this, so it has to be reset before the fixture dies, which the
    // destructor does last.
    dbctrls::setErrorReporter([this](QWidget *, const QString &message) { messages << message; });

    m_window = new main::TfrmMain;
    main::frmMain = m_window;
    // The hook sees the window before TVeriMod is constructed, which is when the commands get
    // wired.
    if (beforeDataModule)
        beforeDataModule(*m_window);
    data::TVeriMod::Options options;
    options.mainWindow = m_window;
    options.bindControls = [this](data::TVeriMod &module) { m_window->bindDataModule(module); };
    m_module = new data::TVeriMod(options);
    data::VeriMod = m_module;
    m_window->resize(800, 600);
    m_window->show();
    // A window that is not exposed only produces a warning; the tests then run anyway.
    if (!QTest::qWaitForWindowExposed(m_window))
        qWarning("the main window was not exposed");
}

MainWindowFixture::~MainWindowFixture()
{
    // The window is deleted before the module it is bound to.
    m_window->hide();
    delete m_window;
    delete m_module;
    main::OKBottomDlg = nullptr; // owned by the window, as are these
    main::frmDlgA = nullptr;
    about::AboutBox = nullptr;
    dbctrls::setErrorReporter({});
}

void MainWindowFixture::answerNext(const QString &button)
{
    // Only the first queued answer starts a timer; answer() reschedules itself while answers
    // remain, so later ones need none.
    m_answers << button;
    // The timers die with the window: an answer that no dialog took ends with the fixture.
    if (m_answers.size() == 1)
        QTimer::singleShot(0, m_window, [this] { answer(); });
}

// Polls every 10 ms until a modal widget is active, then takes the first queued answer. Button
// texts are compared with '&' removed, so "&Evet" matches "Evet". If no button matches, the answer
// is still used up and nothing is clicked.
void MainWindowFixture::answer()
{
    if (m_answers.isEmpty())
        return;
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal) {
        QTimer::singleShot(10, m_window, [this] { answer(); });
        return;
    }
    if (auto *box = qobject_cast<QMessageBox *>(modal))
        messages << box->text();
    captions << modal->windowTitle();
    const QString wanted = m_answers.takeFirst();
    for (QAbstractButton *b : modal->findChildren<QAbstractButton *>()) {
        if (b->text().remove(QLatin1Char('&')) == wanted || b->objectName() == wanted) {
            b->click();
            break;
        }
    }
    if (!m_answers.isEmpty())
        QTimer::singleShot(10, m_window, [this] { answer(); });
}

// Fails the current test if the window has no action of that name; triggering a disabled action
// does nothing.
void MainWindowFixture::trigger(const QString &command)
{
    QAction *a = m_window->action(command);
    QVERIFY2(a, qPrintable(command));
    a->trigger();
}

} // namespace kevo::test
