// The zones command.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/CliCommands.h"
#include "cli/testing/CliRun.h"

namespace tarabead::cli {
namespace {

using namespace tarabead::cli::testing;

TEST(Zones, ListsTheRowsTabSeparated) {
    // Runs the command in process, with standard output captured as a string.
    const auto r = RunWith({"zones"});
    EXPECT_EQ(r.status, 0);
    std::istringstream lines(r.out);
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line)) all.push_back(line);
    // One line per row; in both checked rows the numbers are printed as stored, and their sign is
    // the opposite of the one in the name.
    ASSERT_EQ(all.size(), 71u);
    EXPECT_EQ(all[0], "0\tAlaska/Hawaii Daylight Time,AHDT,-9.0\t9\t0");
    EXPECT_EQ(all[34], "34\tIndian Time, IST, +5.3\t-5\t-30");
}

}  // namespace
}  // namespace tarabead::cli
