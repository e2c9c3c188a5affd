#include "result/core/Reading.h"

#include <gtest/gtest.h>

#include "chart/modVedicEphemeris.h"
#include "core/testing/Births.h"

namespace tarabead::result {
namespace {

SavedBirth Asha(std::string name = " Asha Rao ") {
    SavedBirth a;
    a.PersonName = std::move(name);
    a.BirthDetails = testing::Birth(15, 8, 1947, 0, 0, 5, 30, 77, 13, true);
    a.ZoneRow = 34;
    a.City = "Delhi";
    return a;
}

// A request's reading carries the calculation's own name and longitude, bit for bit, and the
// crossings around it; the reports follow that name.
TEST(Reading, OfARequestHoldsTheMoonOfItsDetails) {
    const Reading r = ReadingOfRequest(Asha());
    const auto moon = modVedicEphemeris::ComputeMoonNakshatra(Asha().BirthDetails);
    EXPECT_EQ(r.NakshatraName, "Pushya");
    EXPECT_EQ(r.MoonNakshatraName, "Pushya");
    ASSERT_TRUE(r.Moon.has_value());
    EXPECT_EQ(r.Moon->Sidereal, moon.Sidereal);
    EXPECT_EQ(r.Moon->BirthT, moon.T);
    EXPECT_LT(r.Moon->EnteredT, moon.T);
    EXPECT_GT(r.Moon->LeavesT, moon.T);
    EXPECT_EQ(r.Moon->Position.Nakshatra, moon.Index);
    EXPECT_EQ(r.PersonName(), "Asha Rao");
    EXPECT_TRUE(r.FilePath.empty());
}

// The heading's lines for each kind of reading.
TEST(Reading, HeadingLinesSayWhoseReadingItIsAndWhereItCameFrom) {
    const std::vector<std::string> request = ReadingHeadingLines(ReadingOfRequest(Asha()));
    ASSERT_EQ(request.size(), 1u);  // far from a crossing: no certainty line
    EXPECT_EQ(request[0].rfind("Asha Rao \u00B7 born 15 August 1947, 00:00, Delhi \u00B7 Moon ", 0),
              0u)
        << request[0];

    // A file with the same details reads as the request did.
    EXPECT_EQ(ReadingHeadingLines(ReadingOfFile("Pushya", Asha(), "/tmp/asha.tbx")), request);

    // A hand-edited file: the reports follow its name, a last line says what the details give.
    const Reading edited = ReadingOfFile("Revati", Asha(), "/tmp/asha.tbx");
    EXPECT_EQ(edited.NakshatraName, "Revati");
    EXPECT_EQ(edited.MoonNakshatraName, "Pushya");
    const std::vector<std::string> lines = ReadingHeadingLines(edited);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], request[0]);
    EXPECT_EQ(lines[1],
              "This file names Revati, but its birth details give Pushya; the reports are those "
              "of Revati.");

    // A one-line file knows only its nakshatra and its name.
    const Reading oneLine = ReadingOfFile("Hasta", std::nullopt, "/home/asha/old reading.tbx");
    EXPECT_FALSE(oneLine.Moon.has_value());
    EXPECT_EQ(oneLine.PersonName(), "");
    EXPECT_EQ(ReadingHeadingLines(oneLine),
              std::vector<std::string>{"Hasta \u00B7 opened from old reading.tbx"});

    // Nothing known, nothing said.
    EXPECT_TRUE(ReadingHeadingLines(Reading{}).empty());
}

}  // namespace
}  // namespace tarabead::result
