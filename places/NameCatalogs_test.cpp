/*
 * Tests the catalog reader on catalogs built in memory and the path finder on the machine's own
 * locale folder. Catalog writes a GNU .mo image in either byte order from (key, translation)
 * pairs, and Listed turns the reader's output into one string, so each whole result is checked
 * with a single expectation. The broken-catalog cases change single bytes of a valid image, and
 * they rely on the layout Catalog produces: a 28-byte header followed by the key table.
 */
#include "places/NameCatalogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tarabead::places {
namespace {

// A GNU .mo catalog of the given (key, translation) pairs, written as msgfmt lays it out: the
// header, the table of keys, the table of translations, then the texts, each closed by a NUL.
std::string Catalog(const std::vector<std::pair<std::string, std::string>>& entries,
                    bool bigEndian = false) {
    std::string out;
    auto word = [&](std::uint32_t w) {
        for (int i = 0; i < 4; ++i) {
            // Little-endian order writes the lowest byte first and big-endian the highest, so the
            // big-endian image starts with the swapped magic that the reader must undo.
            const int shift = bigEndian ? 24 - 8 * i : 8 * i;
            out += static_cast<char>((w >> shift) & 0xFF);
        }
    };
    const auto n = static_cast<std::uint32_t>(entries.size());
    const std::uint32_t keys = 28;
    const std::uint32_t translations = keys + 8 * n;
    // Texts follow both tables; with the eight sample entries they begin at 28 + 64 + 64 = 156.
    std::uint32_t text = translations + 8 * n;
    word(0x950412de);
    word(0);
    word(n);
    word(keys);
    word(translations);
    word(0);  // no hash table
    word(0);
    std::string texts;
    std::vector<std::uint32_t> keyAt, translationAt;
    for (const auto& [key, translation] : entries) {
        keyAt.push_back(text + static_cast<std::uint32_t>(texts.size()));
        // Each text is closed by a NUL that its length word does not count.
        texts += key + '\0';
    }
    for (const auto& [key, translation] : entries) {
        translationAt.push_back(text + static_cast<std::uint32_t>(texts.size()));
        texts += translation + '\0';
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        word(static_cast<std::uint32_t>(entries[i].first.size()));
        word(keyAt[i]);
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        word(static_cast<std::uint32_t>(entries[i].second.size()));
        word(translationAt[i]);
    }
    return out + texts;
}

std::string Listed(const std::vector<CatalogName>& names) {
    std::string s;
    for (const CatalogName& n : names) {
        s += std::to_string(n.GeonamesId) + "=" + std::string(n.Name) + ";";
    }
    return s;
}

const std::vector<std::pair<std::string, std::string>> kEntries = {
    {"", "Project-Id-Version: geonames\nContent-Type: text/plain; charset=UTF-8\n"},
    {"1259229", "Poona"},
    {"2761369", "Wien"},
    {"Vienna", "Wien"},             // a key that is no GeoNames id
    {"12a", "Zwölf"},               // nor is this
    {"2867714", "M\xC3\xBCnchen"},  // München
    {"3169070", ""},                // untranslated
    {"1275339", "\xE0\xA4\xAE\xE0\xA5\x81\xE0\xA4\x82\xE0\xA4\xAC\xE0\xA4\x88"},  // मुंबई
};
// Only the four entries with an all-digit key and a non-empty translation remain, in catalog
// order; the header, the two non-id keys and the empty translation are dropped.
const char* const kRead =
    "1259229=Poona;2761369=Wien;2867714=M\xC3\xBCnchen;"
    "1275339=\xE0\xA4\xAE\xE0\xA5\x81\xE0\xA4\x82\xE0\xA4\xAC\xE0\xA4\x88;";

TEST(ReadNameCatalog, ReadsIdsAndNamesInEitherByteOrder) {
    EXPECT_EQ(Listed(ReadNameCatalog(Catalog(kEntries))), kRead);
    EXPECT_EQ(Listed(ReadNameCatalog(Catalog(kEntries, true))), kRead);
    EXPECT_EQ(Listed(ReadNameCatalog(Catalog({}))), "");
}

TEST(ReadNameCatalog, BytesThatAreNoWholeCatalogGiveNothing) {
    const std::string whole = Catalog(kEntries);
    std::string wrongMagic = whole;
    wrongMagic[0] = 'x';
    std::string tableOutside = whole;
    // Byte 19 is the high byte of the little-endian word at offset 16, the translation table's
    // offset, so that offset jumps far past the file's end.
    tableOutside[19] = '\x7f';  // the translations' table far past the end
    std::string textOutside = whole;
    // The key table starts at 28, each entry takes 8 bytes, and the offset is the entry's second
    // word, so byte 28 + 8 + 7 is the high byte of the second key's offset.
    textOutside[28 + 8 * 1 + 7] = '\x7f';  // the second key's offset far past the end
    std::string noClosingNul = whole;
    // The reader needs offset plus length to stay below the size, so a text that ends exactly at
    // the end of the bytes is refused.
    noClosingNul.pop_back();  // the last text runs to the very end
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"shorter than the header", whole.substr(0, 19)},
        {"wrong magic number", wrongMagic},
        {"cut inside the tables", whole.substr(0, 60)},
        {"cut inside the texts", whole.substr(0, whole.size() - 10)},
        {"a table outside the file", tableOutside},
        {"a text outside the file", textOutside},
        {"a text without its closing NUL", noClosingNul},
    };
    for (const auto& c : cases) EXPECT_EQ(Listed(ReadNameCatalog(c.bytes)), "") << c.what;
}

TEST(NameCatalogPaths, FindsTheInstalledCatalogsInOrder) {
    const auto paths = NameCatalogPaths("/usr/share/locale");
    ASSERT_GT(paths.size(), 100u);
    EXPECT_TRUE(std::is_sorted(paths.begin(), paths.end()));
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/usr/share/locale/de/LC_MESSAGES/geonames.mo"),
              paths.end());
    // A folder that does not exist gives an empty list rather than an error; the test above reads
    // the real system folder and needs the catalogs installed.
    EXPECT_TRUE(NameCatalogPaths("/nonexistent-folder").empty());
}

}  // namespace
}  // namespace tarabead::places
