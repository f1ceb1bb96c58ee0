// Shared by the data-control tests: an office database with a few rows, datasets over it,
// a window to put controls in, and the messages the controls report.
#pragma once

#include "db/datasource.h"
#include "db/tabledataset.h"
#include "dbctrls/errorreporter.h"
#include "testsupport/tempdatabase.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace kevo::test {

// Rows every control test starts from.
inline void fillOffice(TempDatabase &db)
{
    db.exec(QStringLiteral("INSERT INTO \"Reyting\" (\"Reyting\") VALUES ('İyi'), ('Orta'), ('Kötü')"));
    db.exec(QStringLiteral(
        "INSERT INTO \"Musteri\" (\"SirketAdi\", \"Reyting\") VALUES ('Anadolu Çeviri A.Ş.', 1), "
        "('Ege Dış Ticaret Ltd.', 2), ('Işık Hukuk Bürosu', 1)"));
    db.exec(QStringLiteral(
        "INSERT INTO \"Siparis\" (\"SMusteri\", \"SMusRef\", \"SAlimTarihi\", \"SBirimFiyat\", "
        "\"SGelenSayfa\", \"SNoter\", \"SNoNusha\", \"SNotlar\") VALUES "
        "(2, 'EGE-1', '2024-03-05 00:00:00', 12.5, 10, 1, 2, 'Acele'), "
        "(1, 'AN-7', NULL, 20, 4, 0, NULL, NULL), "
        "(3, 'IŞ-2', '2023-12-31 00:00:00', 7, 1, NULL, NULL, NULL), "
        "(2, 'EGE-2', NULL, NULL, NULL, NULL, NULL, NULL)"));
}

// A dataset over one table with its data source.
struct Bound {
    std::unique_ptr<db::TableDataset> dataset;
    std::unique_ptr<db::DataSource> source;

    Bound(TempDatabase &db, const QString &table)
        : dataset(std::make_unique<db::TableDataset>(&db.connection()))
        , source(std::make_unique<db::DataSource>(dataset.get()))
    {
        dataset->setObjectName(table);
        dataset->setTableName(table);
        dataset->open();
    }
    db::Field *field(const QString &name) const { return dataset->fieldByName(name); }
    db::TableDataset *operator->() const { return dataset.get(); }
};

// Takes the reported messages instead of message boxes, while it lives.
struct ReportedErrors {
    QStringList messages;
    ReportedErrors()
    {
        dbctrls::setErrorReporter([this](QWidget *, const QString &message) { messages << message; });
    }
    ~ReportedErrors() { dbctrls::setErrorReporter({}); }
};

// A shown, active window holding widgets one under the other.
struct TestWindow {
    QWidget window;
    QVBoxLayout *layout = new QVBoxLayout(&window);

    template <class W> W *add(W *widget)
    {
        layout->addWidget(widget);
        return widget;
    }
    bool show()
    {
        window.resize(500, 400);
        window.show();
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }
};

// Types text into a widget key by key, Turkish letters included.
inline void typeText(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        const char ascii = c.toLatin1();
        const Qt::Key key = ascii >= 'a' && ascii <= 'z'   ? Qt::Key(Qt::Key_A + (ascii - 'a'))
                            : ascii >= 'A' && ascii <= 'Z' ? Qt::Key(Qt::Key_A + (ascii - 'A'))
                            : ascii >= '0' && ascii <= '9' ? Qt::Key(Qt::Key_0 + (ascii - '0'))
                            : ascii != 0                   ? Qt::Key(ascii)
                                                           : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), Qt::NoModifier);
    }
}

// Lets queued work run (grid moves, reports of refused text, focus returning).
inline void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace kevo::test
