#pragma once
// Text from elsewhere (a region's name, a service's message) made safe to print on a terminal: without
// control characters, which could move the cursor, rewrite what was printed before or start a new line
// that looks like the client's own ("State: Connected"), and without the marks that reverse the direction
// of what follows.
//
//     out << "Region: " << printableText(node.name) << '\n';

#include <QString>

namespace ostrel {

// `text` without control characters and direction overrides; a line break or a tab becomes a blank.
QString printableText(const QString &text);

} // namespace ostrel
