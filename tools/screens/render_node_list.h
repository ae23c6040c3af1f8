#pragma once
// The region list beyond its route: with its latencies measured and a favourite, searched, and sorted by
// latency.

#include <QString>

namespace ostrel::test {
class AppFixture;
class UiHarness;
} // namespace ostrel::test

namespace ostrel {

// Offers regions on local ports that answer at once, a second late, never, or refuse. Draw it after the
// screens that open the region list: the service's node list it leaves names ports closed by then.
bool renderNodeList(test::UiHarness &ui, test::AppFixture &app, const QString &folder);

} // namespace ostrel
