#pragma once
// The HTTP replies that the program under test holds to 127.0.0.1 (the fakes), for waits that must know
// whether a request is still on its way: the client's requests travel on Qt's network thread, so a fake
// learns of one only some real time after the program sent it. A reply is made as a child of its access
// manager the moment the program sends the request, and lives until the program has taken in its answer
// (the client lets go of a reply, or of its access manager, once it is done with it). The watch sees every
// reply arrive there through an application-wide event filter.
//
//     ReplyWatch replies;                              // from now on
//     ... the program sends requests ...
//     while (replies.openCount() > 0) QTest::qWait(1);

#include <QList>
#include <QObject>
#include <QPointer>

namespace ostrel::test {

class ReplyWatch : public QObject {
    Q_OBJECT

public:
    ReplyWatch();
    ~ReplyWatch() override;

    // Replies to 127.0.0.1 made since the watch began that still exist.
    int openCount();
    // Their addresses, for a message when a wait ran out.
    QStringList openUrls();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Children of access managers; a child is only a QObject while it is being made, so what it is, is
    // looked at later.
    QList<QPointer<QObject>> m_children;
};

} // namespace ostrel::test
