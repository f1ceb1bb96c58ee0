#pragma once

#include "report/layout.h"
#include "report/prepared.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QEventLoop;
class QLabel;
class QPrinter;
class QSpinBox;
class QToolBar;

namespace kevo::report {

class PageView;

// The preview of a prepared report: its pages scrolled continuously and zoomed, paged through
// from the toolbar or the keyboard, printed, saved, exported as PDF, or replaced by a report
// loaded from a file.
class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWindow(const PreparedReport &report, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    // Printing lays the report out again through `relayout` (fresh data, measured for the
    // printer), with the progress window when `progress` is set; a cancelled layout prints
    // nothing. Without it the pages shown are printed.
    using Relayout = std::function<std::optional<PreparedReport>(const LayoutOptions &options)>;
    void setRelayout(Relayout relayout, bool progress);

    // Shows the window and returns only when it closes; other windows stay usable meanwhile.
    void exec();
    // Called by exec() once the window shows (tests drive and close the window from it).
    static void setShownHook(std::function<void(PreviewWindow &)> hook);

    const PreparedReport &report() const { return m_report; }
    void setReport(const PreparedReport &report);
    PageView *pageView() const { return m_view; }
    QAction *action(const QString &name) const { return m_actions.value(name); }

    // The commands of the toolbar.
    void print();
    void printTo(QPrinter &printer);
    void printerSetup();
    void saveReport();
    void loadReport();
    void exportPdfFile();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QAction *addCommand(const char *name, int glyph, const QList<QKeySequence> &keys,
                        const std::function<void()> &command);
    void retranslateUi();
    void updateControls();
    QPrinter &printer();
    QString proposedFile(const QString &suffix) const;

    PreparedReport m_report;
    Relayout m_relayout;
    bool m_progress = false;
    QToolBar *m_toolBar = nullptr;
    PageView *m_view = nullptr;
    QSpinBox *m_pageBox = nullptr;
    QLabel *m_zoomLabel = nullptr;
    QHash<QString, QAction *> m_actions;
    std::unique_ptr<QPrinter> m_printer;
    QEventLoop *m_loop = nullptr;
};

} // namespace kevo::report
