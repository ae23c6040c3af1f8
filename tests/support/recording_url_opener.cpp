/*
 * Installed through setUrlOpener while it lives; open records each URL, and canOpen and open both
 * answer openSucceeds whatever the URL.
 */
#include "support/recording_url_opener.h"

namespace ostrel::test {

RecordingUrlOpener::RecordingUrlOpener() {
    setUrlOpener(this);
}

RecordingUrlOpener::~RecordingUrlOpener() {
    setUrlOpener(nullptr);
}

bool RecordingUrlOpener::canOpen(const QUrl &) const {
    return openSucceeds;
}

bool RecordingUrlOpener::open(const QUrl &url) {
    opened.append(url);
    return openSucceeds;
}

} // namespace ostrel::test
