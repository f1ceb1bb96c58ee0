#pragma once

#include <QString>

#include <exception>

namespace kevo::report {

// A failure of the report engine: a layout that cannot be laid out, a file that cannot be read
// or written. The text is meant for the user.
class ReportError : public std::exception {
public:
    explicit ReportError(QString message)
        : m_message(std::move(message))
        , m_utf8(m_message.toUtf8())
    {
    }
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

} // namespace kevo::report
