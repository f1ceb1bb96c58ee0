// The office's three reports laid out over the test database: every record once with its
// values, the totals in every page's header, the footer on every page, the empty cases.
#include "reportfixture.h"

#include "data/globals.h"
#include "report/measure.h"
#include "report/report.h"
#include "reports/customerreport.h"
#include "reports/orderreport.h"
#include "reports/translatorreport.h"
#include "testsupport/languagemodule.h"

#include <QTest>
#include <QTranslator>

using namespace kevo;

namespace {

// checkPages compares the footer timestamp literally, so every prepared report must read this one
// moment instead of the current time.
QDateTime fixedClock()
{
    return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
}

// Every report in these tests is laid out through here, so each one gets the fixed clock; the
// pages are returned by value so the test keeps them.
report::PreparedReport prepare(report::Report &report)
{
    report::LayoutOptions options;
    options.clock = fixedClock;
    return *report.prepare(options);
}

QString money(double value)
{
    // Uses the default locale, which initTestCase sets to Turkish, so expected amounts are
    // formatted as under that locale.
    return QLocale().toCurrencyString(value);
}

// Label and value pairs as they print: an empty value prints nothing.
QStringList printed(const QList<std::pair<QString, QString>> &pairs)
{
    // For example, {{"A", "1"}, {"B", ""}} gives {"A", "1", "B"}. A label followed directly by the
    // next label therefore marks an empty value.
    QStringList texts;
    for (const auto &[label, value] : pairs) {
        texts << label;
        if (!value.isEmpty())
            texts << value;
    }
    return texts;
}

// Every page opens with `header` and ends with the footer of page n of a master of `count`.
void checkPages(const report::PreparedReport &pages, const QStringList &header, int count)
{
    // The header is checked as a prefix of each page's texts and the footer as a suffix. The page
    // number is i + 1 because i counts from zero, and count is the record count the report is
    // expected to show.
    for (int i = 0; i < pages.pageCount(); ++i) {
        const QStringList texts = pages.pageTexts(i);
        QCOMPARE(texts.mid(0, header.size()), header);
        const QStringList footer{QStringLiteral("Hazırlanma Tarihi ve Saati :"),
                                 QStringLiteral("05.03.2024 14:07:09"),
                                 QStringLiteral("Kayıt Sayısı :"),
                                 QString::number(count),
                                 QStringLiteral("Sayfa :"),
                                 QString::number(i + 1),
                                 QStringLiteral("© 2026 KEVO geliştiricileri"),
                                 QStringLiteral("www.kevo.example.org")};
        QCOMPARE(texts.mid(texts.size() - footer.size()), footer);
    }
}

// Marks every text of the report forms as translated.
class Marking : public QTranslator {
public:
    // For context "kevo::reports::X", source "Rapor" becomes "[Rapor]". Every other context gets
    // an empty string, which QCoreApplication treats as untranslated, so those texts keep their
    // source.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context).startsWith("kevo::reports::"))
            return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
        return QString();
    }
    // A QTranslator with nothing loaded reports itself empty, so this one claims content in order
    // to be consulted.
    bool isEmpty() const override { return false; }
};

} // namespace

// Each test function gets a fresh fixture, built in init and destroyed in cleanup, so data edits
// made by one test do not reach the next.
class TestReportLayouts : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test::ReportFixture> f;

private Q_SLOTS:
    // Set once for the whole run. Both money() and the report's formatting of numbers and dates
    // depend on it.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void init() { f = std::make_unique<test::ReportFixture>(); }
    void cleanup() { f.reset(); }

    // Held order changes print with their values; the total counts the stored orders only.
    void orderReport()
    {
        data::TVeriMod &m = f->module();
        db::TableDataset &orders = *m.tbSip;
        // Fails the test if the fixture has no order with number 2.
        QVERIFY(orders.locate(QStringLiteral("SiparisKod"), 2));
        orders.edit();
        orders.fieldByName(QStringLiteral("SToplamFiyat"))->setAsFloat(500);
        orders.post();
        // The new order has no order number and carries rich-text notes, which are checked below.
        orders.append();
        orders.fieldByName(QStringLiteral("SMusteri"))->setAsInteger(2);
        orders.fieldByName(QStringLiteral("SToplamFiyat"))->setAsFloat(33);
        orders.fieldByName(QStringLiteral("SNotlar"))
            ->setAsString(QStringLiteral("<p>Acele, <b>yeminli</b></p>"));
        orders.post();
        // The edit and the new row are held in the dataset rather than stored, which is why the
        // header total of 126 leaves out both 500 and 33.
        QVERIFY(orders.updatesPending());
        m.DataRefresh();

        const report::PreparedReport pages = prepare(*reports::frmRprOvrl->QRGenOvrl);
        QCOMPARE(pages.title(), QStringLiteral("Genel Rapor"));
        // More than one page makes checkPages test the repeated header and the page number past
        // the first page.
        QVERIFY(pages.pageCount() > 1);
        checkPages(pages, {QStringLiteral("Genel Rapor"), QStringLiteral("Toplam Sipariş"), money(126)}, 5);
        QCOMPARE(orders.recNo(), 5); // the walk ends on the last order

        const QStringList texts = test::allTexts(pages);
        // Expected values come from displayTextAt, so they are formatted as the dataset shows
        // them. The notes label gets an empty value here because rich text prints differently and
        // is checked separately.
        for (int row = 0; row < orders.rowCount(); ++row) {
            const auto value = [&](const char *field) {
                return orders.fieldByName(QString::fromLatin1(field))->displayTextAt(row);
            };
            const QStringList block =
                printed({{QStringLiteral("Müşteri No"), value("SMusteri")},
                         {QStringLiteral("Müşterinin Adı"), value("SkMusteriM")},
                         {QStringLiteral("Sipariş No"), value("SiparisKod")},
                         {QStringLiteral("Müşteri Referansı"), value("SMusRef")},
                         {QStringLiteral("Sipariş Alım Tarihi"), value("SAlimTarihi")},
                         {QStringLiteral("Siparişin Teslim Tarihi"), value("STeslimTarihi")},
                         {QStringLiteral("Birim Fiyatı"), value("SBirimFiyat")},
                         {QStringLiteral("Gelen Sayfa Sayısı"), value("SGelenSayfa")},
                         {QStringLiteral("Çıkan Sayfa"), value("SCikanIs2")},
                         {QStringLiteral("Toplam Fiyat"), value("SToplamFiyat")},
                         {QStringLiteral("Önemli Notlar"), {}}});
            // The failure message lists the expected block joined by '|'.
            QVERIFY2(test::countRun(texts, block) == 1, qPrintable(block.join(u'|')));
        }
        QCOMPARE(test::countRun(texts, {QStringLiteral("Toplam Fiyat"), money(500)}), 1);
        // The two labels follow each other only where the order number is empty, so exactly one
        // block prints without a number.
        QCOMPARE(test::countRun(texts, {QStringLiteral("Sipariş No"), QStringLiteral("Müşteri Referansı")}),
                 1);
        // Matching "Acele, " on its own also shows that the markup is not printed and that the
        // bold part becomes a separate text.
        QCOMPARE(test::countRun(texts, {QStringLiteral("Acele, ")}), 1); // rich notes print as text

        // Assignments of orders 1 and 3; the three other orders print one empty band each.
        const QStringList assignment = printed({{QStringLiteral("Sıra No"), QStringLiteral("1")},
                                                {QStringLiteral("Sipariş No"), QStringLiteral("1")},
                                                {QStringLiteral("Tercüman"), QStringLiteral("Ayşe Işık")},
                                                {QStringLiteral("Tercümana Gönderilme Tarihi"), {}},
                                                {QStringLiteral("Tercümandan Alınma Tarihi"), {}},
                                                {QStringLiteral("Kaynak Dil"), QStringLiteral("İngilizce")},
                                                {QStringLiteral("Hedef Dil"), QStringLiteral("Türkçe")},
                                                {QStringLiteral("Çıkan Sayfa"), QStringLiteral("2")},
                                                {QStringLiteral("Dosya Adı"), {}}});
        QCOMPARE(test::countRun(texts, assignment), 1);
        // Only the start of the order 3 assignment is checked; the run ends at the translator
        // label.
        QCOMPARE(test::countRun(
                     texts, {QStringLiteral("Sipariş No"), QStringLiteral("3"), QStringLiteral("Tercüman")}),
                 1);
        QCOMPARE(texts.count(QStringLiteral("Görevli Tercümanlar")), 5);
        // The heading followed directly by the labels matches only a band with no values, which
        // gives the three empty bands.
        QCOMPARE(test::countRun(texts, {QStringLiteral("Görevli Tercümanlar"), QStringLiteral("Sıra No"),
                                        QStringLiteral("Sipariş No"), QStringLiteral("Tercüman")}),
                 3);
        // The file of order 1; the four other orders print one empty band each.
        const QStringList file =
            printed({{QStringLiteral("Dosyalar"), {}},
                     {QStringLiteral("Sıra No"), QStringLiteral("1")},
                     {QStringLiteral("Sipariş No"), QStringLiteral("1")},
                     {QStringLiteral("Dosya Konumu"), QStringLiteral("/belgeler/sozlesme.docx")},
                     {QStringLiteral("Dosya Adı"), QStringLiteral("sozlesme.docx")},
                     {QStringLiteral("Sayfa Sayısı"), QStringLiteral("4")}});
        QCOMPARE(test::countRun(texts, file), 1);
        // With every value empty, this run matches the four empty file bands and not the band of
        // order 1.
        QCOMPARE(test::countRun(texts, printed({{QStringLiteral("Dosyalar"), {}},
                                                {QStringLiteral("Sıra No"), {}},
                                                {QStringLiteral("Sipariş No"), {}},
                                                {QStringLiteral("Dosya Konumu"), {}},
                                                {QStringLiteral("Dosya Adı"), {}},
                                                {QStringLiteral("Sayfa Sayısı"), {}}})),
                 4);
    }

    // Titles and labels are laid out in the interface language of the moment.
    void textsFollowTheInterfaceLanguage()
    {
        // Loaded once before the loop; the three reports are then prepared one after another.
        f->module().DataRefresh();
        Marking marking;
        // If a check fails and returns early, the destructor of the local translator still
        // uninstalls it, as QTranslator does on destruction.
        QCoreApplication::installTranslator(&marking);
        for (report::Report *r :
             {reports::frmRprOvrl->QRGenOvrl, reports::frmRprTG->QRGenT, reports::frmRaporTer2->QRRepTer}) {
            const report::PreparedReport pages = prepare(*r);
            // The title passes through the translator, so it is marked too.
            QVERIFY(pages.title().startsWith(u'['));
            const QStringList texts = pages.pageTexts(0);
            QCOMPARE(texts.first(), pages.title());
            QVERIFY(texts.contains(QStringLiteral("[Kayıt Sayısı :]")));
            QVERIFY(texts.contains(QStringLiteral("[© 2026 KEVO geliştiricileri]")));
        }
        QCoreApplication::removeTranslator(&marking);
        // With the translator removed, the title is back to its source text, so it is not fixed by
        // an earlier layout.
        QCOMPARE(reports::frmRprTG->QRGenT->title(), QStringLiteral("Rapor"));
    }

    // No text runs into another on any page, in either language: a label leaves room for its
    // value, the English labels too.
    void textsDoNotRunIntoEachOther_data()
    {
        // The Turkish row installs nothing; the English row loads the built English module.
        QTest::addColumn<bool>("english");
        QTest::newRow("Turkish") << false;
        QTest::newRow("English") << true;
    }
    void textsDoNotRunIntoEachOther()
    {
        QFETCH(bool, english);
        QTranslator module;
        if (english) {
            QVERIFY(module.load(test::ModuleBesideProgram::englishModule()));
            QCoreApplication::installTranslator(&module);
        }
        // Every field filled, so that every label meets its value.
        f->f->db().exec("UPDATE \"SipAra\" SET \"SipAGon\" = '2024-02-25 13:00:00', "
                        "\"SipAAlinma\" = '2024-03-11 13:00:00', \"SipDosNo\" = 1");
        // Datasets that are already open still hold the rows from before the update, so each one
        // is refreshed before DataRefresh.
        data::TVeriMod &m = f->module();
        for (db::Dataset *ds : m.findChildren<db::Dataset *>()) {
            if (ds->isOpen())
                ds->refresh();
        }
        m.DataRefresh();
        QStringList overlaps;
        // One layout device serves all measurements, so widths come out in the same units as the
        // op positions.
        report::LayoutDevice device;
        for (report::Report *r :
             {reports::frmRprOvrl->QRGenOvrl, reports::frmRprTG->QRGenT, reports::frmRaporTer2->QRRepTer}) {
            const report::PreparedReport pages = prepare(*r);
            for (int p = 0; p < pages.pageCount(); ++p) {
                QList<report::Op> texts;
                for (const report::Op &op : pages.page(p)) {
                    // Only text ops can run into each other here; other kinds of op are skipped.
                    if (op.kind != report::OpKind::Text)
                        continue;
                    report::Op text = op;
                    // The room the text takes: as the layout measured it.
                    const QFontMetricsF metrics(report::makeFont(pages.font(op.style)), &device);
                    // The op's own width is its box. It is replaced by the measured text width,
                    // converted by DotsPerMm, so text longer than its box counts as overlapping.
                    text.w =
                        float(metrics.horizontalAdvance(pages.text(op.ref).toString()) / report::DotsPerMm);
                    texts << text;
                }
                // Every pair of texts on the same page is compared once.
                for (qsizetype i = 0; i < texts.size(); ++i) {
                    for (qsizetype j = i + 1; j < texts.size(); ++j) {
                        const report::Op &a = texts[i], &b = texts[j];
                        // These are the widths of the overlap along each axis, and a negative
                        // value means a gap. For a at x 10, w 30 and b at x 38, w 20: min(40, 58)
                        // − max(10, 38) = 2.
                        const float across = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
                        const float down = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
                        // The thresholds let edges touch and neighbouring lines overlap slightly.
                        // For example, with heights of 4 the vertical overlap must exceed 1.2.
                        if (across > 0.2f && down > 0.3f * std::min(a.h, b.h))
                            overlaps << QStringLiteral("%1, page %2: \"%3\" and \"%4\"")
                                            .arg(pages.title())
                                            .arg(p + 1)
                                            .arg(pages.text(a.ref), pages.text(b.ref));
                    }
                }
            }
        }
        // In the Turkish row nothing was installed; removeTranslator then just returns false.
        QCoreApplication::removeTranslator(&module);
        // The same pair of texts on the same page is listed only once.
        overlaps.removeDuplicates();
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(u'\n')));
    }

    void customerReport_data()
    {
        QTest::addColumn<int>("customer");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("orders");
        // Customer 1 has two orders with a stored total of 110; the header shows its number, its
        // name and that total.
        QTest::newRow("two orders") << 1
                                    << QStringList{"Rapor",          "Müşteri No",           "1",
                                                   "Müşterinin Adı", "Anadolu Tekstil A.Ş.", "Toplam Sipariş",
                                                   money(110)}
                                    << QStringList{"1", "2"};
        // Customer 3 has no orders, so the header holds only labels and the record count is 0.
        QTest::newRow("no orders") << 3
                                   << QStringList{"Rapor", "Müşteri No", "Müşterinin Adı", "Toplam Sipariş"}
                                   << QStringList{};
    }

    void customerReport()
    {
        QFETCH(int, customer);
        QFETCH(QStringList, header);
        QFETCH(QStringList, orders);
        data::TVeriMod &m = f->module();
        // Fails the test if the fixture lacks the customer; the report reads the current customer
        // row.
        QVERIFY(m.tbMus->locate(QStringLiteral("SirketNo"), customer));
        m.DataRefresh();
        // The header total is compared with money(), so the field has to be of money type to print
        // as currency.
        QCOMPARE(m.qSipHes2->fieldByName(QStringLiteral("ALTTOPLAM"))->dataType(), db::FieldType::Money);

        const report::PreparedReport pages = prepare(*reports::frmRprTG->QRGenT);
        QCOMPARE(pages.title(), QStringLiteral("Rapor"));
        checkPages(pages, header, int(orders.size()));
        const QStringList texts = test::allTexts(pages);
        for (const QString &order : orders)
            QCOMPARE(test::countRun(
                         texts, {QStringLiteral("Sipariş No"), order, QStringLiteral("Müşteri Referansı")}),
                     1);
        // Order 3 belongs to another customer and must not appear.
        QCOMPARE(test::countRun(texts, {QStringLiteral("Sipariş No"), QStringLiteral("3")}), 0); // another's
        // One block per order, or one empty block; one band of each kind per order.
        const qsizetype blocks = std::max<qsizetype>(1, orders.size());
        QCOMPARE(texts.count(QStringLiteral("Önemli Notlar")), blocks);
        QCOMPARE(texts.count(QStringLiteral("Tercüman Bilgileri")), blocks);
        QCOMPARE(texts.count(QStringLiteral("Siparişin Tercüme Dosyaları")), blocks);
        if (orders.isEmpty()) {
            QCOMPARE(pages.pageCount(), 1);
            // This run, the two labels with no number between them, is the one empty block.
            QCOMPARE(
                test::countRun(texts, {QStringLiteral("Sipariş No"), QStringLiteral("Müşteri Referansı")}),
                1);
            return;
        }
        QCOMPARE(test::countRun(texts, printed({{QStringLiteral("Tercüman"), QStringLiteral("Ayşe Işık")},
                                                {QStringLiteral("Kaynak Dil"), QStringLiteral("İngilizce")},
                                                {QStringLiteral("Tercümana Gönderildiği Tarih"), {}},
                                                {QStringLiteral("Hedef Dil"), QStringLiteral("Türkçe")},
                                                {QStringLiteral("Tercümandan Alındığı Tarih"), {}}})),
                 1);
        // The heading followed by the translator label and then the source language label matches
        // only an empty assignment band, which is the band of the customer's order that has no
        // assignment.
        QCOMPARE(test::countRun(texts, {QStringLiteral("Tercüman Bilgileri"), QStringLiteral("Tercüman"),
                                        QStringLiteral("Kaynak Dil")}),
                 1);
        QCOMPARE(test::countRun(texts,
                                {QStringLiteral("Dosya Konumu"), QStringLiteral("/belgeler/sozlesme.docx")}),
                 1);
    }

    void translatorReport_data()
    {
        QTest::addColumn<int>("translator");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("assignments"); // order, row, pages, fee
        // Fee total: 14 + 27 = 41, which is the total in the header.
        QTest::newRow("two assignments") << 1 << QStringList{"Tercüman Ayrıntı Raporu",
                                                             "Tercüman No",
                                                             "1",
                                                             "Siparişte Görevlendirilen Tercümanlar",
                                                             "Ayşe Işık",
                                                             "Toplam tercüman sipariş",
                                                             money(41)}
                                         << QStringList{"1", "1", "2", money(14), "3", "2", "3", money(27)};
        QTest::newRow("no assignments")
            << 2
            << QStringList{"Tercüman Ayrıntı Raporu", "Tercüman No", "Siparişte Görevlendirilen Tercümanlar",
                           "Toplam tercüman sipariş"}
            << QStringList{};
    }

    void translatorReport()
    {
        QFETCH(int, translator);
        QFETCH(QStringList, header);
        QFETCH(QStringList, assignments);
        data::TVeriMod &m = f->module();
        // The report prints the translator on the current row of this table.
        QVERIFY(m.tbTer->locate(QStringLiteral("TercumanKodu"), translator));
        m.DataRefresh();
        // Of the three reports, only the translator report shows progress while printing.
        QVERIFY(reports::frmRaporTer2->QRRepTer->progressWhilePrinting());
        QVERIFY(!reports::frmRprOvrl->QRGenOvrl->progressWhilePrinting());
        QVERIFY(!reports::frmRprTG->QRGenT->progressWhilePrinting());

        const report::PreparedReport pages = prepare(*reports::frmRaporTer2->QRRepTer);
        QCOMPARE(pages.title(), QStringLiteral("Tercüman Ayrıntı Raporu"));
        // Each assignment takes four entries, so 8 / 4 gives 2 records, and none gives 0.
        checkPages(pages, header, int(assignments.size() / 4));
        const QStringList texts = test::allTexts(pages);
        // With no assignments, one empty band still prints a single "Sipariş No".
        QCOMPARE(texts.count(QStringLiteral("Sipariş No")), std::max<qsizetype>(1, assignments.size() / 4));
        // With i = 0 the entries are order 1, row 1, 2 pages and money(14); with i = 4 they are
        // order 3, row 2, 3 pages and money(27).
        for (qsizetype i = 0; i < assignments.size(); i += 4) {
            QCOMPARE(test::countRun(texts, {QStringLiteral("Sipariş No"), assignments[i],
                                            QStringLiteral("Sıra Numarası"), assignments[i + 1]}),
                     1);
            QCOMPARE(test::countRun(texts, {QStringLiteral("Çıkan Sayfa"), assignments[i + 2],
                                            QStringLiteral("Toplam ücret"), assignments[i + 3]}),
                     1);
        }
        if (assignments.isEmpty()) {
            QCOMPARE(pages.pageCount(), 1);
            QCOMPARE(test::countRun(texts, printed({{QStringLiteral("Sipariş No"), {}},
                                                    {QStringLiteral("Sıra Numarası"), {}},
                                                    {QStringLiteral("Tercümana Gönderildiği Tarih"), {}}})),
                     1);
        }
    }
};

// Provides main(), which creates the application object that the translators and
// applicationFilePath() need.
QTEST_MAIN(TestReportLayouts)
#include "tst_reportlayouts.moc"
