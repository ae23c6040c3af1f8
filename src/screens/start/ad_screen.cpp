/*
 * Runs the start-up advertisement. The constructor reads the stored advertisement for its picture
 * and delay. afterFirstFrame records the show date and starts countDown, which calls tick each
 * adCountdownTick until the phase is Done. closeEnabled follows m_secondsLeft and is notified
 * together with the close text.
 */
#include "screens/start/ad_screen.h"

#include "app/app.h"
#include "i18n/placeholders.h"
#include "platform/clock.h"
#include "platform/logging.h"
#include "platform/timings.h"
#include "platform/url_opener.h"
#include "utils/detached_task.h"
#include "utils/saturating.h"

namespace ostrel {

namespace {

// A read that throws is logged and counts as no advertisement, so the screen still opens.
std::optional<SplashScreenAd> storedAd() {
    try {
        return App().appSettings->getSplashScreenAd();
    } catch (const std::exception &error) {
        qCWarning(lcUi).noquote() << "The stored advertisement could not be read:" << error.what();
        return std::nullopt;
    }
}

} // namespace

AdScreenState::AdScreenState(QObject *parent) : BaseState(parent) {
    const std::optional<SplashScreenAd> ad = storedAd();
    m_imageUrl = ad ? ad->imageUrl.value_or(QString()) : QString();
    // Without an advertisement there is nothing to wait for; without a delay the usual 10 seconds stay.
    m_secondsLeft = !ad ? 0 : saturatingToInt(ad->hideDelayInSec.value_or(m_secondsLeft));
}

void AdScreenState::afterFirstFrame() {
    runDetached(App().appSettings->setSplashScreenAdLastShowDate(clock().now()), lcUi());
    // Set before showCloseText, which otherwise returns at BeforeFirstFrame and keeps the
    // placeholder text.
    m_phase = Phase::Counting;
    showCloseText();
    runDetached(countDown(), lcUi());
}

// With a delay of 3, the first frame shows 3 and the ticks show 2 and then 1. The third tick
// reaches 0 and shows the enabled text.
QCoro::Task<> AdScreenState::countDown() {
    while (true) {
        co_await whileShown(clock().sleep(timings().adCountdownTick));
        tick();
        if (m_phase == Phase::Done) co_return;
    }
}

void AdScreenState::tick() {
    --m_secondsLeft;
    // This uses <= rather than == so that a count starting at 0 or below also ends on its first
    // tick.
    if (m_secondsLeft <= 0) m_phase = Phase::Done;
    showCloseText();
}

void AdScreenState::showCloseText() {
    switch (m_phase) {
    case Phase::BeforeFirstFrame:
        return;
    case Phase::Counting:
        m_closeText =
            fillPlaceholders(loc("AdScreenDisabledCloseButtonText"), {QString::number(m_secondsLeft)});
        break;
    case Phase::Done:
        m_closeText = loc("AdScreenEnabledCloseButtonText");
        break;
    }
    emit closeTextChanged();
}

void AdScreenState::retranslate() {
    showCloseText();
}

void AdScreenState::closeButtonTapped() {
    if (isCloseEnabled())
        close();
    else
        pictureTapped();
}

void AdScreenState::pictureTapped() {
    const std::optional<SplashScreenAd> ad = storedAd();
    // A missing or empty redirect address just closes.
    if (ad && ad->redirectUrl && !ad->redirectUrl->isEmpty()) urlOpener().open(QUrl(*ad->redirectUrl));
    close();
}

bool AdScreenState::back() {
    if (m_secondsLeft >= 1) return false;
    close();
    return true;
}

void AdScreenState::close() {
    // A second tap during the closing fade finds the route gone and closes nothing.
    closeRoute();
}

} // namespace ostrel
