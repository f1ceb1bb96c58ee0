// Edits, memos, check boxes and texts bound to a real dataset, driven by keys and clicks.
#include "db/errors.h"
#include "db/field.h"
#include "dbctrls/datemask.h"
#include "dbctrls/dbcheckbox.h"
#include "dbctrls/dbedit.h"
#include "dbctrls/dbmemo.h"
#include "dbctrls/dbtext.h"
#include "fixture.h"

#include <QLineEdit>

using namespace kevo;
using db::DatasetState;
using dbctrls::DBEdit;

// init builds a fresh database, a dataset over the orders and a window for each test and each data
// row. cleanup tears them down in reverse order and puts the C locale back.
class TestDBEdit : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<test::TempDatabase> m_db;
    std::unique_ptr<test::Bound> m_orders;
    std::unique_ptr<test::TestWindow> m_window;

    // A bound edit and, under it, a plain edit to move the focus to.
    DBEdit *edit(const QString &field, QLineEdit **other = nullptr)
    {
        // Each bound edit gets a plain QLineEdit added under it. Moving the focus there is how a
        // test makes the edit leave, which is when it writes its text to the field.
        auto *e = m_window->add(new DBEdit);
        e->setDataSource(m_orders->source.get());
        e->setDataField(field);
        auto *next = m_window->add(new QLineEdit);
        if (other)
            *other = next;
        return e;
    }

    // The focus is set before the keys are sent, as happens when a user clicks into the control
    // first.
    void type(QWidget *w, const QString &text)
    {
        w->setFocus();
        QTest::keyClicks(w, text);
    }

private Q_SLOTS:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        m_db = std::make_unique<test::TempDatabase>();
        test::fillOffice(*m_db);
        m_orders = std::make_unique<test::Bound>(*m_db, QStringLiteral("Siparis"));
        m_window = std::make_unique<test::TestWindow>();
    }
    void cleanup()
    {
        m_window.reset();
        m_orders.reset();
        m_db.reset();
        QLocale::setDefault(QLocale::c());
    }

    // Typing "XY" puts the record into Edit, but the field stays "EGE-1". Esc restores the text
    // and clears the modified flag while the record stays in Edit. "-B" at the end followed by
    // leaving writes "EGE-1-B" and emits exited once. cancel then restores both the field and the
    // edit, and the database row never changed.
    void typingEditsLeavingWritesEscAndCancelRestore()
    {
        QLineEdit *other = nullptr;
        DBEdit *e = edit(QStringLiteral("SMusRef"), &other);
        QVERIFY(m_window->show());
        QSignalSpy exits(e, &DBEdit::exited);
        QCOMPARE(e->text(), QStringLiteral("EGE-1"));
        // The edit's length limit is taken from the field's size, which is 100 here.
        QCOMPARE(e->maxLength(), 100); // the field's size
        QCOMPARE(m_orders->dataset->state(), DatasetState::Browse);

        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, "XY");
        QCOMPARE(m_orders->dataset->state(), DatasetState::Edit);
        QCOMPARE(m_orders->field(QStringLiteral("SMusRef"))->asString(), QStringLiteral("EGE-1")); // not yet

        QTest::keyClick(e, Qt::Key_Escape); // drops the typing, the record stays in edit
        QCOMPARE(e->text(), QStringLiteral("EGE-1"));
        QVERIFY(!e->isModified());

        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClicks(e, "-B");
        other->setFocus();
        QCOMPARE(m_orders->field(QStringLiteral("SMusRef"))->asString(), QStringLiteral("EGE-1-B"));
        QCOMPARE(exits.count(), 1);

        m_orders->dataset->cancel();
        QCOMPARE(m_orders->field(QStringLiteral("SMusRef"))->asString(), QStringLiteral("EGE-1"));
        QCOMPARE(e->text(), QStringLiteral("EGE-1"));
        // Reading the table directly confirms that nothing typed was ever posted.
        QCOMPARE(m_db->scalar(QStringLiteral("SELECT \"SMusRef\" FROM \"Siparis\" WHERE \"SiparisKod\" = 1"))
                     .toString(),
                 QStringLiteral("EGE-1"));
    }

    // A post while the focus is still in the edit takes the typed text with it. "7,5" is read with
    // the Turkish decimal comma and stored as 7.5.
    void postTakesTheTypedTextWithoutLeaving()
    {
        DBEdit *e = edit(QStringLiteral("SGelenSayfa"));
        QVERIFY(m_window->show());
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, "7,5");
        m_orders->dataset->post();
        QCOMPARE(m_orders->dataset->state(), DatasetState::Browse);
        QCOMPARE(
            m_db->scalar(QStringLiteral("SELECT \"SGelenSayfa\" FROM \"Siparis\" WHERE \"SiparisKod\" = 1"))
                .toDouble(),
            7.5);
    }

    // While the edit has no focus it shows the field's display text, a currency string. With focus
    // it shows the plain edit text. Moving to the next order, AN-7, shows its price of 20.
    void followsTheRecordAndShowsDisplayTextWhenNotEditing()
    {
        QLineEdit *other = nullptr;
        DBEdit *e = edit(QStringLiteral("SBirimFiyat"), &other);
        QVERIFY(m_window->show());
        other->setFocus();
        // The expected text comes from QLocale rather than a literal, so the currency format
        // matches the default locale that init set.
        QCOMPARE(e->text(), QLocale().toCurrencyString(12.5)); // display text while browsing
        e->setFocus();
        QCOMPARE(e->text(), QStringLiteral("12,5")); // edit text while the user works in it
        m_orders->dataset->next();
        QCOMPARE(e->text(), QStringLiteral("20"));
    }

    // Three cases take no input. The SiparisKod edit refuses the typed "9" and leaves the record
    // in Browse. A disabled edit cannot take the focus. Once the dataset is read-only, even a
    // newly built edit refuses typing.
    void readOnlyAndDisabledEditsTakeNoInput()
    {
        DBEdit *key = edit(QStringLiteral("SiparisKod"));
        DBEdit *disabled = edit(QStringLiteral("SMusRef"));
        disabled->setEnabled(false);
        QVERIFY(m_window->show());
        type(key, "9");
        QCOMPARE(key->text(), QStringLiteral("1"));
        QCOMPARE(m_orders->dataset->state(), DatasetState::Browse);
        disabled->setFocus();
        QVERIFY(!disabled->hasFocus());

        m_orders->dataset->setReadOnly(true);
        DBEdit *ref = edit(QStringLiteral("SMusRef"));
        type(ref, "Z");
        QCOMPARE(ref->text(), QStringLiteral("EGE-1"));
        QCOMPARE(m_orders->dataset->state(), DatasetState::Browse);
    }

    // The masks use Qt's input mask syntax: 0 is a required digit, 9 an optional one, and ";_"
    // makes '_' the blank character. The order of day, month and year follows the locale.
    void dateMaskFollowsTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("shown"); // a date in the edit, and an empty one
        QTest::newRow("Turkish") << "tr_TR"
                                 << "00.00.9999;_"
                                 << "05.03.2024|__.__.____";
        QTest::newRow("US English") << "en_US"
                                    << "00/00/9999;_"
                                    << "03/05/2024|__/__/____";
        QTest::newRow("German") << "de_DE"
                                << "00.00.9999;_"
                                << "05.03.2024|__.__.____";
        QTest::newRow("ISO order") << "sv_SE"
                                   << "9999-00-00;_"
                                   << "2024-03-05|____-__-__";
    }
    void dateMaskFollowsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, mask);
        QFETCH(QString, shown);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(dbctrls::dateInputMask(), mask);
        DBEdit *e = edit(QStringLiteral("SAlimTarihi"));
        QCOMPARE(e->inputMask(), mask);
        // The first order's date is 5 March 2024. The second order has NULL, so its edit shows
        // only the blanks of the mask.
        QCOMPARE(e->displayText(), shown.section(u'|', 0, 0));
        m_orders->dataset->next();
        QCOMPARE(e->displayText(), shown.section(u'|', 1, 1));
    }

    // What is typed into an edit of a browsing record and then left: the value stored, or
    // a refusal that names the field and leaves it as it was.
    void entry_data()
    {
        // A stored value that is invalid marks a refusal. A null QDateTime variant marks a field
        // cleared to NULL.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QVariant>("stored"); // invalid: refused
        const QVariant refused;
        const auto date = [](int y, int m, int d) {
            return QVariant(QDateTime(QDate(y, m, d), QTime(0, 0)));
        };

        // The digits fill the mask as 07.04.2024, which is day first and gives 7 April 2024.
        QTest::newRow("tr date") << "tr_TR"
                                 << "SAlimTarihi"
                                 << "07042024" << date(2024, 4, 7);
        QTest::newRow("tr date, one-digit day") << "tr_TR"
                                                << "SAlimTarihi"
                                                << "7.4.2024" << date(2024, 4, 7);
        // In en_US the same kind of digits read as 04/07/2024, month first, and again give 7
        // April.
        QTest::newRow("en date is month first") << "en_US"
                                                << "SAlimTarihi"
                                                << "04072024" << date(2024, 4, 7);
        QTest::newRow("tr date cleared") << "tr_TR"
                                         << "SAlimTarihi"
                                         << "" << QVariant(QMetaType(QMetaType::QDateTime));
        // 31 February does not exist. In the en_US row, 13 is a month that does not exist.
        QTest::newRow("tr impossible date") << "tr_TR"
                                            << "SAlimTarihi"
                                            << "31022024" << refused;
        QTest::newRow("en impossible date") << "en_US"
                                            << "SAlimTarihi"
                                            << "13012024" << refused;
        // "070420" leaves the year only half filled, so the date is incomplete.
        QTest::newRow("tr year half filled") << "tr_TR"
                                             << "SAlimTarihi"
                                             << "070420" << refused;
        QTest::newRow("tr month missing") << "tr_TR"
                                          << "SAlimTarihi"
                                          << "07..2024" << refused;
        // The decimal mark is the comma in Turkish and the point in US English. Both give 1234.75.
        QTest::newRow("tr money") << "tr_TR"
                                  << "SBirimFiyat"
                                  << "1234,75" << QVariant(1234.75);
        QTest::newRow("en money") << "en_US"
                                  << "SBirimFiyat"
                                  << "1234.75" << QVariant(1234.75);
        QTest::newRow("tr money with letters") << "tr_TR"
                                               << "SBirimFiyat"
                                               << "12a" << refused;
        QTest::newRow("en number with letters") << "en_US"
                                                << "SGelenSayfa"
                                                << "ten" << refused;
        QTest::newRow("integer") << "tr_TR"
                                 << "SNoNusha"
                                 << "3" << QVariant(3);
        // A fraction is refused for the integer field SNoNusha.
        QTest::newRow("integer with a fraction") << "tr_TR"
                                                 << "SNoNusha"
                                                 << "3,5" << refused;
    }
    void entry()
    {
        QFETCH(QString, locale);
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QVariant, stored);
        // The locale is set before the edit is built, so both its mask and its number parsing
        // follow it.
        QLocale::setDefault(QLocale(locale));
        test::ReportedErrors errors;
        QLineEdit *other = nullptr;
        DBEdit *e = edit(field, &other);
        QVERIFY(m_window->show());
        db::Field *f = m_orders->field(field);
        const QVariant before = f->value();

        e->setFocus();
        e->selectAll();
        // Everything is selected and deleted so the keys go into an empty edit. That first change
        // already puts the record into Edit.
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, keys);
        QCOMPARE(m_orders->dataset->state(), DatasetState::Edit);
        other->setFocus();
        // settle() lets a queued refusal message and the return of focus happen before the checks.
        test::settle();

        if (stored.isValid()) {
            QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(u'\n')));
            // Comparing null states covers the cleared-date row, whose expected value is a null
            // QDateTime.
            QCOMPARE(f->isNull(), stored.isNull());
            if (!stored.isNull())
                QCOMPARE(f->value(), stored);
            QVERIFY(other->hasFocus());
            m_orders->dataset->post();
            return;
        }
        // A refusal reports exactly one message naming the field's label. It stores nothing, puts
        // the focus back in the edit and keeps the typed text there. A post is refused too, until
        // Esc brings the field's value back.
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY2(errors.messages[0].contains(f->displayLabel()), qPrintable(errors.messages[0]));
        QCOMPARE(f->value(), before); // nothing stored half
        QVERIFY(e->hasFocus());       // back to the edit to correct it
        QVERIFY(e->isModified());     // with what was typed still there
        // A post now is refused as well and stores nothing; Esc brings the field's value back.
        QVERIFY_THROWS_EXCEPTION(db::DatabaseError, m_orders->dataset->post());
        QTest::keyClick(e, Qt::Key_Escape);
        m_orders->dataset->post();
        QCOMPARE(f->value(), before);
    }

    // "x" typed into the price edit is refused on leaving. The next() that follows throws
    // db::Abort and stays on row 0. Once settled, still only the one message has been reported.
    void aRefusedTextStopsAMoveWithoutASecondMessage()
    {
        test::ReportedErrors errors;
        QLineEdit *other = nullptr;
        DBEdit *e = edit(QStringLiteral("SBirimFiyat"), &other);
        QVERIFY(m_window->show());
        type(e, "x");
        other->setFocus(); // refused on leaving; its message is on its way
        QVERIFY_THROWS_EXCEPTION(db::Abort, m_orders->dataset->next());
        test::settle();
        QCOMPARE(errors.messages.size(), 1);
        QCOMPARE(m_orders->dataset->currentRow(), 0);
    }

    void memo()
    {
        auto *memo = m_window->add(new dbctrls::DBMemo);
        memo->setDataSource(m_orders->source.get());
        memo->setDataField(QStringLiteral("SNotlar"));
        auto *other = m_window->add(new QLineEdit);
        QVERIFY(m_window->show());
        QCOMPARE(memo->toPlainText(), QStringLiteral("Acele"));
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, " teslim");
        QCOMPARE(m_orders->dataset->state(), DatasetState::Edit);
        // Esc throws away " teslim", and the memo shows "Acele" again.
        QTest::keyClick(memo, Qt::Key_Escape);
        QCOMPARE(memo->toPlainText(), QStringLiteral("Acele"));
        memo->moveCursor(QTextCursor::End);
        // typeText is used instead of keyClicks. The "ı" in "Yarın" has no Latin-1 code, so
        // typeText sends it as Key_unknown carrying the letter as text.
        test::typeText(memo, QStringLiteral("Yarın"));
        other->setFocus();
        // Leaving the memo writes the text to the field, here "AceleYarın".
        QCOMPARE(m_orders->field(QStringLiteral("SNotlar"))->asString(), QStringLiteral("AceleYarın"));
        m_orders->dataset->next();
        // The second order's notes are NULL, so the memo shows empty text.
        QCOMPARE(memo->toPlainText(), QString());
    }

    // The first order's SNoter is 1 and shows checked. The second's is 0 and shows unchecked. The
    // third's is NULL.
    void checkBox()
    {
        auto *box = m_window->add(new dbctrls::DBCheckBox(QStringLiteral("Noterli")));
        box->setDataSource(m_orders->source.get());
        box->setDataField(QStringLiteral("SNoter"));
        QVERIFY(m_window->show());
        QCOMPARE(box->checkState(), Qt::Checked);
        m_orders->dataset->next();
        QCOMPARE(box->checkState(), Qt::Unchecked);
        m_orders->dataset->next();
        QCOMPARE(box->checkState(), Qt::PartiallyChecked); // no value yet: greyed

        box->click(); // a click on a browsing record edits it
        QCOMPARE(m_orders->dataset->state(), DatasetState::Edit);
        QCOMPARE(m_orders->field(QStringLiteral("SNoter"))->value(), QVariant(true));
        QCOMPARE(box->checkState(), Qt::Checked);
        // A second click sets false. The clicks alternate between true and false and never return
        // to the greyed state.
        box->click();
        QCOMPARE(m_orders->field(QStringLiteral("SNoter"))->value(), QVariant(false));
        // cancel brings back the stored NULL, and with it the greyed state.
        m_orders->dataset->cancel();
        QCOMPARE(box->checkState(), Qt::PartiallyChecked);

        // On a read-only dataset a click changes neither the record's state nor the box.
        m_orders->dataset->setReadOnly(true);
        box->click();
        QCOMPARE(m_orders->dataset->state(), DatasetState::Browse);
        QCOMPARE(box->checkState(), Qt::PartiallyChecked);
    }

    // DBText shows the field's display text, here the currency string for 12.5.
    void text()
    {
        auto *label = m_window->add(new dbctrls::DBText);
        label->setDataSource(m_orders->source.get());
        label->setDataField(QStringLiteral("SBirimFiyat"));
        QCOMPARE(label->text(), QLocale().toCurrencyString(12.5));
        m_orders->dataset->last();
        // The last order has a NULL price, so the label is empty. It is also empty while the
        // dataset is closed.
        QCOMPARE(label->text(), QString());
        m_orders->dataset->close();
        QCOMPARE(label->text(), QString());
        // After reopening, the dataset is back on the first order, whose price is 12.5.
        m_orders->dataset->open();
        QCOMPARE(label->text(), QLocale().toCurrencyString(12.5));
    }
};

QTEST_MAIN(TestDBEdit)
#include "tst_dbedit.moc"
