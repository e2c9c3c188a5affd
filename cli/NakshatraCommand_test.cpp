// The nakshatra command: the name, and with --details every quantity and where the Moon stands.
#include <gtest/gtest.h>

#include "cli/CliCommands.h"
#include "cli/testing/CliRun.h"

namespace tarabead::cli {
namespace {

using namespace tarabead::cli::testing;

TEST(Nakshatra, NamesTheBirthStarAndDetailsEveryQuantity) {
    auto r = RunWith({"nakshatra", "--date", "1947-08-15", "--time", "0:00", "--zone", "34",
                      "--longitude", "77:13E"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Pushya\n");

    r = RunWith({"nakshatra", "--date", "1976-07-04", "--time", "12:00", "--zone", "27",
                 "--longitude", "74:0W", "--latitude", "40:42N", "--dst", "--details"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "ut 16\njdn 2442964\nt -0.23493041295916042\nlambda 191.96489898119762\n"
              "ayanamsa -23.532044710539108\nsidereal 168.43285427065851\nindex 12\n"
              "nakshatra Hasta\nsign Virgo\ndegree 18:25\npada 3\n"
              "entered 1976-07-04T01:37:21Z\nleaves 1976-07-05T00:19:49Z\n"
              "dasha Moon\nbalance 3.6753592970061177\n");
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

}  // namespace
}  // namespace tarabead::cli
