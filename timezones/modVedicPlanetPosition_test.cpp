// The 71-row time-zone table: each row's offset against its text, the rows that must keep their
// places, how a row goes into the birth details, and the module arrays.
#include "timezones/modVedicPlanetPosition.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace tarabead::modVedicPlanetPosition {
namespace {

// The signed number at the end of a display text, e.g. "-9.5" of "Hawaiian Daylight Time,HDT,-9.5".
double NumberAtEnd(std::string_view text) {
    const auto comma = text.rfind(',');
    return std::strtod(std::string(text.substr(comma + 1)).c_str(), nullptr);
}

TEST(TimeZoneTable, OffsetsAgreeWithTheirTextsExceptIndianTime) {
    const auto table = TimeZoneTable();
    for (int row = 0; row < TimeZoneCount; ++row) {
        const TimeZoneRow& z = table[row];
        const double offset = -(z.Hours + z.Minutes / 60.0);
        if (row == 34) {
            EXPECT_EQ(z.Name, "Indian Time, IST, +5.3");
            EXPECT_EQ(z.Hours, -5);
            EXPECT_EQ(z.Minutes, -30);
        } else {
            EXPECT_DOUBLE_EQ(offset, NumberAtEnd(z.Name)) << "row " << row << " " << z.Name;
        }
        EXPECT_TRUE(z.Minutes == 0 || z.Minutes == 30 || z.Minutes == -30) << "row " << row;
        EXPECT_TRUE(z.Hours * z.Minutes >= 0) << "hours and minutes share a sign, row " << row;
    }
}

TEST(TimeZoneTable, RowsKeepTheirPlacesAndExactTexts) {
    const auto table = TimeZoneTable();
    struct Case {
        int row;
        const char* text;
        int hours, minutes;
    } cases[] = {
        {0, "Alaska/Hawaii Daylight Time,AHDT,-9.0", 9, 0},
        {5, "Australian Central Daylight Time,ACDT,+10.5", -10, -30},
        {11, "Azores Time, AT, -2.0", 2, 0},
        {29, "Greenwich Mean Time,GMT,0.0", 0, 0},
        {31, "Hawaiian Daylight Time,HDT,-9.5", 9, 30},
        {35, "Int'l Date Line East,IDLE,+12.0", -12, 0},
        {46, "New Zealand Std Summer Time,NZST,+13.0", -13, 0},
        {50, "Newfoundland Standard Time,NST,-3.5", 3, 30},
        {56, "South Australia Daylight Time,SAD,+10.5", -10, -30},
        {57, "South Australia Daylight Time,SDT,+10.5", -10, -30},
        {61, "Universal Time, UT, 0.0", 0, 0},
        {62, "USSR Zone 10,UZ10,+11.0", -11, 0},
        {70, "Yukon War Time,YWT,-8.0", 8, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table[c.row].Name, c.text) << "row " << c.row;
        EXPECT_EQ(table[c.row].Hours, c.hours) << "row " << c.row;
        EXPECT_EQ(table[c.row].Minutes, c.minutes) << "row " << c.row;
    }
    // Exactly eight rows have a blank after each comma.
    int spaced = 0;
    for (const TimeZoneRow& z : table) spaced += z.Name.find(", ") != std::string_view::npos;
    EXPECT_EQ(spaced, 8);
}

// A row goes into the birth details as magnitudes and the row's own direction; the rest of the
// details (daylight saving, an exact offset, the place) stays as it was.
TEST(ApplyZoneRow, MagnitudesAndTheRowsDirection) {
    struct Case {
        const char* what;
        int row;
        int hours, minutes;
        bool east;
    } cases[] = {
        {"ahead of UT, whole hours", 20, 1, 0, true},    // Central European Time
        {"ahead of UT, half an hour", 34, 5, 30, true},  // Indian Time
        {"ahead of UT, 10 h 30 min", 5, 10, 30, true},   // Australian Central Daylight Time
        {"behind UT, whole hours", 21, 6, 0, false},     // Central Standard Time
        {"behind UT, half an hour", 50, 3, 30, false},   // Newfoundland Standard Time
        {"offset 0 has no direction", 29, 0, 0, false},  // Greenwich Mean Time
        {"the farthest ahead", 46, 13, 0, true},         // New Zealand Std Summer Time
    };
    for (const Case& c : cases) {
        BirthDetails b;
        b.ZoneEast = !c.east;
        b.DaylightSaving = true;
        b.LongitudeDegrees = 77;
        b.ExactOffsetSeconds = 4;
        const TimeZoneRow& row = TimeZoneTable()[static_cast<std::size_t>(c.row)];
        ApplyZoneRow(b, row.Hours, row.Minutes);
        EXPECT_EQ(b.ZoneHours, c.hours) << c.what;
        EXPECT_EQ(b.ZoneMinutes, c.minutes) << c.what;
        EXPECT_EQ(b.ZoneEast, c.east) << c.what;
        EXPECT_TRUE(b.DaylightSaving) << c.what;
        EXPECT_EQ(b.LongitudeDegrees, 77) << c.what;
        EXPECT_EQ(b.ExactOffsetSeconds, 4) << c.what;
    }
}

TEST(LoadTimeZones, FillsTheModuleArraysAndCanBeCalledAgain) {
    TimeZoneNames[3] = "overwritten";
    TimeZoneHours[3] = 99;
    LoadTimeZones();
    LoadTimeZones();
    const auto table = TimeZoneTable();
    for (int row = 0; row < TimeZoneCount; ++row) {
        EXPECT_EQ(TimeZoneNames[row], table[row].Name);
        EXPECT_EQ(TimeZoneHours[row], table[row].Hours);
        EXPECT_EQ(TimeZoneMinutes[row], table[row].Minutes);
    }
    EXPECT_EQ(std::abs(TimeZoneHours[34]), 5);
    EXPECT_EQ(std::abs(TimeZoneMinutes[34]), 30);
}

}  // namespace
}  // namespace tarabead::modVedicPlanetPosition
