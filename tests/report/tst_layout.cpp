// The report engine's layout driven over a small database: bands in order on every page, page
// breaking, keep-together, bands taller than a page, rich text, cancelling, bad definitions.
#include "fixture.h"

#include "report/prepared.h"
#include "report/reporterror.h"

#include <QRegularExpression>

using namespace kevo;
using report::Op;
using report::OpKind;
using report::PreparedReport;

namespace {

// One text drawn by the layout: the page it is on (0-based), its drawing operation with position
// and size, and the resolved string.
struct Placed {
    int page;
    Op op;
    QString text;
};

// Text operations refer to their string by `ref`. This resolves each one and flattens all pages
// into a single list in drawing order.
std::vector<Placed> textsOf(const PreparedReport &r)
{
    std::vector<Placed> out;
    for (int p = 0; p < r.pageCount(); ++p) {
        for (const Op &op : r.page(p)) {
            if (op.kind == OpKind::Text)
                out.push_back({p, op, r.text(op.ref).toString()});
        }
    }
    return out;
}

// Returns the first match, on any page when `page` is negative. The pointer points into `texts`,
// so it is only valid while that vector lives.
const Placed *find(const std::vector<Placed> &texts, const QString &text, int page = -1)
{
    for (const Placed &t : texts) {
        if (t.text == text && (page < 0 || t.page == page))
            return &t;
    }
    return nullptr;
}

// The body texts in print order: group names, line and attachment values and the band labels.
QStringList bodySequence(const PreparedReport &r)
{
    QStringList out;
    for (const Placed &t : textsOf(r)) {
        if (t.text.startsWith(QLatin1String("Grp")) || t.text == QStringLiteral("Grup Adı") ||
            t.text == QLatin1String("Kalem") || t.text == QLatin1String("Ek"))
            out << t.text;
    }
    return out;
}

// Every test layout uses the fixed clock, so date texts can be compared. A cancelled result aborts
// the whole test run, because no test here expects it.
PreparedReport prepare(test::ReportFixture &f)
{
    report::LayoutOptions options;
    options.clock = test::fixedClock;
    auto r = f.report->prepare(options);
    if (!r)
        qFatal("layout cancelled");
    return *r;
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected date text ("05.03.2024 14:07:09") and number formats are written for this
    // locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }

    void headersAndFootersOnEveryPage()
    {
        test::ReportFixture f;
        for (int i = 1; i <= 12; ++i)
            f.addGroup(QStringLiteral("Grp%1").arg(i), 2, 1);
        f.open();
        f.declareStandard();
        const PreparedReport r = prepare(f);
        // The body is 287 − 10 = 277 mm, minus 12 + 10 + 12 mm of headers and footer, which leaves
        // 243 mm. A group takes 30 + 2 × 8 + 8 = 54 mm. Four groups (216 mm) fit on a page and
        // five (270 mm) do not, so 12 groups need 3 pages.
        QCOMPARE(r.pageCount(), 3); // 54 mm a group, 243 mm of body a page: four groups a page
        QCOMPARE(r.title(), QStringLiteral("Grup Raporu"));
        const auto texts = textsOf(r);
        for (int p = 0; p < r.pageCount(); ++p) {
            const Placed *title = find(texts, QStringLiteral("Grup Raporu"), p);
            const Placed *total = find(texts, QStringLiteral("Toplam"), p);
            const Placed *page = find(texts, QStringLiteral("Sayfa :"), p);
            QVERIFY(title && total && page);
            const Placed *number = nullptr;
            for (const Placed &t : texts) {
                if (t.page == p && t.op.y == page->op.y && t.op.x > page->op.x)
                    number = &t;
            }
            QVERIFY(number);
            QCOMPARE(number->text, QString::number(p + 1));
            QVERIFY(find(texts, QStringLiteral("05.03.2024 14:07:09"), p));
            QVERIFY2(find(texts, QStringLiteral("12"), p), "the master's record count on every page");
            QVERIFY(find(texts, QStringLiteral("Her hakkı saklıdır."), p));
            // Header, column header, body, footer from top to bottom; the footer at the page's end.
            QVERIFY(title->op.y < total->op.y);
            for (const Placed &t : texts) {
                if (t.page != p || !t.text.startsWith(QLatin1String("Grp")))
                    continue;
                QVERIFY(t.op.y >= total->op.y);
                QVERIFY(t.op.y + t.op.h < page->op.y);
            }
            QVERIFY(page->op.y > 287 - 12);
        }
        // The column header reads the master's record current when the page opens.
        for (int p : {0, 1, 2}) {
            // Keys are expected to count up from 1, so the first group on page p has key p × 4 +
            // 1, that is 1, 5 and 9.
            const Placed *key = find(texts, QString::number(p * 4 + 1), p);
            QVERIFY(key);
            QCOMPARE(key->op.y, find(texts, QStringLiteral("Toplam"), p)->op.y);
        }
        // Aligned texts: the title centred, right-aligned texts end at the right margin.
        const Placed *title = find(texts, QStringLiteral("Grup Raporu"));
        QVERIFY(title->op.w > 20);
        // A centre at 105 mm and a right edge at 200 mm match a 210 mm wide page with 10 mm
        // margins.
        QVERIFY(qAbs(title->op.x + title->op.w / 2 - 105) < 0.01);
        const Placed *total = find(texts, QStringLiteral("Toplam"));
        QVERIFY(qAbs(total->op.x + total->op.w - 200) < 0.01);
        // The walk leaves the master on its last record.
        QVERIFY(f.groups->eof());
        QCOMPARE(f.groups->recNo(), 12);
    }

    void bandOrder_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<QStringList>("expected");
        const QStringList g1{"Grup Adı", "Grp1", "Kalem", "Grp1-L1", "Kalem", "Grp1-L2", "Ek", "Grp1-E1"};
        // Grp2 has no lines and no files. Kept with its detail, each empty sub-detail band still
        // prints once, showing only its label. With skip-if-empty, both bands disappear.
        QTest::newRow("empty sub-detail printed once")
            << int(report::KeepWithDetail) << g1 + QStringList{"Grup Adı", "Grp2", "Kalem", "Ek"};
        QTest::newRow("empty sub-detail skipped")
            << int(report::SkipIfEmpty) << g1 + QStringList{"Grup Adı", "Grp2"};
    }
    void bandOrder()
    {
        QFETCH(int, options);
        QFETCH(QStringList, expected);
        test::ReportFixture f;
        f.addGroup(QStringLiteral("Grp1"), 2, 1);
        f.addGroup(QStringLiteral("Grp2"), 0, 0);
        f.open();
        f.declareStandard(report::BandOptions(options));
        const QStringList sequence = bodySequence(prepare(f));
        QCOMPARE(sequence, expected);
    }

    void emptyMaster()
    {
        test::ReportFixture f;
        f.open();
        f.declareStandard();
        const PreparedReport r = prepare(f);
        // With no master records, every band is still printed once on a single page. The record
        // count reads "0" and the page number reads "1".
        QCOMPARE(r.pageCount(), 1);
        const QStringList texts = r.pageTexts(0);
        for (const char *t : {"Grup Raporu", "Toplam", "Grup Adı", "Kalem", "Ek", "Kayıt Sayısı :", "0", "1"})
            QVERIFY2(texts.contains(QString::fromUtf8(t)), t);
        QCOMPARE(bodySequence(r), (QStringList{"Grup Adı", "Kalem", "Ek"}));
    }

    // Detail bands of 110 mm with one line band and one (empty) file band: after the first group
    // 117 mm are left, room for the second detail band but not for it and its two linked bands.
    void keepTogether_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("detailPage");
        QTest::addColumn<int>("linePage");
        // Kept together, Grp2 needs 110 + 8 + 8 = 126 mm, which is more than the 117 mm left, so
        // the whole group moves to page 1. Not kept, its 110 mm detail fits on page 0, but the 7
        // mm left over is less than the 8 mm line band, so only the line moves.
        QTest::newRow("kept with the detail") << int(report::KeepWithDetail) << 1 << 1;
        QTest::newRow("not kept") << int(report::NoBandOptions) << 0 << 1;
    }
    void keepTogether()
    {
        QFETCH(int, options);
        QFETCH(int, detailPage);
        QFETCH(int, linePage);
        test::ReportFixture f;
        f.addGroup(QStringLiteral("Grp1"), 1, 0);
        f.addGroup(QStringLiteral("Grp2"), 1, 0);
        f.open();
        f.declareStandard(report::BandOptions(options), 110);
        const auto texts = textsOf(prepare(f));
        QCOMPARE(find(texts, QStringLiteral("Grp1-L1"))->page, 0);
        QCOMPARE(find(texts, QStringLiteral("Grp2"))->page, detailPage);
        QCOMPARE(find(texts, QStringLiteral("Grp2-L1"))->page, linePage);
    }

    // A band taller than a page is split between pages: nothing is lost, nothing lands outside
    // the body, the layout ends, and the bands after it follow.
    void tallBandsSplit_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("pattern");
        QString words;
        // Each word is "w", six digits and a space, so 8 characters. 25000 words make 200000
        // characters.
        for (int i = 0; i < 25000; ++i)
            words += QStringLiteral("w%1 ").arg(i, 6, 10, QLatin1Char('0'));
        QTest::newRow("200 kB memo") << words << "^w\\d{6}$";
        QString word;
        for (int i = 0; i < 30000; ++i)
            word += QChar(u'a' + i % 10);
        QTest::newRow("a very long word") << word << "^[a-j]+$";
        QString lines;
        for (int i = 0; i < 300; ++i)
            lines += QStringLiteral("<p>s%1 <b>b%1</b></p>").arg(i);
        QTest::newRow("long HTML") << lines << "^[sb]\\d+$";
    }
    void tallBandsSplit()
    {
        QFETCH(QString, notes);
        QFETCH(QString, pattern);
        test::ReportFixture f;
        f.addGroup(QStringLiteral("Grp1"), 1, 1, notes);
        f.addGroup(QStringLiteral("Grp2"), 1, 0);
        f.open();
        f.declareStandard();
        const PreparedReport r = prepare(f);
        QVERIFY(r.pageCount() > 2);
        const QRegularExpression re(pattern);
        QString found;
        int lastNotePage = 0;
        for (const Placed &t : textsOf(r)) {
            // Every text must lie within the body, from 10 to 287 mm, with a small tolerance for
            // rounding.
            QVERIFY2(t.op.y >= 10 - 0.01 && t.op.y + t.op.h <= 287 + 0.01, qPrintable(t.text));
            const QStringList words = t.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (!words.isEmpty() && re.match(words.first()).hasMatch()) {
                found += t.text + QLatin1Char(' ');
                lastNotePage = t.page;
            }
        }
        QString expected = notes;
        expected.remove(QRegularExpression(QStringLiteral("</?[pb]>")));
        expected.replace(QLatin1Char(' '), QString());
        // The note's texts are joined in print order and compared, with tags and spaces removed,
        // to the source text. This shows that nothing was lost, duplicated or reordered by the
        // split.
        QCOMPARE(found.remove(QLatin1Char(' ')), expected);
        const auto texts = textsOf(r);
        QVERIFY(find(texts, QStringLiteral("Grp1-L1"))->page >= lastNotePage);
        QVERIFY(find(texts, QStringLiteral("Grp2")));
        // The detail band's frame is open where it was cut.
        int opened = 0, through = 0;
        for (int p = 0; p < r.pageCount(); ++p) {
            for (const Op &op : r.page(p)) {
                // Only dash-dot frames at least 180 mm wide count as the detail band's frame. The
                // edge tests below tell it apart from the line band, which also uses dash-dot.
                if (op.kind != OpKind::Frame || r.pen(op.style).style != report::LineStyle::DashDot ||
                    op.w < 180)
                    continue;
                if (op.edges == (report::TopEdge | report::LeftEdge | report::RightEdge))
                    opened += p == 0 ? 1 : 100;
                if (op.edges == (report::LeftEdge | report::RightEdge))
                    ++through;
            }
        }
        QCOMPARE(opened, 1);
        // Frames with only left and right edges are the middle pieces of the cut band. There must
        // be at least one for each page that lies between the first page and the note's last page.
        QVERIFY(through >= lastNotePage - 1);
    }

    void richText_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("boldText");
        // The double space is kept, and the blank line between the paragraphs produces no text of
        // its own.
        QTest::newRow("plain text as it is")
            << "Acele  iş\n\nteslim: cuma" << QStringList{"Acele  iş", "teslim: cuma"} << QString();
        QTest::newRow("HTML formatted") << "<html><body><p>Bir <b>kalın</b> söz</p></body></html>"
                                        << QStringList{"Bir ", "kalın", " söz"} << "kalın";
        QTest::newRow("RTF as plain text")
            << "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
               "\\f0\\fs20 Merhaba d\\'fcnya \\'fe\\'fd\\'f0\\par ikinci sat\\u305?r\\par}"
            << QStringList{"Merhaba dünya şığ", "ikinci satır"} << QString();
    }
    void richText()
    {
        QFETCH(QString, notes);
        QFETCH(QStringList, expected);
        QFETCH(QString, boldText);
        test::ReportFixture f;
        f.addGroup(QStringLiteral("Grp1"), 0, 0, notes);
        f.open();
        f.declareStandard();
        const PreparedReport r = prepare(f);
        const QStringList texts = r.pageTexts(0);
        // The expected texts must appear one after another on page 0.
        const qsizetype at = texts.indexOf(expected.first());
        QVERIFY2(at >= 0, qPrintable(texts.join(QLatin1Char('|'))));
        QCOMPARE(texts.mid(at, expected.size()), expected);
        for (const Placed &t : textsOf(r)) {
            if (expected.contains(t.text))
                QCOMPARE(bool(r.font(t.op.style).style & report::Bold), t.text == boldText);
        }
    }

    // The notes box grows with its text and the band grows with it: the next band starts below.
    void richTextGrows()
    {
        test::ReportFixture f;
        QStringList lines;
        for (int i = 0; i < 40; ++i)
            lines << QStringLiteral("satır %1").arg(i);
        f.addGroup(QStringLiteral("Grp1"), 1, 0, lines.join(QLatin1Char('\n')));
        f.open();
        f.declareStandard();
        const PreparedReport r = prepare(f);
        const auto texts = textsOf(r);
        const Placed *last = find(texts, QStringLiteral("satır 39"));
        const Placed *line = find(texts, QStringLiteral("Grp1-L1"));
        QVERIFY(last && line);
        QCOMPARE(last->page, line->page);
        QVERIFY(line->op.y > last->op.y + last->op.h);
        bool boxFound = false;
        for (const Op &op : r.page(0)) {
            // The notes box is the all-edged frame that is 180 mm wide, the width given to
            // `memNotes`.
            if (op.kind == OpKind::Frame && op.edges == report::AllEdges && qAbs(op.w - 180) < 0.01) {
                boxFound = true;
                QVERIFY(op.h > 12 * 5); // forty lines, far more than the box's least height
                QVERIFY(op.y + op.h > last->op.y + last->op.h);
                QVERIFY(op.y + op.h < line->op.y);
            }
        }
        QVERIFY(boxFound);
    }

    void cancelAndProgress()
    {
        test::ReportFixture f;
        for (int i = 1; i <= 6; ++i)
            f.addGroup(QStringLiteral("Grp%1").arg(i), 1, 1);
        f.open();
        f.declareStandard();
        bool cancel = false;
        QList<QPair<int, int>> seen;
        report::LayoutOptions options;
        options.cancel = &cancel;
        options.progress = [&](int done, int total) {
            seen.append({done, total});
            // Progress is reported once per master record as (done, total). Setting the flag after
            // record 2 makes the layout return an empty result.
            cancel = done == 2;
        };
        QVERIFY(!f.report->prepare(options));
        QCOMPARE(seen, (QList<QPair<int, int>>{{1, 6}, {2, 6}}));
        cancel = false;
        seen.clear();
        // Starting again after a cancelled run begins a fresh walk. The same callback cancels it
        // once more at record 2.
        QVERIFY(f.report->prepare(options) == std::nullopt);
        options.progress = [&](int done, int total) { seen.append({done, total}); };
        cancel = false;
        seen.clear();
        QVERIFY(f.report->prepare(options));
        // Without cancelling, all six records are reported, ending at (6, 6).
        QCOMPARE(seen.size(), 6);
        QCOMPARE(seen.last(), qMakePair(6, 6));
    }

    void badDefinitions_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("unknown field") << "field";
        QTest::newRow("unknown dataset") << "dataset";
        QTest::newRow("no master") << "master";
        QTest::newRow("headers fill the page") << "headers";
        QTest::newRow("second page header") << "header";
        QTest::newRow("item of an unknown band") << "band";
    }
    // Each fault must make `prepare` throw a `ReportError` with a message rather than lay out
    // pages. In the "headers" case, 150 + 130 mm of header and footer exceed the 277 mm body. In
    // the "header" case, there is a second page header, and in the "band" case an item names a
    // band that was never declared.
    void badDefinitions()
    {
        QFETCH(QString, fault);
        using namespace report;
        test::ReportFixture f;
        f.addGroup(QStringLiteral("Grp1"), 1, 1);
        f.open();
        try {
            if (fault == QLatin1String("headers")) {
                const Band bands[] = {{"PageHeader", BandType::PageHeader, 150},
                                      {"Detail", BandType::Detail, 10},
                                      {"PageFooter", BandType::PageFooter, 130}};
                f.report->addBands(bands);
            } else {
                f.declareStandard();
            }
            if (fault == QLatin1String("field")) {
                const Item items[] = {{"Detail", "txtNone", 0, 0, Field, "YokBoyle"}};
                f.report->addItems(items);
            } else if (fault == QLatin1String("dataset")) {
                const Item items[] = {{"Detail", "txtNone", 0, 0, Field, "tbYok.Ad"}};
                f.report->addItems(items);
            } else if (fault == QLatin1String("master")) {
                f.report->setMaster(nullptr);
            } else if (fault == QLatin1String("header")) {
                const Band bands[] = {{"Title2", BandType::PageHeader, 10}};
                f.report->addBands(bands);
            } else if (fault == QLatin1String("band")) {
                const Item items[] = {{"Summary", "lblNone", 0, 0, Label, "x"}};
                f.report->addItems(items);
            }
            f.report->prepare();
            QFAIL("a faulty definition was laid out");
        } catch (const report::ReportError &e) {
            QVERIFY(!e.message().isEmpty());
        }
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
