// Shared by the report tests: the main window over its test database with the report forms
// created and the report command wired in, and helpers that read prepared pages.
#pragma once

#include "../main/mainwindowfixture.h"

#include "db/field.h"
#include "report/prepared.h"
#include "reports/reports.h"

#include <QStringList>

#include <memory>

namespace kevo::test {

struct ReportFixture {
    std::unique_ptr<MainWindowFixture> f = std::make_unique<MainWindowFixture>();

    ReportFixture()
    {
        main::TfrmMain *window = &f->window();
        window->externalCommands.insert(
            reports::createReports(f->module(), window,
                                   [window](const QString &page, const QString &subPage) {
                                       return window->showsPage(page, subPage);
                                   },
                                   {}));
    }

    data::TVeriMod &module() { return f->module(); }
    main::TfrmMain &window() { return f->window(); }
};

// Every text of every page, in drawing order.
inline QStringList allTexts(const report::PreparedReport &pages)
{
    QStringList texts;
    for (int i = 0; i < pages.pageCount(); ++i)
        texts << pages.pageTexts(i);
    return texts;
}

// How often `run` appears as consecutive texts in `texts` (an empty value prints no text).
inline int countRun(const QStringList &texts, const QStringList &run)
{
    int count = 0;
    for (qsizetype i = 0; i + run.size() <= texts.size(); ++i) {
        if (texts.mid(i, run.size()) == run)
            ++count;
    }
    return count;
}

// The display text of `field` in `dataset` on the row whose `keyField` is `key`.
inline QString displayOf(db::Dataset &dataset, const char *keyField, int key, const char *field)
{
    db::Field *k = dataset.fieldByName(QString::fromLatin1(keyField));
    for (int r = 0; r < dataset.rowCount(); ++r) {
        if (k->valueAt(r).toInt() == key)
            return dataset.fieldByName(QString::fromLatin1(field))->displayTextAt(r);
    }
    return QStringLiteral("<no row %1>").arg(key);
}

} // namespace kevo::test
