// The data module over a small office database: opening order, totals, refusals and the
// rules that reach into the main window (through a recording stand-in for it).
#include "data/globals.h"
#include "data/verimod.h"
#include "db/errors.h"
#include "platform/diagnostic.h"
#include "testsupport/tempdatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace kevo;
using data::TVeriMod;

namespace {

// Stands in for the main window and notes what the data module asked of it.
struct FakeMainWindow : data::MainWindowLink {
    // Every request the module makes, in order, as one string per call led by its kind ("focus",
    // "caption", "enabled", "status", "action", "attention"), so tests can compare the whole list
    // or filter it by kind.
    QStringList calls;
    // Controls that accept focus. A name outside this set makes focusControl throw.
    // focusFailureDropsTheNewRow takes out "EditDil" and puts it back, since this object lives for
    // the whole run.
    QSet<QString> focusable{"dbcbMAdi", "EditSirketAdi", "EditTAdiSoyadi", "dblcbSipArTer",
                            "EditDil",  "dblcbDDil",     "EditReyting"};
    // The answer isControlChecked gives for every control. notarisationCaptionFollowsTheOrder sets
    // it to match the SNoter of each row it moves to.
    bool checked = false;
    void focusControl(const QString &name) override
    {
        // A refused focus reaches the dataset's new-record handling as a thrown db::DatabaseError,
        // and nothing is logged for the refused name.
        if (!focusable.contains(name))
            throw db::DatabaseError("Cannot focus a disabled or invisible window");
        calls << "focus " + name;
    }
    bool isControlChecked(const QString &) const override { return checked; }
    void setControlCaption(const QString &name, const QString &caption) override
    {
        calls << "caption " + name + " " + caption;
    }
    void setControlEnabled(const QString &name, bool enabled) override
    {
        // arg(bool) prints 1 or 0, giving entries such as "enabled dbSNoNus 1".
        calls << QStringLiteral("enabled %1 %2").arg(name).arg(enabled);
    }
    void setStatusText(const QString &text) override { calls << "status " + text; }
    void executeAction(const QString &name) override { calls << "action " + name; }
    void showAttention(const QString &text) override { calls << "attention " + text; }
};

// Kept at file scope because the Qt message handler is a plain function; start() empties it before
// each module is built.
QStringList diagnostics;
void captureDiagnostics(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    // Only messages of the "kevo.diagnostic" category are kept; every other message is dropped
    // here and never printed.
    if (context.category && QLatin1String(context.category) == QLatin1String("kevo.diagnostic"))
        diagnostics << message;
}

} // namespace

// One test object serves every test. init() builds a fresh temporary database, and each test calls
// start() itself so it can first change the environment or the seeded rows the module's
// constructor reads.
class TestVeriMod : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test::TempDatabase> m_db;
    // Outlives every module, since start() hands the module a raw pointer to it. start() clears
    // its calls, but focusable and checked keep whatever a test leaves.
    FakeMainWindow m_main;
    std::unique_ptr<TVeriMod> m_module;

    // Both logs are cleared before construction because the constructor already opens the
    // datasets, writes diagnostics and asks the window for an action.
    void start()
    {
        diagnostics.clear();
        m_main.calls.clear();
        TVeriMod::Options options;
        options.mainWindow = &m_main;
        // The start-up screen callback logs into the same list, so its place relative to the
        // language action can be checked.
        options.showStartupScreen = [this] { m_main.calls << "startup screen"; };
        m_module = std::make_unique<TVeriMod>(options);
    }
    QVariant scalar(const QString &sql) { return m_db->scalar(sql); }

private Q_SLOTS:
    // Installed once for the whole run; it replaces Qt's default handler until the process ends.
    void initTestCase() { qInstallMessageHandler(captureDiagnostics); }
    void init()
    {
        // Customers 1 and 2 have orders and 3 has none. Customer 1's orders total 100 + 50.5 =
        // 150.5, and all orders total 170.5. Translator 1 has assignments of 30 and 12.5, 42.5 in
        // all, and the one language pair joins translator 1 to languages 2 and 1.
        m_db = std::make_unique<test::TempDatabase>();
        m_db->exec("INSERT INTO \"Musteri\" (\"SirketNo\", \"SirketAdi\") VALUES (1, 'Anadolu Tekstil "
                   "A.Ş.'), (2, 'Ege "
                   "Lojistik'), (3, 'Siparişsiz Ltd.')");
        m_db->exec("INSERT INTO \"Siparis\" (\"SMusteri\", \"SToplamFiyat\", \"SNoter\") VALUES (1, 100, 1), "
                   "(1, 50.5, 0), "
                   "(2, 20, 0)");
        m_db->exec("INSERT INTO \"Tercuman\" (\"TAdiSoyadi\") VALUES ('Abdurrahman Kırkpınaroğlu Çağlayan'), "
                   "('Ayşe Işık')");
        m_db->exec("INSERT INTO \"SipAra\" (\"SipNo\", \"SipTer\", \"SipTerTop\") VALUES (1, 1, 30), (2, 1, "
                   "12.5), (3, 2, 7)");
        m_db->exec("INSERT INTO \"Diller\" (\"Dil\") VALUES ('Türkçe'), ('İngilizce')");
        m_db->exec("INSERT INTO \"DilTerAra\" (\"DTerCNo\", \"DDil\", \"DHDil\", \"DBirimFiyat\") VALUES (1, "
                   "2, 1, 7)");
        // The report flag is global; resetting it here keeps a failed reportFlagLimitsTheRefresh
        // from changing later tests.
        RaporHazirlaniyor = false;
    }
    void cleanup()
    {
        // The module goes first because its datasets use the temporary database's connection.
        m_module.reset();
        m_db.reset();
    }

    void startUpOpensEverythingInOrder()
    {
        start();
        // Every dataset in the module's opening order is open; its object name labels a failure.
        for (db::Dataset *ds : m_module->openingOrder())
            QVERIFY2(ds->isOpen(), qPrintable(ds->objectName()));
        QVERIFY(m_module->tbTer2->isOpen());
        // These two totals queries stay closed at start-up; only DataRefresh opens them, as totals
        // shows.
        QVERIFY(!m_module->qSipHes2->isOpen());
        QVERIFY(!m_module->qSipTerHes->isOpen());
        // 100 + 50.5 + 20 over all three seeded orders.
        QCOMPARE(m_module->qSipHes->fieldByName("TOPLAM")->asFloat(), 170.5);
        // the keyboard layout picks the language command, then the start-up screen shows
        QVERIFY(diagnostics.contains("Klavye : 0000041f"));
        // The language action must come before the start-up screen.
        const int action = m_main.calls.indexOf("action DilDegistirE");
        QVERIFY(action >= 0);
        QVERIFY(m_main.calls.indexOf("startup screen") > action);
        // Messages for the user wait for the event loop, so an attention could only appear after
        // events are processed; with a writable database there is none.
        QCoreApplication::processEvents();
        QVERIFY(m_main.calls.filter("attention").isEmpty()); // nothing to say
        QVERIFY(m_module->tbSip->canModify());
    }

    // A database that cannot be opened leaves the program running without records. Once the
    // window shows, the user is told once, in the interface's language, naming the alias and
    // the file and what to do; the diagnostic line stays. The file is left exactly as it was.
    void aBadDatabaseIsSaidOnceAndLeftAlone_data()
    {
        QTest::addColumn<QString>("aliases");  // the alias file; %1 stands for the database file
        QTest::addColumn<QByteArray>("bytes"); // the database file: "-" none, "damaged" a damaged copy
        QTest::addColumn<QString>("named");    // the file the message names: database | aliases
        QTest::addColumn<QString>("advice");
        // The test fills %1 with the database file's path; in the first four rows the message must
        // name that file.
        const QString alias = "[Daredav4]\ndriver=sqlite\npath=%1\n";
        // Without a database (an empty or missing file) the advice is "kevodb init"; with content
        // that is not a usable database ("text file", "damaged database") it is "kevodb check".
        QTest::newRow("empty file") << alias << QByteArray() << "database"
                                    << "kevodb init";
        QTest::newRow("text file") << alias << QByteArray("Sipariş listesi\n") << "database"
                                   << "kevodb check";
        QTest::newRow("damaged database") << alias << QByteArray("damaged") << "database"
                                          << "kevodb check";
        QTest::newRow("missing file") << alias << QByteArray("-") << "database"
                                      << "kevodb init";
        // The section header lacks its closing bracket, so the alias cannot be found and the
        // message names the alias file.
        QTest::newRow("broken alias file") << "[Daredav4\ndriver=sqlite\npath=%1\n"
                                           << QByteArray("-") << "aliases"
                                           << "takma ad";
        // An unknown driver and no path: again the alias file is named.
        QTest::newRow("unknown driver") << "[Daredav4]\ndriver=oracle\n"
                                        << QByteArray("-") << "aliases"
                                        << "takma ad";
    }
    void aBadDatabaseIsSaidOnceAndLeftAlone()
    {
        QFETCH(QString, aliases);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, named);
        QFETCH(QString, advice);
        // The directory and all the test's files go away when the test returns.
        QTemporaryDir dir;
        const QString file = dir.filePath("bad.sqlite");
        const QString aliasFile = dir.filePath("aliases.ini");
        if (bytes == "damaged") {
            // The damaged copy starts as a real copy of the seeded test database.
            m_db->exec("VACUUM INTO '" + file + "'");
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // The first two 4096-byte blocks, which hold the file header, stay as they were. Every
            // later whole block is overwritten at its start, and a partial block at the end is
            // left alone.
            for (qint64 page = 2; page < f.size() / 4096; ++page) { // b-tree pages whose cells overlap
                f.seek(page * 4096);
                f.write(QByteArray::fromHex("0d000000 09ffff").repeated(20));
            }
        } else if (bytes != "-") {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        {
            QFile f(aliasFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(aliases.arg(file).toUtf8());
        }
        // A file that cannot be opened hashes to "none", so a file still missing after the start
        // compares equal.
        const auto hash = [&] {
            QFile f(file);
            return f.open(QIODevice::ReadOnly)
                       ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                       : QByteArray("none");
        };
        const QByteArray before = hash();

        // The variable is set just for the module's construction and then put back to its former
        // value.
        const QByteArray previous = qgetenv("KEVO_ALIASES");
        qputenv("KEVO_ALIASES", aliasFile.toUtf8());
        start();
        qputenv("KEVO_ALIASES", previous);
        QVERIFY(!m_module->tbSip->isOpen());
        QVERIFY(!diagnostics.isEmpty());                   // the diagnostic line stays
        // The attention must wait for the event loop, not come from inside the constructor.
        QVERIFY(!m_main.calls.filter("attention").size()); // not before the window shows
        QCoreApplication::processEvents();
        const QStringList said = m_main.calls.filter("attention");
        QCOMPARE(said.size(), 1);
        const QString &message = said.first();
        // The message carries the Turkish heading, the alias name, the named file with the
        // platform's separators, and the row's advice.
        QVERIFY2(message.contains("KEVO veritabanını açamadı") && message.contains("Daredav4") &&
                     message.contains(QDir::toNativeSeparators(named == "database" ? file : aliasFile)) &&
                     message.contains(advice),
                 qPrintable(message));
        // The file is untouched: the same bytes, no "-wal" file beside it, and a missing file is
        // not created.
        QCOMPARE(hash(), before);
        QVERIFY(!QFile::exists(file + "-wal"));
        QCOMPARE(QFile::exists(file), bytes != "-");
    }

    // A database the program may only read opens for reading. The user is told once, and
    // nothing offers to change a record.
    void aReadOnlyDatabaseIsSaidOnce_data()
    {
        QTest::addColumn<bool>("folder"); // the folder rather than the file cannot be written
        QTest::newRow("file") << false;
        QTest::newRow("folder") << true;
    }
    void aReadOnlyDatabaseIsSaidOnce()
    {
        QFETCH(bool, folder);
        QTemporaryDir dir;
        const QString file = dir.filePath("kevo.sqlite");
        // A real copy of the seeded database, so the read-only open has three customers to show.
        m_db->exec("VACUUM INTO '" + file + "'");
        {
            QFile f(dir.filePath("aliases.ini"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QStringLiteral("[Daredav4]\ndriver=sqlite\npath=%1\n").arg(file).toUtf8());
        }
        // Even the super-user cannot write what is marked immutable.
        const QString locked = folder ? dir.path() : file;
        // chattr needs a file system with attributes and enough rights; where it fails, the test
        // is skipped rather than failed.
        if (QProcess::execute("chattr", {"+i", locked}) != 0)
            QSKIP("chattr cannot make the file immutable here");
        // Declared after dir, so its destructor lifts the immutable flag before QTemporaryDir
        // deletes the files.
        struct Unlock {
            QString path;
            ~Unlock() { QProcess::execute("chattr", {"-i", path}); }
        } unlock{locked};

        const QByteArray previous = qgetenv("KEVO_ALIASES");
        qputenv("KEVO_ALIASES", dir.filePath("aliases.ini").toUtf8());
        start();
        qputenv("KEVO_ALIASES", previous);
        // A read-only database still opens every dataset.
        for (db::Dataset *ds : m_module->openingOrder())
            QVERIFY2(ds->isOpen(), qPrintable(ds->objectName()));
        QCOMPARE(m_module->tbMus->recordCount(), 3);
        // Neither the order table nor the customer table offers changes.
        QVERIFY(!m_module->tbSip->canModify());
        QVERIFY(!m_module->tbMus->canModify());
        QCoreApplication::processEvents();
        const QStringList said = m_main.calls.filter("attention");
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains("salt okunur") &&
                     said.first().contains(QDir::toNativeSeparators(file)),
                 qPrintable(said.first()));
        // The module is destroyed here, before unlock and dir, so nothing holds the database file
        // while it is unlocked and deleted.
        m_module.reset();
    }

    void layoutPicksTheLanguage_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("action");
        // Layouts ending in 041f, in either case and with blanks around them, pick DilDegistirE;
        // the others pick DilDegistir.
        QTest::newRow("Turkish Q") << "0000041f"
                                   << "DilDegistirE";
        QTest::newRow("Turkish F") << "0001041f"
                                   << "DilDegistirE";
        QTest::newRow("upper case") << "0000041F"
                                    << "DilDegistirE";
        QTest::newRow("blanks around") << " 0001041F "
                                       << "DilDegistirE";
        QTest::newRow("US") << "00000409"
                            << "DilDegistir";
        QTest::newRow("German") << "00000407"
                                << "DilDegistir";
    }
    void layoutPicksTheLanguage()
    {
        QFETCH(QString, layout);
        QFETCH(QString, action);
        const QByteArray before = qgetenv("KEVO_KEYBOARD_LAYOUT");
        qputenv("KEVO_KEYBOARD_LAYOUT", layout.toUtf8());
        start();
        qputenv("KEVO_KEYBOARD_LAYOUT", before);
        QVERIFY(m_main.calls.contains("action " + action));
        // The diagnostic shows the layout trimmed but with its case kept, e.g. "Klavye : 0001041F"
        // for " 0001041F ".
        QVERIFY(diagnostics.contains("Klavye : " + layout.trimmed()));
    }

    void openingFailureLeavesTheRestClosed()
    {
        // Without its table, tbSipAra cannot open. The datasets before it in the opening order
        // stay open, and those after it stay closed.
        m_db->exec("DROP TABLE \"SipAra\"");
        start();
        QSet<QString> open;
        // findChildren finds every dataset child of the module, whatever its place in the opening
        // order.
        for (db::Dataset *ds : m_module->findChildren<db::Dataset *>()) {
            if (ds->isOpen())
                open << ds->objectName();
        }
        const QSet<QString> expected{"tbMus", "tbMusYMW", "tbMus2", "tbMusDur", "tbSip", "tbSipW", "tbTer",
                                     "tbTerW", "tbTerDur",
                                     // opened by the lookups of tbSipAra before it failed
                                     "tbSipDos", "tbDil"};
        QCOMPARE(open, expected);
        QVERIFY(!diagnostics.isEmpty());
        // The first diagnostic names the table that failed.
        QVERIFY2(diagnostics.first().contains("SipAra"), qPrintable(diagnostics.first()));
        QVERIFY(m_main.calls.contains("startup screen")); // start-up went on
    }

    void totals()
    {
        start();
        // The first refresh opens the totals for the current customer and translator, the first of
        // each after opening.
        m_module->DataRefresh();
        // The customer's key is written into the SQL text itself.
        QCOMPARE(m_module->qSipHes2->sql().join(' '),
                 "SELECT SUM(SToplamFiyat) AS ALTTOPLAM FROM Siparis Siparis WHERE SMusteri=1");
        // 100 + 50.5 for customer 1.
        QCOMPARE(m_module->qSipHes2->fieldByName("ALTTOPLAM")->asFloat(), 150.5);
        // 30 + 12.5 for translator 1, typed as money.
        QCOMPARE(m_module->qSipTerHes->fieldByName("TERCTOPLAM")->asFloat(), 42.5);
        QCOMPARE(m_module->qSipTerHes->fieldByName("TERCTOPLAM")->dataType(), db::FieldType::Money);

        m_module->tbMus->last(); // a customer without orders: empty, not 0
        m_module->DataRefresh();
        // SUM over no rows gives NULL, which shows as empty text.
        QCOMPARE(m_module->qSipHes2->fieldByName("ALTTOPLAM")->displayText(), QString());

        // Every refresh sends the display-only views back to their first rows.
        m_module->tbMus->first();
        m_module->tbTer->first();
        m_module->DataRefresh();
        m_module->tbSip2->last();
        m_module->tbSipAraD->last();
        m_module->DataRefresh();
        // recNo counts from 1.
        QCOMPARE(m_module->tbSip2->recNo(), 1);
        QCOMPARE(m_module->tbSipAraD->recNo(), 1);
    }

    void emptyCustomersGiveZeroKey()
    {
        // With no customers there is no current key, so the SQL uses 0 and the sum is NULL.
        m_db->exec("DELETE FROM \"Musteri\"");
        start();
        m_module->DataRefresh();
        QVERIFY(m_module->qSipHes2->sql().join(' ').endsWith("=0"));
        QCOMPARE(m_module->qSipHes2->fieldByName("ALTTOPLAM")->displayText(), QString());
    }

    void reportFlagLimitsTheRefresh()
    {
        start();
        m_module->DataRefresh();
        // Customer 2 is now current, but the report flag is set before the next refresh.
        m_module->tbMus->next();
        RaporHazirlaniyor = true;
        // Order 3 belongs to customer 2, so after the refresh the overall total is 100 + 50.5 +
        // 1000 = 1150.5.
        m_db->exec("UPDATE \"Siparis\" SET \"SToplamFiyat\" = 1000 WHERE \"SiparisKod\" = 3");
        m_module->DataRefresh();
        QCOMPARE(m_module->qSipHes->fieldByName("TOPLAM")->asFloat(), 1150.5); // recomputed
        // The customer's total keeps customer 1's key although customer 2 is current.
        QVERIFY(m_module->qSipHes2->sql().join(' ').endsWith("=1"));           // left alone
        // tbSip2 is still re-read and now shows customer 2's order.
        QCOMPARE(m_module->tbSip2->fieldByName("SMusteri")->asInteger(), 2);   // re-read
        m_main.calls.clear();
        // While the flag is set, moving through the orders makes no call on the window.
        m_module->tbSip->next();
        QVERIFY(m_main.calls.isEmpty()); // the notarisation caption holds still
        RaporHazirlaniyor = false;
    }

    void notarisationCaptionFollowsTheOrder()
    {
        start();
        m_main.calls.clear();
        // Order 1 is notarised (SNoter 1) and order 2 is not; checked is set to match each row
        // before moving there.
        m_main.checked = true;
        m_module->tbSip->first();
        // Exactly these two calls, in this order, for each row the orders move to.
        QCOMPARE(m_main.calls, (QStringList{"caption dbchbSNoter Noterli", "enabled dbSNoNus 1"}));
        m_main.calls.clear();
        m_main.checked = false;
        m_module->tbSip->next();
        QCOMPARE(m_main.calls, (QStringList{"caption dbchbSNoter Noterli değil", "enabled dbSNoNus 0"}));
    }

    void newOrderFocusesTheCustomerAndIsNotNotarised()
    {
        start();
        m_main.calls.clear();
        m_module->tbSip->insert();
        // The new-order rule moves focus to the customer box.
        QVERIFY(m_main.calls.contains("focus dbcbMAdi"));
        // SNoter starts as false, not NULL, while the customer is left empty.
        QCOMPARE(m_module->tbSip->fieldByName("SNoter")->isNull(), false);
        QCOMPARE(m_module->tbSip->fieldByName("SNoter")->asBoolean(), false);
        QVERIFY(m_module->tbSip->fieldByName("SMusteri")->isNull());
    }

    void focusFailureDropsTheNewRow()
    {
        start();
        // Without "EditDil", the new-language rule's focus call throws.
        m_main.focusable.remove("EditDil");
        const int before = m_module->tbDil->recordCount();
        // The exception passes out of insert, yet the half-made row is dropped and the dataset is
        // back in Browse.
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, m_module->tbDil->insert());
        QCOMPARE(m_module->tbDil->state(), db::DatasetState::Browse);
        QCOMPARE(m_module->tbDil->recordCount(), before);
        // Put back because m_main serves the following tests.
        m_main.focusable.insert("EditDil");
    }

    void newTranslatorIsStoredAtOnce()
    {
        start();
        m_module->tbTer->insert();
        // Insert returns already in Browse: the row is stored at once, with an empty name and a
        // key from the database.
        QCOMPARE(m_module->tbTer->state(), db::DatasetState::Browse);
        const int key = m_module->tbTer->fieldByName("TercumanKodu")->asInteger();
        QVERIFY(key > 0);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM \"Tercuman\" WHERE \"TercumanKodu\" = %1 AND "
                                       "\"TAdiSoyadi\" IS NULL")
                            .arg(key))
                     .toInt(),
                 1);
        // The new translator's language pairs, which follow it, are empty.
        QCOMPARE(m_module->tbDilTerA->recordCount(), 0); // its (still empty) language pairs
        QVERIFY(m_main.calls.contains("focus EditTAdiSoyadi"));
    }

    void unsentOrderRefusesAssignmentsAndFiles_data()
    {
        QTest::addColumn<QString>("dataset");
        QTest::newRow("assignment") << "tbSipAraB";
        QTest::newRow("file") << "tbSipDos";
    }
    void unsentOrderRefusesAssignmentsAndFiles()
    {
        QFETCH(QString, dataset);
        start();
        // tbSip holds its changes, so post keeps the new order unsent and without an order number.
        m_module->tbSip->append();
        m_module->tbSip->fieldByName("SMusteri")->setAsInteger(2);
        m_module->tbSip->post(); // held, not sent: no order number
        db::Dataset *ds = m_module->dataset(dataset);
        // Rows in both detail tables beforehand, to show that nothing is written.
        const int rowsBefore =
            scalar("SELECT (SELECT COUNT(*) FROM \"SipAra\") + (SELECT COUNT(*) FROM \"SipDos\")").toInt();
        m_main.calls.clear();
        ds->insert();
        // A field of the chosen dataset is set so the post has something to store.
        ds->fieldByName(dataset == "tbSipDos" ? QString("DoSayfa") : QString("SipCikSa"))->setAsFloat(3);
        // The post is refused with db::Abort, the row is dropped, and the dataset is left in
        // Browse with no rows for the unsent order.
        QVERIFY_THROWS_EXCEPTION(db::Abort, ds->post());
        QCOMPARE(ds->state(), db::DatasetState::Browse);
        QCOMPARE(ds->recordCount(), 0);
        // The exact text shown to the user, including its "\n\r" line break.
        const QString expected =
            "attention Sipariş Formunda veritabanına gönderilmemiş durumda güncellemeleriniz var!\n\r"
            "Burada veri girmek ve veritabına kaydetmek için, önce bu verileri veritabanına "
            "gönderin (F12)";
        QVERIFY2(m_main.calls.contains(expected), qPrintable(m_main.calls.join('|')));
        QCOMPARE(
            scalar("SELECT (SELECT COUNT(*) FROM \"SipAra\") + (SELECT COUNT(*) FROM \"SipDos\")").toInt(),
            rowsBefore);
    }

    void assignmentPostReReadsOrdersAndTheirTranslators()
    {
        start();
        // Order 1 starts with one assignment, translator 1 for 30.
        m_module->tbSip->first();
        m_module->tbSipAraB->append();
        m_module->tbSipAraB->fieldByName("SipTer")->setAsInteger(2);
        m_module->tbSipAraB->post();
        // The new assignment is stored at once, making two for order 1.
        QCOMPARE(scalar("SELECT COUNT(*) FROM \"SipAra\" WHERE \"SipNo\" = 1").toInt(), 2);
        // tbSipAra, another view of the same assignments, is re-read and shows both, the second
        // with translator 2's name.
        QCOMPARE(m_module->tbSipAra->recordCount(), 2);
        QCOMPARE(m_module->tbSipAra->fieldByName("SipTerName")->valueAt(1).toString(), "Ayşe Işık");
    }

    void lookupSizes()
    {
        start();
        m_module->tbSip->first();
        QCOMPARE(m_module->tbSip->fieldByName("SkMusteriM")->asString(), "Anadolu Tekstil A.Ş.");
        // Translator names in these lookups are cut to 20 characters, so "Abdurrahman
        // Kırkpınaroğlu Çağlayan" becomes "Abdurrahman Kırkpına".
        QCOMPARE(m_module->tbSipAraB->fieldByName("SipTerBName")->asString(), "Abdurrahman Kırkpına");
        QCOMPARE(m_module->tbDilTerA->fieldByName("DTerCName")->asString(), "Abdurrahman Kırkpına");
        // Language 2 of the seeded pair.
        QCOMPARE(m_module->tbDilTerA->fieldByName("DDilNameTer")->asString(), "İngilizce");

        // A 100-character company name comes through SkMusteriM whole, so this lookup is not cut
        // to 20, and the customer edit reaches the order's lookup at once.
        const QString longName = QString(100, QChar(u'Ş'));
        m_module->tbMus->first();
        m_module->tbMus->edit();
        m_module->tbMus->fieldByName("SirketAdi")->setAsString(longName);
        m_module->tbMus->post();
        QCOMPARE(m_module->tbSip->fieldByName("SkMusteriM")->asString(), longName);
    }

    void viewsKeepTheirOwnLabels()
    {
        start();
        // Each view over the same table carries its own fields and labels. A field missing in one
        // view exists in another, only tbSipAraB has a date mask, and an unset label falls back to
        // the field name, as with MVergiNo and DBirimFiyat.
        QCOMPARE(m_module->tbSipAra->fieldByName("SipTer")->displayLabel(), "Tercüman");
        QVERIFY(!m_module->tbSipAra->findField("SipTerTop"));
        QCOMPARE(m_module->tbSipAraD->fieldByName("SipTerTop")->displayLabel(), "Toplam Ücret");
        QVERIFY(!m_module->tbSipAraD->fieldByName("SipAGon")->hasDateMask());
        QVERIFY(m_module->tbSipAraB->fieldByName("SipAGon")->hasDateMask());
        QCOMPARE(m_module->tbMus2->fieldByName("MVergiNo")->displayLabel(), "MVergiNo");
        QVERIFY(!m_module->tbTer2->findField("TE-mail"));
        QCOMPARE(m_module->tblDilTer2->fieldByName("DTerCNo")->displayLabel(), "Tercüman Kodu");
        QCOMPARE(m_module->tblDilTerAB->fieldByName("DBirimFiyat")->displayLabel(), "DBirimFiyat");
        QCOMPARE(m_module->tbDil->fieldByName("DILSIRANO")->displayLabel(), "Sıra No");
        // tbSip2 is only for display.
        QVERIFY(m_module->tbSip2->readOnly());
    }

    void hintGoesToTheStatusBar()
    {
        start();
        m_main.calls.clear();
        m_module->UygulamaOlaylariHint("Kayıt silmek için bu düğmeye basın");
        // Exactly one call: the hint text becomes the status text unchanged.
        QCOMPARE(m_main.calls, QStringList{"status Kayıt silmek için bu düğmeye basın"});
    }
};

// The GUI-less main gives a QCoreApplication, which is enough for the processEvents calls above.
QTEST_GUILESS_MAIN(TestVeriMod)
#include "tst_verimod.moc"
