/*
 * Edits, checks and saves the two local SOCKS ports. The fields keep the typed text with
 * underscores allowed, and readPort turns that text into a number only when it is read.
 * confirmButtonClicked runs the steps in order: readInRange for each field, a check that the ports
 * differ, then checkAndSave, which asks the service about each port before it hands both over.
 * Every failure ends in refuse, which shows the error dialog and then may move the focus. The
 * availability flags start from checkStoredPorts after the first frame, and an edit to a field
 * clears that field's flag.
 */
#include "screens/settings/socks_port_screen.h"

#include "api/api_error.h"
#include "app/app.h"
#include "i18n/placeholders.h"
#include "platform/logging.h"
#include "ui/dialogs.h"
#include "utils/detached_task.h"

#include <limits>

namespace ostrel {

namespace {

using Field = SocksPortScreenState::Field;

// Keeps only ASCII digits, so "1_0 80" gives "1080"; an input with no digits gives an empty
// string.
QString digitsOf(const QString &text) {
    QString digits;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9') digits += c;
    return digits;
}

// Both ends count: 1080 and 65535 pass, 1079 does not.
bool inRange(qint64 port) {
    return port >= SocksPortScreenState::lowestPort && port <= SocksPortScreenState::highestPort;
}

} // namespace

// The fields start as the stored ports in plain decimal, so they need no cleaning before the first
// read.
SocksPortScreenState::SocksPortScreenState(QObject *parent)
    : BaseState(parent), m_socks5Text(QString::number(App().appSettings->getSOCKS5Port())),
      m_socks4Text(QString::number(App().appSettings->getSOCKS4Port())) {}

// Unlike digitsOf, this keeps underscores so the user can group digits; they are dropped only when
// the text is read.
QString SocksPortScreenState::acceptedInput(const QString &text) {
    QString accepted;
    for (QChar c : text)
        if ((c >= u'0' && c <= u'9') || c == u'_') accepted += c;
    return accepted;
}

std::optional<qint64> SocksPortScreenState::readPort(const QString &text) {
    const QString digits = digitsOf(text.trimmed());
    if (digits.isEmpty()) return std::nullopt;
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok);
    // A digit run too long for qint64, such as twenty nines, fails toLongLong and reads as the
    // maximum, so inRange refuses it instead of it wrapping to some port.
    return ok ? number : std::numeric_limits<qint64>::max();
}

void SocksPortScreenState::setSocks5Text(const QString &text) {
    setFieldText(Field::Socks5Field, acceptedInput(text));
    // This runs even when the accepted text is unchanged; the warning still goes.
    if (m_socks5Available) return;
    m_socks5Available = true;
    emit availabilityChanged();
}

void SocksPortScreenState::setSocks4Text(const QString &text) {
    setFieldText(Field::Socks4Field, acceptedInput(text));
    if (m_socks4Available) return;
    m_socks4Available = true;
    emit availabilityChanged();
}

void SocksPortScreenState::confirmPressed() {
    runDetached(confirmButtonClicked(), lcUi());
}

// The steps, in order: both numbers in range, then different; the restart notice unless disconnected;
// then the service checks each port and takes both.
QCoro::Task<> SocksPortScreenState::confirmButtonClicked() {
    // A second run would ask the service for the same ports again while the first one is being taken.
    if (m_saving) co_return;
    const std::optional<int> socks5 = co_await readInRange(Field::Socks5Field);
    if (!socks5) co_return;
    const std::optional<int> socks4 = co_await readInRange(Field::Socks4Field);
    if (!socks4) co_return;
    if (*socks5 == *socks4) {
        co_await refuse(loc("SocksPortScreenChooseDifferentPortDialogErrorText"), Field::Socks4Field);
        co_return;
    }
    // While connected, the restart notice is awaited until it closes, and only then does checking
    // begin.
    if (!App().isDisconnected())
        co_await whileShown(showSuccessDialog(loc("SocksPortScreenRestartConnectionIsNeededDialogText")));
    co_await checkAndSave(*socks5, *socks4);
}

QCoro::Task<std::optional<int>> SocksPortScreenState::readInRange(Field field) {
    const bool socks5 = field == Field::Socks5Field;
    const QString text = socks5 ? m_socks5Text : m_socks4Text;
    const std::optional<qint64> port = readPort(text);
    if (!port) co_return std::nullopt; // an empty field: nothing to say
    if (inRange(*port)) co_return static_cast<int>(*port);
    // The number goes back in plain decimal: "01_079" shows as "1079".
    setFieldText(field, digitsOf(text).remove(QRegularExpression(QStringLiteral("^0+(?=.)"))));
    co_await refuse(loc(socks5 ? "SocksPortScreenInvalidSOCKS5PortDialogErrorText"
                               : "SocksPortScreenInvalidSOCKS4PortDialogErrorText"),
                    field);
    co_return std::nullopt;
}

// Steps 6 to 8: the failure dialogs leave the warnings under the fields as the opening check set them.
QCoro::Task<> SocksPortScreenState::checkAndSave(int socks5Port, int socks4Port) {
    // The messages are gathered into failure and shown after the try block, because a coroutine
    // cannot co_await inside a catch handler.
    setSaving(true);
    std::optional<QString> failure;
    std::optional<Field> focus;
    try {
        const std::optional<bool> socks5Free = co_await whileShown(App().isPortAvailable(socks5Port));
        // Starting at false rather than none means a busy SOCKS5 port skips the SOCKS4 query and
        // still reaches the SOCKS5 message, not the not-answering one.
        std::optional<bool> socks4Free = false;
        if (socks5Free == true) socks4Free = co_await whileShown(App().isPortAvailable(socks4Port));
        // A nullopt from either query means the service gave no answer. Per-port messages come
        // only when both have answered.
        if (!socks5Free || !socks4Free) {
            failure = loc("SocksPortScreenServiceNotAnsweringDialogErrorText");
        } else if (!*socks5Free) {
            failure = fillPlaceholders(loc("SocksPortScreenUnavailablePortForSOCKS5DialogErrorText"),
                                       {QString::number(socks5Port)});
            focus = Field::Socks5Field;
        } else if (!*socks4Free) {
            failure = fillPlaceholders(loc("SocksPortScreenUnavailablePortForSOCKS4DialogErrorText"),
                                       {QString::number(socks4Port)});
            focus = Field::Socks4Field;
        } else {
            // setSOCKSPorts takes the SOCKS4 port first, the reverse of this method's parameters.
            const bool taken = co_await whileShown(App().setSOCKSPorts(socks4Port, socks5Port));
            if (!taken) failure = loc("SocksPortScreenFailedToChangePortsDialogErrorText");
        }
    } catch (const ApiError &) {
        failure = loc("SocksPortScreenFailedToChangePortsDialogErrorText");
    } catch (const std::exception &error) {
        reportUnexpected(error, "Changing the SOCKS ports failed");
        failure = loc("SocksPortScreenFailedToChangePortsDialogErrorText");
    }
    if (!failure) {
        // Success leaves the screen. The store is not written here.
        closeRoute();
        setSaving(false);
        co_return;
    }
    // The flag clears before the dialog, so a press while the error shows starts a fresh attempt.
    setSaving(false);
    co_await refuse(*failure, focus);
}

QCoro::Task<> SocksPortScreenState::refuse(QString message, std::optional<Field> focus) {
    co_await whileShown(showErrorDialog(message));
    // Without a field, as for a service failure, the focus stays where it is.
    if (focus) emit focusRequested(*focus);
}

void SocksPortScreenState::setFieldText(Field field, const QString &text) {
    QString &current = field == Field::Socks5Field ? m_socks5Text : m_socks4Text;
    if (current == text) return;
    current = text;
    if (field == Field::Socks5Field)
        emit socks5TextChanged();
    else
        emit socks4TextChanged();
}

void SocksPortScreenState::setSaving(bool saving) {
    if (m_saving == saving) return;
    m_saving = saving;
    emit savingChanged();
}

void SocksPortScreenState::afterFirstFrame() {
    runDetached(checkStoredPorts(), lcUi());
}

// The warnings show the check made at opening until the field is edited.
QCoro::Task<> SocksPortScreenState::checkStoredPorts() {
    // This checks the stored ports, not the field text, so it warns about what is in use now.
    const int socks4Port = App().appSettings->getSOCKS4Port();
    const int socks5Port = App().appSettings->getSOCKS5Port();
    const std::optional<bool> socks4 = co_await whileShown(App().isPortAvailable(socks4Port));
    const std::optional<bool> socks5 = co_await whileShown(App().isPortAvailable(socks5Port));
    // A service that does not answer says nothing about the ports: no warning for them.
    m_socks4Available = socks4.value_or(true);
    m_socks5Available = socks5.value_or(true);
    emit availabilityChanged();
}

} // namespace ostrel
