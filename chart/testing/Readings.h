// Random birth details over the accepted years and zones, a last-bit comparison of two readings,
// the start of a civil day as T and Example A's birth, for the tests and the long check of the
// fast sines.
#pragma once

#include <bit>
#include <cstdint>
#include <random>

#include "chart/modVedicEphemeris.h"
#include "core/testing/Births.h"

namespace tarabead::testing {

inline BirthDetails RandomBirth(std::mt19937_64& random) {
    const auto pick = [&random](int low, int high) {
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(low, high)(random));
    };
    BirthDetails b;
    b.Day = pick(1, 28);
    b.Month = pick(1, 12);
    b.Year = pick(1905, 2050);
    b.Hour = pick(0, 24);
    b.Minute = pick(0, 59);
    b.ZoneHours = pick(0, 14);
    b.ZoneMinutes = static_cast<std::int16_t>(pick(0, 3) * 15);
    b.ZoneEast = pick(0, 1) == 1;
    b.DaylightSaving = pick(0, 1) == 1;
    return b;
}

// Whether two readings agree in every quantity, to the last bit.
inline bool SameBits(const modVedicEphemeris::MoonNakshatraResult& a,
                     const modVedicEphemeris::MoonNakshatraResult& b) {
    using Result = modVedicEphemeris::MoonNakshatraResult;
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    for (auto field :
         {&Result::UT, &Result::JDN, &Result::T, &Result::LPrime, &Result::Sigma, &Result::Lambda,
          &Result::Correction, &Result::Sidereal, &Result::Quotient}) {
        if (bits(a.*field) != bits(b.*field)) return false;
    }
    return a.Index == b.Index && a.Name == b.Name;
}

/// T at 00:00 UT of a civil day.
inline double DayT(int year, int month, int day) {
    return (modVedicEphemeris::JulianDayNumber(month, day, year) - 2451545 - 0.5) / 36525;
}

/// Example A: Delhi, 15 August 1947, 00:00, Indian Time, 77 deg 13' East.
inline const BirthDetails Delhi1947 = Birth(15, 8, 1947, 0, 0, 5, 30, 77, 13, true);

}  // namespace tarabead::testing
