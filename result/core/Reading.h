// One reading, from the birth details or the file it came from to the nakshatra its reports are
// about: the value the main window makes once per request or opened file, and the result window
// keeps for its heading line, Save, Print and PDF.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chart/MoonCertainty.h"
#include "result/core/SavedBirth.h"

namespace tarabead::result {

struct Reading {
    /// The birth details as the user entered them (person, numbers, zone row or exact offset,
    /// place, and the atlas place and its IANA zone when the atlas gave them); nothing for a
    /// reading opened from a file that keeps only its nakshatra.
    std::optional<SavedBirth> Birth;
    /// The nakshatra both reports are about: the Moon's for a request, the file's first line for
    /// an opened reading.
    std::string NakshatraName;
    /// The nakshatra the birth details give, with the Moon's place and crossings at the birth;
    /// empty and nothing without birth details. Differs from NakshatraName only for a
    /// hand-edited file.
    std::string MoonNakshatraName;
    std::optional<modVedicEphemeris::MoonCertainty> Moon;
    /// The file the reading was opened from, as given; empty for a reading made by a request.
    std::string FilePath;

    /// The person's name without surrounding blanks; empty when the reading does not know it.
    std::string PersonName() const;
};

/// The reading of a request with these birth details: the Moon computed once, its nakshatra
/// the reading's NakshatraName.
Reading ReadingOfRequest(SavedBirth birth);

/// The reading of a file at path naming nakshatraName, with the birth details the file keeps
/// (nothing for a one-line file): the reports follow the file's name; the details, when there
/// are some, give the Moon's place as a request with them would.
Reading ReadingOfFile(std::string nakshatraName, std::optional<SavedBirth> birth, std::string path);

/// The lines above a reading's reports, in UTF-8. With birth details: the identity line, the
/// certainty line when the birth lies near a crossing, and a line when the file's nakshatra is
/// not the one the details give. A file without details: its nakshatra and the file's name. A
/// reading that knows neither: no lines.
std::vector<std::string> ReadingHeadingLines(const Reading& reading);

}  // namespace tarabead::result
