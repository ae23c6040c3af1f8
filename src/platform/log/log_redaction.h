#pragma once
// The one rule that keeps secrets out of the logs. The log sink applies it to every line before the line
// reaches the log file or standard error, and the diagnostics export applies it again to what it gathers
// (the background service's log, the settings). It removes the value of every token, password, secret,
// cookie, authorization and e-mail code, wherever the value stands:
//
//     JSON members                 {"accessToken":"abc"}        -> {"accessToken":"<redacted>"}
//     parameters (URLs, forms)     ?refresh_token=abc&x=1       -> ?refresh_token=<redacted>&x=1
//     header lines                 Authorization: Bearer abc    -> Authorization: <redacted>
//     bearer credentials anywhere  ("Bearer abc")               -> ("Bearer <redacted>")
//     passwords in an address      socks5://pro:abc@host        -> socks5://pro:<redacted>@host
//
// and shortens every e-mail address to the first letter of its name and its domain (jane@example.com ->
// j***@example.com). A key is secret when its name ends in "token", "password", "passwd", "pwd", "secret",
// "cookie" or "authorization" (accessToken, X-Proxy-Token, newPassword, Set-Cookie), or names an e-mail
// code ("code", "emailCode", "X-Verification-Code"); the value of a code key is removed when it holds a
// digit, so that the service's error codes ("InvalidPassword") stay readable.

#include <QString>

namespace ostrel {

inline constexpr QStringView redactedMark = u"<redacted>";

QString redactSecrets(const QString &text);

} // namespace ostrel
