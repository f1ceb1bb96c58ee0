// The help viewer as a user meets it: Ctrl+H opens the help file of the interface language at
// its start page, with contents, index, search, links, pictures and back/forward/home; without
// the viewer library the "Dikkat!" message comes and the main window still closes.
#include "data/globals.h"
#include "help/helpcommand.h"
#include "help/helpwindow.h"
#include "help/hh.h"
#include "main/mainwindowfixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

using namespace kevo;
using help::THelpWindow;

namespace {

QString helpFile(const char *name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

THelpWindow *open(const QString &file)
{
    return qobject_cast<THelpWindow *>(help::HtmlHelp(nullptr, file, help::HH_DISPLAY_TOPIC, 0));
}

// Clicks the middle of the first place where `text` shows in the topic.
void clickText(QTextBrowser *browser, const QString &text)
{
    const QTextCursor found = browser->document()->find(text);
    QVERIFY2(!found.isNull(), qPrintable(text));
    QTextCursor middle(browser->document());
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(middle).center());
}

QTreeWidgetItem *topLevelItem(QTreeWidget *tree, const QString &text)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->text(0) == text)
            return tree->topLevelItem(i);
    }
    return nullptr;
}

// The help command wired into the main window as the program's start-up does.
void wireHelp(main::TfrmMain &window)
{
    window.externalCommands.insert(QStringLiteral("Yardim"), [&window] { help::YardimExecute(&window); });
    window.externalCommands.insert(QStringLiteral("CloseHelpWindows"), [] { help::CloseHelpWindows(); });
}

} // namespace

class TestHelpViewer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        help::LoadHelpViewer();
        QVERIFY2(help::HtmlHelp, "the CHM library libchm.so.1 (Debian libchm1) is not installed");
    }
    void cleanup() { help::CloseHelpWindows(); }

    void bothHelpFilesWork_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("link");    // on the start page
        QTest::addColumn<QString>("chapter"); // in the contents, with sub-topics
        QTest::addColumn<QString>("searchFor");
        QTest::addColumn<QString>("keyword"); // typed into the index
        QTest::addColumn<QString>("keywordTopic");
        QTest::newRow("Turkish") << helpFile("KEVO_Tur.chm") << "KEVO Yardımı"
                                 << "KEVO (Kevolant) Yardımı"
                                 << "Başlarken"
                                 << "Sayfalar"
                                 << "postala gönder"
                                 << "takma"
                                 << "/veritabani.html#takmaad";
        QTest::newRow("English") << helpFile("KEVO_Eng.chm") << "KEVO Help"
                                 << "KEVO (Kevolant) Help"
                                 << "Getting started"
                                 << "Pages"
                                 << "POSTALA send"
                                 << "alias"
                                 << "/veritabani.html#takmaad";
    }
    void bothHelpFilesWork()
    {
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(QString, heading);
        QFETCH(QString, link);
        QFETCH(QString, chapter);
        QFETCH(QString, searchFor);
        QFETCH(QString, keyword);
        QFETCH(QString, keywordTopic);

        THelpWindow *w = open(file);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(w->currentTopic(), QStringLiteral("/index.html"));
        QVERIFY(w->wbTopic->toPlainText().startsWith(heading));
        QVERIFY(!w->actBack->isEnabled());

        // A link of the start page, then back, forward and home.
        clickText(w->wbTopic, link);
        QCOMPARE(w->currentTopic(), QStringLiteral("/baslarken.html"));
        QCOMPARE(w->tvContents->currentItem()->text(0), link);
        w->actBack->trigger();
        QCOMPARE(w->currentTopic(), QStringLiteral("/index.html"));
        w->actForward->trigger();
        QCOMPARE(w->currentTopic(), QStringLiteral("/baslarken.html"));
        w->actHome->trigger();
        QCOMPARE(w->currentTopic(), QStringLiteral("/index.html"));

        // The contents: a chapter with its topics under it, opened by a click.
        QVERIFY(w->tvContents->topLevelItemCount() >= 10);
        QTreeWidgetItem *pages = topLevelItem(w->tvContents, chapter);
        QVERIFY(pages);
        QCOMPARE(pages->childCount(), 6);
        QTest::mouseClick(w->tvContents->viewport(), Qt::LeftButton, {},
                          w->tvContents->visualItemRect(pages).center());
        QCOMPARE(w->currentTopic(), QStringLiteral("/sayfalar.html"));

        // The main window's picture shows.
        w->showTopic(QStringLiteral("/anapencere.html"));
        const QVariant picture = w->wbTopic->document()->resource(
            QTextDocument::ImageResource, QUrl(QStringLiteral("chm:/shared/anapencere.png")));
        QCOMPARE(picture.value<QImage>().size(), QSize(800, 600));

        // The index: typing selects the first keyword that begins so, Enter opens it.
        w->pcNavigation->setCurrentIndex(1);
        QTest::keyClicks(w->edtIndex, keyword);
        QVERIFY(w->tvIndex->currentItem());
        QTest::keyClick(w->edtIndex, Qt::Key_Return);
        QCOMPARE(w->currentTopic(), keywordTopic);

        // The search finds the topics holding every word, whatever their case.
        w->edtSearch->setText(searchFor); // keyClicks types ASCII only
        QTest::keyClick(w->edtSearch, Qt::Key_Return);
        QStringList found;
        for (int i = 0; i < w->lbSearchResults->count(); ++i)
            found << w->lbSearchResults->item(i)->data(Qt::UserRole).toString();
        QVERIFY2(found.contains(QStringLiteral("/siparisgirme.html")),
                 qPrintable(found.join(QLatin1Char(' '))));
        QVERIFY(found.contains(QStringLiteral("/komutlar.html")));
        QVERIFY(!found.contains(QStringLiteral("/diller.html")));
        w->lbSearchResults->setCurrentRow(int(found.indexOf(QStringLiteral("/siparisgirme.html"))));
        QTest::mouseClick(w->btnSearchShow, Qt::LeftButton);
        QCOMPARE(w->currentTopic(), QStringLiteral("/siparisgirme.html"));
        QCOMPARE(w->wbTopic->textCursor().selectedText().toLower(),
                 searchFor.section(QLatin1Char(' '), 0, 0).toLower());
        QVERIFY(w->search(QStringLiteral("postala qqqq")).isEmpty());

        // A second Ctrl+H for the same file raises the window that is open.
        QCOMPARE(open(file), w);
        QCOMPARE(help::helpWindows().size(), 1);
    }

    // A help file that is not there, or not whole, is no error of the program: the viewer
    // says so in its own window.
    void unusableHelpFile_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("cut short") << [] {
            QFile f(helpFile("KEVO_Tur.chm"));
            return f.open(QIODevice::ReadOnly) ? f.read(3000) : QByteArray();
        }();
        QTest::newRow("not a help file") << QByteArray("<html>no</html>");
    }
    void unusableHelpFile()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("KEVO_Tur.chm"));
        if (!content.isEmpty()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        THelpWindow *w = open(file);
        QVERIFY(w);
        QVERIFY(!w->isFileOpen());
        QVERIFY(w->wbTopic->toPlainText().contains(file));
        w->actHome->trigger();
        QVERIFY(w->search(QStringLiteral("postala")).isEmpty());
    }

    // Ctrl+H in the main window opens the file of the interface language; closing the main
    // window closes every help window.
    void mainWindowOpensAndClosesHelp()
    {
        test::MainWindowFixture f;
        wireHelp(f.window());
        f.trigger(QStringLiteral("DilDegistirE"));
        QCOMPARE(YardimDosyasi, helpFile("KEVO_Tur.chm"));
        QTest::keyClick(&f.window(), Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(help::helpWindows().size(), 1);
        QCOMPARE(help::helpWindows().first()->windowTitle(), QStringLiteral("KEVO Yardımı"));

        f.trigger(QStringLiteral("DilDegistir"));
        f.trigger(QStringLiteral("Yardim"));
        QCOMPARE(help::helpWindows().size(), 2);
        QCOMPARE(help::helpWindows().last()->windowTitle(), QStringLiteral("KEVO Help"));
        QVERIFY(f.messages.isEmpty());

        QVERIFY(f.window().close());
        QVERIFY(help::helpWindows().isEmpty());
    }

    // Without the viewer library the help command says so, and the main window still closes.
    void withoutTheLibrary()
    {
        help::UnloadHelpViewer();
        QVERIFY(!help::HtmlHelp);
        {
            test::MainWindowFixture f;
            wireHelp(f.window());
            YardimDosyasi = helpFile("KEVO_Tur.chm");
            f.answerNext(QStringLiteral("OK"));
            f.trigger(QStringLiteral("Yardim"));
            QCOMPARE(f.pendingAnswers(), 0);
            QCOMPARE(f.captions, QStringList{QStringLiteral("Dikkat!")});
            QCOMPARE(f.messages, QStringList{QStringLiteral(
                                     "Bu sistemde HTML Yardım olmayabilir.\nHTML Help Internet Explorer ile "
                                     "birlikte gelmektedir.\nInternet Explorer'in güncel bir sürümünün "
                                     "bilgisayarında bulunduğunuzdan emin olun.")});
            QVERIFY(help::helpWindows().isEmpty());
            QVERIFY(f.window().close());
        }
        help::LoadHelpViewer();
        QVERIFY(help::HtmlHelp);
    }
};

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
