#pragma once
// The start-up timeline of scripts/bench --timeline: with OSTREL_TIMELINE set, each step of the start
// prints one line to standard error, "timeline <ms since the process started> <step>".

namespace ostrel {

// Records that `step` has just ended; does nothing unless OSTREL_TIMELINE is set.
void markStartup(const char *step);

} // namespace ostrel
