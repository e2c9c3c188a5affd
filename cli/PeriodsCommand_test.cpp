// The periods command.
#include <gtest/gtest.h>

#include <algorithm>

#include "cli/CliCommands.h"
#include "cli/testing/CliRun.h"

namespace tarabead::cli {
namespace {

using namespace tarabead::cli::testing;

// The periods of worked example A (the figures of chart/testing/vimshottari_expected.py): the
// birth period Saturn from 8 September 1946, each main period followed by its sub-periods.
TEST(Periods, WorkedExampleAtEachDepth) {
    const std::vector<std::string> exampleA{"periods", "--date", "1947-08-15",  "--time", "0:00",
                                            "--zone",  "34",     "--longitude", "77:13E"};
    auto r = RunWith(exampleA);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("lord\tsub\tsubsub\tstart\tend\n"
                          "Saturn\t-\t-\t1946-09-08T02:54:25Z\t1965-09-07T20:54:25Z\n"
                          "Saturn\tSaturn\t-\t1946-09-08T02:54:25Z\t1949-09-10T21:57:25Z\n"
                          "Saturn\tMercury\t-\t1949-09-10T21:57:25Z\t1952-05-21T01:06:25Z\n",
                          0),
              0u)
        << r.out.substr(0, 300);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1 + 90);
    EXPECT_NE(r.out.find("\nMercury\t-\t-\t1965-09-07T20:54:25Z\t1982-09-08T02:54:25Z\n"),
              std::string::npos);

    for (const auto& [depth, lines] : {std::pair{"1", 1 + 9}, std::pair{"3", 1 + 819}}) {
        auto args = exampleA;
        args.insert(args.end(), {"--depth", depth});
        r = RunWith(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), lines) << depth;
    }
    EXPECT_NE(r.out.find("\nSaturn\tSaturn\tSaturn\t1946-09-08T02:54:25Z\t"), std::string::npos);

    // The birth options are those of nakshatra; a bad depth is a usage error.
    r = RunWith(
        {"periods", "--place", "Pune", "--date", "1947-08-15", "--time", "0:00", "--depth", "1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("\nSaturn\t-\t-\t1946-09-08"), 25u);
    auto bad = exampleA;
    bad.insert(bad.end(), {"--depth", "4"});
    r = RunWith(bad);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--depth must be 1, 2 or 3"), std::string::npos) << r.err;
    r = RunWith({"periods", "--date", "1947-08-15", "--time", "0:00"});
    EXPECT_EQ(r.status, 2);
}

}  // namespace
}  // namespace tarabead::cli
