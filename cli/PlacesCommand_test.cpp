// The places command.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "cli/CliCommands.h"
#include "cli/testing/CliRun.h"

namespace tarabead::cli {
namespace {

using namespace tarabead::cli::testing;

TEST(Places, ListsMatchesMostPopulousFirstTabSeparated) {
    auto r = RunWith({"places", "pune"});
    EXPECT_EQ(r.status, 0);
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
    const std::string first = r.out.substr(0, r.out.find('\n'));
    EXPECT_EQ(std::count(first.begin(), first.end(), '\t'), 7) << first;
    EXPECT_TRUE(first.ends_with("\tPoona")) << first;
    EXPECT_NE(r.out.find("\nPoonamalle\tTamil Nadu\t"), std::string::npos) << r.out;
    r = RunWith({"places", "\u092A\u0941\u0923\u0947"});
    EXPECT_TRUE(r.out.starts_with("Pune\t")) << r.out;
    EXPECT_NE(r.out.find("\t\u092A\u0941\u0923\u0947\n"), std::string::npos) << r.out;
    // At most ten, seven fields each.
    r = RunWith({"places", "San"});
    std::istringstream lines(r.out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 6) << line;
    }
    EXPECT_EQ(count, 10);
    r = RunWith({"places", "Qqqzzz"});
    EXPECT_EQ(r.status, ExitStatus::BadInput);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("no place"), std::string::npos);
}

}  // namespace
}  // namespace tarabead::cli
