// Whole-number division rounded down, for day, month and second counts that can fall below zero.
#pragma once

namespace tarabead {

/// The largest whole number not above n / d (d not 0). C++'s own division rounds towards zero,
/// so -1 / 1440 is 0 where the day it falls in is -1.
constexpr long long FloorDiv(long long n, long long d) {
    const long long q = n / d;
    return (n % d != 0 && (n < 0) != (d < 0)) ? q - 1 : q;
}

}  // namespace tarabead
