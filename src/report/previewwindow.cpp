/*
 * Hosts a PageView in a top-level window with a toolbar of zoom, page navigation, print, open,
 * save and PDF commands, each a QAction registered by object name in m_actions. That name lookup
 * ties addCommand to retranslateUi, which sets texts and tooltips, and to updateControls, which
 * mirrors the view's page and zoom in the page box, zoom label and navigation actions whenever the
 * view signals a change. exec shows the window and runs a nested event loop that ends when the
 * window is closed or destroyed. Printing can first re-run a supplied relayout function, and the
 * pages it returns replace the shown ones.
 */
#include "report/previewwindow.h"

#include "report/dialogs.h"
#include "report/glyphs.h"
#include "report/output.h"
#include "report/pageview.h"
#include "report/progresswindow.h"
#include "report/savedreport.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolBar>
#include <QVBoxLayout>

namespace kevo::report {

namespace {

std::function<void(PreviewWindow &)> &shownHook()
{
    // One hook serves all preview windows; exec calls it after showing each one.
    static std::function<void(PreviewWindow &)> hook;
    return hook;
}

const char *const SavedSuffix = ".krp";

} // namespace

PreviewWindow::PreviewWindow(const PreparedReport &report, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_report(report)
{
    setObjectName(QStringLiteral("frmPreview"));
    // The window is not deleted when closed; exec hides it once its loop ends, and the owner keeps
    // it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("tbPreview"));
    m_toolBar->setIconSize(QSize(24, 24));
    m_toolBar->setFocusPolicy(Qt::NoFocus);
    m_view = new PageView(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_view, 1);

    using Mode = PageView::ZoomMode;
    // Toolbar buttons appear in the order of the addCommand calls, with separators between the
    // groups.
    addCommand("actZoomPage", int(Glyph::ZoomPage), {QKeySequence(Qt::CTRL | Qt::Key_0)},
               [this] { m_view->setZoomMode(Mode::FitPage); });
    addCommand("actZoom100", int(Glyph::Zoom100), {QKeySequence(Qt::CTRL | Qt::Key_1)},
               [this] { m_view->setZoomPercent(100); });
    addCommand("actZoomWidth", int(Glyph::ZoomWidth), {QKeySequence(Qt::CTRL | Qt::Key_2)},
               [this] { m_view->setZoomMode(Mode::FitWidth); });
    addCommand("actZoomOut", int(Glyph::ZoomOut), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
               [this] { m_view->zoomOut(); });
    addCommand("actZoomIn", int(Glyph::ZoomIn),
               {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
               [this] { m_view->zoomIn(); });
    m_zoomLabel = new QLabel(this);
    m_zoomLabel->setObjectName(QStringLiteral("lblZoom"));
    // Sized for a wide label so the toolbar does not shift as the percentage changes.
    m_zoomLabel->setMinimumWidth(m_zoomLabel->fontMetrics().horizontalAdvance(QStringLiteral("%8888")));
    m_zoomLabel->setAlignment(Qt::AlignCenter);
    m_toolBar->addWidget(m_zoomLabel);
    m_toolBar->addSeparator();

    addCommand("actFirst", int(Glyph::FirstPage),
               {QKeySequence(Qt::Key_Home), QKeySequence(Qt::CTRL | Qt::Key_Home)},
               [this] { m_view->goToPage(0); });
    addCommand("actPrior", int(Glyph::PriorPage), {QKeySequence(Qt::Key_PageUp)},
               [this] { m_view->goToPage(m_view->currentPage() - 1); });
    m_pageBox = new QSpinBox(this);
    m_pageBox->setObjectName(QStringLiteral("edtPage"));
    m_pageBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Without keyboard tracking, valueChanged fires only when a typed number is committed, not on
    // each digit.
    m_pageBox->setKeyboardTracking(false);
    m_pageBox->setAlignment(Qt::AlignCenter);
    m_toolBar->addWidget(m_pageBox);
    connect(m_pageBox, &QSpinBox::valueChanged, this, [this](int page) {
        // The box is 1-based and the view 0-based; goToPage clamps out-of-range numbers. Focus
        // goes back to the view so the navigation keys work again.
        m_view->goToPage(page - 1);
        m_view->setFocus();
    });
    addCommand("actNext", int(Glyph::NextPage), {QKeySequence(Qt::Key_PageDown)},
               [this] { m_view->goToPage(m_view->currentPage() + 1); });
    addCommand("actLast", int(Glyph::LastPage),
               {QKeySequence(Qt::Key_End), QKeySequence(Qt::CTRL | Qt::Key_End)},
               [this] { m_view->goToPage(m_view->pageCount() - 1); });
    // Ctrl+G has no toolbar button, but it is added to the window and to m_actions so
    // retranslateUi can label it.
    auto *goTo = new QAction(this);
    goTo->setObjectName(QStringLiteral("actGoToPage"));
    goTo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(goTo, &QAction::triggered, this, [this] {
        m_pageBox->setFocus(Qt::ShortcutFocusReason);
        m_pageBox->selectAll();
    });
    addAction(goTo);
    m_actions.insert(goTo->objectName(), goTo);
    m_toolBar->addSeparator();

    addCommand("actPrinterSetup", int(Glyph::PrinterSetup), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
               [this] { printerSetup(); });
    addCommand("actPrint", int(Glyph::Print), {QKeySequence(Qt::CTRL | Qt::Key_P)}, [this] { print(); });
    m_toolBar->addSeparator();
    addCommand("actOpen", int(Glyph::Open), {QKeySequence(Qt::CTRL | Qt::Key_O)}, [this] { loadReport(); });
    addCommand("actSave", int(Glyph::Save), {QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] { saveReport(); });
    addCommand("actPdf", int(Glyph::Pdf), {QKeySequence(Qt::CTRL | Qt::Key_E)}, [this] { exportPdfFile(); });
    m_toolBar->addSeparator();
    addCommand("actClose", int(Glyph::Close), {QKeySequence(Qt::Key_Escape)}, [this] { close(); });

    connect(m_view, &PageView::currentPageChanged, this, &PreviewWindow::updateControls);
    connect(m_view, &PageView::zoomChanged, this, &PreviewWindow::updateControls);

    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // The window is at most 1000 px wide and 90% of the available height.
        resize(std::min(area.width() * 9 / 10, 1000), area.height() * 9 / 10);
    }
    // The view's setReport moves to a page, which emits currentPageChanged and so runs
    // updateControls.
    m_view->setReport(m_report);
    m_view->setFocus();
    retranslateUi();
}

PreviewWindow::~PreviewWindow()
{
    // Ends the loop of a running exec so that exec returns when the window is destroyed.
    if (m_loop)
        m_loop->quit();
}

QAction *PreviewWindow::addCommand(const char *name, int glyphIndex, const QList<QKeySequence> &keys,
                                   const std::function<void()> &command)
{
    auto *a = new QAction(this);
    a->setObjectName(QLatin1String(name));
    a->setIcon(glyph(Glyph(glyphIndex)));
    a->setShortcuts(keys);
    // WindowShortcut makes the keys work anywhere in this window, not only while the toolbar has
    // focus.
    a->setShortcutContext(Qt::WindowShortcut);
    // command is copied into the lambda and run through runGuarded with this window.
    connect(a, &QAction::triggered, this, [this, command] { runGuarded(this, command); });
    m_toolBar->addAction(a);
    addAction(a);
    m_actions.insert(a->objectName(), a);
    return a;
}

void PreviewWindow::retranslateUi()
{
    struct Text {
        const char *action;
        QString text;
    };
    const Text texts[] = {
        {"actZoomPage", tr("Tüm sayfa")},
        {"actZoom100", tr("Gerçek boyut (%100)")},
        {"actZoomWidth", tr("Sayfa genişliği")},
        {"actZoomOut", tr("Uzaklaştır")},
        {"actZoomIn", tr("Yakınlaştır")},
        {"actFirst", tr("İlk sayfa")},
        {"actPrior", tr("Önceki sayfa")},
        {"actNext", tr("Sonraki sayfa")},
        {"actLast", tr("Son sayfa")},
        {"actGoToPage", tr("Sayfaya git")},
        {"actPrinterSetup", tr("Yazıcı ayarları")},
        {"actPrint", tr("Yazdır")},
        {"actOpen", tr("Kaydedilmiş raporu aç")},
        {"actSave", tr("Raporu kaydet")},
        {"actPdf", tr("PDF olarak kaydet")},
        {"actClose", tr("Kapat")},
    };
    for (const Text &t : texts) {
        // Every name listed here must have been registered by addCommand or by the Ctrl+G action,
        // because value() returns null for an unknown name.
        QAction *a = m_actions.value(QLatin1String(t.action));
        a->setText(t.text);
        const QString key = a->shortcut().toString(QKeySequence::NativeText);
        // The tooltip adds the primary shortcut in the platform's own notation, after the
        // command's text.
        a->setToolTip(key.isEmpty() ? t.text : tr("%1 (%2)").arg(t.text, key));
    }
    m_pageBox->setToolTip(tr("Sayfa numarasını yazıp Enter'a basın"));
    m_zoomLabel->setToolTip(tr("Büyütme oranı"));
    updateControls();
}

void PreviewWindow::updateControls()
{
    // An untitled report gets a generic preview title.
    const QString title = m_report.title().isEmpty() ? tr("Önizleme") : m_report.title();
    setWindowTitle(title);
    const int count = m_view->pageCount();
    const int current = m_view->currentPage() + 1;
    {
        // Blocking the box's signals keeps setRange and setValue from firing valueChanged and
        // calling goToPage back.
        const QSignalBlocker block(m_pageBox);
        // With no pages the range is 0 to 0 and the value 0, since the view's current page is then
        // -1.
        m_pageBox->setRange(count > 0 ? 1 : 0, std::max(count, 0));
        m_pageBox->setSuffix(QStringLiteral(" / %1").arg(count));
        m_pageBox->setValue(current);
    }
    m_pageBox->setMinimumWidth(
        m_pageBox->fontMetrics().horizontalAdvance(QStringLiteral("%1 / %1").arg(count)) + 16);
    // The percent sign comes before the number in this label.
    m_zoomLabel->setText(tr("%%1").arg(qRound(m_view->zoomPercent())));
    // On page 1 of 1, all four navigation actions are disabled.
    m_actions.value(QStringLiteral("actFirst"))->setEnabled(current > 1);
    m_actions.value(QStringLiteral("actPrior"))->setEnabled(current > 1);
    m_actions.value(QStringLiteral("actNext"))->setEnabled(current < count);
    m_actions.value(QStringLiteral("actLast"))->setEnabled(current < count);
}

void PreviewWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void PreviewWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Only an accepted close ends exec's loop.
    if (event->isAccepted() && m_loop)
        m_loop->quit();
}

void PreviewWindow::setShownHook(std::function<void(PreviewWindow &)> hook)
{
    shownHook() = std::move(hook);
}

void PreviewWindow::exec()
{
    show();
    raise();
    activateWindow();
    if (shownHook())
        shownHook()(*this);
    // If the hook has already closed the window, exec returns without entering a loop.
    if (!isVisible())
        return;
    QEventLoop loop;
    // m_loop lets closeEvent and the destructor quit this local loop, and it is cleared before the
    // loop object goes away.
    m_loop = &loop;
    loop.exec();
    m_loop = nullptr;
    hide();
}

void PreviewWindow::setRelayout(Relayout relayout, bool progress)
{
    m_relayout = std::move(relayout);
    m_progress = progress;
}

void PreviewWindow::setReport(const PreparedReport &report)
{
    m_report = report;
    m_view->setReport(report);
    updateControls();
}

QPrinter &PreviewWindow::printer()
{
    if (!m_printer) {
        // The printer is created on first use and set up from the shown report; later calls keep
        // the user's page setup.
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        setUpPrinter(m_report, *m_printer);
    }
    return *m_printer;
}

void PreviewWindow::printerSetup()
{
    askPageSetup(this, printer());
}

void PreviewWindow::print()
{
    QPrinter &p = printer();
    // Nothing is printed if the print dialog is declined.
    if (!askPrint(this, p, m_report.pageCount()))
        return;
    printTo(p);
}

void PreviewWindow::printTo(QPrinter &target)
{
    PreparedReport pages = m_report;
    // With a relayout function, the report is laid out again for printing instead of printing the
    // shown pages.
    if (m_relayout) {
        std::optional<PreparedReport> fresh;
        if (m_progress) {
            ProgressWindow progress(this);
            LayoutOptions options;
            // The progress window's cancel flag goes into the layout options, and a cancelled
            // relayout returns no pages.
            options.cancel = progress.cancelFlag();
            // progress is captured by reference; it lives until this branch ends, after the
            // relayout has returned.
            options.progress = [&progress](int done, int total) { progress.progress(done, total); };
            progress.show();
            fresh = m_relayout(options);
        } else {
            fresh = m_relayout(LayoutOptions{});
        }
        if (!fresh)
            return; // cancelled: nothing reaches the printer
        pages = *fresh;
        setReport(pages); // the preview shows what was printed
    }
    printReport(pages, target);
}

QString PreviewWindow::proposedFile(const QString &suffix) const
{
    QString name = m_report.title().trimmed();
    // Characters not allowed in file names on common systems become underscores: a title "A/B: C"
    // proposes "A_B_ C".
    for (QChar c : QStringLiteral("/\\:*?\"<>|"))
        name.replace(c, QLatin1Char('_'));
    if (name.isEmpty())
        name = tr("Rapor");
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when no existing documents folder is reported.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(name + suffix);
}

void PreviewWindow::saveReport()
{
    QString file = askSaveFile(this, tr("Raporu kaydet"), proposedFile(QLatin1String(SavedSuffix)),
                               tr("Kaydedilmiş raporlar (*.krp)"));
    if (file.isEmpty())
        return;
    // A name typed without a suffix gets .krp appended, while a name with any other suffix is kept
    // as typed.
    if (QFileInfo(file).suffix().isEmpty())
        file += QLatin1String(SavedSuffix);
    savePreparedReport(m_report, file);
}

void PreviewWindow::loadReport()
{
    const QString file =
        askOpenFile(this, tr("Kaydedilmiş raporu aç"), tr("Kaydedilmiş raporlar (*.krp);;Tüm dosyalar (*)"));
    if (file.isEmpty())
        return;
    // The file is read before any state of the window changes.
    const PreparedReport loaded = loadPreparedReport(file);
    // Pages from a file print as they are: they belong to no layout of this report.
    m_relayout = nullptr;
    m_progress = false;
    // An existing printer is reconfigured for the loaded pages; otherwise printer() sets one up
    // from them later.
    if (m_printer)
        setUpPrinter(loaded, *m_printer);
    // PageView::setReport keeps the current page index, so moving to page 0 first makes the loaded
    // report open at its first page; the call after it repeats that on the new pages.
    m_view->goToPage(0);
    setReport(loaded);
    m_view->goToPage(0);
}

void PreviewWindow::exportPdfFile()
{
    QString file = askSaveFile(this, tr("PDF olarak kaydet"), proposedFile(QStringLiteral(".pdf")),
                               tr("PDF belgeleri (*.pdf)"));
    if (file.isEmpty())
        return;
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".pdf");
    // Exports the shown pages as they are, with no relayout, unlike printing.
    exportPdf(m_report, file);
}

} // namespace kevo::report
