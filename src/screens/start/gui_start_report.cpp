#include "screens/start/gui_start_report.h"

#include "app/app.h"
#include "platform/crash_reporter.h"

namespace ostrel {

void reportGuiStarted(const QString &deviceIdentifier, const QString &email) {
    // "{{auto}}": the reporter fills in the sender's address itself.
    crashReporter().setUser(ReporterUser{deviceIdentifier, email, QStringLiteral("{{auto}}")});
    crashReporter().captureMessage("Starting GUI (1." + App().packageInfo.buildNumber + ")");
}

} // namespace ostrel
