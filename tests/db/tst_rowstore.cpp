// Text values kept in one character block per column: changes, removals and the packing of
// space no row uses any more must never mix values up.
#include "db/rowstore.h"

#include <QTest>

using namespace kevo::db;

class TestRowStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textsSurviveEveryChange()
    {
        RowStore rows;
        rows.setColumns({FieldType::Integer, FieldType::Text});
        QStringList model;
        for (int i = 0; i < 50; ++i) {
            rows.pushInt(0, i);
            const QString text = QStringLiteral("Şirket %1 İğüöçı").arg(i);
            rows.pushText(1, text);
            rows.finishRow(quint64(i + 1));
            model << text;
        }
        // Enough rewriting to make the block pack itself several times.
        for (int round = 0; round < 400; ++round) {
            // Stepping by 7 modulo the 50 rows scatters the rewrites; for example, round 8
            // rewrites row 56 % 50 = 6.
            const int r = round * 7 % rows.rowCount();
            // Lengths run from 0 to 36, so values shrink and grow in place; length 0 comes
            // whenever round is a multiple of 37.
            const QString text = QString(round % 37, QChar(u'a' + round % 26));
            // An empty text is stored as null, which the isNull check below matches against an
            // empty model entry.
            rows.setValue(r, 1, text.isEmpty() ? QVariant() : QVariant(text));
            model[r] = text;
            if (round % 50 == 0) {
                // Every 50th round removes one row and inserts another, keeping the count at 50
                // while shifting rows between positions.
                rows.removeRow(3);
                model.removeAt(3);
                rows.insertRow(5, {QVariant(99), QVariant(QStringLiteral("yeni"))}, 1000 + quint64(round));
                model.insert(5, QStringLiteral("yeni"));
            }
        }
        QCOMPARE(rows.rowCount(), model.size());
        for (int r = 0; r < rows.rowCount(); ++r) {
            QCOMPARE(rows.isNull(r, 1), model[r].isEmpty());
            QCOMPARE(rows.textView(r, 1).toString(), model[r]);
            QCOMPARE(rows.value(r, 1).toString(), model[r]);
        }
    }

    void emptyIsNotNull()
    {
        RowStore rows;
        rows.setColumns({FieldType::Text});
        // An empty string is pushed as a value, not as null.
        rows.pushText(0, QStringView(u""));
        rows.finishRow(1);
        rows.pushNull(0);
        rows.finishRow(2);
        // pushUtf8 takes a byte length, and qstrlen counts UTF-8 bytes, more than the four
        // characters.
        rows.pushUtf8(0, "Işık", qsizetype(qstrlen("Işık")));
        rows.finishRow(3);
        QVERIFY(!rows.isNull(0, 0));
        QVERIFY(!rows.value(0, 0).isNull());
        // The value is empty but not null, so it reads back as an empty string.
        QCOMPARE(rows.value(0, 0).toString(), QString());
        QVERIFY(rows.isNull(1, 0));
        QVERIFY(rows.value(1, 0).isNull());
        QCOMPARE(rows.value(2, 0).toString(), QStringLiteral("Işık"));
    }
};

QTEST_GUILESS_MAIN(TestRowStore)
#include "tst_rowstore.moc"
