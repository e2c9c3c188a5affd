// An offline atlas of the world's towns and cities (Debian's copy of the geonames.org city list):
// look a place up by its name as the user types it, and fold its names and coordinates into the
// forms the birth-details fields take.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarabead::places {

/// One town or city of the atlas. Texts are UTF-8, in their English (geonames.org) spelling.
struct Place {
    std::string Name;         ///< "São Paulo"
    std::string State;        ///< first-level region: "São Paulo", "Maharashtra"; may be empty
    std::string Country;      ///< "Brazil", "India", "United States of America"
    std::string CountryCode;  ///< ISO 3166 two-letter code: "BR", "IN", "US"
    std::string TimeZone;     ///< IANA zone: "America/Sao_Paulo"
    double Latitude = 0;      ///< degrees, north positive
    double Longitude = 0;     ///< degrees, east positive
    std::uint32_t Population = 0;
    /// The other name of the place that a search matched, as its catalog writes it: "Poona" for
    /// Pune, "München" for Munich. Empty when the place's own name matched.
    std::string MatchedName;
};

/// Places with a name that begins with the text, at most `limit` of them. A place's names are its
/// own and its other names: former names and names in other languages from the atlas's catalogs
/// ("Poona" and "पुणे" find Pune, "Wien" Vienna). Places with a name, own or other, that is the
/// whole text come first; then places whose own name begins with it; then places whose other name
/// does; each group most populous first. A place comes once, with the name that matched in
/// MatchedName when it is not its own. Case, accents and punctuation do not count
/// ("sao paulo" finds São Paulo, "st louis" finds St. Louis). Text after a comma narrows the
/// match: "City, State", "City, Country" (name or two-letter code; "USA" and "UK" also serve) or
/// "City, State, Country", each part matching the beginning of the state's or country's name.
/// Text that folds to nothing finds nothing.
std::vector<Place> FindPlaces(std::string_view text, std::size_t limit = 10);

/// Builds the atlas's search index now rather than at the first search (it takes some tenths of
/// a second: the places and some 190 catalogs of other names are read); safe to call from any
/// thread, and more than once.
void PrepareAtlas();

/// Size of the atlas once prepared: places held, other names indexed beside their own, and bytes
/// of memory used by the index.
struct AtlasFigures {
    std::size_t Places = 0;
    std::size_t OtherNames = 0;
    std::size_t IndexBytes = 0;
};
AtlasFigures AtlasSize();

/// A UTF-8 text folded to the letters A-Z, a-z and the blank: accents and marks dropped
/// ("São Paulo" → "Sao Paulo"), letters of other forms spelled out ("ß" → "ss", "ı" → "i"),
/// apostrophes dropped inside a word ("Raʼs" → "Ras") and read as a break before a capital
/// ("N'Djamena" → "N Djamena"), every other sign, digit or hyphen a blank ("Île-de-France" →
/// "Ile de France"); runs of blanks become one, none at either end.
std::string FoldToLetters(std::string_view utf8);

/// An angle rounded to the nearest arc minute, as the latitude and longitude fields take it.
struct ArcMinutes {
    int Degrees = 0;
    int Minutes = 0;       ///< 0 to 59
    bool Positive = true;  ///< north for a latitude, east for a longitude
};

/// Rounds degrees (north or east positive) to the nearest arc minute; 59.5′ and more carry into the
/// next degree. The side is that of the angle given, even when it rounds to 0°00′.
ArcMinutes RoundToArcMinute(double degrees);

}  // namespace tarabead::places
