// Checks of the identity and certainty lines of a reading, on real births and on crossings placed
// at chosen distances from the birth.
#include "chart/ReadingLines.h"

#include <gtest/gtest.h>

#include "chart/CivilMoment.h"
#include "core/testing/Births.h"

namespace tarabead::modVedicEphemeris {
namespace {

using testing::Birth;

// The inverse of SecondsPerCentury in ReadingLines.cpp, so that Placed can set crossings a chosen
// number of seconds from the birth, in the same century units.
constexpr double SecondInCenturies = 1 / (36525.0 * 86400);

// Shared by the identity tests. LeavesOutWhatIsNotKnown passes 330 directly, and that must equal
// ClockOffsetMinutes of this birth, because both tests expect the same tail.
const BirthDetails Delhi1947 = Birth(15, 8, 1947, 0, 0, 5, 30, 77, 13, true);

// Every part is present, so the full line appears, with the crossings at 22:57 and 20:07 on the
// birth's clock.
TEST(ReadingIdentityLine, WorkedExampleA) {
    const MoonCertainty moon = MoonCertaintyAt(BirthMomentOf(Delhi1947).T);
    EXPECT_EQ(ReadingIdentityLine("Asha Rao", "Pune", moon, ClockOffsetMinutes(Delhi1947)),
              "Asha Rao \u00B7 born 15 August 1947, 00:00, Pune \u00B7 Moon 3\u00B059\u2032 Cancer "
              "\u00B7 Pushya, pada 1 \u00B7 in Pushya from 14 August 1947, 22:57 to 15 August "
              "1947, 20:07 (clock time of the birth zone)");
}

TEST(ReadingIdentityLine, LeavesOutWhatIsNotKnown) {
    const MoonCertainty moon = MoonCertaintyAt(BirthMomentOf(Delhi1947).T);
    // Everything after the birth date and place; only the names vary between the cases, so this
    // part never changes.
    const std::string tail =
        " \u00B7 Moon 3\u00B059\u2032 Cancer \u00B7 Pushya, pada 1 \u00B7 in Pushya from 14 August "
        "1947, 22:57 to 15 August 1947, 20:07 (clock time of the birth zone)";
    // Each case carries a label that is printed when it fails; whitespace-only names must drop out
    // as if they were missing, and padded names must be trimmed.
    struct Case {
        const char* what;
        const char* person;
        const char* place;
        std::string line;
    } cases[] = {
        {"no place", "Asha Rao", "", "Asha Rao \u00B7 born 15 August 1947, 00:00" + tail},
        {"no name", "", "Pune", "Born 15 August 1947, 00:00, Pune" + tail},
        {"neither", "", "", "Born 15 August 1947, 00:00" + tail},
        {"blank names", "  ", " \t", "Born 15 August 1947, 00:00" + tail},
        {"names trimmed", " Asha Rao ", " Pune ",
         "Asha Rao \u00B7 born 15 August 1947, 00:00, Pune" + tail},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadingIdentityLine(c.person, c.place, moon, 330), c.line) << c.what;
    }
}

// Checks that the entry crossing is printed on the birth's clock rather than in Universal Time.
TEST(ReadingIdentityLine, ShowsTheCrossingsOnTheBirthsClock) {
    // New York, daylight saving: the clock ran 4 hours behind Universal Time.
    const BirthDetails newYork = Birth(4, 7, 1976, 12, 0, 5, 0, 74, 0, false, true);
    const MoonCertainty moon = MoonCertaintyAt(BirthMomentOf(newYork).T);
    const int offset = ClockOffsetMinutes(newYork);
    const CivilMoment entered = CivilMomentOf(moon.EnteredT, offset);
    const std::string line = ReadingIdentityLine("", "New York", moon, offset);
    EXPECT_NE(line.find("Born 4 July 1976, 12:00, New York"), std::string::npos) << line;
    // Sixteen bytes hold "HH:MM to" and the terminating null.
    char from[16];
    std::snprintf(from, sizeof from, "%02d:%02d to", entered.Hour, entered.Minute);
    EXPECT_NE(line.find(from), std::string::npos) << line;
    // The same moment at offset 0 reads 4 hours later, modulo 24, so the time found in the line
    // used the birth's offset and not Universal Time.
    EXPECT_EQ(CivilMomentOf(moon.EnteredT, 0).Hour, (entered.Hour + 4) % 24);
}

// A reading of Pushya whose crossings lie the given seconds before and after the birth.
MoonCertainty Placed(int nakshatra, double secondsSinceEntry, double secondsUntilExit) {
    // NearestCrossingOf reads only differences between the moments, so the value of BirthT does
    // not change the result.
    MoonCertainty moon{};
    moon.BirthT = -0.5;
    moon.EnteredT = moon.BirthT - secondsSinceEntry * SecondInCenturies;
    moon.LeavesT = moon.BirthT + secondsUntilExit * SecondInCenturies;
    moon.Position.Nakshatra = nakshatra;
    // The certainty line never reads the pada; it is set only to make the reading complete.
    moon.Position.Pada = 1;
    return moon;
}

TEST(ReadingCertaintyLine, NearACrossing) {
    // The indices follow the expected lines: 7 is Pushya, so 6 is Punarvasu and 8 is Ashlesha, and
    // 26 and 0 test the wrap at 0 degrees.
    const int pushya = 7, revati = 26, ashwini = 0;
    // In each case 80000 s on the other side keeps that crossing from being the nearer one. 690 s
    // rounds up to 12 minutes. 1800 s is still callable and 1801 s is not. 361 s gives 7 minutes
    // and 360 s is too close to call. A gap of 0 since entry picks the entry, because the exit is
    // not nearer.
    struct Case {
        const char* what;
        MoonCertainty moon;
        const char* line;
    } cases[] = {
        {"far from both", Placed(pushya, 3750, 80000), ""},
        {"12 minutes before leaving", Placed(pushya, 80000, 720),
         "A birth 12 minutes later would give Ashlesha: check the recorded time."},
        {"11 and a half minutes: rounded up", Placed(pushya, 80000, 690),
         "A birth 12 minutes later would give Ashlesha: check the recorded time."},
        {"20 minutes after entering", Placed(pushya, 1200, 80000),
         "A birth 20 minutes earlier would give Punarvasu: check the recorded time."},
        {"exactly 30 minutes", Placed(pushya, 80000, 1800),
         "A birth 30 minutes later would give Ashlesha: check the recorded time."},
        {"just over 30 minutes", Placed(pushya, 80000, 1801), ""},
        {"just over 6 minutes", Placed(pushya, 80000, 361),
         "A birth 7 minutes later would give Ashlesha: check the recorded time."},
        {"exactly 6 minutes", Placed(pushya, 80000, 360),
         "The Moon is within 6 minutes of the Pushya\u2013Ashlesha boundary: the reading is too "
         "close to call; check the recorded time."},
        {"5 minutes after entering", Placed(pushya, 300, 80000),
         "The Moon is within 6 minutes of the Punarvasu\u2013Pushya boundary: the reading is too "
         "close to call; check the recorded time."},
        {"on the boundary", Placed(pushya, 0, 80000),
         "The Moon is within 6 minutes of the Punarvasu\u2013Pushya boundary: the reading is too "
         "close to call; check the recorded time."},
        {"Revati before 0 degrees", Placed(revati, 80000, 900),
         "A birth 15 minutes later would give Ashwini: check the recorded time."},
        {"Ashwini after 0 degrees", Placed(ashwini, 900, 80000),
         "A birth 15 minutes earlier would give Revati: check the recorded time."},
        {"Ashwini right after 0 degrees", Placed(ashwini, 60, 80000),
         "The Moon is within 6 minutes of the Revati\u2013Ashwini boundary: the reading is too "
         "close to call; check the recorded time."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadingCertaintyLine(c.moon), c.line) << c.what;
    }
}

// Worked gaps: 22:40 lies 1051 s before the entry, and (1051 + 59) / 60 = 18; 23:02 lies 269 s
// after it, which is within 360; 23:25 lies 1649 s after it, giving 28; 24:00 lies more than 1800
// s away.
TEST(ReadingCertaintyLine, RealBirthsAroundTheEntryIntoPushya) {
    // The Moon entered Pushya at 22:57:31 Delhi clock time on 14 August 1947.
    struct Case {
        const char* what;
        int hour, minute;
        const char* line;
    } cases[] = {
        {"17.5 minutes before", 22, 40,
         "A birth 18 minutes later would give Pushya: check the recorded time."},
        {"4.5 minutes after", 23, 2,
         "The Moon is within 6 minutes of the Punarvasu\u2013Pushya boundary: the reading is too "
         "close to call; check the recorded time."},
        {"27.5 minutes after", 23, 25,
         "A birth 28 minutes earlier would give Punarvasu: check the recorded time."},
        {"62.5 minutes after", 24, 0, ""},
    };
    for (const Case& c : cases) {
        // Apart from the day, hour and minute, the arguments match Delhi1947.
        const BirthDetails b = Birth(14, 8, 1947, c.hour, c.minute, 5, 30, 77, 13, true);
        EXPECT_EQ(ReadingCertaintyLine(MoonCertaintyAt(BirthMomentOf(b).T)), c.line) << c.what;
    }
}

// Shows that paths are cut at either slash kind and that either name may be missing without
// leaving a stray separator.
TEST(OpenedReadingLine, NamesTheNakshatraAndTheFile) {
    struct Case {
        const char* nakshatra;
        const char* file;
        const char* line;
    } cases[] = {
        {"Pushya", "reading.tbx", "Pushya \u00B7 opened from reading.tbx"},
        {"Pushya", "/home/asha/readings/asha.tbx", "Pushya \u00B7 opened from asha.tbx"},
        {"Poorva Phalguni", "C:\\readings\\a.tbx", "Poorva Phalguni \u00B7 opened from a.tbx"},
        {"Pushya", "", "Pushya"},
        {"", "reading.tbx", "opened from reading.tbx"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OpenedReadingLine(c.nakshatra, c.file), c.line) << c.file;
    }
}

}  // namespace
}  // namespace tarabead::modVedicEphemeris
