#include "chart/MoonCertainty.h"

#include <cmath>
#include <cstdio>

#include "chart/CivilMoment.h"

namespace tarabead::modVedicEphemeris {

namespace {

constexpr double DaysPerCentury = 36525;
constexpr double SecondsPerCentury = DaysPerCentury * 86400;

// Bounds of the Moon's daily motion in sidereal longitude, degrees a day. The true Moon moves
// between about 11.8 and 15.4 degrees a day (perigee and apogee); the series and the slowly
// changing ayanamsa stay inside these wider bounds.
constexpr double SlowestDegreesPerDay = 11.5;
constexpr double FastestDegreesPerDay = 15.5;

// The search stops when the longitude lies within 1e-10 nakshatra (1.3e-9 degree, about ten
// microseconds of the Moon's motion) of the boundary. The series itself is smooth far below
// that: a step of one unit in the last place of T moves it by about 5e-11 degree.
constexpr double ToleranceNakshatras = 1e-10;
// ...or when the bracket is narrower than a microsecond.
constexpr double ToleranceCenturies = 1e-6 / SecondsPerCentury;
constexpr int MaximumSteps = 100;

// Signed distance, in nakshatras, from the start of nakshatra `boundary` to the sidereal
// longitude s, folded into -13.5 to 13.5 so that a longitude just past 0 degrees counts as just
// past the end of Revati (boundary 27) and one just short of 360 as just short of Ashwini's
// start (boundary 0). The quotient is formed exactly as NakshatraIndex forms it.
double OffsetFromBoundary(double sidereal, int boundary) {
    double offset = (60 * sidereal) / 800 - boundary;
    if (offset > 13.5) offset -= 27;
    if (offset <= -13.5) offset += 27;
    return offset;
}

// The crossing of `boundary` nearest T, where the Moon stands `offset` nakshatras past it.
// Brackets the instant with the Moon's slowest and fastest motion, then closes in by false
// position with the Anderson-Bjorck weighting of the retained end, which keeps the
// superlinear convergence of the secant method without leaving the bracket.
BoundaryCrossing SearchCrossing(double T, double offset, int boundary) {
    BoundaryCrossing result{T, 0};
    if (offset == 0) return result;
    auto f = [&](double t) {
        ++result.Evaluations;
        return OffsetFromBoundary(SiderealMoonLongitude(t), boundary);
    };

    const double degrees = std::fabs(offset) * 800 / 60;
    const double nearest = degrees / FastestDegreesPerDay / DaysPerCentury;
    const double farthest = degrees / SlowestDegreesPerDay / DaysPerCentury;
    // lo lies before the crossing (offset below 0), hi after it.
    double lo = offset > 0 ? T - farthest : T + nearest;
    double hi = offset > 0 ? T - nearest : T + farthest;
    double flo = f(lo);
    double fhi = f(hi);
    // Should the motion ever leave the bounds, widen the bracket step by step rather than fail.
    const double step = farthest - nearest + 0.01 / DaysPerCentury;
    for (int i = 0; flo > 0 && i < MaximumSteps; ++i) {
        hi = lo;
        fhi = flo;
        lo -= step;
        flo = f(lo);
    }
    for (int i = 0; fhi < 0 && i < MaximumSteps; ++i) {
        lo = hi;
        flo = fhi;
        hi += step;
        fhi = f(hi);
    }
    if (flo == 0) {
        result.T = lo;
        return result;
    }
    if (fhi == 0) {
        result.T = hi;
        return result;
    }

    int replaced = 0;  // end replaced by the last step: -1 lo, +1 hi
    double x = lo + (hi - lo) / 2;
    for (int i = 0; i < MaximumSteps; ++i) {
        x = hi - fhi * (hi - lo) / (fhi - flo);
        if (!(x > lo && x < hi)) x = lo + (hi - lo) / 2;
        const double fx = f(x);
        if (std::fabs(fx) <= ToleranceNakshatras || std::isnan(fx)) break;
        if (fx > 0) {
            if (replaced == +1) {
                const double m = 1 - fx / fhi;
                flo *= m > 0 ? m : 0.5;
            }
            hi = x;
            fhi = fx;
            replaced = +1;
        } else {
            if (replaced == -1) {
                const double m = 1 - fx / flo;
                fhi *= m > 0 ? m : 0.5;
            }
            lo = x;
            flo = fx;
            replaced = -1;
        }
        if (hi - lo <= ToleranceCenturies) {
            x = lo + (hi - lo) / 2;
            break;
        }
    }
    result.T = x;
    return result;
}

}  // namespace

SiderealPosition SiderealPositionOf(double sidereal) {
    SiderealPosition p{};
    p.Nakshatra = NakshatraIndex(sidereal);
    const long long start = 800LL * p.Nakshatra;  // arc minutes at the nakshatra's start
    long long minutes = static_cast<long long>(std::floor(60 * sidereal));
    if (minutes < start) minutes = start;
    p.Sign = static_cast<int>(minutes / 1800);
    p.Degrees = static_cast<int>(minutes % 1800 / 60);
    p.Minutes = static_cast<int>(minutes % 60);
    p.Pada = static_cast<int>((minutes - start) / 200) + 1;
    return p;
}

std::string SignDegreesText(const SiderealPosition& position) {
    return std::to_string(position.Degrees) + "\u00B0" + (position.Minutes < 10 ? "0" : "") +
           std::to_string(position.Minutes) + "\u2032 " +
           std::string(SignNames.at(static_cast<std::size_t>(position.Sign)));
}

std::string DegreesMinutesText(const SiderealPosition& position) {
    return std::to_string(position.Degrees) + ":" + (position.Minutes < 10 ? "0" : "") +
           std::to_string(position.Minutes);
}

double SiderealMoonLongitude(double T) { return SiderealLongitude(MoonLongitude(T), Ayanamsa(T)); }

BoundaryCrossing FindBoundaryCrossing(double T, int boundary) {
    BoundaryCrossing c =
        SearchCrossing(T, OffsetFromBoundary(SiderealMoonLongitude(T), boundary), boundary);
    c.Evaluations += 1;  // the longitude at T itself
    return c;
}

MoonCertainty MoonCertaintyAt(double T) { return MoonCertaintyAt(T, SiderealMoonLongitude(T)); }

MoonCertainty MoonCertaintyAt(double T, double sidereal) {
    MoonCertainty c{};
    c.BirthT = T;
    c.Sidereal = sidereal;
    c.Position = SiderealPositionOf(c.Sidereal);
    const int k = c.Position.Nakshatra;
    const BoundaryCrossing entered = SearchCrossing(T, OffsetFromBoundary(c.Sidereal, k), k);
    const BoundaryCrossing leaves = SearchCrossing(T, OffsetFromBoundary(c.Sidereal, k + 1), k + 1);
    c.EnteredT = entered.T;
    c.LeavesT = leaves.T;
    c.EnteredEvaluations = entered.Evaluations;
    c.LeavesEvaluations = leaves.Evaluations;
    return c;
}

std::string IsoUtcText(double T) {
    const CivilMoment c = CivilMomentOf(T);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", c.Year, c.Month, c.Day,
                  c.Hour, c.Minute, c.Second);
    return text;
}

int ClockOffsetMinutes(const BirthDetails& details) {
    if (details.ExactOffset)
        return static_cast<int>(std::lround(details.ExactOffsetSeconds / 60.0));
    // Rows and the daylight-saving hour are whole minutes, so rounding only removes the binary
    // representation's last bits.
    return static_cast<int>(std::lround(ClockHoursAhead(details) * 60));
}

}  // namespace tarabead::modVedicEphemeris
