/*
 * Builds a Reading either from a request's birth details or from an opened file, and turns it into
 * the lines shown above its reports. Both builders set Birth first and then call ComputeMoon,
 * which reads Birth's BirthDetails and fills MoonNakshatraName and Moon. A request takes its
 * NakshatraName from the Moon, while a file keeps the name it was given. ReadingHeadingLines then
 * picks the birth-details lines or the opened-file line from what the Reading holds.
 */
#include "result/core/Reading.h"

#include <utility>

#include "chart/ReadingLines.h"
#include "chart/modVedicEphemeris.h"

namespace tarabead::result {

namespace {

std::string Trimmed(const std::string& text) {
    // Only space, tab, CR and LF count as blanks; any other whitespace is kept.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t from = 0, to = text.size();
    while (from < to && blank(text[from])) ++from;
    while (to > from && blank(text[to - 1])) --to;
    return text.substr(from, to - from);
}

// The Moon of the birth details: one evaluation of the series at the birth, then the crossings
// searched from the longitude it gave.
void ComputeMoon(Reading& reading) {
    namespace eph = modVedicEphemeris;
    const eph::MoonNakshatraResult moon = eph::ComputeMoonNakshatra(reading.Birth->BirthDetails);
    reading.MoonNakshatraName = std::string(moon.Name);
    reading.Moon = eph::MoonCertaintyAt(moon.T, moon.Sidereal);
}

}  // namespace

// A reading without birth details gives an empty name.
std::string Reading::PersonName() const { return Birth ? Trimmed(Birth->PersonName) : ""; }

Reading ReadingOfRequest(SavedBirth birth) {
    Reading reading;
    reading.Birth = std::move(birth);
    ComputeMoon(reading);
    // Must follow ComputeMoon, which sets MoonNakshatraName; the two names are then equal, so a
    // request never gets the mismatch line.
    reading.NakshatraName = reading.MoonNakshatraName;
    return reading;
}

Reading ReadingOfFile(std::string nakshatraName, std::optional<SavedBirth> birth,
                      std::string path) {
    Reading reading;
    reading.Birth = std::move(birth);
    reading.NakshatraName = std::move(nakshatraName);
    reading.FilePath = std::move(path);
    // ComputeMoon dereferences Birth, so a one-line file leaves Moon empty and MoonNakshatraName
    // blank.
    if (reading.Birth) ComputeMoon(reading);
    return reading;
}

std::vector<std::string> ReadingHeadingLines(const Reading& reading) {
    namespace eph = modVedicEphemeris;
    std::vector<std::string> lines;
    // The identity lines need both; a Reading holding Birth without Moon falls through to the
    // file-path check.
    if (reading.Birth && reading.Moon) {
        lines.push_back(eph::ReadingIdentityLine(
            reading.PersonName(), Trimmed(reading.Birth->City), *reading.Moon,
            eph::ClockOffsetMinutes(reading.Birth->BirthDetails)));
        if (std::string certainty = eph::ReadingCertaintyLine(*reading.Moon); !certainty.empty())
            lines.push_back(std::move(certainty));
        // Only a file can get here with differing names, e.g. a file naming Revati whose details
        // give Pushya.
        if (reading.MoonNakshatraName != reading.NakshatraName) {
            lines.push_back("This file names " + reading.NakshatraName +
                            ", but its birth details give " + reading.MoonNakshatraName +
                            "; the reports are those of " + reading.NakshatraName + ".");
        }
    } else if (!reading.FilePath.empty()) {
        // Without a FilePath either, nothing is added and the result is empty.
        lines.push_back(eph::OpenedReadingLine(reading.NakshatraName, reading.FilePath));
    }
    return lines;
}

}  // namespace tarabead::result
