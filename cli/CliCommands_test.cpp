/*
 * Tests the command-line companion by calling Run in-process with string streams and comparing the
 * exact status, standard output and standard error, using worked birth examples and the atlas's
 * places. RunWith wraps one such call, and helpers such as VisibleText, AltTexts and DetailLines
 * take apart report pages and detail listings. The batch tests build their expected rows from
 * ParseBirth and modVedicEphemeris, so the command and those functions must agree to the last
 * digit. Later tests run the built program through a shell (Shell and kCli) to cover real
 * descriptors, full devices, signals and concurrent runs, and the last ones load the shell
 * completion scripts. Each test that touches files works in its own temporary folder named after
 * the process id and removes that folder at the end.
 */
#include "cli/CliCommands.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <sstream>

#include "chart/MoonCertainty.h"
#include "chart/modVedicEphemeris.h"
#include "reports/ReadingNotice.h"
#include "reports/modTarabead.h"

namespace tarabead::cli {
namespace {

// The result of one in-process run: the status Run returned and all the text written to standard
// output and standard error.
struct Outcome {
    int status;
    std::string out, err;
};

// Runs the companion on args with input as standard input; the empty default lets commands that
// read nothing be called with their arguments alone. Each call gets fresh streams, so the outputs
// of separate calls never mix.
Outcome RunWith(std::vector<std::string> args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    // args holds no program name, so args[0] is the command itself or a top-level option such as
    // --help.
    const int status = Run(args, in, out, err);
    return {status, out.str(), err.str()};
}

// What a browser shows of an HTML page: the text between the tags, blanks and line breaks
// folded into single blanks.
std::string VisibleText(const std::string& html) {
    // Tags act as word breaks, because each '>' adds a blank: "<b>x</b>y" gives "x y", and "<p>a\n
    // b</p>" gives "a b" once the trailing blank is cut.
    std::string text;
    bool inTag = false;
    for (char c : html) {
        // inTag turns true on '<' and false on '>', so nothing inside a tag is ever copied,
        // attributes included.
        if (c == '<' || c == '>') {
            inTag = c == '<';
            // A blank is added only after some text and never twice in a row, which keeps the
            // folding to single blanks across tags as well.
            if (!inTag && !text.empty() && text.back() != ' ') text += ' ';
        } else if (!inTag) {
            const bool blank = c == ' ' || c == '\n' || c == '\t';
            if (!blank)
                text += c;
            else if (!text.empty() && text.back() != ' ')
                text += ' ';
        }
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The alt attributes of the page's pictures, in order.
std::vector<std::string> AltTexts(const std::string& html) {
    std::vector<std::string> alts;
    // Each search restarts one character past the last match, so every "<img " of the page is
    // visited once, in page order.
    for (std::size_t at = html.find("<img "); at != std::string::npos;
         at = html.find("<img ", at + 1)) {
        const std::size_t end = html.find('>', at);
        const std::size_t alt = html.find(" alt=\"", at);
        // An alt that is found only after this tag's closing '>' belongs to a later tag, and npos
        // is larger than any position, so this picture is recorded as having none.
        if (alt > end) {
            alts.push_back("(no alt)");
            continue;
        }
        // Six is the length of the searched text " alt=\"", so from points at the first character
        // of the value.
        const std::size_t from = alt + 6;
        // The value runs up to the next double quote.
        alts.push_back(html.substr(from, html.find('"', from) - from));
    }
    return alts;
}

// The first run is worked example A entered as the window's fields; without --details only the
// nakshatra's name and a newline are printed.
TEST(Nakshatra, NamesTheBirthStarAndDetailsEveryQuantity) {
    auto r = RunWith({"nakshatra", "--date", "1947-08-15", "--time", "0:00", "--zone", "34",
                      "--longitude", "77:13E"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Pushya\n");

    // Row 27 with --dst and a west longitude; --latitude is accepted alongside, but the expected
    // listing has no line of its own for it.
    r = RunWith({"nakshatra", "--date", "1976-07-04", "--time", "12:00", "--zone", "27",
                 "--longitude", "74:0W", "--latitude", "40:42N", "--dst", "--details"});
    EXPECT_EQ(r.status, 0);
    // The detail lines come in a fixed order, with numbers as full doubles. ut 16 means the clock
    // ran four hours behind Universal Time. sidereal is lambda plus ayanamsa: 191.96... - 23.53...
    // = 168.43....
    EXPECT_EQ(r.out,
              "ut 16\njdn 2442964\nt -0.23493041295916042\nlambda 191.96489898119762\n"
              "ayanamsa -23.532044710539108\nsidereal 168.43285427065851\nindex 12\n"
              "nakshatra Hasta\nsign Virgo\ndegree 18:25\npada 3\n"
              "entered 1976-07-04T01:37:21Z\nleaves 1976-07-05T00:19:49Z\n"
              "dasha Moon\nbalance 3.6753592970061177\n");
}

// The periods of worked example A (the figures of chart/testing/vimshottari_expected.py): the
// birth period Saturn from 8 September 1946, each main period followed by its sub-periods.
TEST(Periods, WorkedExampleAtEachDepth) {
    // Worked example A as typed options, reused below with --depth added.
    const std::vector<std::string> exampleA{"periods", "--date", "1947-08-15",  "--time", "0:00",
                                            "--zone",  "34",     "--longitude", "77:13E"};
    auto r = RunWith(exampleA);
    ASSERT_EQ(r.status, 0) << r.err;
    // rfind at position 0 checks that the output starts with the header and these three rows; a
    // failure shows the first 300 characters.
    EXPECT_EQ(r.out.rfind("lord\tsub\tsubsub\tstart\tend\n"
                          "Saturn\t-\t-\t1946-09-08T02:54:25Z\t1965-09-07T20:54:25Z\n"
                          "Saturn\tSaturn\t-\t1946-09-08T02:54:25Z\t1949-09-10T21:57:25Z\n"
                          "Saturn\tMercury\t-\t1949-09-10T21:57:25Z\t1952-05-21T01:06:25Z\n",
                          0),
              0u)
        << r.out.substr(0, 300);
    // At the default depth there is the header, then 9 main periods, each followed by its 9
    // sub-periods: 9 × (1 + 9) = 90 rows.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1 + 90);
    EXPECT_NE(r.out.find("\nMercury\t-\t-\t1965-09-07T20:54:25Z\t1982-09-08T02:54:25Z\n"),
              std::string::npos);

    // Depth 1 prints only the 9 main periods. Depth 3 adds 81 sub-periods and 729 sub-sub-periods:
    // 9 + 81 + 729 = 819 rows, plus the header line in each case.
    for (const auto& [depth, lines] : {std::pair{"1", 1 + 9}, std::pair{"3", 1 + 819}}) {
        auto args = exampleA;
        args.insert(args.end(), {"--depth", depth});
        r = RunWith(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), lines) << depth;
    }
    // r is the depth 3 run left over from the loop; right after the first main period comes Saturn
    // at every level, starting at the birth period's own start.
    EXPECT_NE(r.out.find("\nSaturn\tSaturn\tSaturn\t1946-09-08T02:54:25Z\t"), std::string::npos);

    // The birth options are those of nakshatra; a bad depth is a usage error.
    r = RunWith(
        {"periods", "--place", "Pune", "--date", "1947-08-15", "--time", "0:00", "--depth", "1"});
    // --place stands in for both --zone and --longitude here.
    EXPECT_EQ(r.status, 0) << r.err;
    // The match begins at the header's own newline, offset 25, since
    // "lord\tsub\tsubsub\tstart\tend" is 25 characters long; so the Saturn main period is the very
    // first row.
    EXPECT_EQ(r.out.find("\nSaturn\t-\t-\t1946-09-08"), 25u);
    auto bad = exampleA;
    bad.insert(bad.end(), {"--depth", "4"});
    r = RunWith(bad);
    // Status 2 is ExitStatus::Usage: depth 4 is refused as a malformed command line, not as bad
    // input.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--depth must be 1, 2 or 3"), std::string::npos) << r.err;
    // With no place, and neither --zone nor --longitude, required birth options are missing, which
    // is also a usage error.
    r = RunWith({"periods", "--date", "1947-08-15", "--time", "0:00"});
    EXPECT_EQ(r.status, 2);
}

// Worked example A: the Moon at 3 deg 59' of Cancer, in the first pada of Pushya, which it
// entered at 17:27:31 UT the day before and leaves at 14:37:30 UT.
TEST(Nakshatra, DetailsSayWhereInItsSignAndNakshatraTheMoonStands) {
    const auto r = RunWith({"nakshatra", "--date", "1947-08-15", "--time", "0:00", "--zone", "34",
                            "--longitude", "77:13E", "--details"});
    EXPECT_EQ(r.status, 0);
    const std::string tail =
        "nakshatra Pushya\nsign Cancer\ndegree 3:59\npada 1\nentered 1947-08-14T17:27:31Z\n"
        "leaves 1947-08-15T14:37:30Z\ndasha Saturn\nbalance 18.067351914973543\n";
    ASSERT_GE(r.out.size(), tail.size());
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail) << r.out;
}

TEST(Nakshatra, Hour24IsMidnightAtTheEndOfTheDay) {
    // Runs nakshatra with example A's zone and longitude at a given local date and time, with
    // details.
    const auto at = [](const char* date, const char* time) {
        return RunWith({"nakshatra", "--date", date, "--time", time, "--zone", "34", "--longitude",
                        "77:13E", "--details"});
    };
    const Outcome midnight = at("1947-08-14", "24:00");
    const Outcome nextDay = at("1947-08-15", "0:00");
    ASSERT_EQ(midnight.status, 0) << midnight.err;
    // The same moment: the same T, longitude and name (the date lines differ, the rest agrees).
    const auto from = [](const std::string& text) { return text.substr(text.find("\nt ")); };
    // from() keeps the text from the newline before "t " to the end, so the lines above it are
    // left out of the comparison.
    EXPECT_EQ(from(midnight.out), from(nextDay.out));
    // Hour 25 is outside the accepted 0 to 24, so it is bad input (status 1) rather than a usage
    // error, and the message quotes the range.
    const Outcome late = at("1947-08-14", "25:00");
    EXPECT_EQ(late.status, 1);
    EXPECT_NE(late.err.find("0 to 24"), std::string::npos) << late.err;
}

// The zone row's own direction counts, not the longitude's side: Madrid (3 deg 42' W) on Central
// European Time (row 20) is an hour ahead of Universal Time, in the window's rows and in batch.
TEST(Nakshatra, TheZoneRowsDirectionCountsNotTheLongitudes) {
    // Each case gives a label for failure messages, the birth options, and the expected first
    // detail line.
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
    // Each case's options follow the command name, and --details is added so that the first output
    // line is ut.
    for (const Case& c : cases) {
        std::vector<std::string> args{"nakshatra"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back("--details");
        const auto r = RunWith(args);
        EXPECT_EQ(r.status, 0) << c.what;
        // Only the first line is compared, up to and including its newline. At 12:00, row 20 gives
        // ut 11 whatever the longitude; --dst moves it one more hour, to 10; row 27 gives 17, even
        // for an east longitude.
        EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1), c.ut) << c.what;
    }
    // The two Madrid births again, as CSV rows: dst 0 in winter and dst 1 in summer.
    const auto batch = RunWith({"batch"},
                               "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\n"
                               "1,1,1990,12,0,20,3,42,W,0\n1,7,1975,12,0,20,3,42,W,1\n");
    // The ut column follows the ten echoed fields, so ",11," right after them shows the batch
    // reached the same Universal Time as the nakshatra command.
    EXPECT_NE(batch.out.find("\n1,1,1990,12,0,20,3,42,W,0,11,"), std::string::npos) << batch.out;
    EXPECT_NE(batch.out.find("\n1,7,1975,12,0,20,3,42,W,1,10,"), std::string::npos) << batch.out;
}

// Lines "key value" of a --details output, as a map.
std::map<std::string, std::string> DetailLines(const std::string& out) {
    // The key is the text before the first blank; a key that appears twice keeps its last value.
    std::map<std::string, std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        // For a line without a blank this is npos, and npos + 1 wraps to 0, so the key and the
        // value are then both the whole line.
        const std::size_t blank = line.find(' ');
        lines[line.substr(0, blank)] = line.substr(blank + 1);
    }
    return lines;
}

// With --place the longitude comes from the atlas and the zone row and daylight saving from the
// time-zone history at the birth's date and clock time.
TEST(Nakshatra, PlaceTakesTheZoneInForceThen) {
    // The expected ut, offset, time-zone name, zone row and dst flag, written as the detail lines
    // print them; "-" where no row fits the offset.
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
    // Only place, date and time are given, so the zone and longitude must come from the atlas and
    // the time-zone history.
    for (const Case& c : cases) {
        const auto r = RunWith(
            {"nakshatra", "--place", c.place, "--date", c.date, "--time", c.time, "--details"});
        ASSERT_EQ(r.status, 0) << c.what << ": " << r.err;
        auto lines = DetailLines(r.out);
        // ut is the clock time minus the offset. Kathmandu: 20:21 is 20.35 h, minus 5.75 gives
        // 14.6. Riyadh: 12:00 minus 3:06:52 gives 8:53:08, about 8.8856 h. Honolulu: 12:00 plus
        // 10:30 gives 22.5.
        EXPECT_EQ(lines["ut"], c.ut) << c.what;
        EXPECT_EQ(lines["offset"], c.offset) << c.what;
        EXPECT_EQ(lines["timezone"], c.timezone) << c.what;
        EXPECT_EQ(lines["zone"], c.zone) << c.what;
        EXPECT_EQ(lines["dst"], c.dst) << c.what;
    }
    // A lower-case place name still finds Pune, and the place line gives the atlas's full name
    // with region and country.
    const auto pune = RunWith(
        {"nakshatra", "--place", "pune", "--date", "1947-08-15", "--time", "0:00", "--details"});
    EXPECT_EQ(DetailLines(pune.out)["nakshatra"], "Pushya");
    EXPECT_EQ(DetailLines(pune.out)["place"], "Pune, Maharashtra, India");
}

// --offset gives the clock's exact offset by hand: the same moment as the place's history gives,
// and never together with a zone row or the daylight-saving hour.
TEST(Nakshatra, AnExactOffsetByHand) {
    // Kathmandu's history in January 1990 has an offset of +05:45; the run by hand gives that
    // offset with --offset and the longitude instead of --place.
    const auto byPlace = RunWith({"nakshatra", "--place", "Kathmandu", "--date", "1990-01-21",
                                  "--time", "20:21", "--details"});
    const auto byHand = RunWith({"nakshatra", "--offset", "+05:45", "--longitude", "85:19E",
                                 "--date", "1990-01-21", "--time", "20:21", "--details"});
    ASSERT_EQ(byHand.status, 0) << byHand.err;
    auto place = DetailLines(byPlace.out), hand = DetailLines(byHand.out);
    for (const char* key : {"ut", "t", "sidereal", "nakshatra", "offset", "zone", "dst"})
        EXPECT_EQ(hand[key], place[key]) << key;
    // With the equals form, an offset may begin with a minus. 12:00 at -04:40 is 16:40 UT, printed
    // as 16.666666666666668.
    const auto west = RunWith({"nakshatra", "--offset=-04:40", "--longitude", "69:54W", "--date",
                               "1917-06-01", "--time", "12:00", "--details"});
    EXPECT_EQ(DetailLines(west.out)["ut"], "16.666666666666668");

    // Each refused addition, with its status and part of its message. Status 2 where --offset is
    // combined with --zone or --dst. Status 1 where the offset is badly written: no sign, hours
    // 15, or minutes 60.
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
    // The same base arguments every time; c.extra[1], shown on failure, is the second added word.
    for (const auto& c : refused) {
        std::vector<std::string> args{"nakshatra",  "--longitude", "85:19E", "--date",
                                      "1990-01-21", "--time",      "20:21"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const auto r = RunWith(args);
        EXPECT_EQ(r.status, c.status) << c.extra[1];
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    }
}

TEST(Nakshatra, ExplicitOptionsOverrideThePlace) {
    // Row 29 (GMT) without daylight saving: UT is the clock time, the history notwithstanding.
    auto r = RunWith({"nakshatra", "--place", "Madrid", "--date", "1975-07-01", "--time", "12:00",
                      "--zone", "29", "--details"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Row 29 has no offset and no daylight saving is asked for, so ut equals the clock time, 12,
    // even though the history puts Madrid clocks two hours ahead.
    EXPECT_EQ(DetailLines(r.out)["ut"], "12");
    EXPECT_EQ(DetailLines(r.out)["zone"], "29");
    EXPECT_EQ(DetailLines(r.out)["dst"], "0");
    EXPECT_EQ(DetailLines(r.out)["offset"], "+02:00");  // still what the clocks showed
    // The same result as the place's own rounded longitude typed by hand.
    const auto byHand = RunWith({"nakshatra", "--date", "1975-07-01", "--time", "12:00", "--zone",
                                 "20", "--dst", "--longitude", "3:42W", "--details"});
    // Here only --longitude is overridden; zone row 20 and daylight saving still come from the
    // history, so the output begins with the same lines as the run typed wholly by hand.
    r = RunWith({"nakshatra", "--place", "Madrid", "--date", "1975-07-01", "--time", "12:00",
                 "--longitude", "3:42W", "--details"});
    // The place's output is cut to the length of the by-hand output, so only its first part is
    // compared and any lines it adds afterwards are not.
    EXPECT_EQ(r.out.substr(0, byHand.out.size()), byHand.out);
}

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
    for (const Case& c : cases) {
        std::vector<std::string> args{"nakshatra"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back("--details");
        const auto r = RunWith(args);
        // Kathmandu at 12:00 has no row, so its exact offset is used: 12 - 5.75 = 6.25. Forcing
        // row 34 gives 6.5. The New York 1:30 that happened twice takes its first,
        // four-hours-behind occurrence, 5.5, with status 0 but a note on standard error.
        EXPECT_EQ(r.status, c.status) << c.what << ": " << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << c.what << ": " << r.err;
        // Cases that succeed must print the expected ut; cases that fail must print nothing on
        // standard output.
        if (*c.ut) {
            EXPECT_EQ(DetailLines(r.out)["ut"], c.ut) << c.what;
        } else {
            EXPECT_EQ(r.out, "") << c.what;
        }
    }
}

TEST(Places, ListsMatchesMostPopulousFirstTabSeparated) {
    auto r = RunWith({"places", "pune"});
    EXPECT_EQ(r.status, 0);
    // A place line is name, region, country, latitude, longitude and time-zone name, tab
    // separated; rfind at 0 checks the first line.
    EXPECT_EQ(r.out.rfind("Pune\tMaharashtra\tIndia\t18:31N\t73:51E\tAsia/Kolkata\t", 0), 0u)
        << r.out;
    r = RunWith({"places", "sao paulo"});
    EXPECT_EQ(r.out.rfind("S\xC3\xA3o Paulo\t", 0), 0u) << r.out;
    // A place found by another of its names carries that name as an eighth field, the seven
    // before it unchanged; the rest keep seven.
    r = RunWith({"places", "Poona"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("Pune\tMaharashtra\tIndia\t18:31N\t73:51E\tAsia/Kolkata\t", 0), 0u)
        << r.out;
    // Seven tabs mean eight fields: the seven of the plain Pune line, then the name that matched.
    const std::string first = r.out.substr(0, r.out.find('\n'));
    EXPECT_EQ(std::count(first.begin(), first.end(), '\t'), 7) << first;
    EXPECT_TRUE(first.ends_with("\tPoona")) << first;
    // The same query also lists other places it matches, such as Poonamalle, each on a line of its
    // own.
    EXPECT_NE(r.out.find("\nPoonamalle\tTamil Nadu\t"), std::string::npos) << r.out;
    r = RunWith({"places", "\u092A\u0941\u0923\u0947"});
    EXPECT_TRUE(r.out.starts_with("Pune\t")) << r.out;
    EXPECT_NE(r.out.find("\t\u092A\u0941\u0923\u0947\n"), std::string::npos) << r.out;
    // At most ten, seven fields each.
    r = RunWith({"places", "San"});
    // Exactly ten lines are expected, so the list stops at ten; each line must have six tabs,
    // which is seven fields.
    std::istringstream lines(r.out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 6) << line;
    }
    EXPECT_EQ(count, 10);
    // No match is bad input, with nothing on standard output.
    r = RunWith({"places", "Qqqzzz"});
    EXPECT_EQ(r.status, ExitStatus::BadInput);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("no place"), std::string::npos);
}

// The expected text for 30 February has no blank before '!', while that for 31 April has one; the
// cases tell the two messages apart.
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
        // Every case is refused as bad input (status 1), because the command line itself is well
        // formed.
        EXPECT_EQ(r.status, ExitStatus::BadInput) << c.what;
        EXPECT_EQ(r.out, "") << c.what;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.what << ": " << r.err;
    }
}

TEST(CommandLine, MalformedCommandLinesPrintUsageAndExit2) {
    // In order: no command, an unknown command, required options missing, --zone or --longitude
    // missing, an option without its value, an unknown option, an extra operand, a value given to
    // a flag, an option given twice, two batch files, help for an unknown command, an unknown
    // format, and an empty output path as a separate or joined value.
    const std::vector<std::vector<std::string>> cases{
        {},
        {"horoscope"},
        {"nakshatra", "--date", "1947-08-15"},
        {"nakshatra", "--date", "1947-08-15", "--time", "0:00", "--zone", "34"},
        {"nakshatra", "--date", "1947-08-15", "--time", "0:00", "--longitude", "77:13E"},
        {"nakshatra", "--date", "1947-08-15", "--time", "0:00", "--zone", "34", "--longitude"},
        {"nakshatra", "--date", "1947-08-15", "--time", "0:00", "--zone", "34", "--longitude",
         "77:13E", "--colour"},
        {"zones", "extra"},
        {"nakshatra", "--dst=1", "--date", "1947-08-15", "--time", "0:00", "--zone", "34",
         "--longitude", "77:13E"},
        {"nakshatra", "--date=1947-08-15", "--date", "1947-08-15", "--time", "0:00", "--zone", "34",
         "--longitude", "77:13E"},
        {"batch", "a.csv", "b.csv"},
        {"help", "horoscope"},
        {"report", "Revati", "--format", "xml"},
        {"batch", "--output", ""},
        {"report", "Revati", "--output="},
    };
    // Each case must end with status 2, print the usage on standard error and print nothing on
    // standard output; PrintToString names the arguments in any failure.
    for (const auto& args : cases) {
        const auto r = RunWith(args);
        const std::string line = ::testing::PrintToString(args);
        EXPECT_EQ(r.status, ExitStatus::Usage) << line;
        EXPECT_NE(r.err.find("usage:"), std::string::npos) << line << ": " << r.err;
        EXPECT_EQ(r.out, "") << line;
    }
}

TEST(CommandLine, OptionValuesWithEqualsSignOrInTheNextArgument) {
    const auto spaced = RunWith({"nakshatra", "--date", "1976-07-04", "--time", "12:00", "--zone",
                                 "27", "--longitude", "74:0W", "--dst", "--details"});
    const auto joined = RunWith({"nakshatra", "--date=1976-07-04", "--time=12:00", "--zone=27",
                                 "--longitude=74:0W", "--dst", "--details"});
    EXPECT_EQ(spaced.status, 0);
    EXPECT_EQ(joined.status, 0);
    // The equals form and the separate form must give byte-identical output.
    EXPECT_EQ(joined.out, spaced.out);
    EXPECT_NE(joined.out.find("nakshatra Hasta\n"), std::string::npos);
    // A value may begin with a dash; it is then refused on its merits, not as an option.
    const auto dashed = RunWith({"nakshatra", "--date", "1990-04-01", "--time", "1:00", "--zone",
                                 "-1", "--longitude", "1:0E"});
    // "-1" is taken as the value of --zone even though it starts with a dash, and is then refused
    // as a zone, with status 1.
    EXPECT_EQ(dashed.status, ExitStatus::BadInput);
    EXPECT_NE(dashed.err.find("zone"), std::string::npos);
    // After "--" a word that begins with a dash is an operand.
    const auto operand = RunWith({"report", "--", "--Revati"});
    // "--" ends the options, so "--Revati" reaches report as a name and is refused as an unknown
    // nakshatra (status 1), not as an unknown option (status 2).
    EXPECT_EQ(operand.status, ExitStatus::BadInput);
    EXPECT_NE(operand.err.find("does not name a known birth nakshatra"), std::string::npos);
}

// --help, -h and help all print the main usage; a command's help, in either form, starts with that
// command's synopsis.
TEST(CommandLine, HelpAndVersionGoToStandardOutputWithStatus0) {
    struct Case {
        std::vector<std::string> args;
        const char* starts;
    } cases[] = {
        {{"--help"}, "usage: tarabead-cli COMMAND"},
        {{"-h"}, "usage: tarabead-cli COMMAND"},
        {{"help"}, "usage: tarabead-cli COMMAND"},
        {{"help", "batch"}, "usage: tarabead-cli batch [--output FILE] [--crossings] [FILE|-]\n"},
        {{"batch", "--help"}, "usage: tarabead-cli batch [--output FILE] [--crossings] [FILE|-]\n"},
        {{"report", "-h"},
         "usage: tarabead-cli report [--format text|html] [--output FILE] NAME\n"},
        {{"zones", "--help"}, "usage: tarabead-cli zones\n"},
        // Help is given even where the rest of the command line is incomplete.
        {{"nakshatra", "--date", "1947-08-15", "--help"},
         "usage: tarabead-cli nakshatra --date YYYY-MM-DD --time H:MM [--zone ROW]"},
        {{"--version"}, "tarabead-cli 1."},
    };
    for (const Case& c : cases) {
        const auto r = RunWith(c.args);
        EXPECT_EQ(r.status, 0) << c.args[0];
        EXPECT_EQ(r.err, "") << c.args[0];
        EXPECT_EQ(r.out.rfind(c.starts, 0), 0u) << r.out;
    }
    // Every command is listed in the help, and every option explained in its command's help.
    const std::string help = RunWith({"--help"}).out;
    // Commands() is the one list of commands, so any command or option that lacks help lines fails
    // here.
    for (const CommandSpec& command : Commands()) {
        // Each command must appear at the start of a line indented by two blanks and followed by a
        // blank.
        EXPECT_NE(help.find("\n  " + std::string(command.Name) + " "), std::string::npos);
        const auto r = RunWith({std::string(command.Name), "--help"});
        // Each option must appear at the start of an indented line in its command's help.
        for (const OptionSpec& option : command.Options) {
            EXPECT_NE(r.out.find("\n  " + std::string(option.Name)), std::string::npos)
                << command.Name << " " << option.Name;
        }
    }
}

// A stream buffer that takes the first `room` bytes and then fails, either on the write that
// passes them or only when flushed.
class FailingBuffer : public std::streambuf {
  public:
    // Room is how many bytes may be taken; with failOnFlushOnly every write succeeds and only sync
    // reports the failure.
    FailingBuffer(std::size_t room, bool failOnFlushOnly) : Room(room), OnFlush(failOnFlushOnly) {}
    // Every byte accepted so far, kept so a test can compare what got through.
    std::string Taken;

  protected:
    // With no put area of its own, single characters reach overflow, which passes them to xsputn;
    // an eof argument is a flush request and counts as success.
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        // A refused byte returns eof, which makes the stream set badbit.
        return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
    }
    // Sized writes arrive here through sputn.
    std::streamsize xsputn(const char* data, std::streamsize size) override {
        const auto wanted = static_cast<std::size_t>(size);
        // In write mode, a chunk that would go past Room is refused whole and 0 is returned, so
        // nothing is taken. With Room 10, a 12-byte first write fails at once and Taken stays
        // empty.
        if (!OnFlush && Taken.size() + wanted > Room) return 0;
        // In flush mode every chunk is taken, even past Room.
        Taken.append(data, wanted);
        return size;
    }
    // sync fails only in flush mode, and only once more than Room bytes were taken; in write mode
    // it always succeeds, because the failure has already shown on the write.
    int sync() override { return OnFlush && Taken.size() > Room ? -1 : 0; }

  private:
    std::size_t Room;
    bool OnFlush;
};

// Every command that writes standard output fails with status 1 and one message when its output
// does not all get there, whether the write itself fails or only the final flush.
TEST(CommandLine, AFailedStandardOutputIsAWriteErrorWithStatus1) {
    // Batch input of a header and example A's row, given to every command although only batch
    // reads it.
    const std::string rows =
        "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\n15,8,1947,0,0,34,77,13,E,0\n";
    const std::vector<std::vector<std::string>> commands{
        {"zones"},
        {"places", "pune"},
        {"nakshatra", "--date", "1947-08-15", "--time", "0:00", "--zone", "34", "--longitude",
         "77:13E", "--details"},
        {"--help"},
        {"--version"},
        {"batch", "--help"},
        {"help", "batch"},
        {"report", "Revati"},
        {"report", "Revati", "--output", "-"},
        {"batch"},
    };
    // Two failure modes, two rooms and ten commands: 40 runs, each expected to end with status 1.
    for (const bool onFlush : {false, true}) {
        // Room 0 refuses the first byte; room 10 lets some output through first, so a failure
        // after partial output is covered too.
        for (const std::size_t room : {std::size_t{0}, std::size_t{10}}) {
            for (const auto& args : commands) {
                const std::string what = ::testing::PrintToString(args) +
                                         (onFlush ? " failing on flush" : " failing on write") +
                                         " after " + std::to_string(room) + " bytes";
                // Each run gets a fresh buffer and fresh streams, so one run's failure cannot
                // carry over into the next.
                FailingBuffer buffer(room, onFlush);
                std::ostream out(&buffer);
                std::istringstream in(rows);
                std::ostringstream err;
                EXPECT_EQ(cli::Run(args, in, out, err), ExitStatus::BadInput) << what;
                const std::string message = err.str();
                // The message must start with the program's prefix and "write error: ".
                EXPECT_EQ(message.rfind("tarabead-cli: write error: ", 0), 0u) << what;
                // Exactly one newline: one message, however many writes failed.
                EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << what;
            }
        }
    }
    // Output that all gets there is a success, whatever the buffer.
    FailingBuffer roomy(1 << 20, true);
    // A room of 1 << 20 bytes (1 MiB) holds all of the zones output, so neither a write nor the
    // flush fails.
    std::ostream out(&roomy);
    std::istringstream in;
    std::ostringstream err;
    EXPECT_EQ(cli::Run({"zones"}, in, out, err), ExitStatus::Success);
    // Everything reached the buffer, byte for byte the same as with a string stream.
    EXPECT_EQ(roomy.Taken, RunWith({"zones"}).out);
}

TEST(Report, WritesBothReportsAsTextOrHtml) {
    auto r = RunWith({"report", "Revati"});
    EXPECT_EQ(r.status, 0);
    // The text form starts with a bracketed marker naming the picture, then lines of headings and
    // values.
    EXPECT_EQ(r.out.rfind("[picture: Revati]\nRuling Planet\nMercury\n\nElement\n", 0), 0u)
        << r.out.substr(0, 80);
    EXPECT_NE(r.out.find("\n\nBenefits of Rudraksh\n"), std::string::npos);
    EXPECT_NE(
        r.out.find("FOUR MUKHI RUDRAKSHA\n\n[picture: Four Mukhi Rudraksha]\nInterpretation\n"),
        std::string::npos);
    // Text output has line ends of LF only, with no CR.
    EXPECT_EQ(r.out.find('\r'), std::string::npos);
    // The last entry of the report (the four-faced bead's ritual), its blank line, then the
    // notice that the reading is tradition, once.
    const std::string notice(reports::TraditionNotice);
    EXPECT_TRUE(
        r.out.ends_with(std::string(modTarabead::MukhiTable()[3].Ritual) + "\n\n" + notice + "\n"))
        << r.out.substr(r.out.size() - std::min<std::size_t>(r.out.size(), 300));
    // The first occurrence of the notice sits just before the final newline, so it is printed once
    // and nowhere earlier.
    EXPECT_EQ(r.out.find(notice), r.out.size() - notice.size() - 1);

    r = RunWith({"report", "Krittika", "--format", "html"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("<!DOCTYPE html>", 0), 0u);
    std::size_t images = 0;
    // Counts embedded pictures, each an img tag with a PNG data URL; the search restarts one past
    // each match.
    for (std::size_t at = r.out.find("<img src=\"data:image/png;base64,iVBOR");
         at != std::string::npos;
         at = r.out.find("<img src=\"data:image/png;base64,iVBOR", at + 1)) {
        ++images;
    }
    EXPECT_EQ(images, 4u);  // the nakshatra and the beads 1, 11 and 12
    EXPECT_NE(r.out.find("<b>Rudraksha Name<br>"), std::string::npos);
    EXPECT_NE(r.out.find("color:#875221"), std::string::npos);
    // In the visible text, the report's last sentence ends with a full stop, followed by a blank
    // and the notice.
    EXPECT_TRUE(VisibleText(r.out).ends_with(". " + notice))
        << VisibleText(r.out).substr(VisibleText(r.out).size() - 300);
}

TEST(Report, EveryHtmlPictureSaysWhatItShows) {
    struct Case {
        const char* name;
        std::vector<std::string> alts;
    } cases[] = {
        {"Hasta", {"Hasta: The Fist", "Two Mukhi Rudraksha"}},
        {"Krittika",
         {"Krittika: A Razor", "One Mukhi Rudraksha", "Eleven Mukhi Rudraksha",
          "Twelve Mukhi Rudraksha"}},
        {"Vishakha", {"Vishakha: A Potter's Wheel", "Five Mukhi Rudraksha"}},
        {"Revati", {"Revati: A Fish", "Four Mukhi Rudraksha"}},
    };
    for (const Case& c : cases) {
        const auto r = RunWith({"report", c.name, "--format", "html"});
        EXPECT_EQ(r.status, 0);
        // AltTexts gives one entry per img tag, in order, so the alt texts must match picture for
        // picture: the nakshatra's first, then each bead's.
        EXPECT_EQ(AltTexts(r.out), c.alts) << c.name;
    }
}

TEST(Report, UnknownNamesAndBadArguments) {
    // Names are matched as written: lower-case revati is not known, which is bad input (status 1)
    // with nothing printed.
    auto r = RunWith({"report", "revati"});
    EXPECT_EQ(r.status, ExitStatus::BadInput);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("does not name a known birth nakshatra"), std::string::npos);
    // Each of these is a usage error: no name, format pdf, a two-word name passed as two operands,
    // and --output without a value.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"report"},
                                                 {"report", "Revati", "--format", "pdf"},
                                                 {"report", "Purva", "Ashadha"},
                                                 {"report", "Revati", "--output"}}) {
        EXPECT_EQ(RunWith(args).status, ExitStatus::Usage);
    }
}

// The names of the files in a folder.
std::vector<std::string> FilesIn(const std::string& folder) {
    // directory_iterator gives entries in no set order, so the names are sorted before being
    // compared.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string Contents(const std::string& path) {
    // Binary mode keeps CR bytes; a file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Report, OutputFileIsWrittenWholeOrNotAtAll) {
    // The folder name carries the process id, so parallel test processes never share it; it is
    // removed first in case an earlier run left it behind.
    const std::string folder =
        ::testing::TempDir() + "tarabead-report-test-" + std::to_string(::getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/reading.txt";
    // A umask of 022 fixes the expected mode of a new file at 0644; the old mask is restored right
    // after the run.
    const mode_t mask = ::umask(022);
    auto r = RunWith({"report", "Hasta", "--output", path});
    ::umask(mask);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Contents(path), RunWith({"report", "Hasta"}).out);
    struct stat written {};
    ASSERT_EQ(::stat(path.c_str(), &written), 0);
    EXPECT_EQ(written.st_mode & 0777, 0644u);  // as any new file, not private to the user
    // No temporary file is left beside the written one.
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"reading.txt"});

    // "-" is standard output.
    r = RunWith({"report", "Hasta", "--output=-"});
    // "--output=-" writes to standard output, giving the same bytes as the file.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, Contents(path));

    // Failures name the file asked for and leave nothing behind.
    struct Case {
        const char* what;
        std::string output, reason;
    } cases[] = {
        {"missing folder", folder + "/no/such/folder/reading.txt",
         "cannot write " + folder + "/no/such/folder/reading.txt: No such file or directory"},
        {"a folder in the way", folder + "/sub", "cannot write " + folder + "/sub: Is a directory"},
    };
    // sub exists before the runs, so writing to that path runs into a directory.
    std::filesystem::create_directories(folder + "/sub");
    for (const Case& c : cases) {
        r = RunWith({"report", "Hasta", "--output", c.output});
        EXPECT_EQ(r.status, ExitStatus::BadInput) << c.what;
        // The message names the path asked for and the system's reason, and the status is 1.
        EXPECT_EQ(r.err, "tarabead-cli: " + c.reason + "\n") << c.what;
        // After each failure the folder holds only what was there before, and sub stays empty, so
        // no temporary file was left in either place.
        EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"reading.txt", "sub"})) << c.what;
        EXPECT_TRUE(std::filesystem::is_empty(folder + "/sub")) << c.what;
    }
    std::filesystem::remove_all(folder);
}

TEST(Zones, ListsTheRowsTabSeparated) {
    const auto r = RunWith({"zones"});
    EXPECT_EQ(r.status, 0);
    std::istringstream lines(r.out);
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line)) all.push_back(line);
    // 71 lines, for rows 0 to 70.
    ASSERT_EQ(all.size(), 71u);
    // Each line is the row number, the row's label and two numbers, tab separated; row 34's
    // numbers are -5 and -30.
    EXPECT_EQ(all[0], "0\tAlaska/Hawaii Daylight Time,AHDT,-9.0\t9\t0");
    EXPECT_EQ(all[34], "34\tIndian Time, IST, +5.3\t-5\t-30");
}

// The batch output header: the ten input columns, eight computed columns, then error.
constexpr const char* kHeaderOut =
    "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst,"
    "ut,jdn,t,lambda,ayanamsa,sidereal,index,nakshatra,error\n";

TEST(Batch, WritesARowForEveryRowWithTheReasonOfABadOne) {
    const std::string input =
        "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\r\n"
        "15,8,1947,0,0,34,77,13,E,0\r\n"
        "31,4,1990,1,0,0,1,0,E,0\n"
        "\n"
        "29,2,1908,23,59,29,0,0,E,0\n"
        "1,1,2000,0,0,8,151,12,E,2\n"
        "1,1,2000,0,0,8,151\n";
    const auto r = RunWith({"batch"}, input);
    // A single refused row makes the whole batch end with status 1, yet the good rows are still
    // written.
    EXPECT_EQ(r.status, ExitStatus::BadInput);
    // The empty line gives no output row. Good rows end with an empty error column; refused rows
    // echo their fields and leave the eight computed columns empty. 1908 is a leap year, so its 29
    // February is accepted: 23:59 on row 29 gives ut 23.9833.
    EXPECT_EQ(r.out,
              std::string(kHeaderOut) +
                  "15,8,1947,0,0,34,77,13,E,0,-5.5,2432413,-0.52382557608943647,117.10965572771966,"
                  "-23.121832510157226,93.987823217562436,7,Pushya,\n"
                  "31,4,1990,1,0,0,1,0,E,0,,,,,,,,,Please Enter Correct Date Or Month !\n"
                  "29,2,1908,23,59,29,0,0,E,0,23.983333333333334,2418001,-0.91837099779450915,"
                  "314.89966182969511,-22.570937683267672,292.32872414642742,21,Shravana,\n"
                  "1,1,2000,0,0,8,151,12,E,2,,,,,,,,,dst must be 0 or 1\n"
                  "1,1,2000,0,0,8,151,,,,,,,,,,,,\"expected 10 columns, found 7\"\n");
    // Each refused row is also reported on standard error with its line number, counted over all
    // input lines, including the empty one.
    EXPECT_EQ(r.err,
              "tarabead-cli: line 3: Please Enter Correct Date Or Month !\n"
              "tarabead-cli: line 6: dst must be 0 or 1\n"
              "tarabead-cli: line 7: expected 10 columns, found 7\n");
}

TEST(Batch, ReadsRfc4180Csv) {
    const std::string plain =
        "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\n"
        "15,8,1947,0,0,34,77,13,E,0\n"
        "4,7,1976,12,0,27,74,0,W,1\n";
    // The same rows with a byte-order mark, quotes, blanks and CRLF line ends.
    const std::string dressed =
        "\xEF\xBB\xBF\"day\",month,year,hour,minute,zone,lon_deg,lon_min,\"lon_dir\",dst\r\n"
        "\"15\",\"8\",1947, 0 ,0,34,77,13,\"E\",0\r\n"
        "4,7,1976,12,0,27,74,0,W,\"1\"\r\n";
    // The plain input sets the expected output, which the dressed input must reproduce byte for
    // byte.
    const auto expected = RunWith({"batch"}, plain);
    EXPECT_EQ(expected.status, 0);
    // So the byte-order mark, the quotes, the blanks around " 0 " and the CRLF line ends are all
    // removed before the check.
    EXPECT_EQ(RunWith({"batch"}, dressed).out, expected.out);

    // A bad row's fields come back quoted where they need it; its line is where it starts.
    const auto r = RunWith({"batch"}, plain +
                                          "\"1,5\",8,1947,0,0,34,77,13,E,0\n"
                                          "\"two\nlines\",8,1947,0,0,34,77,13,E,0\n"
                                          "\"say \"\"hi\"\"\",8,1947,0,0,34,77,13,E,0\n"
                                          "15\",8,1947,0,0,34,77,13,E,0\n");
    EXPECT_EQ(r.status, ExitStatus::BadInput);
    // Echoed fields are quoted where needed: a comma or newline inside quotes, inner quotes
    // doubled. A stray quote in an unquoted field, 15", comes back as "15""".
    EXPECT_EQ(r.out.substr(expected.out.size()),
              "\"1,5\",8,1947,0,0,34,77,13,E,0,,,,,,,,,the day must be a number from 1 to 31\n"
              "\"two\nlines\",8,1947,0,0,34,77,13,E,0,,,,,,,,,the day must be a number from 1 to "
              "31\n"
              "\"say \"\"hi\"\"\",8,1947,0,0,34,77,13,E,0,,,,,,,,,the day must be a number from 1 "
              "to 31\n"
              "\"15\"\"\",8,1947,0,0,34,77,13,E,0,,,,,,,,,the day must be a number from 1 to 31\n");
    EXPECT_NE(r.err.find("line 4: the day"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 5: the day"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 7: the day"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 8: the day"), std::string::npos) << r.err;
}

TEST(Batch, RefusesInputWithoutTheHeader) {
    // Refused: a data row with no header, empty input, and a header with only two columns.
    for (const char* input : {"15,8,1947,0,0,34,77,13,E,0\n", "", "day,month\n"}) {
        const auto r = RunWith({"batch"}, input);
        EXPECT_EQ(r.status, ExitStatus::BadInput);
        EXPECT_EQ(r.err.rfind("tarabead-cli: line 1: the input must start with the header", 0), 0u)
            << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// %.17g writes enough digits for a double to read back as the same value, so the batch's numbers
// can be compared with the calculation's exactly.
std::string Printf17(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

// The numbers batch writes are those of the calculation with 17 significant digits, exactly as
// printf("%.17g") writes them, on rows spread over every accepted value.
TEST(Batch, NumbersAreThoseOfTheCalculationAsPrintfWritesThem) {
    // A fixed seed makes every run test the same rows.
    std::mt19937 random(1947);
    auto pick = [&random](int low, int high) {
        return std::to_string(std::uniform_int_distribution<int>(low, high)(random));
    };
    std::string input = "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\n";
    std::string expected = kHeaderOut;
    int good = 0;
    for (int row = 0; row < 4000; ++row) {
        // Every field lies in its accepted range, including hour 24 and zone rows 0 to 70; only
        // days 29 to 31 can make a row invalid, in a month too short for them.
        const std::string f[10] = {pick(1, 31),  pick(1, 12), pick(1905, 2050),
                                   pick(0, 24),  pick(0, 59), pick(0, 70),
                                   pick(0, 180), pick(0, 59), pick(0, 1) == "1" ? "E" : "W",
                                   pick(0, 1)};
        std::string fields;
        for (const std::string& field : f) fields += field + ',';
        input += fields.substr(0, fields.size() - 1) + '\n';
        // The expected row comes from ParseBirth and ComputeMoonNakshatra directly, so batch must
        // reach the same result from the same fields.
        const ParsedBirth parsed =
            ParseBirth(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9] == "1");
        if (!parsed.Details) {  // 29 to 31 of a short month
            // fields already ends with a comma, which together with eight more gives the nine
            // separators before the error column.
            expected += fields + ",,,,,,,," + std::string(parsed.Error) + '\n';
            continue;
        }
        ++good;
        const auto r = modVedicEphemeris::ComputeMoonNakshatra(*parsed.Details);
        expected += fields + Printf17(r.UT) + ',' + Printf17(r.JDN) + ',' + Printf17(r.T) + ',' +
                    Printf17(r.Lambda) + ',' + Printf17(r.Correction) + ',' + Printf17(r.Sidereal) +
                    ',' + std::to_string(r.Index) + ',' + std::string(r.Name) + ",\n";
    }
    // With days 1 to 31 drawn evenly, most rows are valid; at least 3500 of the 4000 must be.
    EXPECT_GT(good, 3500);
    const auto r = RunWith({"batch"}, input);
    EXPECT_EQ(r.out, expected);
}

// Rows with odd fields: every row is judged as the one-row check judges it (the same details,
// or the same first problem), whatever the way the batch reads it.
TEST(Batch, OddFieldsAreJudgedAsTheRowCheckJudgesThem) {
    // Odd values for the numeric fields: leading zeros, out-of-range values, empty text, signs,
    // decimals, exponents, hex, punctuation, a control byte and non-ASCII bytes.
    const std::vector<std::string> numbers = {
        "0",   "00",   "000",  "0000", "1",    "01",   "001",  "9",    "12",   "13",       "24",
        "25",  "29",   "31",   "32",   "59",   "60",   "70",   "71",   "99",   "100",      "180",
        "999", "1000", "1904", "1905", "1947", "2050", "2051", "9999", "",     "a",        "1a",
        "a1",  "-1",   "+1",   "1.5",  "1e3",  "0x1",  ":",    "/",    "\x7f", "\xc3\xa9", "12345"};
    const std::vector<std::string> sides = {"E", "W", "e", "w", "EW", "", "0"};
    const std::vector<std::string> dsts = {"0", "1", "2", "", "01", "x"};
    std::mt19937 random(16);
    auto any = [&random](const std::vector<std::string>& pool) {
        return pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random)];
    };
    // Mostly plausible values, so that some rows pass, with an odd one now and then.
    auto number = [&](int low, int high) {
        // One draw in eight takes an odd value from the pool; otherwise a number in range.
        return std::uniform_int_distribution<int>(0, 7)(random) == 0
                   ? any(numbers)
                   : std::to_string(std::uniform_int_distribution<int>(low, high)(random));
    };
    // One draw in eight takes any value of the pool; otherwise one of its first two, the valid
    // ones, "E" or "W" and "0" or "1".
    auto oddly = [&](const std::vector<std::string>& pool) {
        return std::uniform_int_distribution<int>(0, 7)(random) == 0 ? any(pool)
                                                                     : any({pool[0], pool[1]});
    };
    std::string input = "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\n";
    std::string expected = kHeaderOut;
    int good = 0, bad = 0;
    for (int row = 0; row < 3000; ++row) {
        // Days run only to 28, so a plausible row is never refused for its date; only odd values
        // make rows bad.
        const std::string f[10] = {number(1, 28), number(1, 12), number(1905, 2050), number(0, 24),
                                   number(0, 59), number(0, 70), number(0, 180),     number(0, 59),
                                   oddly(sides),  oddly(dsts)};
        std::string fields;
        for (const std::string& field : f) fields += field + ',';
        input += fields.substr(0, fields.size() - 1) + '\n';
        std::string reason;
        std::optional<BirthDetails> details;
        // The batch refuses a dst field other than 0 or 1 before the row check, because ParseBirth
        // takes dst as a bool and cannot judge it.
        if (f[9] != "0" && f[9] != "1") {
            reason = "dst must be 0 or 1";
        } else {
            const ParsedBirth parsed =
                ParseBirth(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9] == "1");
            details = parsed.Details;
            reason = parsed.Error;
        }
        if (!details) {
            ++bad;
            // A reason with a comma comes back quoted.
            expected += fields + ",,,,,,,," +
                        (reason.find(',') == std::string::npos ? reason : '"' + reason + '"') +
                        '\n';
            continue;
        }
        ++good;
        const auto r = modVedicEphemeris::ComputeMoonNakshatra(*details);
        expected += fields + Printf17(r.UT) + ',' + Printf17(r.JDN) + ',' + Printf17(r.T) + ',' +
                    Printf17(r.Lambda) + ',' + Printf17(r.Correction) + ',' + Printf17(r.Sidereal) +
                    ',' + std::to_string(r.Index) + ',' + std::string(r.Name) + ",\n";
    }
    // Both outcomes must be common, so the good and bad paths are each exercised more than 100
    // times.
    EXPECT_GT(good, 100);
    EXPECT_GT(bad, 100);
    EXPECT_EQ(RunWith({"batch"}, input).out, expected);
}

// --crossings puts pada, entered and leaves before the error column; every other column stays
// byte for byte as without it, and refused rows leave the three empty.
TEST(Batch, CrossingsAddThePadaAndTheInstantsBeforeTheErrorColumn) {
    // The rows are example A, the 31st of April (refused), the Hasta birth of 1976, and example
    // A's place at 20:02 local time on the same day.
    const std::string input =
        "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\n"
        "15,8,1947,0,0,34,77,13,E,0\n"
        "31,4,1990,1,0,0,1,0,E,0\n"
        "4,7,1976,12,0,27,74,0,W,1\n"
        "15,8,1947,20,2,34,77,13,E,0\n";
    const auto plain = RunWith({"batch"}, input);
    const auto r = RunWith({"batch", "--crossings"}, input);
    EXPECT_EQ(r.status, ExitStatus::BadInput);
    // --crossings does not change the messages on standard error.
    EXPECT_EQ(r.err, plain.err);

    std::vector<std::string> lines, plainLines;
    // Splits at every separator and keeps empty parts: "a,,b" gives three parts, and a trailing
    // separator gives a last empty part.
    auto split = [](const std::string& text, char at) {
        std::vector<std::string> parts;
        std::size_t from = 0;
        for (std::size_t to; (to = text.find(at, from)) != std::string::npos; from = to + 1) {
            parts.push_back(text.substr(from, to - from));
        }
        parts.push_back(text.substr(from));
        return parts;
    };
    lines = split(r.out, '\n');
    plainLines = split(plain.out, '\n');
    ASSERT_EQ(lines.size(), plainLines.size());
    EXPECT_EQ(lines[0],
              "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst,"
              "ut,jdn,t,lambda,ayanamsa,sidereal,index,nakshatra,pada,entered,leaves,error");
    // Pada 1 with example A's entry and exit instants, then an empty error.
    const std::string exampleA = ",Pushya,1,1947-08-14T17:27:31Z,1947-08-15T14:37:30Z,";
    EXPECT_EQ(lines[1].substr(lines[1].size() - exampleA.size()), exampleA);
    // A refused row gets three more empty columns: 12 commas after dst instead of 9.
    EXPECT_EQ(lines[2], "31,4,1990,1,0,0,1,0,E,0,,,,,,,,,,,,Please Enter Correct Date Or Month !");
    // Five and a half minutes before example A's Moon leaves Pushya, in its last pada.
    const std::string lastPada = ",Pushya,4,1947-08-14T17:27:31Z,1947-08-15T14:37:30Z,";
    // 20:02 IST is 14:32 UT, five and a half minutes before the 14:37:30 exit, so the Moon is in
    // pada 4 with the same entry and exit instants.
    EXPECT_EQ(lines[4].substr(lines[4].size() - lastPada.size()), lastPada);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> fields = split(lines[i], ','),
                                 plainFields = split(plainLines[i], ',');
        // The empty line after the final newline splits into one empty field.
        if (fields.size() <= 1) continue;  // the final empty line
        ASSERT_EQ(fields.size(), plainFields.size() + 3) << lines[i];
        // Index 17 is the nakshatra column: the ten input fields 0 to 9, then ut 10, jdn 11, t 12,
        // lambda 13, ayanamsa 14, sidereal 15, index 16.
        const std::size_t nakshatra = 17;
        // Removing columns 18 to 20 must leave exactly the line written without --crossings.
        fields.erase(fields.begin() + nakshatra + 1, fields.begin() + nakshatra + 4);
        EXPECT_EQ(fields, plainFields) << lines[i];
    }
    // The Hasta row's crossings are those of the core at the row's T.
    const std::vector<std::string> hasta = split(lines[3], ',');
    // The crossings are recomputed from the row's printed T, column 12, and must match the three
    // printed columns.
    const auto moon = modVedicEphemeris::MoonCertaintyAt(std::stod(hasta[12]));
    EXPECT_EQ(hasta[18], std::to_string(moon.Position.Pada));
    EXPECT_EQ(hasta[19], modVedicEphemeris::IsoUtcText(moon.EnteredT));
    EXPECT_EQ(hasta[20], modVedicEphemeris::IsoUtcText(moon.LeavesT));
}

TEST(Batch, ReadsAFileOrStandardInputAndWritesAFileOrStandardOutput) {
    const std::string folder =
        ::testing::TempDir() + "tarabead-batch-test-" + std::to_string(::getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string input =
        "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\n"
        "15,8,1947,0,0,34,77,13,E,0\n"
        "30,2,2004,1,0,0,1,0,E,0\n";
    const std::string path = folder + "/births.csv";
    // The temporary ofstream closes at the end of the statement, so the file is complete before
    // any run reads it.
    std::ofstream(path) << input;

    const auto fromStdin = RunWith({"batch"}, input);
    EXPECT_EQ(fromStdin.status, ExitStatus::BadInput);
    EXPECT_EQ(fromStdin.err, "tarabead-cli: line 3: Please Enter Correct Date Or Month!\n");
    // The operand "-" is standard input, the same as giving no operand.
    EXPECT_EQ(RunWith({"batch", "-"}, input).out, fromStdin.out);

    // Messages about rows name the file.
    auto r = RunWith({"batch", path});
    EXPECT_EQ(r.out, fromStdin.out);
    // When reading a file, the message names the file before the line number.
    EXPECT_EQ(r.err, "tarabead-cli: " + path + ": line 3: Please Enter Correct Date Or Month!\n");

    // With --output the rows go to the file and nothing to standard output, yet the refused row
    // still makes the status 1.
    r = RunWith({"batch", path, "--output", folder + "/out.csv"});
    EXPECT_EQ(r.status, ExitStatus::BadInput);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Contents(folder + "/out.csv"), fromStdin.out);
    // Options may come before the operand, and "--output=-" writes to standard output.
    EXPECT_EQ(RunWith({"batch", "--output=-", path}).out, fromStdin.out);

    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {"missing input",
         {"batch", folder + "/none.csv"},
         "tarabead-cli: cannot read " + folder + "/none.csv: No such file or directory\n"},
        {"a folder as input",
         {"batch", folder},
         "tarabead-cli: cannot read " + folder + ": Is a directory\n"},
        {"output into a missing folder",
         {"batch", path, "--output", folder + "/no/out.csv"},
         "tarabead-cli: cannot write " + folder + "/no/out.csv: No such file or directory\n"},
    };
    // Each case is refused with status 1 and a single message naming the path and the system's
    // reason.
    for (const Case& c : cases) {
        r = RunWith(c.args);
        EXPECT_EQ(r.status, ExitStatus::BadInput) << c.what;
        EXPECT_EQ(r.err, c.err) << c.what;
        EXPECT_EQ(r.out, "") << c.what;
    }
    // Only the input and the earlier output remain; the failing runs created nothing.
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"births.csv", "out.csv"}));
    std::filesystem::remove_all(folder);
}

// Whether two outputs are the same, saying how they differ in a few words when not (they may be
// megabytes long).
::testing::AssertionResult SameOutput(const std::string& got, const std::string& expected) {
    // Comparing the whole texts first keeps the cost of the summary to failures only.
    if (got == expected) return ::testing::AssertionSuccess();
    // Counts newlines, so a text with no final newline reports one line fewer.
    const auto lines = [](const std::string& text) {
        return std::count(text.begin(), text.end(), '\n');
    };
    return ::testing::AssertionFailure()
           << got.size() << " bytes in " << lines(got) << " lines where " << expected.size()
           << " bytes in " << lines(expected) << " lines were expected";
}

// Reading that cannot go on (a row far longer than the 16 MiB a row may have) ends the batch
// with status 1, but only after every row before it is written, to standard output and to a file.
TEST(Batch, ARowThatEndsTheBatchComesAfterEveryRowBeforeIt) {
    const std::string header = "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\n";
    std::string good;
    for (int row = 0; row < 200; ++row) {
        // row % 28 + 1 runs 1 to 28 and row % 24 runs 0 to 23, so all 200 rows are valid August
        // 1947 births.
        good += std::to_string(row % 28 + 1) + ",8,1947," + std::to_string(row % 24) +
                ",0,34,77,13,E,0\n";
    }
    good += "\"two\nlines\",8,1947,0,0,34,77,13,E,0\n";  // refused, lines 202 and 203
    const auto before = RunWith({"batch"}, header + good);
    ASSERT_EQ(before.status, ExitStatus::BadInput) << before.err;
    // 40 << 20 is 40 MiB of digits with no separator, a single field far past the 16 MiB limit;
    // the two good rows after it must never be written.
    const std::string input = header + good + std::string(40 << 20, '1') + "\n" +
                              "15,8,1947,0,0,34,77,13,E,0\n" + "4,7,1976,12,0,27,74,0,W,1\n";
    const auto r = RunWith({"batch"}, input);
    EXPECT_EQ(r.status, ExitStatus::BadInput);
    EXPECT_TRUE(SameOutput(r.out, before.out));  // the header and all 201 rows, nothing after
    EXPECT_EQ(r.err, before.err +
                         "tarabead-cli: line 204: a row is longer than 16 MiB; is a quote not "
                         "closed?\n");

    const std::string folder =
        ::testing::TempDir() + "tarabead-fatal-test-" + std::to_string(::getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The same with a file as output: the file too must hold every row before the long one, and
    // nothing after.
    const auto toFile = RunWith({"batch", "--output", folder + "/out.csv"}, input);
    EXPECT_EQ(toFile.status, ExitStatus::BadInput);
    EXPECT_TRUE(SameOutput(Contents(folder + "/out.csv"), before.out));
    std::filesystem::remove_all(folder);
}

// A refused row comes back with every field it has: those beyond the header's too (quoted where
// they need it), its error then last; a short row is filled up to the header's columns.
TEST(Batch, ARefusedRowKeepsEveryField) {
    const auto r = RunWith({"batch"}, std::string("day,month,year,hour,minute,zone,lon_deg,lon_min,"
                                                  "lon_dir,dst\n") +
                                          "15,8,1947,0,0,34,77,13,E,0,note\n"
                                          "15,8,1947,0,0,34,77,13,E,0,\"a, b\",12\n"
                                          "15,8,1947\n");
    EXPECT_EQ(r.status, ExitStatus::BadInput);
    EXPECT_EQ(r.out, std::string(kHeaderOut) +
                         "15,8,1947,0,0,34,77,13,E,0,note,,,,,,,,,\"expected 10 columns, found "
                         "11\"\n"
                         "15,8,1947,0,0,34,77,13,E,0,\"a, b\",12,,,,,,,,,\"expected 10 columns, "
                         "found 12\"\n"
                         "15,8,1947,,,,,,,,,,,,,,,,\"expected 10 columns, found 3\"\n");

    // A very wide row, with quoted fields before and after the 32nd, comes back whole.
    std::string wide = "15,8,1947,0,0,34,77,13,E,0";
    for (int i = 10; i < 40; ++i)
        wide +=
            i % 7 == 0 ? ",\"f" + std::to_string(i) + ", \"\"q\"\"\"" : ",f" + std::to_string(i);
    const auto w = RunWith(
        {"batch"}, "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\n" + wide + "\n");
    EXPECT_EQ(w.out,
              std::string(kHeaderOut) + wide + ",,,,,,,,,\"expected 10 columns, found 40\"\n");
}

// Lines that end with CR alone read as one long line; the message says so instead of calling it
// a missing header.
TEST(Batch, LinesEndingWithCrAloneAreNamed) {
    // With CR alone, no line end is found, so the header and the row form one line.
    const std::string rows =
        "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\r15,8,1947,0,0,34,77,13,E,0\r";
    // The second input adds 40 MiB, so the line also passes the 16 MiB limit; the message must
    // still name the CR line ends.
    for (const std::string& input : {rows, rows + std::string(40 << 20, '1') + "\r"}) {
        const auto r = RunWith({"batch"}, input);
        EXPECT_EQ(r.status, ExitStatus::BadInput);
        EXPECT_TRUE(SameOutput(r.out, ""));
        EXPECT_NE(r.err.find("line 1: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("end with CR alone"), std::string::npos) << r.err;
    }
}

bool IsCharacterDevice(const std::string& path) {
    struct stat s {};
    // lstat does not follow links, so a symbolic link to a device does not count as one.
    return ::lstat(path.c_str(), &s) == 0 && S_ISCHR(s.st_mode);
}

// --output writes into a FIFO or a device instead of putting a file in its place, and replaces
// the target of a symbolic link, keeping the link. The device is a node of its own like
// /dev/full (made where the system allows it), never the system's.
TEST(Batch, OutputIntoFifosDevicesAndLinks) {
    const std::string folder =
        ::testing::TempDir() + "tarabead-special-test-" + std::to_string(::getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string input =
        "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\n15,8,1947,0,0,34,77,13,E,0\n";
    const std::string expected = RunWith({"batch"}, input).out;

    const std::string fifo = folder + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The reading end is open before the batch starts, so its output waits in the pipe (it is
    // smaller than a pipe holds) and nothing blocks, however the batch treats the FIFO.
    const int readEnd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(readEnd, 0);
    // The batch opens the FIFO for writing while this reading end is open.
    auto r = RunWith({"batch", "--output", fifo}, input);
    std::string received(1 << 16, '\0');
    // A single read of up to 64 KiB; the non-blocking descriptor returns at once, and a result of
    // -1 or 0 leaves received empty.
    const ssize_t got = ::read(readEnd, received.data(), received.size());
    received.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    ::close(readEnd);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(received, expected);
    struct stat s {};
    ASSERT_EQ(::lstat(fifo.c_str(), &s), 0);
    // The FIFO itself is still there; no regular file has taken its place.
    EXPECT_TRUE(S_ISFIFO(s.st_mode));

    std::filesystem::create_directories(folder + "/data");
    std::ofstream(folder + "/data/out.csv") << "old";
    // A relative link target, resolved from the folder the link lives in.
    std::filesystem::create_symlink("data/out.csv", folder + "/link");
    r = RunWith({"report", "Revati", "--output", folder + "/link"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The link stays a link, the file it points to gets the report, and no temporary file is left
    // in either folder.
    EXPECT_TRUE(std::filesystem::is_symlink(folder + "/link"));
    EXPECT_EQ(Contents(folder + "/data/out.csv"), RunWith({"report", "Revati"}).out);
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"data", "fifo", "link"}));
    EXPECT_EQ(FilesIn(folder + "/data"), std::vector<std::string>{"out.csv"});

    const std::string full = folder + "/full";
    // The check goes on only if a node can be made here, can be written and is a character device.
    if (::mknod(full.c_str(), S_IFCHR | 0600, ::makedev(1, 7)) == 0 &&
        ::access(full.c_str(), W_OK) == 0 && IsCharacterDevice(full)) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"batch", "--output", full},
              {"report", "Revati", "--output", full}}) {
            r = RunWith(args, input);
            EXPECT_EQ(r.status, ExitStatus::BadInput) << args[0];
            // Writing to the node fails for lack of space, and the message names the path that was
            // asked for.
            EXPECT_EQ(r.err, "tarabead-cli: cannot write " + full + ": No space left on device\n");
            // A failed run does not replace the device with a regular file.
            EXPECT_TRUE(IsCharacterDevice(full)) << args[0];
        }
    } else {
        std::cout << "[  NOTE    ] no device node could be made here; devices left unchecked\n";
    }
    std::filesystem::remove_all(folder);
}

// ---------------------------------------------------------------------------------------------
// The installed program, as a shell runs it.

struct Process {
    int status;
    std::string out, err;
};

// Runs command through std::system, capturing its two output streams in temporary files named by
// process id and call number, then reads and removes them.
Process Shell(const std::string& command) {
    // Names of this process and call only: CTest runs the tests as parallel processes.
    static int calls = 0;
    const std::string stem = ::testing::TempDir() + "tarabead-cli-test-" +
                             std::to_string(::getpid()) + "-" + std::to_string(++calls);
    const std::string out = stem + ".out", err = stem + ".err";
    // The parentheses make the redirections cover the whole command, including a pipeline or a
    // list joined by &.
    const int raw = std::system(("(" + command + ") >'" + out + "' 2>'" + err + "'").c_str());
    // A process that did not exit normally, for example one ended by a signal, has no exit code,
    // so the status is then -1.
    Process p{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Contents(out), Contents(err)};
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return p;
}

// TARABEAD_CLI is a macro that must be defined when this file is compiled; the single quotes keep
// a path with blanks as one word.
const std::string kCli = std::string("'") + TARABEAD_CLI + "'";

TEST(Program, VersionHelpAndStandardStreams) {
    auto p = Shell(kCli + " --version");
    EXPECT_EQ(p.status, 0);
    // The version is numbers joined by dots, at least two of them, followed by a newline.
    EXPECT_TRUE(std::regex_match(p.out, std::regex("tarabead-cli [0-9]+\\.[0-9]+(\\.[0-9]+)*\n")))
        << p.out;
    EXPECT_EQ(p.err, "");
    p = Shell(kCli + " batch --help");
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(p.out.rfind("usage: tarabead-cli batch", 0), 0u);

    // The doubled backslashes leave \r\n in the shell command for printf to turn into CR LF.
    const std::string input =
        "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\\r\\n"
        "15,8,1947,0,0,34,77,13,E,0\\r\\n";
    // "batch -" reads the pipe as standard input, and the output must be example A's row.
    const auto piped = Shell("printf '" + input + "' | " + kCli + " batch -");
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.out,
              std::string(kHeaderOut) +
                  "15,8,1947,0,0,34,77,13,E,0,-5.5,2432413,-0.52382557608943647,117.10965572771966,"
                  "-23.121832510157226,93.987823217562436,7,Pushya,\n");
    // With no operand, the batch also reads standard input.
    EXPECT_EQ(Shell("printf '" + input + "' | " + kCli + " batch").out, piped.out);
    p = Shell(kCli + " report Revati --output -");
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(p.out, RunWith({"report", "Revati"}).out);
}

// Standard output on a full device: every command says so and exits 1.
TEST(Program, StandardOutputOnAFullDeviceIsAWriteError) {
    // Every write to /dev/full fails with no space left.
    if (!IsCharacterDevice("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    for (const std::string args :
         {"zones", "places pune",
          "nakshatra --date 1947-08-15 --time 0:00 --zone 34 --longitude "
          "77:13E",
          "--help", "--version", "batch --help", "help batch", "report Revati"}) {
        // Each command writing to /dev/full must report one write error and exit with status 1.
        const auto p = Shell(kCli + " " + args + " >/dev/full");
        EXPECT_EQ(p.status, 1) << args;
        EXPECT_EQ(p.err, "tarabead-cli: write error: No space left on device\n") << args;
    }
    // The batch, fed from a pipe, fails in the same way.
    const auto p = Shell(
        "printf 'day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\\n"
        "15,8,1947,0,0,34,77,13,E,0\\n' | " +
        kCli + " batch >/dev/full");
    EXPECT_EQ(p.status, 1);
    EXPECT_EQ(p.err, "tarabead-cli: write error: No space left on device\n");
}

// A batch stopped by SIGINT, SIGTERM or SIGHUP while it writes an output file leaves the old
// file and no temporary file, and ends by that signal.
TEST(Program, ASignalLeavesNoTemporaryFileBehind) {
    const std::string folder =
        ::testing::TempDir() + "tarabead-signal-test-" + std::to_string(::getpid());
    const std::string target = folder + "/out.csv";
    // For each signal, a fresh folder holding an old out.csv that contains "old".
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(target) << "old";
        // The batch reads this pipe as standard input; the parent keeps the writing end open, so
        // the batch waits for more rows with its temporary file open.
        int input[2];
        ASSERT_EQ(::pipe(input), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // In the child: set the signals, make the pipe standard input, then replace the process
        // with the program; 127 is the exit if that fails.
        if (child == 0) {
            // The dispositions a user's shell gives a program in the foreground.
            for (const int s : {SIGINT, SIGTERM, SIGHUP}) std::signal(s, SIG_DFL);
            ::dup2(input[0], STDIN_FILENO);
            ::close(input[0]);
            ::close(input[1]);
            ::execl(TARABEAD_CLI, "tarabead-cli", "batch", "-", "--output", target.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(input[0]);
        const std::string rows =
            "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\n"
            "15,8,1947,0,0,34,77,13,E,0\n";
        // The header and one row, written whole in one call.
        ASSERT_EQ(::write(input[1], rows.data(), rows.size()), static_cast<ssize_t>(rows.size()));
        // The batch is running, its temporary file beside the target, the input still open.
        bool writing = false;
        // Up to 1000 checks 10 ms apart, about ten seconds, until the folder holds two entries:
        // the old file and the batch's temporary one.
        for (int wait = 0; wait < 1000 && !writing; ++wait) {
            writing = FilesIn(folder).size() == 2;
            if (!writing) ::usleep(10000);
        }
        EXPECT_TRUE(writing) << strsignal(signal);
        ::kill(child, signal);
        int status = 0;
        // The parent reaps the child to read how it ended; the writing end is closed only
        // afterwards.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(input[1]);
        // The batch must end by the same signal, not with an exit status.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal)
            << strsignal(signal) << ": status " << status;
        // Afterwards only the old file is left, and its contents are unchanged.
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"out.csv"}) << strsignal(signal);
        EXPECT_EQ(Contents(target), "old") << strsignal(signal);
    }
    std::filesystem::remove_all(folder);
}

// Runs writing the same file at once each write a whole file of their own and rename it into
// place, so the file afterwards is one run's output, whole, and no partial file is left over.
TEST(Program, RunsWritingTheSameOutputAtOnceLeaveOneWholeFile) {
    const std::string folder =
        ::testing::TempDir() + "tarabead-race-test-" + std::to_string(::getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string target = folder + "/reading";
    const std::string text = RunWith({"report", "Revati"}).out;
    const std::string html = RunWith({"report", "Krittika", "--format", "html"}).out;
    // Eight rounds, each starting three runs at once on the same target and waiting for all of
    // them.
    for (int round = 0; round < 8; ++round) {
        const auto p = Shell(kCli + " report Revati --output '" + target + "' & " + kCli +
                             " report Krittika --format=html --output '" + target + "' & " + kCli +
                             " report Revati --output '" + target + "' & wait");
        ASSERT_EQ(p.err, "");
        const std::string written = Contents(target);
        // Whichever run renames last wins, so the file is one whole output, either the text or the
        // HTML report, never a mixture of the two.
        EXPECT_TRUE(written == text || written == html) << "round " << round;
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"reading"});
    }
    std::filesystem::remove_all(folder);
}

// ---------------------------------------------------------------------------------------------
// Completion scripts

TEST(Completion, EveryScriptKnowsEveryCommandOptionAndName) {
    // Each of the three scripts in the folder given by TARABEAD_COMPLETIONS; an empty or missing
    // file stops that script's checks.
    for (const char* script : {"tarabead-cli.bash", "_tarabead-cli", "tarabead-cli.fish"}) {
        const std::string text = Contents(std::string(TARABEAD_COMPLETIONS) + "/" + script);
        ASSERT_FALSE(text.empty()) << script;
        // fish names long options without their dashes.
        const bool fish = std::string_view(script).ends_with(".fish");
        // Every command name must appear in each script.
        for (const CommandSpec& command : Commands()) {
            EXPECT_NE(text.find(command.Name), std::string::npos) << script << " " << command.Name;
            for (const OptionSpec& option : command.Options) {
                // The fish form of "--date" is "-l date": substr(2) drops the two dashes.
                const std::string name =
                    fish ? "-l " + std::string(option.Name.substr(2)) : std::string(option.Name);
                EXPECT_NE(text.find(name), std::string::npos) << script << " " << name;
            }
        }
        // Every nakshatra name must appear as well, so that report names can be completed.
        for (std::string_view name : modVedicEphemeris::NakshatraNames) {
            EXPECT_NE(text.find(name), std::string::npos) << script << " " << name;
        }
    }
}

// A word in single quotes for the shell.
std::string Quoted(const std::string& word) {
    // Quoted("it's") gives 'it'\''s': each single quote closes the quoted word, adds an escaped
    // quote, and reopens it.
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

TEST(Completion, BashCompletesCommandsOptionsValuesAndNames) {
    struct Case {
        std::vector<std::string> words;  // the words typed, the last one being completed
        std::string offered;
    } cases[] = {
        {{""}, "[nakshatra][periods][places][report][zones][batch][help][--help][--version]"},
        {{"periods", "--de"}, "[--depth]"},
        {{"periods", "--depth", ""}, "[1][2][3]"},
        {{"nakshatra", "--p"}, "[--place]"},
        {{"pl"}, "[places]"},
        {{"ba"}, "[batch]"},
        {{"nakshatra", "--d"}, "[--date][--dst][--details]"},
        {{"nakshatra", "--zone", "7"}, "[7][70]"},
        {{"report", "--format", "h"}, "[html]"},
        {{"report", "--format", "=", "t"}, "[text]"},
        {{"report", "Purva"}, "[Purva\\ Ashadha]"},
        {{"report", "Uttara\\ B"}, "[Uttara\\ Bhadrapada]"},
        {{"report", "\"Poorva P"}, "[Poorva Phalguni]"},
        {{"help", "re"}, "[report]"},
        {{"zones", "--"}, "[--help]"},
    };
    for (const Case& c : cases) {
        // bash starts without start files. $1 is the script's path and is shifted away; the
        // remaining words, program name first, become COMP_WORDS, and COMP_CWORD points at the
        // last one. _tarabead_cli then fills COMPREPLY, and each item is printed in brackets.
        std::string command =
            "bash --norc -c 'source \"$1\"; shift; COMP_WORDS=(\"$@\"); "
            "COMP_CWORD=$(($# - 1)); _tarabead_cli; "
            "printf \"[%s]\" \"${COMPREPLY[@]}\"' bash " +
            Quoted(std::string(TARABEAD_COMPLETIONS) + "/tarabead-cli.bash") + " tarabead-cli";
        // Each typed word is quoted so that blanks, backslashes and double quotes reach bash
        // exactly as typed.
        for (const std::string& word : c.words) command += ' ' + Quoted(word);
        const auto p = Shell(command);
        EXPECT_EQ(p.status, 0) << c.words.back() << p.err;
        // For "--zone 7", rows 7 and 70 of 0 to 70 are offered. For "--format = t", the equals
        // sign is a word of its own, as bash splits it. Names with blanks come back escaped unless
        // the word began with a double quote.
        EXPECT_EQ(p.out, c.offered) << c.words.back();
    }
}

}  // namespace
}  // namespace tarabead::cli
