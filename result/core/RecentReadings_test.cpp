#include "result/core/RecentReadings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarabead::result {
namespace {

RecentReading Entry(int n) {
    return {"/home/asha/r" + std::to_string(n) + ".tbx", "P" + std::to_string(n), "Pushya"};
}

// Most recent first, one entry per file, at most ten.
TEST(RecentReadings, NewestFirstOncePerFileAndTenAtMost) {
    std::vector<RecentReading> list;
    for (int n = 1; n <= 12; ++n) list = WithRecentReading(list, Entry(n));
    ASSERT_EQ(list.size(), RecentReadingsKept);
    EXPECT_EQ(list.front(), Entry(12));
    EXPECT_EQ(list.back(), Entry(3));

    // Opening a listed file again moves it to the head with what it says now, and drops nothing
    // else.
    RecentReading again = Entry(7);
    again.NakshatraName = "Hasta";
    list = WithRecentReading(list, again);
    ASSERT_EQ(list.size(), RecentReadingsKept);
    EXPECT_EQ(list.front(), again);
    EXPECT_EQ(std::count_if(list.begin(), list.end(),
                            [](const RecentReading& e) { return e.Path == Entry(7).Path; }),
              1);
    EXPECT_EQ(list.back(), Entry(3));

    list = WithoutRecentReading(list, Entry(12).Path);
    EXPECT_EQ(list.size(), RecentReadingsKept - 1);
    EXPECT_EQ(list[1], Entry(11));
    EXPECT_EQ(WithRecentReading(list, RecentReading{}), list);
}

TEST(RecentReadings, LabelNamesThePersonTheNakshatraAndTheFile) {
    EXPECT_EQ(RecentReadingLabel({"/home/asha/asha.tbx", "Asha Rao", "Pushya"}),
              "Asha Rao \u00B7 Pushya \u00B7 asha.tbx");
    EXPECT_EQ(RecentReadingLabel({"/home/asha/old.tbx", "", "Hasta"}), "Hasta \u00B7 old.tbx");
    EXPECT_EQ(RecentReadingLabel({"plain.tbx", "", ""}), "plain.tbx");
}

}  // namespace
}  // namespace tarabead::result
