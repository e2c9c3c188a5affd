// The prose of both tables, written in reports/text/: every paragraph present, of a sensible
// length, in its own row, and no paragraph written twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "reports/modNakshatraInformation.h"
#include "reports/modTarabead.h"
#include "reports/testing/Paragraphs.h"

namespace tarabead {
namespace {

using modNakshatraInformation::NakshatraCount;
using modNakshatraInformation::NakshatraRow;
using modNakshatraInformation::NakshatraTable;
using modTarabead::MukhiCount;
using modTarabead::MukhiRow;
using modTarabead::MukhiTable;

using tarabead::testing::Paragraphs;

// Length in characters, not bytes: "°" is two bytes of UTF-8.
int Characters(std::string_view text) {
    int count = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). "°" is C2 B0: C2 counts
    // and B0 does not, giving 1.
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// The length a kind of paragraph is written to, give or take a tenth.
struct Length {
    // These are nominal bounds. ExpectParagraphs widens them by a tenth with integer division, so
    // {250, 750} accepts 225 to 825 characters.
    int min, max;
};

void ExpectParagraphs(std::string_view value, Length length, std::size_t count,
                      const std::string& where) {
    // Each paragraph must be non-empty and hold no CR or LF. The length is then measured over the
    // whole value, separators included, not per paragraph.
    const auto paragraphs = Paragraphs(value);
    EXPECT_EQ(paragraphs.size(), count) << where;
    for (std::string_view p : paragraphs) {
        EXPECT_FALSE(p.empty()) << where;
        EXPECT_EQ(p.find_first_of("\r\n"), std::string_view::npos)
            << where << ": a stray line break";
    }
    const int n = Characters(value);
    EXPECT_GE(n, length.min * 9 / 10) << where << " is too short";
    EXPECT_LE(n, length.max * 11 / 10) << where << " is too long";
}

TEST(NakshatraProse, EveryParagraphIsWrittenToItsLength) {
    struct Column {
        const char* name;
        std::string_view NakshatraRow::*value;
        Length length;
    } columns[] = {
        {"GeneralFeatures", &NakshatraRow::GeneralFeatures, {250, 750}},
        {"PositiveTraits", &NakshatraRow::PositiveTraits, {250, 1200}},
        {"NegativeTraits", &NakshatraRow::NegativeTraits, {290, 860}},
        {"Career", &NakshatraRow::Career, {80, 390}},
        {"DomesticLife", &NakshatraRow::DomesticLife, {40, 350}},
        {"Health", &NakshatraRow::Health, {45, 290}},
    };
    for (const NakshatraRow& row : NakshatraTable()) {
        for (const Column& c : columns) {
            // Vishakha's PositiveTraits is the only cell written as two paragraphs; every other
            // cell must be one.
            const bool twoParagraphs =
                row.Name == "Vishakha" && c.value == &NakshatraRow::PositiveTraits;
            ExpectParagraphs(row.*c.value, c.length, twoParagraphs ? 2 : 1,
                             std::string(row.Name) + " " + c.name);
        }
    }
}

// Whole word, so that "first" is not found in "twenty-first".
bool HasWord(std::string_view text, std::string_view word) {
    const auto isWordChar = [](char c) {
        // Letters and hyphens count as word characters, so "first" inside "twenty-first" is
        // rejected. Digits and other characters end a word.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    };
    for (std::size_t at = text.find(word); at != std::string_view::npos;
         at = text.find(word, at + 1)) {
        const bool startsWord = at == 0 || !isWordChar(text[at - 1]);
        const bool endsWord =
            at + word.size() == text.size() || !isWordChar(text[at + word.size()]);
        if (startsWord && endsWord) return true;
    }
    return false;
}

// A position within its sign, written like 13°-20'.
std::string DegreesAndMinutes(int arcMinutes) {
    // Minutes are padded to two digits: 200 gives "3°-20'" and 1800 gives "30°-00'".
    const int minutes = arcMinutes % 60;
    return std::to_string(arcMinutes / 60) + "°-" + (minutes < 10 ? "0" : "") +
           std::to_string(minutes) + "'";
}

TEST(NakshatraProse, GeneralFeaturesPlaceTheNakshatraInTheZodiac) {
    constexpr std::array<std::string_view, NakshatraCount> ordinals{
        "first",        "second",        "third",        "fourth",        "fifth",
        "sixth",        "seventh",       "eighth",       "ninth",         "tenth",
        "eleventh",     "twelfth",       "thirteenth",   "fourteenth",    "fifteenth",
        "sixteenth",    "seventeenth",   "eighteenth",   "nineteenth",    "twentieth",
        "twenty-first", "twenty-second", "twenty-third", "twenty-fourth", "twenty-fifth",
        "twenty-sixth", "twenty-seventh"};
    constexpr std::array<std::string_view, 12> signs{
        "Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
        "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
    // 27 spans of 800 arc minutes make 21600, a full circle of 360°.
    constexpr int kNakshatraArc = 800;  // 13°20' in arc minutes
    constexpr int kSignArc = 1800;      // 30°

    const auto table = NakshatraTable();
    for (int number = 1; number <= NakshatraCount; ++number) {
        const NakshatraRow& row = table[number - 1];
        const std::string_view text = row.GeneralFeatures;
        SCOPED_TRACE(std::string(row.Name));
        EXPECT_TRUE(HasWord(text, ordinals[number - 1])) << "no \"" << ordinals[number - 1] << "\"";
        // From the start to the end of its 13°20', each counted within its own sign; an end on
        // a sign's boundary is 30°-00' of the sign it closes.
        const int start = (number - 1) * kNakshatraArc;
        const int end = number * kNakshatraArc;
        const int startSign = start / kSignArc;
        // Using end-1 assigns an end that falls on a boundary to the sign it closes. Number 9 ends
        // at 7200: 7199/1800 is 3 (Cancer), so the end reads 7200-5400, "30°-00'". Number 3 runs
        // from 1600 in Aries ("26°-40'") to 2400 in Taurus ("10°-00'").
        const int endSign = (end - 1) / kSignArc;
        EXPECT_TRUE(HasWord(text, signs[startSign])) << "no " << signs[startSign];
        EXPECT_TRUE(HasWord(text, signs[endSign])) << "no " << signs[endSign];
        const std::string from = DegreesAndMinutes(start - startSign * kSignArc);
        const std::string to = DegreesAndMinutes(end - endSign * kSignArc);
        // A plain find is used because the degree strings are not words for HasWord.
        EXPECT_NE(text.find(from), std::string_view::npos) << "no span from " << from;
        EXPECT_NE(text.find(to), std::string_view::npos) << "no span to " << to;
        EXPECT_TRUE(HasWord(text, row.RulingPlanet)) << "no ruling planet " << row.RulingPlanet;
        // The deity only has to appear as a substring; the ruling planet above must be a whole
        // word.
        EXPECT_NE(text.find(row.RulingDeva), std::string_view::npos)
            << "no deity " << row.RulingDeva;
        // The meaning of the name, written the same way in every row: in double quotes.
        const std::size_t open = text.find('"');
        // Searching from open+2 needs at least one character between the quotes, so an empty pair
        // "" does not pass.
        EXPECT_TRUE(open != std::string_view::npos &&
                    text.find('"', open + 2) != std::string_view::npos)
            << "no meaning of the name in double quotes";
    }
}

TEST(MukhiProse, EveryTextIsWrittenToItsLength) {
    const auto table = MukhiTable();
    for (int mukhi = 1; mukhi <= MukhiCount; ++mukhi) {
        const MukhiRow& row = table[mukhi - 1];
        const std::string where = "mukhi " + std::to_string(mukhi);
        ExpectParagraphs(row.Description, {130, 510}, 1, where + " Description");
        ExpectParagraphs(row.Ritual, {65, 180}, 1, where + " Ritual");
        // Beads without a ruling planet carry "NA", which is not prose and is not measured.
        if (row.PlanetReading != "NA") {
            ExpectParagraphs(row.PlanetReading, {210, 290}, 1, where + " PlanetReading");
        }
    }
}

TEST(MukhiProse, TextsNameTheirOwnBead) {
    const auto table = MukhiTable();
    for (int mukhi = 1; mukhi <= MukhiCount; ++mukhi) {
        const MukhiRow& row = table[mukhi - 1];
        SCOPED_TRACE("mukhi " + std::to_string(mukhi));
        // This match is case-sensitive, so the name must appear with the table's own capitals.
        EXPECT_NE(row.Description.find(row.Name), std::string_view::npos);
        if (row.Planet != "NA") {
            EXPECT_TRUE(HasWord(row.Description, row.Planet)) << "no planet " << row.Planet;
        }
        // The digits of the bead itself: "1 Mukhi" must not be found in "11 Mukhi".
        const std::string digits = std::to_string(mukhi) + " Mukhi Rudraksha";
        bool named = false;
        for (std::size_t at = row.Ritual.find(digits); at != std::string_view::npos;
             at = row.Ritual.find(digits, at + 1)) {
            // Only a match at the start or after a space counts. For mukhi 1, the "1 Mukhi
            // Rudraksha" inside "11 Mukhi Rudraksha" has a '1' before it and is rejected.
            named = named || at == 0 || row.Ritual[at - 1] == ' ';
        }
        EXPECT_TRUE(named) << row.Ritual;
    }
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Each char is cast to unsigned char before std::tolower, because UTF-8 bytes are negative as
    // plain char. Only the ASCII letters are changed.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Whether a word of the text begins with the phrase: "fever" is found in "fevers", not in
// "afeverish".
bool HasWordStartingWith(std::string_view text, std::string_view phrase) {
    for (std::size_t at = text.find(phrase); at != std::string_view::npos;
         at = text.find(phrase, at + 1)) {
        // Only the start of the word is checked, so a longer word such as "fevers" still matches
        // "fever"; any non-letter, digits included, counts as a boundary.
        if (at == 0 || std::isalpha(static_cast<unsigned char>(text[at - 1])) == 0) return true;
    }
    return false;
}

TEST(MukhiProse, AnAilmentNamedInADescriptionStandsBesideADoctor) {
    // A description tells what tradition associates with the bead. Once it names an ill from the
    // bead's own list, it also says that a doctor is needed: the bead is never the treatment.
    constexpr std::array<std::string_view, 4> doctorWords{"doctor", "physician", "specialist",
                                                          "medical"};
    for (const MukhiRow& row : MukhiTable()) {
        const std::string text = Lower(row.Description);
        std::string named;
        std::string_view ailments = row.Ailments;
        while (!ailments.empty()) {
            const std::size_t comma = ailments.find(',');
            std::string_view item = ailments.substr(0, comma);
            // Without a comma, substr(0, npos) takes the rest as the last item and empties the
            // list, which ends the loop.
            ailments = comma == std::string_view::npos ? "" : ailments.substr(comma + 1);
            while (item.starts_with(' ')) item.remove_prefix(1);
            while (item.ends_with(' ')) item.remove_suffix(1);
            // Items left empty by ",," or by spaces alone are skipped. Each one is lowercased so
            // it can match the lowercased description.
            if (!item.empty() && HasWordStartingWith(text, Lower(item))) {
                named += (named.empty() ? "" : ", ") + std::string(item);
            }
        }
        // A description that names none of its bead's ailments needs no mention of a doctor.
        if (named.empty()) continue;
        const bool doctor = std::any_of(doctorWords.begin(), doctorWords.end(),
                                        [&text](std::string_view w) { return HasWord(text, w); });
        EXPECT_TRUE(doctor) << row.Name << " names " << named << " with no word of a doctor";
    }
}

TEST(ReportProse, NoTwoParagraphsAreAlike) {
    // Keyed on the paragraph text, so a repeat anywhere in either table, in any column, reports
    // where its first copy was found.
    std::map<std::string_view, std::string> seen;  // paragraph, where it was first found
    const auto expectNew = [&seen](std::string_view value, const std::string& where) {
        for (std::string_view p : Paragraphs(value)) {
            const auto [it, inserted] = seen.emplace(p, where);
            EXPECT_TRUE(inserted) << where << " repeats " << it->second;
        }
    };
    for (const NakshatraRow& row : NakshatraTable()) {
        const std::string name(row.Name);
        expectNew(row.GeneralFeatures, name + " GeneralFeatures");
        expectNew(row.PositiveTraits, name + " PositiveTraits");
        expectNew(row.NegativeTraits, name + " NegativeTraits");
        expectNew(row.Career, name + " Career");
        expectNew(row.DomesticLife, name + " DomesticLife");
        expectNew(row.Health, name + " Health");
    }
    std::map<std::string_view, std::string_view> readingOfPlanet;
    for (const MukhiRow& row : MukhiTable()) {
        const std::string name(row.Name);
        expectNew(row.Description, name + " Description");
        expectNew(row.Ritual, name + " Ritual");
        // Beads of one planet print the same reading; different planets never share one.
        if (row.PlanetReading != "NA" &&
            readingOfPlanet.emplace(row.Planet, row.PlanetReading).second) {
            expectNew(row.PlanetReading, name + " PlanetReading");
        }
    }
    // Seven distinct planets have a reading.
    EXPECT_EQ(readingOfPlanet.size(), 7u);
}

}  // namespace
}  // namespace tarabead
