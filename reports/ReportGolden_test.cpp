// The whole text of both reports, compared with files checked in under reports/testdata/: one
// nakshatra with one bead (Revati) and one with the Sun's three beads (Krittika). After a
// deliberate change to the texts or the layout, `make golden` writes the files anew; the diff
// then shows exactly what a reader will see change.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "reports/ReportBuilders.h"

namespace tarabead::reports {
namespace {

std::string ReadGolden(const std::string& name) {
    std::ifstream file(std::string(TARABEAD_TESTDATA_DIR) + "/" + name + ".txt", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ReportGolden, BothReportsReadExactlyAsTheGoldenFiles) {
    for (const char* name : {"Revati", "Krittika"}) {
        const std::string golden = ReadGolden(name);
        ASSERT_FALSE(golden.empty()) << "missing golden file for " << name;
        EXPECT_EQ(ReadingAsText(name), golden)
            << name << ": the reports changed; if that was meant, run `make golden` and review "
            << "the diff of reports/testdata/";
    }
}

}  // namespace
}  // namespace tarabead::reports
