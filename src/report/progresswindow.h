#pragma once

#include <QElapsedTimer>
#include <QProgressDialog>

namespace kevo::report {

// Shows the share of master records done while a report is laid out for the printer, with a
// button that cancels. Modal: the datasets it walks stay where the layout puts them.
class ProgressWindow : public QProgressDialog {
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget *parent = nullptr);

    // The flag a layout checks between bands; set when the user cancels.
    const bool *cancelFlag() const { return &m_cancelled; }
    bool cancelled() const { return m_cancelled; }
    // Told by the layout after every record; lets the window draw and the button work.
    void progress(int done, int total);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    bool m_cancelled = false;
    int m_done = 0, m_total = 0;
    QElapsedTimer m_sinceEvents;
};

} // namespace kevo::report
