#include "core/BirthDetails.h"

#include <gtest/gtest.h>

#include "core/testing/Births.h"

namespace tarabead {
namespace {

using testing::Birth;

// The row's own direction, whatever side of Greenwich the place lies on; daylight saving puts the
// clock one hour further ahead on either side; an exact offset holds that hour already.
TEST(ClockHoursAhead, TheRowsDirectionAndTheDaylightSavingHour) {
    BirthDetails exact = Birth(1, 1, 1990, 12, 0, 0, 0, 85, 19, true);
    exact.ExactOffset = true;
    exact.ExactOffsetSeconds = 5 * 3600 + 45 * 60;  // Kathmandu
    BirthDetails exactWithBox = exact;
    exactWithBox.DaylightSaving = true;
    struct Case {
        const char* what;
        BirthDetails birth;
        double withDst, withoutDst;
    } cases[] = {
        {"east row", Birth(15, 8, 1947, 0, 0, 5, 30, 77, 13, true), 5.5, 5.5},
        {"east row, daylight saving", Birth(15, 8, 1947, 0, 0, 5, 30, 77, 13, true, true), 6.5,
         5.5},
        {"west row", Birth(4, 7, 1976, 12, 0, 5, 0, 74, 0, false), -5, -5},
        {"west row, daylight saving", Birth(4, 7, 1976, 12, 0, 5, 0, 74, 0, false, true), -4, -5},
        {"west place on an east row (Madrid on CET), daylight saving",
         Birth(1, 7, 1975, 12, 0, 1, 0, 3, 42, false, true, true), 2, 1},
        {"east place on a west row", Birth(1, 6, 1990, 12, 0, 1, 0, 0, 0, true, false, false), -1,
         -1},
        {"offset 0, daylight saving", Birth(1, 7, 1975, 12, 0, 0, 0, 0, 7, false, true), 1, 0},
        {"exact offset", exact, 5.75, 5.75},
        {"exact offset with the box ticked by mistake", exactWithBox, 5.75, 5.75},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClockHoursAhead(c.birth), c.withDst) << c.what;
        EXPECT_EQ(ClockHoursAhead(c.birth, false), c.withoutDst) << c.what;
    }
}

}  // namespace
}  // namespace tarabead
