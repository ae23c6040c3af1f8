#pragma once
// The two ways a call over a named platform channel can fail.

#include <QString>
#include <QVariant>
#include <exception>

namespace ostrel {

// The native side handled the call and answered with an error.
class PlatformException : public std::exception {
public:
    explicit PlatformException(QString code, QString message = {}, QVariant details = {});
    const char *what() const noexcept override { return m_what.constData(); }

    QString code;
    QString message;
    QVariant details;

private:
    QByteArray m_what;
};

// Nothing on the native side handles this channel or method (on desktop systems there is no native side).
class NotImplementedException : public std::exception {
public:
    NotImplementedException(QString channel, QString method);
    const char *what() const noexcept override { return m_what.constData(); }

    QString channel;
    QString method;

private:
    QByteArray m_what;
};

} // namespace ostrel
