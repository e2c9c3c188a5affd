/*
 * Builds a reading's two reports into report boxes and turns them into plain text or an HTML page.
 * BuildNakshatraReport fills box 0 from one row of the nakshatra table: a picture, then 21 heading
 * and value pairs. BuildRudrakshaReport fills box 1 with one block per recommended mukhi: the
 * three care lists, the bead's name, its picture and its entries. MarkupBoxes runs both builders
 * into two markup writers when it is constructed. ReadingAsText and ReadingAsHtml then serialise
 * the two writers in order and close with TraditionNotice.
 */
#include "reports/ReportBuilders.h"

#include <string>

#include "reports/ReadingNotice.h"
#include "reports/modNakshatraInformation.h"
#include "reports/modTarabead.h"

namespace tarabead::modNakshatraInformation {

using namespace reports;

void BuildNakshatraReport(ReportBoxes& boxes, std::string_view name) {
    ReportWriter* box = boxes.Box(0);
    // Box 0 is cleared before the name is looked up, so an unknown name leaves the box empty
    // instead of keeping the previous report.
    if (box == nullptr) return;
    box->Clear();
    const int number = NakshatraNumber(name);
    // NakshatraNumber gives 0 for a name not in the table; the match is exact, and the tests show
    // "revati" and "Revati " both fail. Valid numbers are 1-based, hence the -1 below.
    if (number == 0) return;
    const NakshatraRow& row = NakshatraTable()[number - 1];

    // The picture goes in first, which is why only the first heading is flagged to begin on a line
    // of its own.
    modAddPicToRTB::AddPicToRTB(boxes, 0, static_cast<std::int16_t>(number));
    const std::pair<std::string_view, std::string_view> entries[] = {
        {"Ruling Planet", row.RulingPlanet},
        {"Element", row.Element},
        {"Dosha", row.Dosha},
        {"Ruling Deva", row.RulingDeva},
        {"Purpose Of The Deva", row.DevaPurpose},
        {"Astronomical Name", row.AstronomicalName},
        {"Purpose in Life", row.LifePurpose},
        {"Animal Symbol", row.AnimalSymbol},
        {"Symbol", row.Symbol},
        {"Nature", row.Nature},
        {"Gender", row.Gender},
        {"Lucky Gemstone", row.Gemstone},
        {"Best Direction", row.Direction},
        {"Part Of Body", row.BodyPart},
        {"Temperaments", row.Temperament},
        {"General And Physical Features", row.GeneralFeatures},
        {"Positive Human Traits", row.PositiveTraits},
        {"Negative Human Traits", row.NegativeTraits},
        {"Best Career Option", row.Career},
        {"Domestic Life", row.DomesticLife},
        {"Health", row.Health},
    };
    // With 21 entries, last is 20. Only that value is flagged so the report ends without a
    // trailing blank line.
    const std::size_t last = std::size(entries) - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        // The first heading follows the picture and starts a line of its own; the report ends on
        // its last value, with no blank line after it.
        WriteHeading(*box, entries[i].first, i == 0);
        WriteValue(*box, entries[i].second, i == last);
    }
}

}  // namespace tarabead::modNakshatraInformation

namespace tarabead::modTarabead {

using namespace reports;

namespace {

void WriteCareList(ReportWriter& box, const std::array<std::string_view, CareLineCount>& list) {
    for (std::size_t line = 0; line < CareLineCount; ++line)
        WritePlainLine(box, list[line], line == 0);
}

std::string Capitals(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Only ASCII a–z are raised, so any UTF-8 bytes pass through unchanged. For example, "Four
        // Mukhi Rudraksha" becomes "FOUR MUKHI RUDRAKSHA".
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

void WriteBlock(ReportBoxes& boxes, ReportWriter& box, int mukhi) {
    // mukhi is 1-based and must lie within the table; BuildRudrakshaReport passes only values
    // taken from MukhiChoice.
    const MukhiRow& row = MukhiTable()[mukhi - 1];
    const CareLists& care = RudrakshaCareLists();
    WriteCareList(box, care.Benefits);
    box.InsertText(LineBreak);
    WriteCareList(box, care.Dos);
    box.InsertText(LineBreak);
    WriteCareList(box, care.Donts);
    // Two breaks after the last care list leave a blank line before the bead's name heading.
    box.InsertText(std::string(LineBreak) + std::string(LineBreak));

    WriteHeading(box, "Rudraksha Name");
    // The name is inserted directly, not through WriteValue, so colour and bold are set by hand.
    // The tests find the heading and the name in one bold run: "Rudraksha Name\r\nFOUR MUKHI
    // RUDRAKSHA\r\n\r\n".
    box.SetColour(ReportColour);
    box.SetBold(true);
    box.InsertText(Capitals(row.Name) + std::string(LineBreak) + std::string(LineBreak));
    box.SetBold(false);
    // The picture is inserted through boxes.Box(1), so it lands in the same writer as box only
    // because the caller took box from Box(1).
    modAddPicToRTB::AddPicToRTB(boxes, 1, static_cast<std::int16_t>(mukhi));
    // The flag starts this heading on its own line, below the picture.
    WriteHeading(box, "Interpretation", true);
    WriteValue(box, row.Description);
    const std::pair<std::string_view, std::string_view> entries[] = {
        {"Ruling Planet", row.Planet},   {"Ruling Planet Desc", row.PlanetReading},
        {"Symbol Of", row.Deity},        {"Number", row.Number},
        {"Day To Wear", row.WearDay},    {"Mantras", row.Mantra},
        {"Body Parts", row.BodyParts},   {"Ailments", row.Ailments},
        {"Rituals To Wear", row.Ritual},
    };
    // None of these nine values is flagged as last. The block therefore ends on a blank line,
    // which keeps the next block apart and which ReadingAsText relies on.
    for (const auto& [heading, value] : entries) {
        WriteHeading(box, heading);
        WriteValue(box, value);
    }
}

}  // namespace

std::vector<int> BuildRudrakshaReport(ReportBoxes& boxes, std::string_view nakshatraName) {
    // The mukhis are worked out before the box is fetched, so the return value is the same even
    // when box 1 is absent.
    const auto choice = MukhiChoice(nakshatraName);
    std::vector<int> mukhis;
    if (choice) mukhis.assign(choice->begin(), choice->end());
    ReportWriter* box = boxes.Box(1);
    if (box == nullptr) return mukhis;
    box->Clear();
    // The care lists set no colour of their own; starting in the report colour keeps the first
    // block like the others.
    box->SetColour(ReportColour);
    if (mukhis.empty()) {
        // For an unknown name the box holds this single run in the report colour, with no line
        // break after it.
        WriteValue(*box, NoKnownNakshatraText, true);
        return mukhis;
    }
    for (int mukhi : mukhis) WriteBlock(boxes, *box, mukhi);
    return mukhis;
}

}  // namespace tarabead::modTarabead

namespace tarabead::reports {

namespace {

// The two reports of a name, each in its own markup box.
struct MarkupBoxes final : ReportBoxes {
    explicit MarkupBoxes(std::string_view name) {
        // Both builders call the virtual Box on *this. This works inside the constructor because
        // the class is final and its member writers are built before the body runs.
        modNakshatraInformation::BuildNakshatraReport(*this, name);
        modTarabead::BuildRudrakshaReport(*this, name);
    }
    ReportWriter* Box(int index) override {
        return index == 0 ? &nakshatra : index == 1 ? &rudraksha : nullptr;
    }
    MarkupReportWriter nakshatra, rudraksha;
};

std::string PictureCaption(PictureList list, int number) {
    // number is 1-based. Pictures reach here only for numbers AddPicToRTB accepted, which are 1–27
    // for IMG and 1–15 for the bead list.
    return std::string(list == PictureList::IMG
                           ? modNakshatraInformation::NakshatraTable()[number - 1].Name
                           : modTarabead::MukhiTable()[number - 1].Name);
}

// What a picture shows, for readers who cannot see it: the nakshatra's name and its symbol, which
// the emblem draws ("Hasta: The Fist"), or the bead's name.
std::string PictureAltText(PictureList list, int number) {
    if (list == PictureList::IMG) {
        const auto& row = modNakshatraInformation::NakshatraTable()[number - 1];
        return std::string(row.Name) + ": " + std::string(row.Symbol);
    }
    return std::string(modTarabead::MukhiTable()[number - 1].Name);
}

}  // namespace

std::string ReadingAsText(std::string_view nakshatraName) {
    const MarkupBoxes boxes(nakshatraName);
    std::string text = boxes.nakshatra.ToPlainText(PictureCaption);
    // For an unknown name the nakshatra text is empty, so no separating blank line is added.
    if (!text.empty()) text += "\n\n";
    text += boxes.rudraksha.ToPlainText(PictureCaption);
    // A blank line, which the Rudraksha report already ends with, sets the notice apart.
    while (!text.empty() && !text.ends_with("\n\n")) text += '\n';
    text += TraditionNotice;
    text += '\n';
    return text;
}

std::string ReadingAsHtml(std::string_view nakshatraName, const PictureSource& source) {
    const MarkupBoxes boxes(nakshatraName);
    std::string body = boxes.nakshatra.ToHtmlFragment(source, PictureAltText);
    // The rule between the two reports appears only when the nakshatra report has content.
    if (!body.empty()) body += "\n<hr>\n";
    body += boxes.rudraksha.ToHtmlFragment(source, PictureAltText);
    // The notice is escaped like any other text before it is put into the paragraph.
    body += "\n<hr>\n<p style=\"font-size: 0.9em; color: #555;\">" + HtmlEscape(TraditionNotice) +
            "</p>";
    return HtmlPage("Tarabead reading: " + std::string(nakshatraName), body);
}

}  // namespace tarabead::reports
