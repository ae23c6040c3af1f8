/*
 * Holds the announcements fetched once after the first frame and turns them into the rows the view
 * reads. The rows are rebuilt on each read.
 */
#include "screens/start/announcement_screen.h"

#include "api/api_server.h"
#include "platform/logging.h"
#include "utils/detached_task.h"

namespace ostrel {

QString AnnouncementScreenState::formatDate(const QDateTime &date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QVariantList AnnouncementScreenState::rows() const {
    QVariantList rows;
    // A missing text becomes an empty string.
    for (const Announcement &announcement : m_announcements)
        rows << QVariantMap{{"text", announcement.text.value_or(QString())},
                            {"date", formatDate(announcement.date)}};
    return rows;
}

void AnnouncementScreenState::afterFirstFrame() {
    runDetached(load(), lcUi());
}

QCoro::Task<> AnnouncementScreenState::load() {
    const std::optional<QList<Announcement>> answer = co_await whileShown(ApiServer::getAnnouncementList());
    // No answer keeps the previous list and emits nothing.
    if (!answer) co_return;
    m_announcements = *answer;
    emit rebuilt();
}

} // namespace ostrel
