// The two report builders, through the plain-text target and a target that records every step.
#include "reports/ReportBuilders.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "reports/MarkupReportWriter.h"

namespace tarabead::reports {
namespace {

// Boxes 0 and 1 as markup targets; any other index has no box.
class TwoBoxes : public ReportBoxes {
  public:
    // Mirrors the index mapping of MarkupBoxes, so the tests can use indexes -1 and 2 to reach the
    // null case.
    ReportWriter* Box(int index) override {
        if (index == 0) return &box0;
        if (index == 1) return &box1;
        return nullptr;
    }
    MarkupReportWriter box0, box1;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A last line without a trailing '\n' is still collected; an empty text gives no lines.
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// Text of the bold runs, in order.
std::vector<std::string> BoldTexts(const MarkupReportWriter& w) {
    std::vector<std::string> out;
    for (const auto& run : w.Runs()) {
        // Picture runs are skipped even when bold is set, so only written text is counted.
        if (run.Bold && !run.IsPicture) out.push_back(run.Text);
    }
    return out;
}

TEST(NakshatraReport, PictureThenTwentyOneHeadedEntriesInReportColour) {
    TwoBoxes boxes;
    modNakshatraInformation::BuildNakshatraReport(boxes, "Ashwini");
    const auto& runs = boxes.box0.Runs();
    ASSERT_FALSE(runs.empty());
    EXPECT_TRUE(runs.front().IsPicture);
    EXPECT_EQ(runs.front().List, PictureList::IMG);
    EXPECT_EQ(runs.front().Number, 1);
    for (const auto& run : runs) {
        if (!run.IsPicture) {
            EXPECT_EQ(run.Colour, ReportColour) << run.Text;
        }
    }
    const auto lines = Lines(boxes.box0.ToPlainText());
    // Each entry takes three lines: its heading, its value, and a blank line before the next
    // heading. Nine lines therefore cover the first three entries.
    ASSERT_GE(lines.size(), 9u);
    const std::vector<std::string> head(lines.begin(), lines.begin() + 9);
    EXPECT_EQ(head, (std::vector<std::string>{"", "Ruling Planet", "Ketu", "", "Element",
                                              "Prithvi (Earth)", "", "Dosha", "Vata"}));
    const auto bold = BoldTexts(boxes.box0);
    // There are 21 bold runs, one per heading, because the values are written in plain weight. The
    // first heading carries its own leading break because it follows the picture.
    ASSERT_EQ(bold.size(), 21u);
    EXPECT_EQ(bold.front(), "\r\nRuling Planet\r\n");
    EXPECT_EQ(bold.back(), "Health\r\n");
    // The last value ends the report without a blank line.
    const std::string text = boxes.box0.ToPlainText();
    // text is not empty here, because the runs were asserted non-empty above.
    EXPECT_NE(text.back(), '\n');
}

TEST(NakshatraReport, UnknownNameLeavesTheBoxEmptyAndRebuildingReplaces) {
    TwoBoxes boxes;
    modNakshatraInformation::BuildNakshatraReport(boxes, "Revati");
    const std::string once = boxes.box0.ToPlainText();
    modNakshatraInformation::BuildNakshatraReport(boxes, "Revati");
    // Building twice gives the same text, which shows the builder clears the box instead of
    // appending to it.
    EXPECT_EQ(boxes.box0.ToPlainText(), once);
    // 27 is Revati's place in the table and is used as its picture number.
    EXPECT_EQ(boxes.box0.Runs().front().Number, 27);
    // The lookup is exact: a lowercase spelling, an unknown spelling, an empty name and a trailing
    // space all leave the box with no runs.
    for (const char* name : {"revati", "Poorva Ashadha", "", "Revati "}) {
        modNakshatraInformation::BuildNakshatraReport(boxes, name);
        EXPECT_TRUE(boxes.box0.Runs().empty()) << name;
    }
}

TEST(RudrakshaReport, WritesOnlyTheReportColourAndOnePictureForOneBead) {
    TwoBoxes boxes;
    // Revati maps to the single mukhi 4, so exactly one picture from the bead list is expected.
    EXPECT_EQ(modTarabead::BuildRudrakshaReport(boxes, "Revati"), std::vector<int>{4});
    int pictures = 0;
    for (const auto& run : boxes.box1.Runs()) {
        if (run.IsPicture) {
            ++pictures;
            EXPECT_EQ(run.List, PictureList::IMG2);
            EXPECT_EQ(run.Number, 4);
        } else {
            EXPECT_EQ(run.Colour, ReportColour) << run.Text;
        }
    }
    EXPECT_EQ(pictures, 1);
    const auto bold = BoldTexts(boxes.box1);
    // Bold runs 0 to 2 are the headings of the three care lists, so index 3 is the first run after
    // them: the name heading joined with the capitalised name.
    EXPECT_EQ(bold[0], "Benefits of Rudraksh\r\n");
    EXPECT_EQ(bold[3], "Rudraksha Name\r\nFOUR MUKHI RUDRAKSHA\r\n\r\n");
}

// The three nakshatras of the Sun each get mukhis 1, 11 and 12, in that order. Every block starts
// with its own "Benefits of Rudraksh" line, so counting those lines counts the blocks.
TEST(RudrakshaReport, SunNakshatrasGetThreeBlocksAndOthersOne) {
    struct Case {
        const char* name;
        std::vector<int> mukhis;
    } cases[] = {
        {"Krittika", {1, 11, 12}},
        {"Uttara Phalguni", {1, 11, 12}},
        {"Uttara Ashadha", {1, 11, 12}},
        {"Ashwini", {9}},
        {"Pushya", {7}},
        {"Revati", {4}},
    };
    for (const Case& c : cases) {
        TwoBoxes boxes;
        EXPECT_EQ(modTarabead::BuildRudrakshaReport(boxes, c.name), c.mukhis) << c.name;
        std::vector<int> pictures;
        int careHeadings = 0;
        for (const auto& run : boxes.box1.Runs()) {
            if (run.IsPicture) pictures.push_back(run.Number);
        }
        for (const auto& line : Lines(boxes.box1.ToPlainText())) {
            careHeadings += line == "Benefits of Rudraksh";
        }
        EXPECT_EQ(pictures, c.mukhis) << c.name;
        EXPECT_EQ(careHeadings, static_cast<int>(c.mukhis.size())) << c.name;
    }
}

TEST(RudrakshaReport, NaValuesAndTheNineFacedBead) {
    TwoBoxes boxes;
    modTarabead::BuildRudrakshaReport(boxes, "Krittika");
    const auto lines = Lines(boxes.box1.ToPlainText());
    // Values under their headings in the second block (mukhi 11).
    std::map<std::string, std::vector<std::string>> valuesUnder;
    // Maps each line to every line that follows it. A heading repeated once per block therefore
    // collects one value per block, in block order.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        valuesUnder[lines[i]].push_back(lines[i + 1]);
    EXPECT_EQ(valuesUnder["Rudraksha Name"],
              (std::vector<std::string>{"ONE MUKHI RUDRAKSHA", "ELEVEN MUKHI RUDRAKSHA",
                                        "TWELVE MUKHI RUDRAKSHA"}));
    // Index 1 is the second block, mukhi 11, whose planet, planet reading and number are "NA".
    EXPECT_EQ(valuesUnder["Ruling Planet"][1], "NA");
    EXPECT_EQ(valuesUnder["Ruling Planet Desc"][1], "NA");
    EXPECT_EQ(valuesUnder["Number"][1], "NA");

    TwoBoxes ashwini;
    modTarabead::BuildRudrakshaReport(ashwini, "Ashwini");
    const auto a = Lines(ashwini.box1.ToPlainText());
    std::map<std::string, std::string> under;
    // emplace keeps the first line that follows each heading, which is enough here because Ashwini
    // has a single block.
    for (std::size_t i = 0; i + 1 < a.size(); ++i) under.emplace(a[i], a[i + 1]);
    EXPECT_EQ(under["Rudraksha Name"], "NINE MUKHI RUDRAKSHA");
    EXPECT_EQ(under["Ruling Planet"], "Ketu");
    EXPECT_EQ(under["Ruling Planet Desc"], "NA");
}

TEST(RudrakshaReport, UnknownNameGetsOneLineAndRebuildingReplaces) {
    TwoBoxes boxes;
    modTarabead::BuildRudrakshaReport(boxes, "Revati");
    modTarabead::BuildRudrakshaReport(boxes, "Revati");
    int careHeadings = 0;
    for (const auto& line : Lines(boxes.box1.ToPlainText()))
        careHeadings += line == "Benefits of Rudraksh";
    // One care heading after two builds shows the second build replaced the first.
    EXPECT_EQ(careHeadings, 1);

    EXPECT_TRUE(modTarabead::BuildRudrakshaReport(boxes, "Rohini ").empty());
    // The whole box text equals the constant exactly, so no line break is written before or after
    // it.
    EXPECT_EQ(boxes.box1.ToPlainText(), modTarabead::NoKnownNakshatraText);
    ASSERT_EQ(boxes.box1.Runs().size(), 1u);
    EXPECT_EQ(boxes.box1.Runs()[0].Colour, ReportColour);
}

TEST(AddPicToRTB, ChoosesTheListByBoxAndIgnoresWhatIsNotThere) {
    struct Case {
        int box, number;
        bool inserted;
        PictureList list;
    } cases[] = {
        {0, 27, true, PictureList::IMG},  {0, 1, true, PictureList::IMG},
        {1, 15, true, PictureList::IMG2}, {0, 0, false, PictureList::IMG},
        {0, 28, false, PictureList::IMG}, {1, 16, false, PictureList::IMG2},
        {1, 0, false, PictureList::IMG2}, {-1, 3, false, PictureList::IMG2},
        {2, 3, false, PictureList::IMG2},
    };
    for (const Case& c : cases) {
        TwoBoxes boxes;
        modAddPicToRTB::AddPicToRTB(boxes, static_cast<std::int16_t>(c.box),
                                    static_cast<std::int16_t>(c.number));
        const auto& runs = (c.box == 0 ? boxes.box0 : boxes.box1).Runs();
        // Both boxes are checked, so a picture placed in the wrong box would also fail the case.
        const bool any = !boxes.box0.Runs().empty() || !boxes.box1.Runs().empty();
        EXPECT_EQ(any, c.inserted) << c.box << "/" << c.number;
        if (c.inserted) {
            ASSERT_EQ(runs.size(), 1u);
            EXPECT_EQ(runs[0].List, c.list);
            EXPECT_EQ(runs[0].Number, c.number);
        }
    }

    // Any box index but 0 takes its picture from the bead list.
    class ManyBoxes : public ReportBoxes {
      public:
        ReportWriter* Box(int) override { return &box; }
        MarkupReportWriter box;
    } many;
    modAddPicToRTB::AddPicToRTB(many, 7, 15);
    ASSERT_EQ(many.box.Runs().size(), 1u);
    EXPECT_EQ(many.box.Runs()[0].List, PictureList::IMG2);
    modAddPicToRTB::AddPicToRTB(many, 7, 16);
    // 16 is past the 15 bead pictures, so nothing is added and the count stays at one.
    EXPECT_EQ(many.box.Runs().size(), 1u);
}

TEST(MarkupReportWriter, HtmlEscapesTextAndInlinesPictures) {
    MarkupReportWriter w;
    WriteHeading(w, "A & B <c>");
    w.InsertPicture(PictureList::IMG2, 3);
    w.InsertPicture(PictureList::IMG2, 4);
    const std::string html = HtmlPage(
        "Reading",
        w.ToHtmlFragment(
            [](PictureList, int n) { return n == 3 ? std::string("PNG\x01", 4) : std::string(); },
            [](PictureList, int n) { return "Bead \"" + std::to_string(n) + "\" & <co>"; }));
    EXPECT_NE(html.find("<b>A &amp; B &lt;c&gt;<br>"), std::string::npos) << html;
    EXPECT_NE(html.find("color:#875221"), std::string::npos);
    // "PNG\x01" encodes to "UE5HAQ==": four bytes leave one byte over, which needs two '=' of
    // padding. The alt text's quote, ampersand and angle brackets are escaped as attribute text.
    EXPECT_NE(html.find("src=\"data:image/png;base64,UE5HAQ==\" width=\"100\" height=\"100\" "
                        "alt=\"Bead &quot;3&quot; &amp; &lt;co&gt;\">"),
              std::string::npos)
        << html;
    // Searching for a second "<img" after the first shows that picture 4, whose data was empty,
    // produced no element.
    EXPECT_EQ(html.find("<img", html.find("<img") + 1), std::string::npos);  // no source, no img
    EXPECT_EQ(Base64("Man"), "TWFu");
    // Two input bytes give three characters and one '='; three bytes ("Man") give four characters
    // with no padding.
    EXPECT_EQ(Base64("Ma"), "TWE=");
    EXPECT_EQ(Base64(""), "");
}

}  // namespace
}  // namespace tarabead::reports
