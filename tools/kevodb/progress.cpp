#include "progress.h"

#include <cstdio>
#include <unistd.h>

namespace kevo::kevodb {

namespace {

constexpr qint64 QuietMSecs = 1000; // work shorter than this shows nothing
constexpr qint64 EveryMSecs = 200;  // at most five redraws a second

} // namespace

TerminalProgress::TerminalProgress(QString label)
    : m_label(std::move(label))
    , m_terminal(isatty(STDERR_FILENO) == 1)
{
    m_clock.start();
}

TerminalProgress::~TerminalProgress()
{
    finish();
}

void TerminalProgress::update(qint64 done, qint64 total)
{
    if (!m_terminal || total <= 0)
        return;
    const qint64 now = m_clock.elapsed();
    if (now < QuietMSecs || (m_lastShown >= 0 && now - m_lastShown < EveryMSecs))
        return;
    const int percent = int(std::clamp<qint64>(done * 100 / total, 0, 100));
    if (percent == m_lastPercent)
        return;
    m_lastShown = now;
    m_lastPercent = percent;
    m_shown = true;
    std::fprintf(stderr, "\r%s %3d%%", m_label.toLocal8Bit().constData(), percent);
    std::fflush(stderr);
}

void TerminalProgress::finish()
{
    if (!m_shown)
        return;
    m_shown = false;
    // Blank the line and return to its start.
    std::fprintf(stderr, "\r%*s\r", int(m_label.size()) + 6, "");
    std::fflush(stderr);
}

} // namespace kevo::kevodb
