#pragma once
// The send-code button of the screens that mail a code (signup, forgot password): its title and the wait
// before another code may be asked for. After a code was sent it counts 60 one-second ticks down, titled
// "{0} s"; the tick after the count reached 0 sets the title back to "Send". The ticks end when the screen
// is closed.
//
//     m_countdown = new SendCodeCountdown(this);   // in the screen state's constructor
//     m_countdown->showSendTitle();                // after the first frame
//     if (sent) m_countdown->start();

#include <QCoroTask>
#include <QObject>

namespace ostrel {

class BaseState;

class SendCodeCountdown : public QObject {
    Q_OBJECT

public:
    static constexpr int ticks = 60;

    // Lives as long as `screen`, whose route must be open for a tick to count.
    explicit SendCodeCountdown(BaseState *screen);

    int secondsLeft() const { return m_secondsLeft; }
    // Nothing before the first frame, then "Send" or the seconds left, in the current language.
    QString title() const;
    // What a screen reader says for the button: "Send code", or "Send code, 42 seconds left" while counting.
    QString accessibleName() const;

    void showSendTitle();
    // Starts a new count of `ticks` seconds; a count already running ends.
    void start();

signals:
    void secondsLeftChanged();
    // Also emitted after a language change, for the new words.
    void titleChanged();

private:
    enum class Title { None, Send, Seconds };

    QCoro::Task<> run(quint64 generation);
    void setSecondsLeft(int seconds);
    void setTitle(Title title, int seconds = 0);

    BaseState *m_screen;
    int m_secondsLeft = 0;
    Title m_title = Title::None;
    int m_titleSeconds = 0;
    // Ends a count's ticks when a newer count has started.
    quint64 m_generation = 0;
};

} // namespace ostrel
