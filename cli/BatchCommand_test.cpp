// The batch command: rows in, rows out, the numbers of the calculation, refused rows and the
// rows that end a batch.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>

#include "chart/MoonCertainty.h"
#include "chart/modVedicEphemeris.h"
#include "cli/CliCommands.h"
#include "cli/testing/CliRun.h"

namespace tarabead::cli {
namespace {

using namespace tarabead::cli::testing;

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
    EXPECT_EQ(r.status, ExitStatus::BadInput);
    EXPECT_EQ(r.out,
              std::string(kHeaderOut) +
                  "15,8,1947,0,0,34,77,13,E,0,-5.5,2432413,-0.52382557608943647,117.10965572771966,"
                  "-23.121832510157226,93.987823217562436,7,Pushya,\n"
                  "31,4,1990,1,0,0,1,0,E,0,,,,,,,,,Please Enter Correct Date Or Month !\n"
                  "29,2,1908,23,59,29,0,0,E,0,23.983333333333334,2418001,-0.91837099779450915,"
                  "314.89966182969511,-22.570937683267672,292.32872414642742,21,Shravana,\n"
                  "1,1,2000,0,0,8,151,12,E,2,,,,,,,,,dst must be 0 or 1\n"
                  "1,1,2000,0,0,8,151,,,,,,,,,,,,\"expected 10 columns, found 7\"\n");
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
    const auto expected = RunWith({"batch"}, plain);
    EXPECT_EQ(expected.status, 0);
    EXPECT_EQ(RunWith({"batch"}, dressed).out, expected.out);

    // A bad row's fields come back quoted where they need it; its line is where it starts.
    const auto r = RunWith({"batch"}, plain +
                                          "\"1,5\",8,1947,0,0,34,77,13,E,0\n"
                                          "\"two\nlines\",8,1947,0,0,34,77,13,E,0\n"
                                          "\"say \"\"hi\"\"\",8,1947,0,0,34,77,13,E,0\n"
                                          "15\",8,1947,0,0,34,77,13,E,0\n");
    EXPECT_EQ(r.status, ExitStatus::BadInput);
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
    for (const char* input : {"15,8,1947,0,0,34,77,13,E,0\n", "", "day,month\n"}) {
        const auto r = RunWith({"batch"}, input);
        EXPECT_EQ(r.status, ExitStatus::BadInput);
        EXPECT_EQ(r.err.rfind("tarabead-cli: line 1: the input must start with the header", 0), 0u)
            << r.err;
        EXPECT_EQ(r.out, "");
    }
}

std::string Printf17(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

// The numbers batch writes are those of the calculation with 17 significant digits, exactly as
// printf("%.17g") writes them, on rows spread over every accepted value.
TEST(Batch, NumbersAreThoseOfTheCalculationAsPrintfWritesThem) {
    std::mt19937 random(1947);
    auto pick = [&random](int low, int high) {
        return std::to_string(std::uniform_int_distribution<int>(low, high)(random));
    };
    std::string input = "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\n";
    std::string expected = kHeaderOut;
    int good = 0;
    for (int row = 0; row < 4000; ++row) {
        const std::string f[10] = {pick(1, 31),  pick(1, 12), pick(1905, 2050),
                                   pick(0, 24),  pick(0, 59), pick(0, 70),
                                   pick(0, 180), pick(0, 59), pick(0, 1) == "1" ? "E" : "W",
                                   pick(0, 1)};
        std::string fields;
        for (const std::string& field : f) fields += field + ',';
        input += fields.substr(0, fields.size() - 1) + '\n';
        const ParsedBirth parsed =
            ParseBirth(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9] == "1");
        if (!parsed.Details) {  // 29 to 31 of a short month
            expected += fields + ",,,,,,,," + std::string(parsed.Error) + '\n';
            continue;
        }
        ++good;
        const auto r = modVedicEphemeris::ComputeMoonNakshatra(*parsed.Details);
        expected += fields + Printf17(r.UT) + ',' + Printf17(r.JDN) + ',' + Printf17(r.T) + ',' +
                    Printf17(r.Lambda) + ',' + Printf17(r.Correction) + ',' + Printf17(r.Sidereal) +
                    ',' + std::to_string(r.Index) + ',' + std::string(r.Name) + ",\n";
    }
    EXPECT_GT(good, 3500);
    const auto r = RunWith({"batch"}, input);
    EXPECT_EQ(r.out, expected);
}

// Rows with odd fields: every row is judged as the one-row check judges it (the same details,
// or the same first problem), whatever the way the batch reads it.
TEST(Batch, OddFieldsAreJudgedAsTheRowCheckJudgesThem) {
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
        return std::uniform_int_distribution<int>(0, 7)(random) == 0
                   ? any(numbers)
                   : std::to_string(std::uniform_int_distribution<int>(low, high)(random));
    };
    auto oddly = [&](const std::vector<std::string>& pool) {
        return std::uniform_int_distribution<int>(0, 7)(random) == 0 ? any(pool)
                                                                     : any({pool[0], pool[1]});
    };
    std::string input = "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\n";
    std::string expected = kHeaderOut;
    int good = 0, bad = 0;
    for (int row = 0; row < 3000; ++row) {
        const std::string f[10] = {number(1, 28), number(1, 12), number(1905, 2050), number(0, 24),
                                   number(0, 59), number(0, 70), number(0, 180),     number(0, 59),
                                   oddly(sides),  oddly(dsts)};
        std::string fields;
        for (const std::string& field : f) fields += field + ',';
        input += fields.substr(0, fields.size() - 1) + '\n';
        std::string reason;
        std::optional<BirthDetails> details;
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
    EXPECT_GT(good, 100);
    EXPECT_GT(bad, 100);
    EXPECT_EQ(RunWith({"batch"}, input).out, expected);
}

// --crossings puts pada, entered and leaves before the error column; every other column stays
// byte for byte as without it, and refused rows leave the three empty.
TEST(Batch, CrossingsAddThePadaAndTheInstantsBeforeTheErrorColumn) {
    const std::string input =
        "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\n"
        "15,8,1947,0,0,34,77,13,E,0\n"
        "31,4,1990,1,0,0,1,0,E,0\n"
        "4,7,1976,12,0,27,74,0,W,1\n"
        "15,8,1947,20,2,34,77,13,E,0\n";
    const auto plain = RunWith({"batch"}, input);
    const auto r = RunWith({"batch", "--crossings"}, input);
    EXPECT_EQ(r.status, ExitStatus::BadInput);
    EXPECT_EQ(r.err, plain.err);

    std::vector<std::string> lines, plainLines;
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
    const std::string exampleA = ",Pushya,1,1947-08-14T17:27:31Z,1947-08-15T14:37:30Z,";
    EXPECT_EQ(lines[1].substr(lines[1].size() - exampleA.size()), exampleA);
    EXPECT_EQ(lines[2], "31,4,1990,1,0,0,1,0,E,0,,,,,,,,,,,,Please Enter Correct Date Or Month !");
    // Five and a half minutes before example A's Moon leaves Pushya, in its last pada.
    const std::string lastPada = ",Pushya,4,1947-08-14T17:27:31Z,1947-08-15T14:37:30Z,";
    EXPECT_EQ(lines[4].substr(lines[4].size() - lastPada.size()), lastPada);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> fields = split(lines[i], ','),
                                 plainFields = split(plainLines[i], ',');
        if (fields.size() <= 1) continue;  // the final empty line
        ASSERT_EQ(fields.size(), plainFields.size() + 3) << lines[i];
        const std::size_t nakshatra = 17;
        fields.erase(fields.begin() + nakshatra + 1, fields.begin() + nakshatra + 4);
        EXPECT_EQ(fields, plainFields) << lines[i];
    }
    // The Hasta row's crossings are those of the core at the row's T.
    const std::vector<std::string> hasta = split(lines[3], ',');
    const auto moon = modVedicEphemeris::MoonCertaintyAt(std::stod(hasta[12]));
    EXPECT_EQ(hasta[18], std::to_string(moon.Position.Pada));
    EXPECT_EQ(hasta[19], modVedicEphemeris::IsoUtcText(moon.EnteredT));
    EXPECT_EQ(hasta[20], modVedicEphemeris::IsoUtcText(moon.LeavesT));
}

// Whether two outputs are the same, saying how they differ in a few words when not (they may be
// megabytes long).
::testing::AssertionResult SameOutput(const std::string& got, const std::string& expected) {
    if (got == expected) return ::testing::AssertionSuccess();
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
        good += std::to_string(row % 28 + 1) + ",8,1947," + std::to_string(row % 24) +
                ",0,34,77,13,E,0\n";
    }
    good += "\"two\nlines\",8,1947,0,0,34,77,13,E,0\n";  // refused, lines 202 and 203
    const auto before = RunWith({"batch"}, header + good);
    ASSERT_EQ(before.status, ExitStatus::BadInput) << before.err;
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
    const std::string rows =
        "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\r15,8,1947,0,0,34,77,13,E,0\r";
    for (const std::string& input : {rows, rows + std::string(40 << 20, '1') + "\r"}) {
        const auto r = RunWith({"batch"}, input);
        EXPECT_EQ(r.status, ExitStatus::BadInput);
        EXPECT_TRUE(SameOutput(r.out, ""));
        EXPECT_NE(r.err.find("line 1: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("end with CR alone"), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace tarabead::cli
