// The atlas's names of places in other languages and from other times: the gettext catalogs
// (geonames.mo) that Debian's libgeonames-common installs for some 190 languages, each mapping a
// GeoNames id ("1259229") to the place's name in that language ("Poona", "पुणे").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarabead::places {

/// One translation of a catalog: the GeoNames id and the name as the catalog writes it (UTF-8),
/// within the catalog's bytes.
struct CatalogName {
    std::uint32_t GeonamesId = 0;
    std::string_view Name;
};

/// The names of one catalog file's bytes (GNU .mo, either byte order), valid as long as the bytes
/// are. Entries whose key is not a GeoNames id (the catalog's header, any other text) or whose
/// name is empty are left out. Bytes that are not a whole catalog (too short, wrong magic number,
/// a table or text running past the end) give no names at all.
std::vector<CatalogName> ReadNameCatalog(std::string_view bytes);

/// Paths of the geonames catalogs installed under a locale folder ("/usr/share/locale"), one per
/// language, in the order of their language codes.
std::vector<std::string> NameCatalogPaths(const std::string& localeFolder);

}  // namespace tarabead::places
