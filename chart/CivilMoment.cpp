#include "chart/CivilMoment.h"

#include <cmath>

#include "core/FloorDivision.h"

namespace tarabead {

namespace {

constexpr double SecondsPerCentury = 36525.0 * 86400;

}  // namespace

// Fliegel and Van Flandern's integer algorithm (Communications of the ACM 11, 1968, p. 657).
CivilMoment CivilDateOfJulianDay(long jdn) {
    long l = jdn + 68569;
    const long n = 4 * l / 146097;
    l = l - (146097 * n + 3) / 4;
    const long i = 4000 * (l + 1) / 1461001;
    l = l - 1461 * i / 4 + 31;
    const long j = 80 * l / 2447;
    const long day = l - 2447 * j / 80;
    l = j / 11;
    const long month = j + 2 - 12 * l;
    const long year = 100 * (n - 49) + i + l;
    return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day), 0, 0};
}

CivilMoment CivilMomentOf(double T, int clockOffsetMinutes) {
    // Whole seconds from J2000.0 (noon of 1 January 2000), then from that day's midnight.
    const long long seconds =
        std::llround(T * SecondsPerCentury) + 43200LL + 60LL * clockOffsetMinutes;
    const long long days = FloorDiv(seconds, 86400);
    const long long ofDay = seconds - days * 86400;
    // 1 January 2000 is Julian day number 2451545.
    CivilMoment c = CivilDateOfJulianDay(static_cast<long>(2451545 + days));
    c.Hour = static_cast<int>(ofDay / 3600);
    c.Minute = static_cast<int>(ofDay % 3600 / 60);
    c.Second = static_cast<int>(ofDay % 60);
    return c;
}

}  // namespace tarabead
