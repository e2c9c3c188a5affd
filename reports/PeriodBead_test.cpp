// The bead of a running period against the Rudraksha report's own choice for the nakshatras.
#include "reports/PeriodBead.h"

#include <gtest/gtest.h>

#include <vector>

#include "chart/Vimshottari.h"
#include "chart/modVedicEphemeris.h"
#include "reports/modTarabead.h"

namespace tarabead::modTarabead {
namespace {

// Checks BeadsOfLord against the fixed planet-to-bead table, then against MukhiChoice for each of
// the 27 nakshatras through its lord.
TEST(PeriodBead, EachLordGetsTheBeadsOfTheNakshatrasItRules) {
    // The report's planet-to-bead table: Ketu 9, Venus 6, the Sun 1, 11 and 12, Moon 2, Mars 3,
    // Rahu 8, Jupiter 5, Saturn 7, Mercury 4.
    const std::vector<std::vector<int>> expected{{9}, {6}, {1, 11, 12}, {2}, {3},
                                                 {8}, {5}, {7},         {4}};
    // Lords are indices 0 to 8 in dasha::LordNames order, so expected[lord] follows that order:
    // the Sun is 2, Saturn 7.
    for (int lord = 0; lord < 9; ++lord) {
        const std::span<const int> beads = BeadsOfLord(lord);
        EXPECT_EQ(std::vector<int>(beads.begin(), beads.end()), expected[lord])
            << dasha::LordNames[lord];
    }
    // This confirms the k mod 9 cycle that BeadsOfLord relies on: nakshatra 11 has lord 2, so its
    // choice must equal nakshatra 2's.
    for (int k = 0; k < 27; ++k) {
        const auto name = modVedicEphemeris::NakshatraNames[k];
        const auto choice = MukhiChoice(name);
        ASSERT_TRUE(choice) << name;
        const std::span<const int> beads = BeadsOfLord(dasha::LordOfNakshatra(k));
        EXPECT_TRUE(std::equal(choice->begin(), choice->end(), beads.begin(), beads.end())) << name;
    }
}

// Saturn tests the singular wording ("bead … is the"). The Sun tests the plural, with names joined
// by ", " and " and " and "the Sun" upper-cased to "The Sun".
TEST(PeriodBead, TheLineNamesThePlanetAndItsBeads) {
    EXPECT_EQ(RunningPeriodBeadLine(7),
              "Saturn\u2019s main period runs today. The Rudraksha report\u2019s bead for Saturn "
              "is the Seven Mukhi Rudraksha, traditionally worn while the planet\u2019s period "
              "runs.");
    EXPECT_EQ(
        RunningPeriodBeadLine(2),
        "The Sun\u2019s main period runs today. The Rudraksha report\u2019s beads for the Sun "
        "are "
        "the One Mukhi Rudraksha, Eleven Mukhi Rudraksha and Twelve Mukhi Rudraksha, "
        "traditionally worn while the planet\u2019s period runs.");
}

}  // namespace
}  // namespace tarabead::modTarabead
