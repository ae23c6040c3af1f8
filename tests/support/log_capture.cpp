/*
 * Installs a global message handler that appends each message, with its category, to a list in
 * this file and then forwards it to the handler installed before. messages filters that list by
 * category.
 */
#include "support/log_capture.h"

#include <QList>
#include <QtGlobal>
#include <utility>

namespace ostrel::test {

namespace {

QList<std::pair<QString, QString>> captured; // category, message
QtMessageHandler previousHandler = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    // Messages without a category are filed under "default".
    captured.append({QString::fromUtf8(context.category ? context.category : "default"), message});
    if (previousHandler) previousHandler(type, context, message);
}

} // namespace

LogCapture::LogCapture() {
    // Clearing here drops messages left over from an earlier capture.
    captured.clear();
    previousHandler = qInstallMessageHandler(capture);
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    captured.clear();
}

QStringList LogCapture::messages(const char *category) const {
    QStringList lines;
    for (const auto &[name, message] : captured)
        if (!category || name == QLatin1String(category)) lines.append(message);
    return lines;
}

void LogCapture::clear() {
    captured.clear();
}

} // namespace ostrel::test
