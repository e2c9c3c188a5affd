// The birth options of nakshatra and periods: the clock time, the zone row's direction, --place,
// --offset and what overrides what, and the reason a value is refused.
#include <gtest/gtest.h>

#include "cli/CliCommands.h"
#include "cli/testing/CliRun.h"

namespace tarabead::cli {
namespace {

using namespace tarabead::cli::testing;

// The hour may be 24, which means midnight at the end of the given day. The hour 25 is refused
// with the range in its reason.
TEST(Nakshatra, Hour24IsMidnightAtTheEndOfTheDay) {
    const auto at = [](const char* date, const char* time) {
        return RunWith({"nakshatra", "--date", date, "--time", time, "--zone", "34", "--longitude",
                        "77:13E", "--details"});
    };
    const Outcome midnight = at("1947-08-14", "24:00");
    const Outcome nextDay = at("1947-08-15", "0:00");
    ASSERT_EQ(midnight.status, 0) << midnight.err;
    // The same moment: the same T, longitude and name (the date lines differ, the rest agrees).
    const auto from = [](const std::string& text) { return text.substr(text.find("\nt ")); };
    // The from lambda cuts each output at its first line that starts with "t ", so only the lines
    // from there on are compared.
    EXPECT_EQ(from(midnight.out), from(nextDay.out));
    const Outcome late = at("1947-08-14", "25:00");
    EXPECT_EQ(late.status, 1);
    EXPECT_NE(late.err.find("0 to 24"), std::string::npos) << late.err;
}

// The zone row's own direction counts, not the longitude's side: Madrid (3 deg 42' W) on Central
// European Time (row 20) is an hour ahead of Universal Time, in the window's rows and in batch.
TEST(Nakshatra, TheZoneRowsDirectionCountsNotTheLongitudes) {
    // Each case gives the options after "nakshatra" and the first line of output, "ut" followed by
    // the Universal Time in hours.
    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* ut;
    } cases[] = {
        {"Madrid on CET",
         {"--date", "1990-01-01", "--time", "12:00", "--zone", "20", "--longitude", "3:42W"},
         "ut 11\n"},
        {"Madrid on CET with summer time",
         {"--date", "1975-07-01", "--time", "12:00", "--zone", "20", "--longitude", "3:42W",
          "--dst"},
         "ut 10\n"},
        {"Greenwich on CET",
         {"--date", "1990-01-01", "--time", "12:00", "--zone", "20", "--longitude", "0:0E"},
         "ut 11\n"},
        {"east place on a west row",
         {"--date", "1990-01-01", "--time", "12:00", "--zone", "27", "--longitude", "10:0E"},
         "ut 17\n"},
        {"Greenwich row with daylight saving east",
         {"--date", "1990-01-01", "--time", "12:00", "--zone", "29", "--longitude", "0:0E",
          "--dst"},
         "ut 11\n"},
    };
    // The worked numbers are as follows. 12:00 on row 20 gives 11, one hour back. Adding --dst
    // gives 10. Row 27 gives 17, five hours forward, whatever side the longitude is on.
    for (const Case& c : cases) {
        std::vector<std::string> args{"nakshatra"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back("--details");
        const auto r = RunWith(args);
        EXPECT_EQ(r.status, 0) << c.what;
        EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1), c.ut) << c.what;
    }
    // The same Madrid rows are sent as CSV on standard input. Each output line repeats the input
    // fields and then gives UT, so ",11," and ",10," must follow the echoed rows.
    const auto batch = RunWith({"batch"},
                               "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\n"
                               "1,1,1990,12,0,20,3,42,W,0\n1,7,1975,12,0,20,3,42,W,1\n");
    EXPECT_NE(batch.out.find("\n1,1,1990,12,0,20,3,42,W,0,11,"), std::string::npos) << batch.out;
    EXPECT_NE(batch.out.find("\n1,7,1975,12,0,20,3,42,W,1,10,"), std::string::npos) << batch.out;
}

// With --place the longitude comes from the atlas and the zone row and daylight saving from the
// time-zone history at the birth's date and clock time.
TEST(Nakshatra, PlaceTakesTheZoneInForceThen) {
    // ut is the clock time minus the offset in force, in hours. Kolkata at 12:00 on +06:30 gives
    // 5.5. Honolulu on -10:30 gives 22.5. Pune at 0:00 on +05:30 gives -5.5, which falls on the
    // day before.
    struct Case {
        const char* what;
        const char* place;
        const char* date;
        const char* time;
        const char *ut, *offset, *timezone, *zone, *dst;
    } cases[] = {
        {"Madrid 1975, summer time", "Madrid", "1975-07-01", "12:00", "10", "+02:00",
         "Europe/Madrid", "20", "1"},
        {"London 1944, double summer time", "London, United Kingdom", "1944-06-06", "12:00", "10",
         "+02:00", "Europe/London", "26", "0"},
        {"Kolkata 1943, war time", "Kolkata", "1943-06-01", "12:00", "5.5", "+06:30",
         "Asia/Kolkata", "34", "1"},
        {"New York 1943, war time", "New York", "1943-06-01", "12:00", "16", "-04:00",
         "America/New_York", "27", "1"},
        {"Honolulu 1940", "Honolulu", "1940-06-01", "12:00", "22.5", "-10:30", "Pacific/Honolulu",
         "32", "0"},
        {"Adelaide 2000, summer", "Adelaide", "2000-01-15", "12:00", "1.5", "+10:30",
         "Australia/Adelaide", "6", "1"},
        {"Pune 1947 (example A)", "Pune", "1947-08-15", "0:00", "-5.5", "+05:30", "Asia/Kolkata",
         "34", "0"},
        {"Pune by its former name", "Poona", "1947-08-15", "0:00", "-5.5", "+05:30", "Asia/Kolkata",
         "34", "0"},
        {"Pune in Devanagari", "\u092A\u0941\u0923\u0947", "1947-08-15", "0:00", "-5.5", "+05:30",
         "Asia/Kolkata", "34", "0"},
        {"Vienna 1975, by its German name", "Wien", "1975-07-01", "12:00", "11", "+01:00",
         "Europe/Vienna", "20", "0"},
        // No row has these offsets: the history's own offset is used, to the second.
        {"Kathmandu 1990, +5:45", "Kathmandu", "1990-01-21", "20:21", "14.6", "+05:45",
         "Asia/Kathmandu", "-", "0"},
        {"Riyadh 1939, local mean time", "Riyadh", "1939-06-01", "12:00", "8.8855555555555554",
         "+03:06:52", "Asia/Riyadh", "-", "0"},
    };
    // Kathmandu at 20:21 minus 5:45 is 14:36, or 14.6 hours. Riyadh at 12:00 minus 3:06:52 is
    // 8:53:08, or about 8.8856 hours. Both report zone "-".
    for (const Case& c : cases) {
        const auto r = RunWith(
            {"nakshatra", "--place", c.place, "--date", c.date, "--time", c.time, "--details"});
        ASSERT_EQ(r.status, 0) << c.what << ": " << r.err;
        auto lines = DetailLines(r.out);
        EXPECT_EQ(lines["ut"], c.ut) << c.what;
        EXPECT_EQ(lines["offset"], c.offset) << c.what;
        EXPECT_EQ(lines["timezone"], c.timezone) << c.what;
        EXPECT_EQ(lines["zone"], c.zone) << c.what;
        EXPECT_EQ(lines["dst"], c.dst) << c.what;
    }
    // The place lookup also matches a lowercase name, and the place line gives the atlas's full
    // name.
    const auto pune = RunWith(
        {"nakshatra", "--place", "pune", "--date", "1947-08-15", "--time", "0:00", "--details"});
    EXPECT_EQ(DetailLines(pune.out)["nakshatra"], "Pushya");
    EXPECT_EQ(DetailLines(pune.out)["place"], "Pune, Maharashtra, India");
}

// --offset gives the clock's exact offset by hand: the same moment as the place's history gives,
// and never together with a zone row or the daylight-saving hour.
TEST(Nakshatra, AnExactOffsetByHand) {
    // Both runs should give the same moment, the same nakshatra and the same offset line, and both
    // report zone "-".
    const auto byPlace = RunWith({"nakshatra", "--place", "Kathmandu", "--date", "1990-01-21",
                                  "--time", "20:21", "--details"});
    const auto byHand = RunWith({"nakshatra", "--offset", "+05:45", "--longitude", "85:19E",
                                 "--date", "1990-01-21", "--time", "20:21", "--details"});
    ASSERT_EQ(byHand.status, 0) << byHand.err;
    auto place = DetailLines(byPlace.out), hand = DetailLines(byHand.out);
    for (const char* key : {"ut", "t", "sidereal", "nakshatra", "offset", "zone", "dst"})
        EXPECT_EQ(hand[key], place[key]) << key;
    // The --offset=value form is also read. 12:00 on -04:40 gives 12 + 4.6667 hours, which is
    // about 16.667.
    const auto west = RunWith({"nakshatra", "--offset=-04:40", "--longitude", "69:54W", "--date",
                               "1917-06-01", "--time", "12:00", "--details"});
    EXPECT_EQ(DetailLines(west.out)["ut"], "16.666666666666668");

    // Mixing --offset with --zone or --dst is a usage error, status 2. A badly written offset is a
    // bad value, status 1: an offset with no sign, one over 14 hours, or minutes of 60.
    const struct {
        std::vector<std::string> extra;
        int status;
        const char* error;
    } refused[] = {
        {{"--offset", "+05:45", "--zone", "3"}, 2, "goes without --zone and --dst"},
        {{"--offset", "+05:45", "--dst"}, 2, "goes without --zone and --dst"},
        {{"--offset", "5:45"}, 1, "the offset must be written"},
        {{"--offset", "+15:00"}, 1, "the offset must be written"},
        {{"--offset", "+05:60"}, 1, "the offset must be written"},
    };
    for (const auto& c : refused) {
        std::vector<std::string> args{"nakshatra",  "--longitude", "85:19E", "--date",
                                      "1990-01-21", "--time",      "20:21"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const auto r = RunWith(args);
        EXPECT_EQ(r.status, c.status) << c.extra[1];
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    }
}

// The user's --zone replaces the row that the history proposes. The offset line still shows the
// +02:00 that the clocks read.
TEST(Nakshatra, ExplicitOptionsOverrideThePlace) {
    // Row 29 (GMT) without daylight saving: UT is the clock time, the history notwithstanding.
    auto r = RunWith({"nakshatra", "--place", "Madrid", "--date", "1975-07-01", "--time", "12:00",
                      "--zone", "29", "--details"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(DetailLines(r.out)["ut"], "12");
    EXPECT_EQ(DetailLines(r.out)["zone"], "29");
    EXPECT_EQ(DetailLines(r.out)["dst"], "0");
    EXPECT_EQ(DetailLines(r.out)["offset"], "+02:00");  // still what the clocks showed
    // The same result as the place's own rounded longitude typed by hand.
    const auto byHand = RunWith({"nakshatra", "--date", "1975-07-01", "--time", "12:00", "--zone",
                                 "20", "--dst", "--longitude", "3:42W", "--details"});
    // Here --longitude replaces the atlas longitude, while the zone row and daylight saving still
    // come from the history.
    r = RunWith({"nakshatra", "--place", "Madrid", "--date", "1975-07-01", "--time", "12:00",
                 "--longitude", "3:42W", "--details"});
    // Only the first byHand.out.size() characters are compared, so lines that the place run prints
    // after the shared ones do not count.
    EXPECT_EQ(r.out.substr(0, byHand.out.size()), byHand.out);
}

// Each case gives a status, a part of standard error (the empty string always matches), and a ut
// of "" when standard output must be empty.
TEST(Nakshatra, PlaceProblemsAreReported) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
        const char* err;  // a part of the message on standard error
        const char* ut;   // "" when nothing is printed
    } cases[] = {
        {"no place matches",
         {"--place", "Qqqzzz", "--date", "1990-01-01", "--time", "12:00"},
         1,
         "no place of the atlas matches 'Qqqzzz'",
         ""},
        {"no row for +5:45: the exact offset",
         {"--place", "Kathmandu", "--date", "1990-01-01", "--time", "12:00"},
         0,
         "",
         "6.25"},
        {"no row, --zone given",
         {"--place", "Kathmandu", "--date", "1990-01-01", "--time", "12:00", "--zone", "34"},
         0,
         "",
         "6.5"},
        {"Madras time 1905, to the second",
         {"--place", "Kolkata", "--date", "1905-03-01", "--time", "12:00"},
         0,
         "",
         "6.6472222222222221"},
        {"skipped clock time",
         {"--place", "New York", "--date", "2021-03-14", "--time", "2:30"},
         1,
         "the clocks jumped over 02:30",
         ""},
        {"repeated clock time: the first",
         {"--place", "New York", "--date", "2021-11-07", "--time", "1:30"},
         0,
         "01:30 happened twice",
         "5.5"},
        {"a bad date before the history",
         {"--place", "Madrid", "--date", "1990-02-30", "--time", "12:00"},
         1,
         "Please Enter Correct Date Or Month",
         ""},
    };
    // Kathmandu at 12:00 gives 6.25 on its own +5:45 but 6.5 on row 34. The New York time that
    // happened twice takes the first one, so 1:30 on -04:00 gives 5.5.
    for (const Case& c : cases) {
        std::vector<std::string> args{"nakshatra"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back("--details");
        const auto r = RunWith(args);
        EXPECT_EQ(r.status, c.status) << c.what << ": " << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << c.what << ": " << r.err;
        if (*c.ut) {
            EXPECT_EQ(DetailLines(r.out)["ut"], c.ut) << c.what;
        } else {
            EXPECT_EQ(r.out, "") << c.what;
        }
    }
}

// Every refusal gives BadInput, prints nothing to standard output, and states its reason on
// standard error.
TEST(Nakshatra, BadValuesAreRefusedWithTheirReason) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {"year before the list",
         {"--date", "1904-01-01", "--time", "1:00", "--zone", "0", "--longitude", "1:0E"},
         "1905 to 2050"},
        {"30 February",
         {"--date", "2004-02-30", "--time", "1:00", "--zone", "0", "--longitude", "1:0E"},
         "Please Enter Correct Date Or Month!"},
        {"31 April",
         {"--date", "1990-04-31", "--time", "1:00", "--zone", "0", "--longitude", "1:0E"},
         "Please Enter Correct Date Or Month !"},
        {"hour 25",
         {"--date", "1990-04-01", "--time", "25:00", "--zone", "0", "--longitude", "1:0E"},
         "hour"},
        {"minute 60",
         {"--date", "1990-04-01", "--time", "1:60", "--zone", "0", "--longitude", "1:0E"},
         "minute"},
        {"zone row 71",
         {"--date", "1990-04-01", "--time", "1:00", "--zone", "71", "--longitude", "1:0E"},
         "zone"},
        {"negative zone",
         {"--date", "1990-04-01", "--time", "1:00", "--zone", "-1", "--longitude", "1:0E"},
         "zone"},
        {"four-digit degrees",
         {"--date", "1990-04-01", "--time", "1:00", "--zone", "0", "--longitude", "1000:0E"},
         "longitude degrees"},
        {"no side",
         {"--date", "1990-04-01", "--time", "1:00", "--zone", "0", "--longitude", "10:0"},
         "longitude"},
        {"signed degrees",
         {"--date", "1990-04-01", "--time", "1:00", "--zone", "0", "--longitude", "-10:0E"},
         "longitude degrees"},
        {"bad latitude",
         {"--date", "1990-04-01", "--time", "1:00", "--zone", "0", "--longitude", "10:0E",
          "--latitude", "10:0X"},
         "latitude"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"nakshatra"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = RunWith(args);
        // These are bad values rather than usage errors: every needed option is present, but one
        // of them is refused by ResolveBirth or ParseBirth.
        EXPECT_EQ(r.status, ExitStatus::BadInput) << c.what;
        EXPECT_EQ(r.out, "") << c.what;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.what << ": " << r.err;
    }
}

}  // namespace
}  // namespace tarabead::cli
