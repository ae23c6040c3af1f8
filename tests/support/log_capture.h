#pragma once
// Collects the diagnostic log's messages while it lives (they still reach standard error), so a test can
// assert the exact lines that were written.
//
//     LogCapture log;
//     ... code under test ...
//     QCOMPARE(log.messages("ostrel.api"), QStringList{"Error calling api method 1 /login: Bad password"});

#include <QStringList>

namespace ostrel::test {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    // The messages of `category` in order, or of every category when none is given (without the prefix that
    // names the category).
    QStringList messages(const char *category = nullptr) const;
    void clear();
};

} // namespace ostrel::test
