// The notice that a reading's health and bead statements are tradition is worded once: the user
// guide and the README carry the very words the program prints.
#include "reports/ReadingNotice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace tarabead::reports {
namespace {

// The file's text with every run of blanks and line breaks folded into one blank, so that a
// sentence wrapped over two lines still reads as one.
std::string FoldedText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream all;
    all << in.rdbuf();
    std::string folded;
    for (char c : all.str()) {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (!blank)
            folded += c;
        else if (!folded.empty() && folded.back() != ' ')
            folded += ' ';
    }
    return folded;
}

TEST(TraditionNotice, GuideAndReadmeCarryTheSameWords) {
    for (const char* file : {"help/guide/index.html", "README.md"}) {
        const std::string text = FoldedText(std::string(TARABEAD_SOURCE_DIR) + "/" + file);
        ASSERT_FALSE(text.empty()) << file << " cannot be read";
        EXPECT_NE(text.find(TraditionNotice), std::string::npos) << file;
    }
}

}  // namespace
}  // namespace tarabead::reports
