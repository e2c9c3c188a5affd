#include "result/core/SavedBirth.h"

#include <gtest/gtest.h>

#include "chart/modVedicEphemeris.h"
#include "core/modRTB.h"
#include "core/testing/Births.h"

namespace tarabead::result {
namespace {

SavedBirth ExampleA() {
    SavedBirth a;
    a.PersonName = "Asha Rao";
    a.BirthDetails = testing::Birth(15, 8, 1947, 0, 0, 5, 30, 77, 13, true);
    a.BirthDetails.LatitudeDegrees = 28;
    a.BirthDetails.LatitudeMinutes = 38;
    a.ZoneRow = 34;  // "Indian Time, IST, +5.3"
    a.City = a.State = "Delhi";
    a.Country = "India";
    a.AtlasPlace = "Delhi, Delhi, India";
    a.TimeZone = "Asia/Kolkata";
    return a;
}

// What a file holds comes back whole, the first line stays the one-line reading every version
// reads, and the details give the same birth moment to the last bit.
TEST(SavedBirth, ComesBackWholeBehindTheOneLineReading) {
    SavedBirth kathmandu;
    kathmandu.PersonName = "Ñandú Þór";  // UTF-8 beyond Latin-1's reach in the first line
    kathmandu.BirthDetails = testing::Birth(21, 1, 1990, 20, 21, 0, 0, 85, 19, true);
    kathmandu.BirthDetails.ExactOffset = true;
    kathmandu.BirthDetails.ExactOffsetSeconds = 5 * 3600 + 45 * 60;
    kathmandu.BirthDetails.ZoneEast = false;
    SavedBirth southWest = ExampleA();
    southWest.BirthDetails = testing::Birth(1, 7, 1976, 24, 5, 3, 0, 58, 22, false, true, false);
    southWest.BirthDetails.LatitudeDegrees = 34;
    southWest.BirthDetails.LatitudeMinutes = 36;
    southWest.BirthDetails.LatitudeSouth = true;
    southWest.ZoneRow = 14;  // "Brazil Zone 2,BZT2,-3.0"
    southWest.AtlasPlace.clear();
    southWest.TimeZone.clear();
    SavedBirth riyadh = kathmandu;
    riyadh.BirthDetails.ExactOffsetSeconds = 3 * 3600 + 6 * 60 + 52;

    for (const SavedBirth& birth : {ExampleA(), kathmandu, southWest, riyadh}) {
        SCOPED_TRACE(birth.PersonName + " row " + std::to_string(birth.ZoneRow));
        const std::string bytes = ReadingFileBytes("Pushya", birth);
        EXPECT_EQ(bytes.substr(0, ReadingFileBytes("Pushya").size()), ReadingFileBytes("Pushya"));
        EXPECT_EQ(NakshatraNameFromReadingFile(bytes), "Pushya");
        const std::optional<SavedBirth> back = SavedBirthFromReadingFile(bytes);
        ASSERT_TRUE(back);
        if (birth.ZoneRow >= 0) {
            // The zone's magnitudes and direction come from the row.
            EXPECT_EQ(back->BirthDetails.ZoneHours, birth.BirthDetails.ZoneHours);
            EXPECT_EQ(back->BirthDetails.ZoneEast, birth.BirthDetails.ZoneEast);
        }
        EXPECT_EQ(*back, birth);
        EXPECT_EQ(modVedicEphemeris::BirthMomentOf(back->BirthDetails).T,
                  modVedicEphemeris::BirthMomentOf(birth.BirthDetails).T);
    }
}

TEST(SavedBirth, TheFileReadsAsDocumented) {
    EXPECT_EQ(ReadingFileBytes("Pushya", ExampleA()),
              ReadingFileBytes("Pushya") +
                  "Tarabead reading 2\r\nname=Asha Rao\r\ndate=1947-08-15\r\ntime=0:00\r\n"
                  "zone=34\r\ndst=0\r\nlatitude=28:38N\r\nlongitude=77:13E\r\ncity=Delhi\r\n"
                  "state=Delhi\r\ncountry=India\r\nplace=Delhi, Delhi, India\r\n"
                  "timezone=Asia/Kolkata\r\n");
    // A line break typed into a text cannot start a line of its own.
    SavedBirth odd = ExampleA();
    odd.PersonName = "Asha\r\nzone=3";
    EXPECT_EQ(SavedBirthFromReadingFile(ReadingFileBytes("Pushya", odd))->ZoneRow, 34);
    // A carriage return alone inside a value reads as a blank, as it would be written.
    std::string bytes = ReadingFileBytes("Pushya", ExampleA());
    bytes.replace(bytes.find("Asha Rao"), 8, "Asha\rRao");
    EXPECT_EQ(SavedBirthFromReadingFile(bytes)->PersonName, "Asha Rao");
}

// Details that are not whole open the file as a one-line reading: nothing half-filled.
TEST(SavedBirth, DetailsThatAreNotWholeAreLeftOut) {
    const std::string first = ReadingFileBytes("Revati");
    const std::string whole = ReadingFileBytes("Revati", ExampleA());
    const auto without = [&whole](std::string_view line) {
        std::string bytes = whole;
        bytes.erase(bytes.find(line), line.size());
        return bytes;
    };
    auto replaced = [&whole](std::string_view line, std::string_view by) {
        std::string bytes = whole;
        bytes.replace(bytes.find(line), line.size(), by);
        return bytes;
    };
    const struct {
        const char* What;
        std::string Bytes;
    } cases[] = {
        {"a one-line file", first},
        {"another version", replaced("Tarabead reading 2", "Tarabead reading 9")},
        {"no date", without("date=1947-08-15\r\n")},
        {"no longitude", without("longitude=77:13E\r\n")},
        {"neither zone nor offset", without("zone=34\r\n")},
        {"both zone and offset", replaced("dst=0", "offset=+05:45")},
        {"a day beyond 31", replaced("1947-08-15", "1947-08-32")},
        {"hour 25", replaced("time=0:00", "time=25:00")},
        {"a zone row beyond the list", replaced("zone=34", "zone=71")},
        {"a longitude without its side", replaced("77:13E", "77:13")},
        {"an offset beyond 14 hours", replaced("zone=34\r\ndst=0", "offset=+15:00")},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(SavedBirthFromReadingFile(c.Bytes)) << c.What;
        EXPECT_EQ(NakshatraNameFromReadingFile(c.Bytes), "Revati") << c.What;
    }
    // Line feeds alone (an editor's) and keys in another order, unknown keys among them, read.
    std::string edited = whole;
    for (std::size_t at; (at = edited.find("\r\n")) != std::string::npos;) edited.erase(at, 1);
    edited += "mood=cheerful\n";
    EXPECT_EQ(SavedBirthFromReadingFile(edited), ExampleA());
}

}  // namespace
}  // namespace tarabead::result
