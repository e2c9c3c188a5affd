// The bead table's short columns, the choice of beads for each nakshatra and the care lists.
#include "reports/modTarabead.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "reports/modNakshatraInformation.h"

namespace tarabead::modTarabead {
namespace {

using modNakshatraInformation::NakshatraTable;

// Checks each bead's spelt-out count in its name, its planet, the planet's number (Mars, bead 3,
// gives "9"), its wear day, and which beads name Lord Shiva. It also checks that every short value
// is non-empty, has no leading or trailing blank, and holds no CR, LF or double quote.
TEST(MukhiTable, ShortColumnsFollowTheBeadsPlanets) {
    constexpr std::array<std::string_view, MukhiCount> counts{
        "One",  "Two", "Three",  "Four",   "Five",     "Six",      "Seven",  "Eight",
        "Nine", "Ten", "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen"};
    constexpr std::array<std::string_view, MukhiCount> planets{
        "Sun",  "Moon", "Mars", "Mercury", "Jupiter", "Venus",  "Saturn", "Rahu",
        "Ketu", "NA",   "NA",   "Sun",     "Venus",   "Saturn", "NA"};
    const std::map<std::string_view, std::string_view> numberOfPlanet{
        {"Sun", "1"},   {"Moon", "2"},   {"Mars", "9"}, {"Mercury", "5"}, {"Jupiter", "3"},
        {"Venus", "6"}, {"Saturn", "8"}, {"Rahu", "4"}, {"Ketu", "7"}};

    const auto table = MukhiTable();
    for (int mukhi = 1; mukhi <= MukhiCount; ++mukhi) {
        const MukhiRow& r = table[mukhi - 1];
        SCOPED_TRACE("mukhi " + std::to_string(mukhi));
        EXPECT_EQ(r.Name, std::string(counts[mukhi - 1]) + " Mukhi Rudraksha");
        EXPECT_EQ(r.Planet, planets[mukhi - 1]);
        // Beads 10 to 15 must read "NA". The map lookup runs only for beads 1 to 9, whose planets
        // are all keys, so .at never throws here.
        EXPECT_EQ(r.Number, mukhi <= 9 ? numberOfPlanet.at(r.Planet) : "NA");
        EXPECT_EQ(r.WearDay, mukhi == 10 ? "Sunday" : "Monday");
        // Compares two booleans, so the test also fails if a bead other than 1, 5 or 14 names Lord
        // Shiva.
        EXPECT_EQ(r.Deity == "Lord Shiva", mukhi == 1 || mukhi == 5 || mukhi == 14) << r.Deity;
        for (std::string_view value :
             {r.Name, r.Planet, r.Deity, r.Number, r.WearDay, r.Mantra, r.BodyParts, r.Ailments}) {
            ASSERT_FALSE(value.empty());
            EXPECT_NE(value.front(), ' ') << value;
            EXPECT_NE(value.back(), ' ') << value;
            EXPECT_EQ(value.find_first_of("\r\n\""), std::string_view::npos) << value;
        }
    }
}

// Each case names a column through a pointer to member and gives the exact expected text,
// irregular blanks and case included. Tidying any of these values fails the test.
TEST(MukhiTable, ValuesKeepTheirOddLettersAndBlanks) {
    using Column = std::string_view MukhiRow::*;
    struct Case {
        int mukhi;
        Column column;
        std::string_view value;
    } cases[] = {
        {1, &MukhiRow::BodyParts, "Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes"},
        {12, &MukhiRow::BodyParts, "Thymus , Heart, Spine, Diaphragm, Veins, Blood, Eyes"},
        {6, &MukhiRow::BodyParts, "Neck, Kidneys, Throat, sexual organs, Thyroid Glands"},
        {13, &MukhiRow::BodyParts, "Neck, Kidneys, Throat, Sexual organs, Thyroid Glands"},
        {8, &MukhiRow::BodyParts, "Lungs , Feet, Skin, Eyes"},
        {10, &MukhiRow::BodyParts, "Brain , Skin, Blood"},
        {1, &MukhiRow::Mantra, "Aum Hreem Namah. Om Namah Shivaya"},
        {9, &MukhiRow::Mantra, "Aum Hreem Hum Namah,Nav Durgayai Namah"},
        {11, &MukhiRow::Mantra, "Aum Hreem Hum Namah.Om Shree Rudray Namah"},
        {15, &MukhiRow::Mantra, "Om Namah Shivaye"},
        {2, &MukhiRow::Deity, "ArdhaNareeshwara"},
        {7, &MukhiRow::Deity, "Goddess Mahalaxmi"},
        {2, &MukhiRow::BodyParts,
         "Breasts, Stomach, Lymphatic System, Non Blood fluid systems, Perspiration, Sympathetic "
         "Nervous System, Saliva"},
        {5, &MukhiRow::Ailments,
         "Blood Pressure, Mental Instability, Obesity, Heart Problems, Stress, Anger Management, "
         "Diabetes, Piles, Neurotic Problems, Constipation"},
        {15, &MukhiRow::Ailments, "Skin Diseases, Fertility Problems, Thinking, Concentration"},
    };
    const auto table = MukhiTable();
    for (const Case& c : cases) EXPECT_EQ(table[c.mukhi - 1].*c.column, c.value) << c.mukhi;
}

// Every column of the four-faced bead is read in the golden file reports/testdata/Revati.txt.

TEST(MukhiTable, BeadsOfOnePlanetShareItsReading) {
    const auto table = MukhiTable();
    for (int a = 1; a <= MukhiCount; ++a) {
        const MukhiRow& r = table[a - 1];
        // Mirrors HasPlanetReading: beads 1 to 7 and 12 to 14.
        const bool hasReading = a <= 7 || (a >= 12 && a <= 14);
        EXPECT_EQ(r.PlanetReading == "NA", !hasReading) << "mukhi " << a;
        // Compares each earlier bead that has a reading: two readings must match exactly when the
        // two planets match. Bead 12 against bead 1, both Sun, must be equal; bead 12 against bead
        // 2, Moon, must differ.
        for (int b = 1; b < a; ++b) {
            if (!hasReading || table[b - 1].PlanetReading == "NA") continue;
            EXPECT_EQ(r.PlanetReading == table[b - 1].PlanetReading,
                      r.Planet == table[b - 1].Planet)
                << "mukhis " << b << " and " << a;
        }
    }
    EXPECT_EQ(table[11].PlanetReading, table[0].PlanetReading);  // 12 and 1, the Sun
    EXPECT_EQ(table[12].PlanetReading, table[5].PlanetReading);  // 13 and 6, Venus
    EXPECT_EQ(table[13].PlanetReading, table[6].PlanetReading);  // 14 and 7, Saturn
}

TEST(MukhiChoice, EveryNakshatraGetsTheBeadsOfItsRulingPlanet) {
    // Restates kChoices independently of the code under test.
    const std::map<std::string_view, std::vector<int>> beadsOfPlanet{
        {"Ketu", {9}}, {"Venus", {6}},   {"Sun", {1, 11, 12}}, {"Moon", {2}},   {"Mars", {3}},
        {"Rahu", {8}}, {"Jupiter", {5}}, {"Saturn", {7}},      {"Mercury", {4}}};
    for (const auto& nakshatra : NakshatraTable()) {
        SCOPED_TRACE(std::string(nakshatra.Name));
        const auto choice = MukhiChoice(nakshatra.Name);
        ASSERT_TRUE(choice.has_value());
        const std::vector<int> mukhis(choice->begin(), choice->end());
        EXPECT_EQ(mukhis, beadsOfPlanet.at(nakshatra.RulingPlanet));
        // The single-bead planets also need the bead's own Planet column to agree. The Sun's list
        // is skipped because bead 11 has Planet "NA".
        if (mukhis.size() == 1) {
            EXPECT_EQ(MukhiTable()[mukhis[0] - 1].Planet, nakshatra.RulingPlanet);
        }
    }
}

TEST(MukhiChoice, NoResultForTextsThatNameNoNakshatra) {
    // Covers the empty text, wrong case, a trailing blank, the other spelling of Purva Ashadha, a
    // planet name and "NA".
    for (std::string_view name : {"", "krittika", "Krittika ", "Poorva Ashadha", "Sun", "NA"}) {
        EXPECT_FALSE(MukhiChoice(name).has_value()) << "\"" << name << "\"";
    }
}

// The lists' wording is checked whole by the golden report files (ReportGolden_test).
TEST(RudrakshaCareLists, EveryLineHasText) {
    const CareLists& fixed = RudrakshaCareLists();
    for (std::size_t line = 0; line < CareLineCount; ++line) {
        for (std::string_view text : {fixed.Benefits[line], fixed.Dos[line], fixed.Donts[line]}) {
            EXPECT_FALSE(text.empty()) << line;
        }
    }
    // The first items of Benefits and Dos differ.
    EXPECT_NE(fixed.Benefits[1], fixed.Dos[1]);
}

}  // namespace
}  // namespace tarabead::modTarabead
