#pragma once
// The service's dated announcements, fetched once per opening and shown in the order received.

#include "api/models/announcement.h"
#include "common/base_state.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>

namespace ostrel {

class AnnouncementScreenState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    // One map per announcement: "text" and "date" (its day as "yyyy-MM-dd").
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rebuilt)

public:
    using BaseState::BaseState;

    // The date line of an announcement: "yyyy-MM-dd".
    static QString formatDate(const QDateTime &date);

    const QList<Announcement> &announcements() const { return m_announcements; }
    QVariantList rows() const;

signals:
    void rebuilt();

protected:
    void afterFirstFrame() override;

private:
    QCoro::Task<> load();

    QList<Announcement> m_announcements;
};

} // namespace ostrel
