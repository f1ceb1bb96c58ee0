/*
 * Checks, through Qt's data-driven tests, the name rules of the database layer. db::sameName
 * compares whole field names ignoring case, treating İ, I, i and ı as one letter while other
 * Turkish letters such as Ç stay distinct. db::foldText lowers text by Turkish casing. The office
 * catalogue finds tables by file-style or differently cased names. Each _data slot fills a table
 * of rows that the slot of the same name then runs once per row.
 */
#include "data/schema.h"
#include "db/names.h"

#include <QTest>

using namespace kevo;

class TestNames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fieldNamesMatch_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("stored spelling")
            << QStringLiteral("DilSıraNo") << QStringLiteral("DilSıraNo") << true;
        QTest::newRow("upper case, plain I")
            << QStringLiteral("DilSıraNo") << QStringLiteral("DILSIRANO") << true;
        QTest::newRow("dotted i") << QStringLiteral("DilSıraNo") << QStringLiteral("DilSiraNo") << true;
        QTest::newRow("capital dotted I")
            << QStringLiteral("DİLSİRANO") << QStringLiteral("dilsıraNo") << true;
        QTest::newRow("hyphenated name") << QStringLiteral("SE-mail") << QStringLiteral("se-MAIL") << true;
        QTest::newRow("other letters differ") << QStringLiteral("SipNo") << QStringLiteral("SipNa") << false;
        // Matching is of whole names, so a name that only begins with the other does not match.
        QTest::newRow("prefix is not a match")
            << QStringLiteral("SipNo") << QStringLiteral("SipNoX") << false;
        // The ı/i difference alone would be forgiven, so this pair fails on Ç against c.
        QTest::newRow("Turkish letters keep their identity")
            << QStringLiteral("Çıkan") << QStringLiteral("cikan") << false;
    }
    void fieldNamesMatch()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(db::sameName(a, b), same);
    }

    void textFoldsTheTurkishWay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("İ pairs with i") << QStringLiteral("İstanbul") << QStringLiteral("istanbul");
        QTest::newRow("I pairs with ı") << QStringLiteral("IŞIK") << QStringLiteral("ışık");
        QTest::newRow("other capitals")
            << QStringLiteral("ÇAĞDAŞ Öz Ümit") << QStringLiteral("çağdaş öz ümit");
        QTest::newRow("already lower") << QStringLiteral("ılgaz iz") << QStringLiteral("ılgaz iz");
    }
    void textFoldsTheTurkishWay()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(db::foldText(text), folded);
    }

    void catalogueResolvesFileStyleTableNames_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("table");
        // The .DB extension is dropped, in either case as the next row shows, before the name is
        // looked up.
        QTest::newRow("Paradox extension") << QStringLiteral("Reyting.DB") << QStringLiteral("Reyting");
        QTest::newRow("lower-case extension") << QStringLiteral("SipAra.db") << QStringLiteral("SipAra");
        QTest::newRow("other case") << QStringLiteral("SIPARIS") << QStringLiteral("Siparis");
        QTest::newRow("unknown") << QStringLiteral("Fatura") << QString();
    }
    void catalogueResolvesFileStyleTableNames()
    {
        QFETCH(QString, asked);
        QFETCH(QString, table);
        const db::TableDef *found = data::officeCatalogue().table(asked);
        // A name the catalogue lacks yields a null pointer, compared here as an empty string so
        // the unknown row expects QString().
        QCOMPARE(found ? found->name : QString(), table);
    }

    void languageKeyReachableByEveryName()
    {
        const db::TableDef *diller = data::officeCatalogue().table(QStringLiteral("Diller"));
        QVERIFY(diller);
        // Each spelling, stored, upper case with plain I, or with dotted i, must resolve to field
        // index 0 of Diller.
        for (const char *name : {"DilSıraNo", "DILSIRANO", "DilSiraNo"})
            QCOMPARE(diller->fieldIndex(QString::fromUtf8(name)), 0);
    }
};

QTEST_GUILESS_MAIN(TestNames)
#include "tst_names.moc"
