#include "places/ZoneHistory.h"

#include <gtest/gtest.h>

#include "places/ZoneRows.h"

namespace tarabead::places {
namespace {

constexpr int H = 3600;
constexpr int M = 60;

// Offsets the tzdata history gives for births at these places and clock times, and the list row
// they map to.
TEST(OffsetInForce, HistoricalOffsetsAndTheirRows) {
    struct Case {
        const char* zone;
        LocalClock clock;
        int standard, total;
        ClockReading reading;
        int row;  // -1: no row of the list
        bool dst;
    } cases[] = {
        {"Europe/Madrid", {1975, 7, 1, 12, 0}, 1 * H, 2 * H, ClockReading::Once, 20, true},
        {"Europe/London", {1944, 6, 6, 12, 0}, 0, 2 * H, ClockReading::Once, 26, false},
        {"Europe/London", {1944, 1, 15, 12, 0}, 0, 1 * H, ClockReading::Once, 29, true},
        {"Asia/Kolkata",
         {1943, 6, 1, 12, 0},
         5 * H + 30 * M,
         6 * H + 30 * M,
         ClockReading::Once,
         34,
         true},
        {"America/New_York", {1943, 6, 1, 12, 0}, -5 * H, -4 * H, ClockReading::Once, 27, true},
        {"Pacific/Honolulu",
         {1940, 6, 1, 12, 0},
         -10 * H - 30 * M,
         -10 * H - 30 * M,
         ClockReading::Once,
         32,
         false},
        {"Australia/Adelaide",
         {2000, 1, 15, 12, 0},
         9 * H + 30 * M,
         10 * H + 30 * M,
         ClockReading::Once,
         6,
         true},
        {"Asia/Kolkata",
         {1947, 8, 15, 0, 0},
         5 * H + 30 * M,
         5 * H + 30 * M,
         ClockReading::Once,
         34,
         false},
        {"Asia/Kathmandu",
         {1990, 6, 1, 12, 0},
         5 * H + 45 * M,
         5 * H + 45 * M,
         ClockReading::Once,
         -1,
         false},
        {"Asia/Kolkata",
         {1905, 6, 1, 12, 0},
         5 * H + 21 * M + 10,
         5 * H + 21 * M + 10,
         ClockReading::Once,
         -1,
         false},
        // Spring forward: 02:00 became 03:00, so 02:30 never happened and counts at the offset
        // before the jump; 03:30 is an ordinary summer time.
        {"America/New_York",
         {2021, 3, 14, 2, 30},
         -5 * H,
         -5 * H,
         ClockReading::Skipped,
         27,
         false},
        {"America/New_York", {2021, 3, 14, 3, 30}, -5 * H, -4 * H, ClockReading::Once, 27, true},
        {"America/New_York", {2021, 3, 14, 1, 59}, -5 * H, -5 * H, ClockReading::Once, 27, false},
        // Fall back: 02:00 became 01:00, so 01:30 happened twice; the first was still summer time.
        {"America/New_York", {2021, 11, 7, 1, 30}, -5 * H, -4 * H, ClockReading::Twice, 27, true},
        {"America/New_York", {2021, 11, 7, 2, 0}, -5 * H, -5 * H, ClockReading::Once, 27, false},
        {"Europe/London", {2021, 10, 31, 1, 30}, 0, 1 * H, ClockReading::Twice, 29, true},
        // Lord Howe Island sets its clocks back half an hour: 01:30 to 02:00 happened twice.
        {"Australia/Lord_Howe",
         {2021, 4, 4, 1, 45},
         10 * H + 30 * M,
         11 * H,
         ClockReading::Twice,
         62,
         false},
        // A zone ahead of Greenwich skipping a day's worth of hours: Samoa left out 30 December
        // 2011.
        {"Pacific/Apia", {2011, 12, 30, 12, 0}, -11 * H, -10 * H, ClockReading::Skipped, 13, true},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.zone) + " " + std::to_string(c.clock.Year) + "-" +
                                 std::to_string(c.clock.Month) + "-" + std::to_string(c.clock.Day) +
                                 " " + std::to_string(c.clock.Hour) + ":" +
                                 std::to_string(c.clock.Minute);
        const auto offset = OffsetInForce(c.zone, c.clock);
        ASSERT_TRUE(offset.has_value()) << what;
        EXPECT_EQ(offset->StandardSeconds, c.standard) << what;
        EXPECT_EQ(offset->TotalSeconds, c.total) << what;
        EXPECT_EQ(offset->Reading, c.reading) << what;
        const auto choice = ChooseZoneRow(offset->StandardSeconds, offset->TotalSeconds);
        if (c.row < 0) {
            EXPECT_FALSE(choice.has_value()) << what;
        } else {
            ASSERT_TRUE(choice.has_value()) << what;
            EXPECT_EQ(choice->Row, c.row) << what;
            EXPECT_EQ(choice->DaylightSaving, c.dst) << what;
        }
    }
}

TEST(OffsetInForce, UnknownZonesAndImpossibleDatesGiveNothing) {
    EXPECT_FALSE(OffsetInForce("Europe/Atlantis", {2000, 1, 1, 12, 0}).has_value());
    EXPECT_FALSE(OffsetInForce("", {2000, 1, 1, 12, 0}).has_value());
    EXPECT_FALSE(OffsetInForce("Europe/Madrid", {2001, 2, 29, 12, 0}).has_value());
    EXPECT_FALSE(OffsetInForce("Europe/Madrid", {2000, 1, 1, 24, 0}).has_value());
    EXPECT_TRUE(OffsetInForce("Europe/Madrid", {2000, 2, 29, 23, 59}).has_value());
}

}  // namespace
}  // namespace tarabead::places
