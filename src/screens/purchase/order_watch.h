#pragma once
// The watch on a payment's order: once started, it asks the service about the order every order-watch
// period until the service reports it completed or failed, the watch is stopped, or it has made
// maxQueries queries in its life, across every order it watched. A query still on its way when the next
// period ends is not overlapped by another; a query that fails, or answers that the order is pending or
// in a status this client does not know, is asked again a period later. A completed or failed order stops
// the watch before it is reported; the answer of a query to a watch that was stopped is dropped.
//
//     m_orderWatch = new OrderWatch(this);
//     connect(m_orderWatch, &OrderWatch::completed, this, &PurchaseScreenState::orderCompleted);
//     m_orderWatch->start(data->orderUid.value_or(QString()));

#include <QCoroTask>
#include <QObject>
#include <optional>

namespace ostrel {

struct Order;

class OrderWatch : public QObject {
    Q_OBJECT

public:
    static constexpr int maxQueries = 101;

    explicit OrderWatch(QObject *parent = nullptr);

    // Watches `orderUid` from now on; a watch already running ends.
    void start(const QString &orderUid);
    void stop();

    bool isWatching() const { return m_watch.has_value(); }
    bool isQuerying() const { return m_querying; }
    int queryCount() const { return m_queryCount; }
    QString orderUid() const { return m_orderUid; }

signals:
    void completed();
    void failed();

private:
    QCoro::Task<> run(quint64 watch);
    void periodEnded(quint64 watch);
    QCoro::Task<> query(quint64 watch, QString orderUid);
    void answered(const Order &order);

    QString m_orderUid;
    std::optional<quint64> m_watch; // the running watch, if any
    quint64 m_watchesStarted = 0;
    bool m_querying = false;
    int m_queryCount = 0;
};

} // namespace ostrel
