#include "chart/Vimshottari.h"

#include <cmath>

#include "chart/modVedicEphemeris.h"

namespace tarabead::dasha {

namespace {

// One nakshatra, 13 deg 20', in degrees.
constexpr double NakshatraSpan = 360.0 / 27.0;

// Appends the sub-periods of parent, in cycle order from its own lord, and theirs to depth.
void AppendSubPeriods(const Period& parent, int depth, std::vector<Period>& out) {
    if (parent.Level >= depth) return;
    const int first = parent.Lords[static_cast<std::size_t>(parent.Level - 1)];
    const double length = parent.EndT - parent.StartT;
    double start = parent.StartT;
    for (int i = 0; i < 9; ++i) {
        const int lord = (first + i) % 9;
        Period sub = parent;
        sub.Level = parent.Level + 1;
        sub.Lords[static_cast<std::size_t>(sub.Level - 1)] = lord;
        sub.StartT = start;
        // The last one ends where its parent does, so rounding never leaves a gap.
        sub.EndT = i == 8 ? parent.EndT
                          : start + length * LordYears[static_cast<std::size_t>(lord)] / CycleYears;
        start = sub.EndT;
        out.push_back(sub);
        AppendSubPeriods(sub, depth, out);
    }
}

std::vector<Period> MainPeriods(const BirthBalance& balance) {
    std::vector<Period> periods;
    periods.reserve(9);
    double start = balance.StartT;
    for (int i = 0; i < 9; ++i) {
        Period p;
        p.Lords[0] = (balance.Lord + i) % 9;
        p.StartT = start;
        p.EndT = start + LordYears[static_cast<std::size_t>(p.Lords[0])] * YearInCenturies;
        start = p.EndT;
        periods.push_back(p);
    }
    return periods;
}

}  // namespace

BirthBalance BalanceAtBirth(double birthT, double sidereal) {
    BirthBalance b{};
    b.Nakshatra = modVedicEphemeris::NakshatraIndex(sidereal);
    b.Lord = LordOfNakshatra(b.Nakshatra);
    double crossed = (sidereal - b.Nakshatra * NakshatraSpan) / NakshatraSpan;
    if (crossed < 0) crossed = 0;
    if (crossed >= 1) crossed = std::nextafter(1.0, 0.0);
    b.Crossed = crossed;
    const double years = LordYears[static_cast<std::size_t>(b.Lord)];
    b.BalanceYears = (1 - crossed) * years;
    b.BirthT = birthT;
    b.StartT = birthT - crossed * years * YearInCenturies;
    return b;
}

std::vector<Period> PeriodsOf(const BirthBalance& balance, int depth) {
    std::vector<Period> out;
    out.reserve(depth >= 3 ? 819 : depth == 2 ? 90 : 9);
    for (const Period& main : MainPeriods(balance)) {
        out.push_back(main);
        AppendSubPeriods(main, depth, out);
    }
    return out;
}

std::vector<Period> RunningAt(const BirthBalance& balance, double T, int depth) {
    std::vector<Period> running;
    std::vector<Period> level = MainPeriods(balance);
    while (true) {
        const Period* found = nullptr;
        for (const Period& p : level) {
            if (p.StartT <= T && T < p.EndT) found = &p;
        }
        if (found == nullptr) return running;
        running.push_back(*found);
        if (found->Level >= depth) return running;
        std::vector<Period> subs;
        Period parent = *found;
        parent.Level = found->Level;
        AppendSubPeriods(parent, parent.Level + 1, subs);
        level = std::move(subs);
    }
}

YearsMonthsDays SplitYears(double years) {
    // Counted in whole days first (a Julian year is 365.25 of them), so 18.0673519 years reads
    // the same however the parts are rounded: years, then months of a twelfth of a year, then
    // whole days left.
    const double days = years * 365.25;
    YearsMonthsDays s{};
    s.Years = static_cast<int>(std::floor(years));
    double rest = days - s.Years * 365.25;
    s.Months = static_cast<int>(std::floor(rest / (365.25 / 12)));
    if (s.Months > 11) s.Months = 11;
    rest -= s.Months * (365.25 / 12);
    s.Days = static_cast<int>(std::floor(rest + 1e-9));
    return s;
}

}  // namespace tarabead::dasha
