// A civil date and clock time, and the conversions into it from a Julian day number and from the
// calculation's time argument T.
#pragma once

namespace tarabead {

/// A civil date and clock time to the second, Gregorian calendar.
struct CivilMoment {
    int Year, Month, Day, Hour, Minute;
    int Second = 0;
    friend bool operator==(const CivilMoment&, const CivilMoment&) = default;
};

/// The Gregorian civil date of a Julian day number (the day that begins at noon of that date);
/// Hour, Minute and Second are 0.
CivilMoment CivilDateOfJulianDay(long jdn);

/// The civil date and time of T (Julian centuries of 36525 days from J2000.0, Universal Time) on
/// a clock that runs clockOffsetMinutes ahead of Universal Time (0 for Universal Time itself),
/// rounded to the nearest second.
CivilMoment CivilMomentOf(double T, int clockOffsetMinutes = 0);

}  // namespace tarabead
