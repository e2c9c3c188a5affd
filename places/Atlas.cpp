#include "places/Atlas.h"

#include <geonames.h>
#include <libintl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <fstream>
#include <iterator>
#include <limits>
#include <unordered_map>
#include <utility>

#include "places/NameCatalogs.h"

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

// A letter of another script than the Latin one and the Russian Cyrillic spelled out above
// (Devanagari, Greek, Han, Arabic...), kept in lower case; the Greek final sigma is the sigma.
void AppendOtherScript(std::string& out, gunichar c) {
    gunichar lower = g_unichar_tolower(c);
    if (lower == 0x03C2) lower = 0x03C3;
    char utf8[6];
    out.append(utf8, static_cast<std::size_t>(g_unichar_to_utf8(lower, utf8)));
}

// A vowel sign or other mark that belongs to one script ("ु" of Devanagari), unlike the accents
// shared by every script, which are dropped.
bool IsScriptMark(gunichar c) {
    if (!g_unichar_ismark(c)) return false;
    const GUnicodeScript script = g_unichar_get_script(c);
    return script != G_UNICODE_SCRIPT_INHERITED && script != G_UNICODE_SCRIPT_COMMON &&
           script != G_UNICODE_SCRIPT_UNKNOWN;
}

// How a text is folded: digits kept or made blanks; letters of other scripts kept (in lower case)
// or made blanks.
struct Folding {
    bool keepDigits = false;
    bool keepOtherScripts = false;
};

// Folds one code point onto the output: letters (and digits when kept) as they are, a blank for
// any other sign, nothing for a combining mark.
void FoldCodePoint(std::string& out, gunichar c, Folding how) {
    if (c < 0x80) {
        const char a = static_cast<char>(c);
        out += (IsAsciiLetter(a) || (how.keepDigits && IsAsciiDigit(a))) ? a : ' ';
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
        if (how.keepOtherScripts && (g_unichar_isalpha(c) || IsScriptMark(c))) {
            AppendOtherScript(out, c);
        } else if (!g_unichar_ismark(c)) {
            out += ' ';
        }
        return;
    }
    for (gsize i = 0; i < n; ++i) FoldCodePoint(out, parts[i], how);
}

// The shared folding: apostrophes settled, blanks collapsed, none at the start; a blank at the end
// is kept only when keepTrailingBlank.
std::string Fold(std::string_view utf8, Folding how, bool keepTrailingBlank) {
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
        FoldCodePoint(raw, c, how);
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

// The form in which names are indexed and looked up: letters and digits, and the letters of
// other scripts as they are, so that "पुणे" finds Pune as "Poona" does.
std::string SearchKey(std::string_view utf8, bool keepTrailingBlank = false) {
    return Lower(Fold(utf8, {.keepDigits = true, .keepOtherScripts = true}, keepTrailingBlank));
}

// Whether every letter of a text is a Latin one ("München", "Poona"; not "Москва", "पुणे").
bool InLatinLetters(std::string_view utf8) {
    const char* p = utf8.data();
    const char* end = p + utf8.size();
    while (p < end) {
        const gunichar c = g_utf8_get_char_validated(p, end - p);
        if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) {
            ++p;
            continue;
        }
        if (g_unichar_isalpha(c) && g_unichar_get_script(c) != G_UNICODE_SCRIPT_LATIN) {
            return false;
        }
        p = g_utf8_next_char(p);
    }
    return true;
}

struct Entry {
    Place place;
    std::string state;    // folded state
    std::string country;  // folded country
    std::string code;     // country code, lower case
};

// A name under which a place is found: its own or one of its other names. The texts live in the
// index's pool of characters; a name is small so that a hundred thousand of them cost little.
struct Name {
    std::uint32_t key = 0;             // folded name, at this offset in the pool
    std::uint32_t spelling = 0;        // the other name as the catalog writes it, in the pool
    std::uint32_t place = 0;           // entry of the place
    std::uint16_t keyLength = 0;       // bytes of the key
    std::uint16_t spellingLength = 0;  // 0 for the place's own name
    bool latin = true;                 // the name is written in Latin letters
    std::uint8_t catalogs = 0;         // catalogs that spell it so (at most 255 counted)
};

std::size_t HeapBytes(const std::string& s) {
    // Short texts live inside the string object itself.
    return s.capacity() > std::string().capacity() ? s.capacity() + 1 : 0;
}

std::string Text(const gchar* s) { return s ? std::string(s) : std::string(); }

// The GeoNames id of a city of the library: the first text of its record, which the library keys
// its catalogs by. Zero when the record is not laid out that way.
std::uint32_t GeonamesId(GeonamesCity* city) {
    if (!g_variant_is_container(city) || g_variant_n_children(city) == 0) return 0;
    GVariant* first = g_variant_get_child_value(city, 0);
    std::uint32_t id = 0;
    if (g_variant_is_of_type(first, G_VARIANT_TYPE_STRING)) {
        const gchar* digits = g_variant_get_string(first, nullptr);
        for (; *digits >= '0' && *digits <= '9' && id < 100'000'000; ++digits) {
            id = id * 10 + static_cast<std::uint32_t>(*digits - '0');
        }
        if (*digits) id = 0;
    }
    g_variant_unref(first);
    return id;
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return {};
    return bytes;
}

// Where Debian's libgeonames-common installs the catalogs of the places' other names.
constexpr const char* kCatalogFolder = "/usr/share/locale";

// The distinct spellings of the catalogs, each held once and numbered, while the index is built.
class Spellings {
  public:
    std::uint32_t Number(std::string_view text) {
        if (const auto known = numbers_.find(text); known != numbers_.end()) return known->second;
        const auto number = static_cast<std::uint32_t>(texts_.size());
        texts_.emplace_back(text);  // the table's key views this copy, not the catalog's bytes
        numbers_.emplace(texts_.back(), number);
        return number;
    }
    const std::string& operator[](std::uint32_t number) const { return texts_[number]; }
    std::size_t size() const { return texts_.size(); }

  private:
    std::deque<std::string> texts_;  // a deque moves none of its texts as it grows
    std::unordered_map<std::string_view, std::uint32_t> numbers_;
};

struct Index {
    std::vector<Entry> entries;
    std::vector<Name> names;  // by key, then most populous first, the place's own name first
    std::string pool;
    std::size_t otherNames = 0;
    std::size_t bytes = 0;

    std::string_view Key(const Name& n) const { return {pool.data() + n.key, n.keyLength}; }
    std::string_view Spelling(const Name& n) const {
        return {pool.data() + n.spelling, n.spellingLength};
    }

    Index() {
        // Place names in their English spelling whatever the user's language, so that the window
        // and the command line spell a place alike and a typed "Munich" always finds Munich.
        bindtextdomain("geonames", "/dev/null");
        std::unordered_map<std::uint32_t, std::uint32_t> byId;
        ReadPlaces(byId);
        AddOtherNames(byId);
        std::sort(names.begin(), names.end(), [&](const Name& a, const Name& b) {
            if (const auto order = Key(a) <=> Key(b); order != 0) return order < 0;
            const std::uint32_t pa = entries[a.place].place.Population;
            const std::uint32_t pb = entries[b.place].place.Population;
            if (pa != pb) return pa > pb;
            if (a.place != b.place) return a.place < b.place;
            if ((a.spellingLength == 0) != (b.spellingLength == 0)) return a.spellingLength == 0;
            if (a.catalogs != b.catalogs) return a.catalogs > b.catalogs;
            return Spelling(a) < Spelling(b);
        });
        names.shrink_to_fit();
        pool.shrink_to_fit();
        bytes =
            entries.capacity() * sizeof(Entry) + names.capacity() * sizeof(Name) + pool.capacity();
        for (const Entry& e : entries) {
            for (const std::string* s :
                 {&e.place.Name, &e.place.State, &e.place.Country, &e.place.CountryCode,
                  &e.place.TimeZone, &e.state, &e.country, &e.code}) {
                bytes += HeapBytes(*s);
            }
        }
#ifdef __GLIBC__
        // The catalogs and tables read to build the index are freed by now; their memory goes
        // back to the system rather than stay idle in the program's heap.
        malloc_trim(0);
#endif
    }

    std::uint32_t Append(std::string_view text) {
        const auto at = static_cast<std::uint32_t>(pool.size());
        pool += text;
        return at;
    }

    // The places of the library, each under its own name folded, and a table from GeoNames id to
    // entry for the catalogs.
    void ReadPlaces(std::unordered_map<std::uint32_t, std::uint32_t>& byId) {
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
            const std::uint32_t id = GeonamesId(city);
            geonames_city_free(city);
            const std::string key = SearchKey(e.place.Name);
            if (key.empty() || key.size() > 0xFFFF) continue;
            e.state = SearchKey(e.place.State);
            e.country = SearchKey(e.place.Country);
            e.code = Lower(e.place.CountryCode);
            const auto place = static_cast<std::uint32_t>(entries.size());
            if (id != 0) byId.emplace(id, place);
            Name own;
            own.place = place;
            own.key = Append(key);
            own.keyLength = static_cast<std::uint16_t>(key.size());
            names.push_back(own);
            entries.push_back(std::move(e));
        }
    }

    // The names of every catalog that differ from the place's own once folded, each (place,
    // spelling) once, with the number of catalogs that spell it so.
    void AddOtherNames(const std::unordered_map<std::uint32_t, std::uint32_t>& byId) {
        if (byId.empty()) return;
        Spellings spellings;
        std::vector<std::uint64_t> pairs;  // place, then spelling number
        pairs.reserve(1 << 18);            // the catalogs hold about 250,000 names of places
        for (const std::string& path : NameCatalogPaths(kCatalogFolder)) {
            const std::string bytes = FileBytes(path);
            for (const CatalogName& name : ReadNameCatalog(bytes)) {
                if (name.Name.size() > 0xFFFF) continue;
                if (auto place = byId.find(name.GeonamesId); place != byId.end()) {
                    pairs.push_back(std::uint64_t{place->second} << 32 |
                                    spellings.Number(name.Name));
                }
            }
        }
        std::sort(pairs.begin(), pairs.end());
        // Each spelling's folded key and its place in the pool, made at its first use.
        constexpr std::uint32_t kNotYet = std::numeric_limits<std::uint32_t>::max();
        struct Folded {
            std::uint32_t key = kNotYet, spelling = 0;
            std::uint16_t keyLength = 0;
            bool latin = true;
        };
        std::vector<Folded> folded(spellings.size());
        for (std::size_t i = 0; i < pairs.size();) {
            std::size_t j = i + 1;
            while (j < pairs.size() && pairs[j] == pairs[i]) ++j;
            const auto place = static_cast<std::uint32_t>(pairs[i] >> 32);
            const auto number = static_cast<std::uint32_t>(pairs[i]);
            const std::size_t catalogs = j - i;
            i = j;
            Folded& f = folded[number];
            if (f.key == kNotYet) {
                const std::string& spelling = spellings[number];
                const std::string key = SearchKey(spelling);
                if (key.empty() || key.size() > 0xFFFF) {
                    f.key = 0;  // no letter or digit: nothing would find it
                    continue;
                }
                f.key = Append(key);
                f.keyLength = static_cast<std::uint16_t>(key.size());
                f.spelling = Append(spelling);
                f.latin = InLatinLetters(spelling);
            }
            if (f.keyLength == 0) continue;
            // A name that folds to the place's own adds nothing ("Bogota" for Bogotá).
            const Name& own = names[place];
            if (Key(own) == std::string_view(pool.data() + f.key, f.keyLength)) continue;
            Name n;
            n.place = place;
            n.key = f.key;
            n.keyLength = f.keyLength;
            n.spelling = f.spelling;
            n.spellingLength = static_cast<std::uint16_t>(spellings[number].size());
            n.latin = f.latin;
            n.catalogs = static_cast<std::uint8_t>(std::min<std::size_t>(catalogs, 255));
            names.push_back(n);
            ++otherNames;
        }
    }
};

const Index& TheIndex() {
    static const Index index;
    return index;
}

// Case folded for comparing spellings; bytes that are not UTF-8 become U+FFFD first, as GLib's
// case folding reads whole characters and would run past a cut one.
std::string CaseFolded(std::string_view utf8) {
    gchar* valid = g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size()));
    gchar* folded = g_utf8_casefold(valid, -1);
    std::string out(folded);
    g_free(folded);
    g_free(valid);
    return out;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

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

    const Index& index = TheIndex();
    const auto& names = index.names;
    const auto first =
        std::lower_bound(names.begin(), names.end(), key,
                         [&](const Name& n, const std::string& k) { return index.Key(n) < k; });
    const auto last = std::partition_point(
        first, names.end(), [&](const Name& n) { return index.Key(n).starts_with(key); });

    // Each place once, under the best of its names that match: a whole name before the beginning
    // of one, the place's own name before another, the other name spelled as typed, case aside
    // ("Pékin" rather than the commoner "Pekin"), one in the letters typed (Latin or not) before
    // one in other letters, then the spelling most catalogs share ("Bombay" rather than "Bombai").
    const std::string typed = CaseFolded(Trimmed(parts[0]));
    const bool typedInLatin = InLatinLetters(typed);
    auto whole = [&](const Name& n) { return n.keyLength == key.size(); };
    auto own = [](const Name& n) { return n.spellingLength == 0; };
    auto rank = [&](const Name& n) {
        if (own(n)) return whole(n) ? 0 : 8;
        // Only a whole name can be spelled as typed.
        const bool asTyped = whole(n) && CaseFolded(index.Spelling(n)) == typed;
        return (whole(n) ? 0 : 8) + 4 + (asTyped ? 0 : 2) + (n.latin == typedInLatin ? 0 : 1);
    };
    constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    constexpr std::uint32_t kElsewhere = kNone - 1;  // not in the state or country asked for
    std::vector<std::uint32_t> best(index.entries.size(), kNone);  // by place: index of its name
    std::vector<std::uint32_t> matched;                            // places, as first met
    for (auto it = first; it != last; ++it) {
        if (!whole(*it) && !index.Key(*it).starts_with(prefix)) continue;
        const auto at = static_cast<std::uint32_t>(it - names.begin());
        std::uint32_t& chosen = best[it->place];
        if (chosen == kElsewhere) continue;
        if (chosen == kNone) {
            // The state and country are asked once a place, however many of its names match.
            if (!qualifies(index.entries[it->place])) {
                chosen = kElsewhere;
                continue;
            }
            chosen = at;
            matched.push_back(it->place);
        } else if (const int r = rank(*it), was = rank(names[chosen]);
                   r < was || (r == was && it->catalogs > names[chosen].catalogs)) {
            chosen = at;
        }
    }
    // Whole names first, own or other; then names that begin with the text, the places' own
    // before other names, so that a city's exonyms in some language do not crowd out the towns
    // whose own names the user is typing ("Sa" is São Paulo, not Shanghai as "Sanghaj"). Each
    // group most populous first.
    auto group = [&](const Name& n) { return whole(n) ? 0 : own(n) ? 1 : 2; };
    const std::size_t take = std::min(limit, matched.size());
    std::partial_sort(matched.begin(), matched.begin() + static_cast<std::ptrdiff_t>(take),
                      matched.end(), [&](std::uint32_t a, std::uint32_t b) {
                          const Name& na = names[best[a]];
                          const Name& nb = names[best[b]];
                          if (group(na) != group(nb)) return group(na) < group(nb);
                          const std::uint32_t pa = index.entries[a].place.Population;
                          const std::uint32_t pb = index.entries[b].place.Population;
                          if (pa != pb) return pa > pb;
                          if (index.Key(na) != index.Key(nb)) return index.Key(na) < index.Key(nb);
                          return a < b;
                      });
    std::vector<Place> found;
    found.reserve(take);
    for (std::size_t i = 0; i < take; ++i) {
        const Name& n = names[best[matched[i]]];
        found.push_back(index.entries[n.place].place);
        if (n.spellingLength != 0) found.back().MatchedName = std::string(index.Spelling(n));
    }
    return found;
}

void PrepareAtlas() { TheIndex(); }

AtlasFigures AtlasSize() {
    const Index& index = TheIndex();
    return {index.entries.size(), index.otherNames, index.bytes};
}

std::string FoldToLetters(std::string_view utf8) { return Fold(utf8, {}, false); }

ArcMinutes RoundToArcMinute(double degrees) {
    const bool positive = !std::signbit(degrees);
    // Whole minutes first, so that 59.5′ and more carry into the next degree.
    const long minutes = std::lround(std::fabs(degrees) * 60.0);
    return {static_cast<int>(minutes / 60), static_cast<int>(minutes % 60), positive};
}

}  // namespace tarabead::places
