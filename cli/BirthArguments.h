// Birth details from the companion's arguments: the checked numbers of a batch row, and the birth
// options nakshatra and periods share (--date, --time, --zone or --offset, --longitude, --dst,
// --latitude, --place). ParseBirth, the check of one set of birth fields, is in CliCommands.h.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cli/CliCommands.h"
#include "core/BirthDetails.h"
#include "places/Atlas.h"
#include "places/ZoneNotes.h"

namespace tarabead::cli {

// A whole number of 1 to maxDigits decimal digits, nothing else (no sign, no blank). A loop of
// its own: at most four digits, and batch reads nine such numbers a row.
inline std::optional<int> Digits(std::string_view text, std::size_t maxDigits) {
    if (text.empty() || text.size() > maxDigits) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
        if (digit > 9) return std::nullopt;
        value = value * 10 + static_cast<int>(digit);
    }
    return value;
}

// Whether text is exactly the one character c (a test the batch makes several times a row).
inline bool IsOneChar(std::string_view text, char c) { return text.size() == 1 && text[0] == c; }

inline std::optional<int> InRange(std::string_view text, std::size_t maxDigits, int low, int high) {
    const auto value = Digits(text, maxDigits);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

// The birth details from checked numbers.
BirthDetails BirthFromNumbers(int day, int month, int year, int hour, int minute, int zoneRow,
                              int lonDeg, int lonMin, bool east, bool dst);

// The place of --place, with what the atlas and the time-zone history give for the birth.
struct AtlasBirth {
    places::Place Place;
    std::optional<places::ZoneProposal> Proposal;
    std::string Longitude;  // DEG:MIN{E|W}, rounded to the arc minute
};

/// A longitude of the atlas as the companion writes it: DEG:MIN{E|W}, to the arc minute.
std::string AtlasLongitude(double degrees);

// Birth details from the birth options shared by nakshatra and periods: --date and --time, and
// --zone and --longitude or --place. On a refusal the reason has been printed and status set.
struct ResolvedBirth {
    BirthDetails Details;
    std::optional<AtlasBirth> Atlas;
    std::string ZoneRow;
};
std::optional<ResolvedBirth> ResolveBirth(const Arguments& args, Streams& io,
                                          std::string_view command, int& status);

}  // namespace tarabead::cli
