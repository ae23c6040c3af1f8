/*
 * Drives the send-code button's title and wait. start sets the seconds to ticks and launches run
 * with a new generation. Each run wakes every emailCodeTick and stops when this object is gone,
 * the screen is hidden or a newer start has bumped the generation. Otherwise it counts down by
 * one, so the first tick shows 59, and the tick after zero restores the Send title. title and
 * accessibleName read the title kind and seconds when called, so a language change only needs
 * titleChanged again.
 */
#include "screens/auth/send_code_countdown.h"

#include "common/base_state.h"
#include "i18n/placeholders.h"
#include "platform/clock.h"
#include "platform/logging.h"
#include "platform/timings.h"
#include "utils/detached_task.h"

#include <QPointer>

namespace ostrel {

SendCodeCountdown::SendCodeCountdown(BaseState *screen) : QObject(screen), m_screen(screen) {
    connect(screen, &BaseState::textsChanged, this, &SendCodeCountdown::titleChanged);
}

QString SendCodeCountdown::title() const {
    switch (m_title) {
    case Title::None:
        return QString();
    case Title::Send:
        return BaseState::loc("ForgotPasswordScreenSendButtonTitle");
    case Title::Seconds:
        return fillPlaceholders(BaseState::loc("ForgotPasswordScreenSendButtonWithTimerTitle"),
                                {QString::number(m_titleSeconds)});
    }
    return QString();
}

QString SendCodeCountdown::accessibleName() const {
    if (m_title != Title::Seconds) return BaseState::loc("ForgotPasswordScreenSendButtonAccessibleName");
    return fillPlaceholders(BaseState::loc("ForgotPasswordScreenSendButtonWithTimerAccessibleName"),
                            {QString::number(m_titleSeconds)});
}

void SendCodeCountdown::showSendTitle() {
    setTitle(Title::Send);
}

void SendCodeCountdown::start() {
    setSecondsLeft(ticks);
    runDetached(run(++m_generation), lcUi());
}

QCoro::Task<> SendCodeCountdown::run(quint64 generation) {
    QPointer self(this);
    while (true) {
        co_await clock().sleep(timings().emailCodeTick);
        // self is checked first because this object may have been destroyed with its screen during
        // the sleep, and its members must not be read then.
        if (!self || !m_screen->isShown() || generation != m_generation) co_return;
        if (m_secondsLeft == 0) {
            setTitle(Title::Send);
            co_return;
        }
        setSecondsLeft(m_secondsLeft - 1);
        setTitle(Title::Seconds, m_secondsLeft);
    }
}

void SendCodeCountdown::setSecondsLeft(int seconds) {
    if (m_secondsLeft == seconds) return;
    m_secondsLeft = seconds;
    emit secondsLeftChanged();
}

void SendCodeCountdown::setTitle(Title title, int seconds) {
    if (m_title == title && m_titleSeconds == seconds) return;
    m_title = title;
    m_titleSeconds = seconds;
    emit titleChanged();
}

} // namespace ostrel
