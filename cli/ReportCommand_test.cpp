// The report command: both reports as text or HTML, and the names it refuses.
#include <gtest/gtest.h>

#include <algorithm>

#include "cli/CliCommands.h"
#include "cli/testing/CliRun.h"
#include "reports/ReadingNotice.h"
#include "reports/modTarabead.h"

namespace tarabead::cli {
namespace {

using namespace tarabead::cli::testing;

// What a browser shows of an HTML page: the text between the tags, blanks and line breaks
// folded into single blanks.
std::string VisibleText(const std::string& html) {
    // Tags are skipped, and each '>' adds a blank so text on the two sides of a tag never runs
    // together. Runs of blanks, tabs and newlines outside tags fold to one blank, and trailing
    // blanks are trimmed. Example: "<p>a\n\nb</p>" becomes "a", then "a " at the first newline,
    // the second newline is skipped, then "a b", then "a b " at the closing '>', and finally "a
    // b".
    std::string text;
    bool inTag = false;
    for (char c : html) {
        if (c == '<' || c == '>') {
            inTag = c == '<';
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
    // For each "<img " tag, an alt found only beyond that tag's '>' belongs to a later tag, so
    // this picture records "(no alt)". That includes the case where no alt exists at all, because
    // npos is greater than any position.
    std::vector<std::string> alts;
    for (std::size_t at = html.find("<img "); at != std::string::npos;
         at = html.find("<img ", at + 1)) {
        const std::size_t end = html.find('>', at);
        const std::size_t alt = html.find(" alt=\"", at);
        if (alt > end) {
            alts.push_back("(no alt)");
            continue;
        }
        // 6 is the length of ' alt="'. The value runs from there to the next double quote.
        const std::size_t from = alt + 6;
        alts.push_back(html.substr(from, html.find('"', from) - from));
    }
    return alts;
}

TEST(Report, WritesBothReportsAsTextOrHtml) {
    auto r = RunWith({"report", "Revati"});
    EXPECT_EQ(r.status, 0);
    // The text report opens with the nakshatra's picture placeholder and then its ruling planet.
    EXPECT_EQ(r.out.rfind("[picture: Revati]\nRuling Planet\nMercury\n\nElement\n", 0), 0u)
        << r.out.substr(0, 80);
    EXPECT_NE(r.out.find("\n\nBenefits of Rudraksh\n"), std::string::npos);
    EXPECT_NE(
        r.out.find("FOUR MUKHI RUDRAKSHA\n\n[picture: Four Mukhi Rudraksha]\nInterpretation\n"),
        std::string::npos);
    EXPECT_EQ(r.out.find('\r'), std::string::npos);
    // The last entry of the report (the four-faced bead's ritual), its blank line, then the
    // notice that the reading is tradition, once.
    const std::string notice(reports::TraditionNotice);
    EXPECT_TRUE(
        r.out.ends_with(std::string(modTarabead::MukhiTable()[3].Ritual) + "\n\n" + notice + "\n"))
        << r.out.substr(r.out.size() - std::min<std::size_t>(r.out.size(), 300));
    // find gives the first occurrence. Since that is exactly one newline before the end, the
    // notice appears only once.
    EXPECT_EQ(r.out.find(notice), r.out.size() - notice.size() - 1);

    r = RunWith({"report", "Krittika", "--format", "html"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("<!DOCTYPE html>", 0), 0u);
    std::size_t images = 0;
    // Counts the pictures embedded inline as base64 PNG data.
    for (std::size_t at = r.out.find("<img src=\"data:image/png;base64,iVBOR");
         at != std::string::npos;
         at = r.out.find("<img src=\"data:image/png;base64,iVBOR", at + 1)) {
        ++images;
    }
    EXPECT_EQ(images, 4u);  // the nakshatra and the beads 1, 11 and 12
    EXPECT_NE(r.out.find("<b>Rudraksha Name<br>"), std::string::npos);
    EXPECT_NE(r.out.find("color:#875221"), std::string::npos);
    EXPECT_TRUE(VisibleText(r.out).ends_with(". " + notice))
        << VisibleText(r.out).substr(VisibleText(r.out).size() - 300);
}

TEST(Report, EveryHtmlPictureSaysWhatItShows) {
    struct Case {
        const char* name;
        // The expected alt texts are in page order: the nakshatra's picture first, then each bead
        // in turn.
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
        EXPECT_EQ(AltTexts(r.out), c.alts) << c.name;
    }
}

TEST(Report, UnknownNamesAndBadArguments) {
    // Name matching is case-sensitive. Lower-case "revati" is refused with BadInput, and nothing
    // is written to standard output.
    auto r = RunWith({"report", "revati"});
    EXPECT_EQ(r.status, ExitStatus::BadInput);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("does not name a known birth nakshatra"), std::string::npos);
    // These cases are a missing name, a format other than text or html, a name split into two
    // operands, and --output with no value. Each one ends with the Usage status.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"report"},
                                                 {"report", "Revati", "--format", "pdf"},
                                                 {"report", "Purva", "Ashadha"},
                                                 {"report", "Revati", "--output"}}) {
        EXPECT_EQ(RunWith(args).status, ExitStatus::Usage);
    }
}

}  // namespace
}  // namespace tarabead::cli
