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

// Hands addresses to the desktop's browser and mail program. A mail address keeps only its recipient and
// subject (reducedMailAddress).
class SystemUrlOpener final : public UrlOpener {
public:
    bool canOpen(const QUrl &url) const override;
    bool open(const QUrl &url) override;
};

// "mailto:" with the first recipient and the subject of `url` only: a link from the service or a push cannot
// copy the mail to hidden recipients, fill in its text or attach local files.
QUrl reducedMailAddress(const QUrl &url);
// "localhost" or a loopback address: this computer.
bool isLocalHost(const QString &host);
// An https address, or an http one on this computer (the sandbox): what may carry a secret or a payment.
bool isEncryptedOrLocal(const QUrl &url);

// The process-wide opener: the system one unless a test installed another.
UrlOpener &urlOpener();
// Installs `replacement` (not owned); nullptr goes back to the system opener.
void setUrlOpener(UrlOpener *replacement);

} // namespace ostrel
