/*
 * Builds the UTF-8 text lines shown above a reading: an identity line (person, birth clock time,
 * place, the Moon's sign, nakshatra and pada, and when the Moon enters and leaves that nakshatra),
 * a certainty line for births near a nakshatra boundary, and a line for a reading opened from a
 * file. NearestCrossingOf turns the MoonCertainty moments into whole seconds to the entry and exit
 * crossings and keeps the nearer one. ReadingCertaintyLine picks its wording from that gap. Blank
 * names are trimmed to empty and dropped with their separators, and nakshatra indices wrap modulo
 * 27.
 */
#include "chart/ReadingLines.h"

#include <cmath>

#include "chart/CivilMoment.h"
#include "chart/UniversalMoment.h"

namespace tarabead::modVedicEphemeris {

namespace {

constexpr std::string_view Separator = " \u00B7 ";
// Seconds in a 36525-day century, 3155760000; the MoonCertainty moments are multiplied by it, so
// their differences are in such centuries.
constexpr double SecondsPerCentury = 36525.0 * 86400;
// Inclusive: a gap of exactly 1800 s still gives a line, and 1801 s gives none.
constexpr long long CallableSeconds = 30 * 60;  // a later or earlier birth is worth a look
// Inclusive: a gap of exactly 360 s is too close to call, and 361 s gets the minute count.
constexpr long long TooCloseSeconds = 6 * 60;   // within the series' own uncertainty

// Returns a view into the caller's text, so that text must outlive the result; input that is empty
// or only whitespace gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// "14 August 1947, 22:57": the clock reading to the minute, seconds dropped.
std::string DateAndClock(const CivilMoment& c) {
    return DateAndClockText(c.Year, c.Month, c.Day, c.Hour, c.Minute);
}

// Wraps any index into 0 to 26, negatives included: -1 gives 26 and 27 gives 0, so the neighbours
// of Revati and Ashwini across 0 degrees are named correctly.
std::string_view NameOf(int index) {
    return NakshatraNames.at(static_cast<std::size_t>((index % 27 + 27) % 27));
}

}  // namespace

std::string ReadingIdentityLine(std::string_view personName, std::string_view placeName,
                                const MoonCertainty& moon, int clockOffsetMinutes) {
    const std::string_view person = Trimmed(personName);
    const std::string_view place = Trimmed(placeName);
    const std::string_view nakshatra = NameOf(moon.Position.Nakshatra);

    std::string line;
    // With a name the clause reads "Asha Rao · born"; without one, the line starts with a capital
    // "Born".
    if (!person.empty()) {
        line += person;
        line += Separator;
        line += "born ";
    } else {
        line += "Born ";
    }
    // The birth and both crossings use the same clockOffsetMinutes, so all three are shown on the
    // birth's own clock.
    line += DateAndClock(CivilMomentOf(moon.BirthT, clockOffsetMinutes));
    if (!place.empty()) {
        line += ", ";
        line += place;
    }
    line += Separator;
    line += "Moon " + SignDegreesText(moon.Position);
    line += Separator;
    line += std::string(nakshatra) + ", pada " + std::to_string(moon.Position.Pada);
    line += Separator;
    line += "in " + std::string(nakshatra) + " from " +
            DateAndClock(CivilMomentOf(moon.EnteredT, clockOffsetMinutes)) + " to " +
            DateAndClock(CivilMomentOf(moon.LeavesT, clockOffsetMinutes)) +
            " (clock time of the birth zone)";
    return line;
}

// Example: 80000 s since entry and 720 s until exit give Later true, Seconds 720 and the next
// nakshatra. When both gaps are equal, the strict comparison picks the entry. llround rounds each
// gap to the nearest second.
NearestCrossing NearestCrossingOf(const MoonCertainty& moon) {
    const long long sinceEntry = std::llround((moon.BirthT - moon.EnteredT) * SecondsPerCentury);
    const long long untilExit = std::llround((moon.LeavesT - moon.BirthT) * SecondsPerCentury);
    NearestCrossing c{};
    c.Later = untilExit < sinceEntry;
    c.Seconds = c.Later ? untilExit : sinceEntry;
    const int k = moon.Position.Nakshatra;
    // Wraps as NameOf does: k = 26 with a later crossing gives 0, and k = 0 with an earlier one
    // gives 26.
    c.OtherNakshatra = ((c.Later ? k + 1 : k - 1) % 27 + 27) % 27;
    c.TooCloseToCall = c.Seconds <= TooCloseSeconds;
    return c;
}

std::string ReadingCertaintyLine(const MoonCertainty& moon) {
    const NearestCrossing crossing = NearestCrossingOf(moon);
    const bool later = crossing.Later;
    const long long gap = crossing.Seconds;
    // Empty when the birth is more than 30 minutes from both crossings.
    if (gap > CallableSeconds) return {};

    const int k = moon.Position.Nakshatra;
    if (crossing.TooCloseToCall) {
        // The boundary is named in the Moon's direction of travel: current then next for a later
        // crossing, previous then current for an earlier one.
        const std::string_view first = NameOf(later ? k : k - 1);
        const std::string_view second = NameOf(later ? k + 1 : k);
        return "The Moon is within 6 minutes of the " + std::string(first) + "\u2013" +
               std::string(second) +
               " boundary: the reading is too close to call; check the recorded time.";
    }
    // Rounded up: a birth that many minutes away lies past the crossing. Gaps of 6 minutes or
    // less took the branch above, so the count is 7 to 30 and always plural.
    const long long minutes = (gap + 59) / 60;
    return "A birth " + std::to_string(minutes) + " minutes " + (later ? "later" : "earlier") +
           " would give " + std::string(NameOf(crossing.OtherNakshatra)) +
           ": check the recorded time.";
}

std::string OpenedReadingLine(std::string_view nakshatraName, std::string_view fileName) {
    std::string_view file = Trimmed(fileName);
    // Both separators are accepted, so POSIX and Windows paths both show only their last
    // component; a name ending in a separator leaves nothing, and the "opened from" part is then
    // dropped.
    const auto slash = file.find_last_of("/\\");
    if (slash != std::string_view::npos) file = file.substr(slash + 1);
    std::string line(Trimmed(nakshatraName));
    if (!file.empty()) {
        // The separator goes in only when both the nakshatra name and the file name are present.
        if (!line.empty()) line += Separator;
        line += "opened from ";
        line += file;
    }
    return line;
}

}  // namespace tarabead::modVedicEphemeris
