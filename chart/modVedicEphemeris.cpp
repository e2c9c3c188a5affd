// The birth moment, the Moon's longitude by the 25-term lunar series, the ayanamsa and the
// nakshatra of a reading: the calculation behind every reading, bit for bit.
#include "chart/modVedicEphemeris.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "chart/Sines.h"
#include "core/FloorDivision.h"

namespace tarabead::modVedicEphemeris {

namespace {

// J2000.0, the epoch of T: 2000 January 1, 12h, as a Julian day.
constexpr double J2000JulianDay = 2451545;
// Days in a Julian century, the unit of T.
constexpr double DaysPerJulianCentury = 36525;
// Day number of 15 October 1582 read in the Julian calendar; later numbers get the Gregorian
// correction (the reform of 1582: Thursday 4 October was followed by Friday 15 October).
constexpr long long LastJulianCalendarDayNumber = 2299171;

// The Moon's longitude series.
// Source: J. Meeus, Astronomical Algorithms, 1st ed. (Willmann-Bell, 1991), ch. 45 "Position of
// the Moon", table 45.A (the same coefficients as table 47.A of the 2nd ed., 1998), itself
// abridged from the ELP-2000/82 theory of Chapront-Touze and Chapront (1983).
// In:  D, M, M', F in radians (the fundamental arguments below), E without unit.
// Out: the sum of the 25 terms of largest amplitude, degrees (the full table has 60, plus the
//      additive terms A1 to A3 and nutation, which the series leaves out).
// Range: the truncation keeps the longitude within about 3 arc minutes of the full theory for
//      several centuries around J2000.0; the years the program accepts (1905 to 2050) are inside.
// One term: coefficient x (E if marked) x sin(kD D + kM M + kM' M' + kF F), coefficients in
// degrees, rows in their published order.
struct LongitudeTerm {
    double KD, KM, KMPrime, KF;  // integer multiples of D, M, M', F
    double Coefficient;          // degrees
    bool TimesE;                 // term scaled by the eccentricity factor E (those in M)
};

constexpr int LongitudeTermCount = 25;

constexpr std::array<LongitudeTerm, LongitudeTermCount> kLongitudeTerms{{
    {0, 0, 1, 0, +6.288774, false},   // 1
    {2, 0, -1, 0, +1.274027, false},  // 2
    {2, 0, 0, 0, +0.658314, false},   // 3
    {0, 0, 2, 0, +0.213618, false},   // 4
    {0, 1, 0, 0, -0.185116, true},    // 5
    {0, 0, 0, 2, -0.114332, false},   // 6
    {2, 0, -2, 0, +0.058793, false},  // 7
    {2, -1, -1, 0, +0.057066, true},  // 8
    {2, 0, 1, 0, +0.053322, false},   // 9
    {2, -1, 0, 0, +0.045758, true},   // 10
    {0, 1, -1, 0, -0.040923, true},   // 11
    {1, 0, 0, 0, -0.034720, false},   // 12
    {0, 1, 1, 0, -0.030383, true},    // 13
    {2, 0, 0, -2, +0.015327, false},  // 14
    {0, 0, 1, 2, -0.012528, false},   // 15
    {0, 0, 1, -2, +0.010980, false},  // 16
    {4, 0, -1, 0, +0.010675, false},  // 17
    {0, 0, 3, 0, +0.010034, false},   // 18
    {4, 0, -2, 0, +0.008548, false},  // 19
    {2, 1, -1, 0, -0.007888, true},   // 20
    {2, 1, 0, 0, -0.006766, true},    // 21
    {1, 0, -1, 0, -0.005163, false},  // 22
    {1, 1, 0, 0, +0.004987, true},    // 23
    {2, -1, 1, 0, +0.004036, true},   // 24
    {2, 0, 2, 0, +0.003994, false},   // 25
}};
// A term left out of the list above would stand as zeros at the end of the array.
static_assert(std::ranges::none_of(kLongitudeTerms,
                                   [](const LongitudeTerm& t) { return t.Coefficient == 0; }),
              "the series keeps all 25 leading terms");

// The fundamental arguments of the lunar theory at T.
// Source: Meeus, 1st ed., ch. 45, eqs. 45.1 to 45.6 (mean elements of ELP-2000/82), kept to the
// terms linear in T; E (the eccentricity factor of the Earth's orbit) keeps its T^2 term.
// In:  T, Julian centuries from J2000.0 (Meeus takes Dynamical Time; the program takes Universal
//      Time, the difference being well under a minute over the accepted years).
// Out: L' (Moon's mean longitude), D (mean elongation), M (Sun's mean anomaly), M' (Moon's mean
//      anomaly), F (argument of latitude), all degrees and unreduced; E without unit.
// Range: the dropped T^2 to T^4 terms move the Moon's longitude by a few arc seconds at one
//      century from J2000.0 (the largest, -0.0013268 T^2 degrees in L', by 4.8").
struct FundamentalArguments {
    double LPrime, D, M, MPrime, F, E;
};

FundamentalArguments ArgumentsAt(double T) {
    FundamentalArguments a;
    a.LPrime = 218.3164591 + 481267.88134236 * T;
    a.D = 297.8502042 + 445267.1115168 * T;
    a.M = 357.5291092 + 35999.0502909 * T;
    a.MPrime = 134.9634114 + 477198.8676313 * T;
    a.F = 93.2720993 + 483202.0175273 * T;
    a.E = 1 - 0.002516 * T - 0.0000074 * (T * T);
    return a;
}

// The angle of term I: the sum, left to right, of the products k x argument whose multiple k is
// not zero; leaving out a zero multiple changes no bit (adding +-0 to a non-zero value returns
// it), and with the table known at compile time each angle costs a few operations.
template <std::size_t I>
double Angle(const double (&arguments)[4]) {
    constexpr LongitudeTerm t = kLongitudeTerms[I];
    constexpr double k[4] = {t.KD, t.KM, t.KMPrime, t.KF};
    double angle = 0;
    bool first = true;
    for (int j = 0; j < 4; ++j) {
        if (k[j] != 0) {
            angle = first ? k[j] * arguments[j] : angle + k[j] * arguments[j];
            first = false;
        }
    }
    return angle;
}

// Term I from the sine of its angle.
template <std::size_t I>
double Term(double sine, double e) {
    constexpr LongitudeTerm t = kLongitudeTerms[I];
    if constexpr (t.TimesE) {
        return t.Coefficient * e * sine;
    } else {
        return t.Coefficient * sine;
    }
}

template <std::size_t... I>
void FillAngles(const double (&arguments)[4], double* angles, std::index_sequence<I...>) {
    ((angles[I] = Angle<I>(arguments)), ...);
}

template <std::size_t... I>
double SumOfTerms(const double* sines, double e, std::index_sequence<I...>) {
    double sum = 0;
    ((sum += Term<I>(sines[I], e)), ...);
    return sum;
}

// The angles of the 25 terms, radians. D, M, M' and F are converted to radians as they are,
// without first reducing them to one turn.
void SeriesAngles(const FundamentalArguments& a, double* angles) {
    const double arguments[4] = {a.D * DegreesToRadians, a.M * DegreesToRadians,
                                 a.MPrime * DegreesToRadians, a.F * DegreesToRadians};
    FillAngles(arguments, angles, std::make_index_sequence<LongitudeTermCount>{});
}

// Sum of the 25 terms in table order, from the sines of their angles.
double SeriesSum(const double* sines, double e) {
    return SumOfTerms(sines, e, std::make_index_sequence<LongitudeTermCount>{});
}

double LongitudeSeries(const FundamentalArguments& a) {
    double angles[LongitudeTermCount], sines[LongitudeTermCount];
    SeriesAngles(a, angles);
    SinesOf(angles, sines, LongitudeTermCount);
    return SeriesSum(sines, a.E);
}

// The two angles of the ayanamsa's periodic part, radians: the Sun's mean longitude Ls and the
// longitude of the Moon's mean ascending node Omega (see Ayanamsa below).
void AyanamsaAngles(double T, double* angles) {
    const double omega = 125.044555 - 1934.1361849 * T + 0.0020762 * (T * T);
    const double ls = 280.466449 + 36000.7698231 * T + 0.0003106 * (T * T);
    angles[0] = ls * DegreesToRadians;
    angles[1] = omega * DegreesToRadians;
}

// The ayanamsa from the sines of its two angles.
double AyanamsaFromSines(double T, const double* sines) {
    // Periodic part in seconds of arc.
    const double p = 1.27 * sines[0] + 17.23 * sines[1];
    return (p - T * (5025.64 + 1.11 * T) - 85886.27) / 3600;
}

// std::fmod(x, 360), bit for bit, without the library's bit-by-bit loop for the sizes the series
// produces. For |x| < 2^40 the quotient q = trunc(x / 360) is a whole number of turns below 2^32,
// so 360 q is exact, and x - 360 q, a multiple of x's last place smaller than x, is exact too.
// Should the division round the quotient up to the next whole number, x - 360 q comes out one
// turn past zero, and the turn added back gives the remainder, itself exact.
double Remainder360(double x) {
    if (!(std::fabs(x) < 0x1p40)) return std::fmod(x, 360.0);
    const double q = std::trunc(x / 360);
    double r = x - q * 360;
    if (x > 0 && r < 0) r += 360;
    if (x < 0 && r > 0) r -= 360;
    return r == 0 ? std::copysign(0.0, x) : r;
}

}  // namespace

// Brings a longitude into 0 to 360 inclusive with the same result, bit for bit, as adding 360
// while it is below 0 and then subtracting 360 while it is above 360. Every step of that loop but
// the last is exact, and the remainder is exact, so one remainder plus the same last step gives
// the same value: a negative input ends on (remainder + 360), an exact multiple of 360 below zero
// on +0, and a positive multiple of 360 above 360 on 360 itself.
double WrapLongitude(double lambda) {
    if (lambda < 0) {
        const double r = Remainder360(lambda);
        lambda = r < 0 ? r + 360.0 : 0.0;
    }
    if (lambda > 360) {
        const double r = Remainder360(lambda);
        lambda = r == 0 ? 360.0 : r;
    }
    return lambda;
}

// The day number from the months counted since March of the year -4800, with the Gregorian
// correction after the reform. Every quantity is a whole number well below 2^53, so whole-number
// arithmetic with floor division gives the same value as floors of double quotients would.
double JulianDayNumber(int month, int day, int year) {
    const long long a = (year + 4800LL) * 12 + month - 3;
    const long long r = a - 12 * FloorDiv(a, 12);
    long long j = FloorDiv(2 * r + 7 + 365 * a, 12) + day + FloorDiv(a, 48) - 32083;
    if (j > LastJulianCalendarDayNumber) {
        j = j + FloorDiv(a, 4800) - FloorDiv(a, 1200) + 38;
    }
    return static_cast<double>(j);
}

double MoonLongitude(double T) {
    const FundamentalArguments a = ArgumentsAt(T);
    return WrapLongitude(a.LPrime + LongitudeSeries(a));
}

// The ayanamsa: the distance of the tropical equinox from the start of the sidereal zodiac.
// In:  T, Julian centuries from J2000.0. Out: the correction a, degrees, negative.
// Secular part: 85886.27" (23 deg 51' 26.27") at J2000.0, growing by Newcomb's general precession
//   in longitude, 5025.64" + 2.22" T per century (Explanatory Supplement to the Astronomical
//   Ephemeris, 1961, ch. 2), which integrates to 5025.64" T + 1.11" T^2.
// Periodic part: 17.23" sin(Omega) + 1.27" sin(Ls), after the two leading terms of the nutation in
//   longitude (Meeus, 1st ed., ch. 21: -17.20" sin Omega - 1.32" sin 2L), with Ls itself in the
//   second term as this program has always computed it.
// Omega: longitude of the Moon's mean ascending node, Meeus, 1st ed., eq. 45.7 (ELP-2000/82).
// Ls: the Sun's mean longitude referred to the mean equinox of the date (Newcomb), in the form
//   280.466449 + 36000.7698231 T + 0.0003106 T^2 degrees (cf. Meeus, 1st ed., ch. 24, L0).
// Range: the polynomials hold for centuries around J2000.0; over 1905 to 2050 the result stays
//   between about -24.57 and -22.53 degrees.
double Ayanamsa(double T) {
    double angles[2], sines[2];
    AyanamsaAngles(T, angles);
    SinesOf(angles, sines, 2);
    return AyanamsaFromSines(T, sines);
}

BirthMoment BirthMomentOf(const BirthDetails& details) {
    // UT is the clock time minus ClockHoursAhead: the zone row's own direction decides, a zone
    // ahead of Universal Time is subtracted, one behind it added. Daylight saving puts the clock
    // one hour further ahead, so it always makes the birth moment one hour earlier. The longitude
    // plays no part in Universal Time.
    BirthMoment m;
    m.JDN = JulianDayNumber(details.Month, details.Day, details.Year);
    if (details.ExactOffset) {
        // An offset to the second (no row has it): UT = clock time - offset, counted in whole
        // seconds and divided once, so a whole minute of UT is as exact as a double holds it.
        m.UT = (details.Hour * 3600 + details.Minute * 60 - details.ExactOffsetSeconds) / 3600.0;
    } else {
        const double local = details.Hour + details.Minute / 60.0;
        m.UT = local - ClockHoursAhead(details);
    }
    // The civil date's day number counts from noon, hence the half day.
    m.T = ((m.JDN - J2000JulianDay) + m.UT / 24 - 0.5) / DaysPerJulianCentury;
    return m;
}

double SiderealLongitude(double lambda, double correction) {
    double s = lambda + correction;
    if (s < 0) s += 360;
    return s;
}

int NakshatraIndex(double sidereal) { return static_cast<int>(std::floor((60 * sidereal) / 800)); }

namespace {

constexpr std::size_t SinesPerReading = LongitudeTermCount + 2;  // the series, then the ayanamsa

// The first half of a reading: the moment, the fundamental arguments and the 27 angles.
void BeginReading(const BirthDetails& details, MoonNakshatraResult& r, double* angles) {
    const BirthMoment moment = BirthMomentOf(details);
    r.UT = moment.UT;
    r.JDN = moment.JDN;
    r.T = moment.T;
    const FundamentalArguments a = ArgumentsAt(r.T);
    r.LPrime = a.LPrime;
    r.D = a.D;
    r.M = a.M;
    r.MPrime = a.MPrime;
    r.F = a.F;
    r.E = a.E;
    SeriesAngles(a, angles);
    AyanamsaAngles(r.T, angles + LongitudeTermCount);
}

// The second half, from the sines of those angles, for n readings at once. Each step runs over
// all the readings before the next begins: a reading's steps wait on each other (divisions
// among them), while the readings are independent and so keep the processor busy.
void FinishReadings(MoonNakshatraResult* results, const double* sines, std::size_t n) {
    // Tropical longitude of the Moon.
    for (std::size_t i = 0; i < n; ++i) {
        results[i].Sigma = SeriesSum(sines + i * SinesPerReading, results[i].E);
    }
    for (std::size_t i = 0; i < n; ++i) {
        MoonNakshatraResult& r = results[i];
        r.Lambda = WrapLongitude(r.LPrime + r.Sigma);
        r.Correction = AyanamsaFromSines(r.T, sines + i * SinesPerReading + LongitudeTermCount);
    }
    // Sidereal longitude and the 13 deg 20' division it falls in.
    for (std::size_t i = 0; i < n; ++i) {
        MoonNakshatraResult& r = results[i];
        r.Sidereal = SiderealLongitude(r.Lambda, r.Correction);
        r.Quotient = (60 * r.Sidereal) / 800;
        r.Index = NakshatraIndex(r.Sidereal);
        r.Name = NakshatraNames.at(static_cast<std::size_t>(r.Index));
    }
}

}  // namespace

MoonNakshatraResult ComputeMoonNakshatra(const BirthDetails& details) {
    MoonNakshatraResult r{};
    ComputeMoonNakshatras(&details, &r, 1);
    return r;
}

void ComputeMoonNakshatras(const BirthDetails* details, MoonNakshatraResult* results,
                           std::size_t count) {
    // Up to 32 readings at a time: all their sines in one call, which works best on many.
    constexpr std::size_t Group = 32;
    double angles[Group * SinesPerReading], sines[Group * SinesPerReading];
    for (std::size_t first = 0; first < count; first += Group) {
        const std::size_t n = std::min(Group, count - first);
        for (std::size_t i = 0; i < n; ++i) {
            results[first + i] = MoonNakshatraResult{};
            BeginReading(details[first + i], results[first + i], angles + i * SinesPerReading);
        }
        SinesOf(angles, sines, n * SinesPerReading);
        FinishReadings(results + first, sines, n);
    }
}

}  // namespace tarabead::modVedicEphemeris
