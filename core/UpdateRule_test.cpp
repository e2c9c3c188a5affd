/*
 * Checks the update-question rule at its 14-day edges in both directions, across February with and
 * without a leap day, and against unreadable texts. It also checks that a formatted date reads
 * back as the same day.
 */
#include "core/UpdateRule.h"

#include <gtest/gtest.h>

namespace tarabead {
namespace {

TEST(UpdateQuestionStep, AsksOnlyWhenTheLastQuestionIsMoreThan14DaysAway) {
    // Every row is measured from 1 March, so the length of February decides which stored dates
    // land at 14 days and which at 15.
    const CalendarDate today{2026, 3, 1};
    struct Case {
        const char* row;
        std::string_view stored;
        UpdateStep step;
    } cases[] = {
        {"first start", "", UpdateStep::StoreToday},
        {"same day", "2026-03-01", UpdateStep::Nothing},
        {"14 days ago, across a February", "2026-02-15", UpdateStep::Nothing},
        {"15 days ago", "2026-02-14", UpdateStep::AskAndStoreToday},
        {"14 days ahead", "2026-03-15", UpdateStep::Nothing},
        {"15 days ahead (a clock set wrong)", "2026-03-16", UpdateStep::AskAndStoreToday},
        {"years ago", "1999-12-31", UpdateStep::AskAndStoreToday},
        {"not a date", "Duration", UpdateStep::StopUnreadable},
        {"no such day", "2026-02-30", UpdateStep::StopUnreadable},
        {"month 13", "2026-13-01", UpdateStep::StopUnreadable},
        {"short form", "2026-3-1", UpdateStep::StopUnreadable},
        {"sign in the year", "+026-03-01", UpdateStep::StopUnreadable},
        {"trailing text", "2026-03-01x", UpdateStep::StopUnreadable},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpdateQuestionStep(c.stored, today), c.step) << c.row;
    }
}

TEST(UpdateQuestionStep, CountsLeapDays) {
    // 2024-02-15 to 2024-03-01 is 15 days in a leap year, 14 in a common year.
    EXPECT_EQ(UpdateQuestionStep("2024-02-15", {2024, 3, 1}), UpdateStep::AskAndStoreToday);
    EXPECT_EQ(UpdateQuestionStep("2025-02-15", {2025, 3, 1}), UpdateStep::Nothing);
}

TEST(StoredDateText, IsIsoWithLeadingZeros) {
    EXPECT_EQ(StoredDateText({2026, 3, 1}), "2026-03-01");
    EXPECT_EQ(StoredDateText({1905, 12, 31}), "1905-12-31");
    // Round trip: the text StoredDateText writes parses back to a difference of 0, giving Nothing.
    EXPECT_EQ(UpdateQuestionStep(StoredDateText({2026, 3, 1}), {2026, 3, 1}), UpdateStep::Nothing);
}

}  // namespace
}  // namespace tarabead
