#pragma once

#include <QElapsedTimer>
#include <QString>

namespace kevo::kevodb {

// Shows how far a long piece of work has got, on one line of standard error rewritten in
// place. It shows nothing unless standard error is a terminal, and nothing for work that ends
// within a second: only large databases make the user wait.
class TerminalProgress {
public:
    explicit TerminalProgress(QString label);
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress &) = delete;
    TerminalProgress &operator=(const TerminalProgress &) = delete;

    void update(qint64 done, qint64 total);
    // Clears the line, so that what is printed next starts on a clean one.
    void finish();

private:
    QString m_label;
    QElapsedTimer m_clock;
    qint64 m_lastShown = -1;
    int m_lastPercent = -1;
    bool m_terminal = false;
    bool m_shown = false;
};

} // namespace kevo::kevodb
