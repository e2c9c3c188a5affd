#include "places/Atlas.h"

#include <geonames.h>
#include <libintl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tarabead::places {

namespace {

// Sentinel left in a folded text where an apostrophe stood, settled once the next letter is known.
constexpr char kApostrophe = '\x01';

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsApostrophe(gunichar c) {
    switch (c) {
        case '\'':
        case '`':
        case 0x00B4:  // acute accent
        case 0x02BB:  // modifier letter turned comma (ʻokina)
        case 0x02BC:  // modifier letter apostrophe
        case 0x02BE:  // modifier letter right half ring (ʾ)
        case 0x02BF:  // modifier letter left half ring (ʿ)
        case 0x2018:
        case 0x2019:
            return true;
        default:
            return false;
    }
}

// Latin letters that carry no accent in Unicode's sense and so do not decompose: their usual
// spelling in plain Latin letters.
const char* LatinLetterSpelling(gunichar c) {
    switch (c) {
        case 0x00C6:
            return "AE";
        case 0x00D0:
            return "D";
        case 0x00D8:
            return "O";
        case 0x00DE:
            return "Th";
        case 0x00DF:
            return "ss";
        case 0x00E6:
            return "ae";
        case 0x00F0:
            return "d";
        case 0x00F8:
            return "o";
        case 0x00FE:
            return "th";
        case 0x0110:
            return "D";
        case 0x0111:
            return "d";
        case 0x0126:
            return "H";
        case 0x0127:
            return "h";
        case 0x0131:
            return "i";
        case 0x0141:
            return "L";
        case 0x0142:
            return "l";
        case 0x014A:
            return "Ng";
        case 0x014B:
            return "ng";
        case 0x0152:
            return "OE";
        case 0x0153:
            return "oe";
        case 0x0166:
            return "T";
        case 0x0167:
            return "t";
        case 0x018E:
            return "E";
        case 0x018F:
            return "E";
        case 0x01DD:
            return "e";
        case 0x0259:
            return "e";
        case 0x1E9E:
            return "SS";
        case 0x04E8:
            return "O";  // Cyrillic barred o (Mongolian)
        case 0x04E9:
            return "o";
        case 0x04AE:
            return "U";  // Cyrillic straight u (Mongolian)
        case 0x04AF:
            return "u";
        default:
            return nullptr;
    }
}

// Russian and Mongolian Cyrillic а to я, romanized.
constexpr std::array<const char*, 32> kCyrillic{
    "a", "b", "v", "g", "d", "e",  "zh", "z",  "i",  "i",    "k", "l", "m", "n", "o",  "p",
    "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "",  "y", "",  "e", "yu", "ya"};

void AppendSpelling(std::string& out, const char* spelling, bool capital) {
    for (const char* p = spelling; *p; ++p) {
        out += (capital && p == spelling) ? static_cast<char>(*p - 'a' + 'A') : *p;
    }
}

// Folds one code point onto the output: letters (and digits when kept) as they are, a blank for
// any other sign, nothing for a combining mark.
void FoldCodePoint(std::string& out, gunichar c, bool keepDigits) {
    if (c < 0x80) {
        const char a = static_cast<char>(c);
        out += (IsAsciiLetter(a) || (keepDigits && IsAsciiDigit(a))) ? a : ' ';
        return;
    }
    if (IsApostrophe(c)) {
        out += kApostrophe;
        return;
    }
    if (const char* spelling = LatinLetterSpelling(c)) {
        out += spelling;
        return;
    }
    if (c >= 0x0410 && c <= 0x044F) {
        const bool capital = c < 0x0430;
        AppendSpelling(out, kCyrillic[(c - 0x0410) % 32], capital);
        return;
    }
    // Compatibility decomposition: "é" is "e" and an accent, "ﬁ" is "fi", "ё" is "е" and a mark.
    gunichar parts[G_UNICHAR_MAX_DECOMPOSITION_LENGTH];
    const gsize n = g_unichar_fully_decompose(c, TRUE, parts, G_UNICHAR_MAX_DECOMPOSITION_LENGTH);
    if (n == 1 && parts[0] == c) {
        if (!g_unichar_ismark(c)) out += ' ';
        return;
    }
    for (gsize i = 0; i < n; ++i) FoldCodePoint(out, parts[i], keepDigits);
}

// The shared folding: apostrophes settled, blanks collapsed, none at the start; a blank at the end
// is kept only when keepTrailingBlank.
std::string Fold(std::string_view utf8, bool keepDigits, bool keepTrailingBlank) {
    std::string raw;
    raw.reserve(utf8.size());
    const char* p = utf8.data();
    const char* end = p + utf8.size();
    while (p < end) {
        const gunichar c = g_utf8_get_char_validated(p, end - p);
        if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) {
            raw += ' ';  // a byte that is not UTF-8
            ++p;
            continue;
        }
        FoldCodePoint(raw, c, keepDigits);
        p = g_utf8_next_char(p);
    }
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == kApostrophe) {
            // "N'Djamena" → "N Djamena"; "Raʼs", "Hawai'i" → "Ras", "Hawaii".
            const bool beforeCapital = i + 1 < raw.size() && raw[i + 1] >= 'A' && raw[i + 1] <= 'Z';
            if (!beforeCapital) continue;
            c = ' ';
        }
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    if (!out.empty() && out.back() == ' ' && !keepTrailingBlank) out.pop_back();
    return out;
}

std::string Lower(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

std::string SearchKey(std::string_view utf8, bool keepTrailingBlank = false) {
    return Lower(Fold(utf8, true, keepTrailingBlank));
}

struct Entry {
    Place place;
    std::string key;      // folded name
    std::string state;    // folded state
    std::string country;  // folded country
    std::string code;     // country code, lower case
};

std::size_t HeapBytes(const std::string& s) {
    // Short texts live inside the string object itself.
    return s.capacity() > std::string().capacity() ? s.capacity() + 1 : 0;
}

std::string Text(const gchar* s) { return s ? std::string(s) : std::string(); }

struct Index {
    std::vector<Entry> entries;  // by key, then most populous first
    std::size_t bytes = 0;

    Index() {
        // Place names in their English spelling whatever the user's language, so that the window
        // and the command line spell a place alike and a typed "Munich" always finds Munich.
        bindtextdomain("geonames", "/dev/null");
        // Reading a text out of the database costs some microseconds; a country's name is read
        // once, under its code.
        std::vector<std::pair<std::string, std::string>> countries;
        const gint n = geonames_get_n_cities();
        entries.reserve(static_cast<std::size_t>(std::max(n, 0)));
        for (gint i = 0; i < n; ++i) {
            GeonamesCity* city = geonames_get_city(i);
            if (!city) continue;
            Entry e;
            e.place.Name = Text(geonames_city_get_name(city));
            e.place.State = Text(geonames_city_get_state(city));
            e.place.CountryCode = Text(geonames_city_get_country_code(city));
            auto known = std::find_if(countries.begin(), countries.end(), [&](const auto& c) {
                return c.first == e.place.CountryCode;
            });
            if (known == countries.end()) {
                countries.emplace_back(e.place.CountryCode, Text(geonames_city_get_country(city)));
                known = countries.end() - 1;
            }
            e.place.Country = known->second;
            e.place.TimeZone = Text(geonames_city_get_timezone(city));
            e.place.Latitude = geonames_city_get_latitude(city);
            e.place.Longitude = geonames_city_get_longitude(city);
            e.place.Population = geonames_city_get_population(city);
            geonames_city_free(city);
            e.key = SearchKey(e.place.Name);
            if (e.key.empty()) continue;
            e.state = SearchKey(e.place.State);
            e.country = SearchKey(e.place.Country);
            e.code = Lower(e.place.CountryCode);
            entries.push_back(std::move(e));
        }
        // Sorted through an order of positions: an entry is too large to move about cheaply.
        std::vector<std::uint32_t> order(entries.size());
        for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&](std::uint32_t i, std::uint32_t j) {
            const Entry& a = entries[i];
            const Entry& b = entries[j];
            if (a.key != b.key) return a.key < b.key;
            if (a.place.Population != b.place.Population)
                return a.place.Population > b.place.Population;
            return a.place.Name < b.place.Name;
        });
        std::vector<Entry> sorted;
        sorted.reserve(entries.size());
        for (std::uint32_t i : order) sorted.push_back(std::move(entries[i]));
        entries = std::move(sorted);
        bytes = entries.capacity() * sizeof(Entry);
        for (const Entry& e : entries) {
            for (const std::string* s :
                 {&e.place.Name, &e.place.State, &e.place.Country, &e.place.CountryCode,
                  &e.place.TimeZone, &e.key, &e.state, &e.country, &e.code}) {
                bytes += HeapBytes(*s);
            }
        }
    }
};

const Index& TheIndex() {
    static const Index index;
    return index;
}

bool Begins(const std::string& text, const std::string& prefix) { return text.starts_with(prefix); }

// Whether one of the words of a folded text begins with the part: "maine" names "State of Maine".
bool NamedBy(const std::string& text, const std::string& part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        if (at == 0 || text[at - 1] == ' ') return true;
    }
    return false;
}

bool IsCountry(const Entry& e, const std::string& part) {
    if (NamedBy(e.country, part) || e.code == part) return true;
    return (part == "usa" && e.code == "us") || (part == "uk" && e.code == "gb");
}

}  // namespace

std::vector<Place> FindPlaces(std::string_view text, std::size_t limit) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        parts.emplace_back(
            text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // A blank typed after a whole word asks for that name or names that go on with another word:
    // "san " is San or San Antonio, but not Sanaa.
    const std::string prefix = SearchKey(parts[0], parts.size() == 1);
    std::string key = prefix;
    if (!key.empty() && key.back() == ' ') key.pop_back();
    if (key.empty() || limit == 0) return {};
    std::vector<std::string> qualifiers;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (std::string q = SearchKey(parts[i]); !q.empty()) qualifiers.push_back(std::move(q));
    }
    auto qualifies = [&](const Entry& e) {
        switch (qualifiers.size()) {
            case 0:
                return true;
            case 1:
                return NamedBy(e.state, qualifiers[0]) || IsCountry(e, qualifiers[0]);
            default:
                return NamedBy(e.state, qualifiers[0]) && IsCountry(e, qualifiers[1]);
        }
    };

    const auto& entries = TheIndex().entries;
    const auto first =
        std::lower_bound(entries.begin(), entries.end(), key,
                         [](const Entry& e, const std::string& k) { return e.key < k; });
    const auto last = std::partition_point(first, entries.end(),
                                           [&](const Entry& e) { return Begins(e.key, key); });

    std::vector<Place> found;
    auto it = first;
    for (; it != last && it->key == key; ++it) {  // whole-name matches, already most populous first
        if (found.size() == limit) return found;
        if (qualifies(*it)) found.push_back(it->place);
    }
    std::vector<const Entry*> longer;
    for (; it != last; ++it) {
        if (Begins(it->key, prefix) && qualifies(*it)) longer.push_back(&*it);
    }
    const std::size_t take = std::min(limit - found.size(), longer.size());
    std::partial_sort(longer.begin(), longer.begin() + static_cast<std::ptrdiff_t>(take),
                      longer.end(), [](const Entry* a, const Entry* b) {
                          if (a->place.Population != b->place.Population)
                              return a->place.Population > b->place.Population;
                          return a->key < b->key;
                      });
    for (std::size_t i = 0; i < take; ++i) found.push_back(longer[i]->place);
    return found;
}

void PrepareAtlas() { TheIndex(); }

AtlasFigures AtlasSize() {
    const Index& index = TheIndex();
    return {index.entries.size(), index.bytes};
}

std::string FoldToLetters(std::string_view utf8) { return Fold(utf8, false, false); }

ArcMinutes RoundToArcMinute(double degrees) {
    const bool positive = !std::signbit(degrees);
    // Whole minutes first, so that 59.5′ and more carry into the next degree.
    const long minutes = std::lround(std::fabs(degrees) * 60.0);
    return {static_cast<int>(minutes / 60), static_cast<int>(minutes % 60), positive};
}

}  // namespace tarabead::places
