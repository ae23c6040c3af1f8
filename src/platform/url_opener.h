#pragma once
// Opens addresses in the system browser. Tests install a recording opener instead.

#include <QUrl>

namespace ostrel {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True when `url` is an absolute web or mail address that the system can be asked to open.
    virtual bool canOpen(const QUrl &url) const = 0;
    // Asks the system to open `url`; false when it cannot be opened or the system refused.
    virtual bool open(const QUrl &url) = 0;
};

// Hands addresses to the desktop's browser and mail program.
class SystemUrlOpener final : public UrlOpener {
public:
    bool canOpen(const QUrl &url) const override;
    bool open(const QUrl &url) override;
};

// The process-wide opener: the system one unless a test installed another.
UrlOpener &urlOpener();
// Installs `replacement` (not owned); nullptr goes back to the system opener.
void setUrlOpener(UrlOpener *replacement);

} // namespace ostrel
