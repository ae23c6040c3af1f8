#pragma once
// The start-up advertisement: the stored picture over the whole window and a close button that counts
// down before it works. A tap on the picture opens the advertisement's link and closes the screen; the
// back action is refused while the count-down runs. Opening the screen stores its show date at once, so
// the facade's frequency rule counts this showing even when the user leaves at once.

#include "common/base_state.h"

#include <QCoroTask>
#include <QString>

namespace ostrel {

class AdScreenState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)
    Q_PROPERTY(QString closeText READ closeText NOTIFY closeTextChanged)
    Q_PROPERTY(bool closeEnabled READ isCloseEnabled NOTIFY closeTextChanged)

public:
    explicit AdScreenState(QObject *parent = nullptr);

    QString imageUrl() const { return m_imageUrl; }
    QString closeText() const { return m_closeText; }
    int secondsLeft() const { return m_secondsLeft; }
    bool isCloseEnabled() const { return m_secondsLeft <= 0; }

    // The close button: closes the screen once the count-down is over; before that it acts as a tap on
    // the picture.
    Q_INVOKABLE void closeButtonTapped();
    // Opens the advertisement's link, when it has one, and closes the screen.
    Q_INVOKABLE void pictureTapped();
    // The system's back action; false (refused) while the count-down runs.
    Q_INVOKABLE bool back();

signals:
    void closeTextChanged();

protected:
    void afterFirstFrame() override;
    void retranslate() override;

private:
    enum class Phase { BeforeFirstFrame, Counting, Done };

    QCoro::Task<> countDown();
    void tick();
    void showCloseText();
    void close();

    QString m_imageUrl;
    int m_secondsLeft = 10;
    Phase m_phase = Phase::BeforeFirstFrame;
    QString m_closeText =
        QStringLiteral("CLOSE"); // the same in every language, seen only before the first frame
};

} // namespace ostrel
