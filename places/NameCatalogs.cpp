#include "places/NameCatalogs.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tarabead::places {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;

// A GeoNames id: decimal digits only, no sign, within 32 bits (the ids run to about 12 million).
bool ParseId(std::string_view text, std::uint32_t& id) {
    if (text.empty() || text.size() > 9) return false;
    std::uint32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    id = value;
    return true;
}

}  // namespace

std::vector<CatalogName> ReadNameCatalog(std::string_view bytes) {
    // Header: magic, revision, number of strings, offset of the table of keys, offset of the
    // table of translations; each table holds (length, offset) pairs of 32-bit words.
    if (bytes.size() < 20) return {};
    std::uint32_t magic;
    std::memcpy(&magic, bytes.data(), 4);
    if (magic != kMagic && magic != kMagicSwapped) return {};
    const bool swapped = magic == kMagicSwapped;
    auto word = [&](std::uint64_t at) {
        std::uint32_t w;
        std::memcpy(&w, bytes.data() + at, 4);
        if (swapped) w = __builtin_bswap32(w);
        return w;
    };
    const std::uint64_t count = word(8);
    const std::uint64_t keys = word(12);
    const std::uint64_t translations = word(16);
    if (keys + count * 8 > bytes.size() || translations + count * 8 > bytes.size()) return {};
    // A text: its length and offset from a table, within the file, with room for its closing NUL.
    auto text = [&](std::uint64_t table, std::uint64_t i, std::string_view& out) {
        const std::uint64_t length = word(table + i * 8);
        const std::uint64_t offset = word(table + i * 8 + 4);
        if (offset + length >= bytes.size()) return false;
        out = bytes.substr(offset, length);
        return true;
    };
    std::vector<CatalogName> names;
    names.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        std::string_view key, name;
        if (!text(keys, i, key) || !text(translations, i, name)) return {};
        std::uint32_t id;
        if (!ParseId(key, id)) continue;
        // Plural forms would follow the first after a NUL; a place's name has none.
        name = name.substr(0, name.find('\0'));
        if (name.empty()) continue;
        names.push_back({id, name});
    }
    return names;
}

std::vector<std::string> NameCatalogPaths(const std::string& localeFolder) {
    std::vector<std::string> paths;
    std::error_code error;
    for (std::filesystem::directory_iterator it(localeFolder, error), end; !error && it != end;
         it.increment(error)) {
        std::filesystem::path catalog = it->path() / "LC_MESSAGES" / "geonames.mo";
        std::error_code missing;
        if (std::filesystem::is_regular_file(catalog, missing)) paths.push_back(catalog.string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace tarabead::places
