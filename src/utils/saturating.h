#pragma once
// Arithmetic on numbers from outside (the service's records, the background service's dates): a result
// beyond the range of the type stops at its end instead of overflowing.
//
//     const qint64 due = saturatingAdd(lastShownMs, saturatingMul(intervalSeconds, 1000));

#include <QtGlobal>
#include <algorithm>
#include <limits>

namespace ostrel {

inline qint64 saturatingAdd(qint64 a, qint64 b) {
    qint64 sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

inline qint64 saturatingSub(qint64 a, qint64 b) {
    qint64 difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

inline qint64 saturatingMul(qint64 a, qint64 b) {
    qint64 product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

// `value` as an int, at the nearest end of int's range when it lies beyond.
inline int saturatingToInt(qint64 value) {
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace ostrel
