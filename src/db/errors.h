#pragma once

#include <QString>
#include <exception>

namespace kevo::db {

// Thrown by an event handler to stop the operation in progress without any message.
class Abort : public std::exception {
public:
    const char *what() const noexcept override { return "operation aborted"; }
};

// A failure of the store or of the data layer; the text is meant for the user.
class DatabaseError : public std::exception {
public:
    explicit DatabaseError(QString message)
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

} // namespace kevo::db
