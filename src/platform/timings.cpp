/*
 * Returns one function-local static table, shared by the whole process.
 */
#include "platform/timings.h"

namespace ostrel {

Timings &timings() {
    static Timings table;
    return table;
}

} // namespace ostrel
