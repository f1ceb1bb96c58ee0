/*
 * Builds a report's definition (title, page, base font, master and other datasets, bands and their
 * items) into one Definition, checking band names and kinds as rows are added. prepare() copies
 * that definition with the title translated at that moment and passes it to layOut. preview()
 * shows the result in a preview window and gives it a callback that lays the report out again for
 * printing, guarded against the report being destroyed while the window is open.
 */
#include "report/report.h"

#include "db/dataset.h"
#include "report/previewwindow.h"
#include "report/reporterror.h"

#include <QCoreApplication>
#include <QPointer>

namespace kevo::report {

Report::Report(QObject *parent)
    : QObject(parent)
{
}

Report::~Report() = default;

void Report::setTranslationContext(const char *context)
{
    // Only the context is stored here; title() uses it on every call, so a language change is
    // picked up at the next layout.
    m_def.translationContext = context;
}

void Report::setTitle(const char *title)
{
    m_title = title;
}

QString Report::title() const
{
    // With no context, the title bytes are shown untranslated, read as UTF-8.
    if (m_def.translationContext.isEmpty())
        return QString::fromUtf8(m_title);
    return QCoreApplication::translate(m_def.translationContext.constData(), m_title.constData());
}

void Report::setPage(const PageSetup &page)
{
    m_def.page = page;
}

void Report::setBaseFont(const QString &family, double pointSize)
{
    m_def.fontFamily = family;
    m_def.fontSize = pointSize;
}

void Report::setMaster(db::Dataset *master)
{
    m_def.master = master;
}

db::Dataset *Report::master() const
{
    return m_def.master;
}

void Report::addDataset(db::Dataset *dataset)
{
    m_def.datasets.emplace_back(dataset);
}

void Report::addBands(std::span<const Band> bands)
{
    for (const Band &row : bands) {
        // A null name becomes empty, so a second band added without a name fails as a duplicate
        // name.
        const QByteArray name(row.name ? row.name : "");
        for (const BandDef &b : m_def.bands) {
            if (b.name == name)
                throw ReportError(tr("Raporda bu adda bir bant zaten var: %1").arg(QString::fromUtf8(name)));
            // SubDetail is the only kind that may repeat; a second Detail band throws even when
            // its name is new.
            if (b.type == row.type && row.type != BandType::SubDetail)
                throw ReportError(
                    tr("Raporda bu türden bir bant zaten var: %1").arg(QString::fromUtf8(name)));
        }
        BandDef band;
        band.name = name;
        band.type = row.type;
        band.height = row.height;
        band.frame = row.frame;
        band.dataset = row.dataset;
        band.options = row.options;
        m_def.bands.push_back(std::move(band));
    }
}

void Report::addItems(std::span<const Item> items)
{
    for (const Item &item : items) {
        // Items find their band by name, so each band they use must be added before them. An item
        // with a null band matches a band that was added with a null name.
        const QByteArray bandName(item.band ? item.band : "");
        auto band = std::find_if(m_def.bands.begin(), m_def.bands.end(),
                                 [&](const BandDef &b) { return b.name == bandName; });
        if (band == m_def.bands.end())
            throw ReportError(tr("Raporda böyle bir bant yok: %1").arg(QString::fromUtf8(bandName)));
        // Label, Field and RichText items need content; other kinds may have none.
        if ((item.kind == Label || item.kind == Field || item.kind == RichText) && !item.content)
            throw ReportError(tr("Rapor öğesinin içeriği yok: %1").arg(QString::fromUtf8(item.name)));
        ElementDef e;
        e.name = item.name;
        e.kind = item.kind;
        e.left = item.left;
        e.top = item.top;
        e.width = item.width;
        e.height = item.height;
        e.content = item.content;
        e.fontStyle = item.style.font;
        e.align = item.style.align;
        e.fontSize = item.style.size;
        e.family = item.style.family;
        e.frame = item.frame;
        e.fill = item.fill;
        e.fillColor = item.fillColor;
        band->elements.push_back(std::move(e));
    }
}

Definition Report::definition() const
{
    // A copy, so m_def keeps the untranslated title and each layout gets the title in the current
    // language.
    Definition def = m_def;
    def.title = title();
    return def;
}

std::optional<PreparedReport> Report::prepare(const LayoutOptions &options) const
{
    return layOut(definition(), options);
}

void Report::preview(QWidget *parent)
{
    // Laid out with default options; a cancelled layout gives no pages and nothing is shown.
    const std::optional<PreparedReport> pages = prepare();
    if (!pages)
        return;
    PreviewWindow window(*pages, parent);
    // exec() leaves other windows usable, so the report can be destroyed while the window is still
    // open. The callback then throws ReportError instead of calling a dead object.
    QPointer<Report> self(this);
    window.setRelayout(
        [self](const LayoutOptions &options) -> std::optional<PreparedReport> {
            if (!self)
                throw ReportError(QCoreApplication::translate("kevo::report::Report", "Rapor artık yok."));
            return self->prepare(options);
        },
        m_progress);
    // Blocks until the window closes. The window lives on this stack frame, so it is destroyed
    // when preview returns.
    window.exec();
}

} // namespace kevo::report
