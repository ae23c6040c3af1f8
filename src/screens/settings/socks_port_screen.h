#pragma once
// The two local ports on which the background service offers its SOCKS5 and SOCKS4 proxies. Both are
// checked with the service before they are saved; the settings store keeps them only once the service
// has taken them.
//
//     SocksPortScreenState state;        // SocksPortScreen.qml creates it
//     state.setSocks5Text("10_80");      // read as 1080
//     co_await state.confirmButtonClicked();

#include "common/base_state.h"

#include <QCoroTask>
#include <optional>

namespace ostrel {

class SocksPortScreenState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString socks5Text READ socks5Text WRITE setSocks5Text NOTIFY socks5TextChanged)
    Q_PROPERTY(QString socks4Text READ socks4Text WRITE setSocks4Text NOTIFY socks4TextChanged)
    Q_PROPERTY(bool socks5Available READ isSocks5Available NOTIFY availabilityChanged)
    Q_PROPERTY(bool socks4Available READ isSocks4Available NOTIFY availabilityChanged)
    Q_PROPERTY(bool saving READ isSaving NOTIFY savingChanged)

public:
    enum Field { Socks5Field, Socks4Field };
    Q_ENUM(Field)

    static constexpr int lowestPort = 1080;
    static constexpr int highestPort = 65535;

    // Fills both fields from the settings store.
    explicit SocksPortScreenState(QObject *parent = nullptr);

    // What a field keeps of typed or pasted text: digits and underscores.
    static QString acceptedInput(const QString &text);
    // A field's number: trimmed, every non-digit removed, parsed as decimal; none without digits. A number
    // too long for any port reads as the largest integer.
    static std::optional<qint64> readPort(const QString &text);

    QString socks5Text() const { return m_socks5Text; }
    QString socks4Text() const { return m_socks4Text; }
    // An edit keeps the accepted characters and takes the field's warning away.
    void setSocks5Text(const QString &text);
    void setSocks4Text(const QString &text);
    bool isSocks5Available() const { return m_socks5Available; }
    bool isSocks4Available() const { return m_socks4Available; }
    bool isSaving() const { return m_saving; }

    // Checks both ports in order and saves them (see the steps in the .cpp). A press while saving does
    // nothing.
    QCoro::Task<> confirmButtonClicked();
    Q_INVOKABLE void confirmPressed();

signals:
    void socks5TextChanged();
    void socks4TextChanged();
    void availabilityChanged();
    void savingChanged();
    // The view moves the keyboard focus to `field`.
    void focusRequested(SocksPortScreenState::Field field);

protected:
    void afterFirstFrame() override;

private:
    QCoro::Task<> checkStoredPorts();
    // The field's number; none (after the error dialog) when it is missing or out of range.
    QCoro::Task<std::optional<int>> readInRange(Field field);
    QCoro::Task<> checkAndSave(int socks5Port, int socks4Port);
    QCoro::Task<> refuse(QString message, std::optional<Field> focus);
    void setFieldText(Field field, const QString &text);
    void setSaving(bool saving);

    QString m_socks5Text;
    QString m_socks4Text;
    bool m_socks5Available = true;
    bool m_socks4Available = true;
    bool m_saving = false;
};

} // namespace ostrel
