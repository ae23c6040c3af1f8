#pragma once
// A URL opener for tests that records what it was asked to open, installed for the lifetime of the object.

#include "platform/url_opener.h"

#include <QList>

namespace ostrel::test {

class RecordingUrlOpener final : public UrlOpener {
public:
    RecordingUrlOpener();
    ~RecordingUrlOpener() override;

    bool canOpen(const QUrl &url) const override;
    // Records `url` and answers `openSucceeds`.
    bool open(const QUrl &url) override;

    // The answer of canOpen and open; true unless the test says otherwise.
    bool openSucceeds = true;
    QList<QUrl> opened;
};

} // namespace ostrel::test
