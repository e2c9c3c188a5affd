// The prose of both tables must read as written for each row, not filled into a template: within
// one column, no longer sentence and no five-word phrase may recur in more than a few rows.
//
// Words are compared lower-cased with punctuation stripped. A row's own short values (its name,
// planet, deity, symbol, dosha...; for a bead its name, planet, deity, body parts, ailments...)
// and the names of the nakshatras and signs stand for one placeholder word, so that "ruled by
// Ketu" and "ruled by Venus" count as the same phrase, while a phrase made up only of such names,
// numbers and little words ("the", "of"...) is not counted at all: it repeats what the table
// says, not a turn of phrase.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "reports/modNakshatraInformation.h"
#include "reports/modTarabead.h"
#include "reports/testing/Paragraphs.h"

namespace tarabead {
namespace {

using modNakshatraInformation::NakshatraRow;
using modNakshatraInformation::NakshatraTable;
using modTarabead::MukhiRow;
using modTarabead::MukhiTable;

constexpr int kMaxRows = 3;  // a phrase may recur in at most this many rows of a column
constexpr std::size_t kPhraseWords = 5;
constexpr std::size_t kLongSentence = 40;  // characters; shorter sentences may recur freely

constexpr std::string_view kPlaceholder = "#";

// Little words that occur inside the short values ("Head of a Horse") but say nothing by
// themselves; they stay ordinary words in the prose.
const std::set<std::string, std::less<>> kLittleWords{"a",  "an",  "the", "of",  "and", "or",
                                                      "to", "in",  "for", "by",  "on",  "at",
                                                      "is", "its", "as",  "with"};

// Lower-cased words of a text: letters and digits; an apostrophe joins ("cat's" is "cats"), any
// other character separates ("13°-20'" is "13" and "20").
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) != 0 && u < 0x80) {
            word += static_cast<char>(std::tolower(u));
        } else if (c != '\'') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

bool IsNumber(std::string_view word) {
    return std::all_of(word.begin(), word.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

using tarabead::testing::Paragraphs;

// One row of a column: where it is, its prose and the words that stand for the placeholder.
struct Row {
    std::string Where;
    std::vector<std::string_view> Values;
    std::set<std::string, std::less<>> Names;
};

void AddNames(std::set<std::string, std::less<>>& names, std::string_view value) {
    for (std::string& w : Words(value)) {
        if (!kLittleWords.contains(w)) names.insert(std::move(w));
    }
}

std::vector<std::string> Canonical(const Row& row, std::string_view text) {
    std::vector<std::string> words = Words(text);
    for (std::string& w : words) {
        if (row.Names.contains(w)) w = kPlaceholder;
    }
    return words;
}

bool SaysNothingOfItsOwn(const std::vector<std::string>& words, std::size_t from, std::size_t n) {
    for (std::size_t i = from; i < from + n; ++i) {
        const std::string& w = words[i];
        if (w != kPlaceholder && !IsNumber(w) && !kLittleWords.contains(w)) return false;
    }
    return true;
}

std::string Join(const std::vector<std::string>& words, std::size_t from, std::size_t n) {
    std::string joined;
    for (std::size_t i = from; i < from + n; ++i) joined += (i > from ? " " : "") + words[i];
    return joined;
}

// Sentences of a paragraph: ends at ".", "!" or "?" followed by a blank or the end.
std::vector<std::string_view> Sentences(std::string_view paragraph) {
    std::vector<std::string_view> sentences;
    std::size_t start = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        const char c = paragraph[i];
        const bool ends = (c == '.' || c == '!' || c == '?') &&
                          (i + 1 == paragraph.size() || paragraph[i + 1] == ' ');
        if (ends) {
            sentences.push_back(paragraph.substr(start, i + 1 - start));
            start = i + 2;
        }
    }
    if (start < paragraph.size()) sentences.push_back(paragraph.substr(start));
    return sentences;
}

// The paragraphs of a row, each value split at its blank lines.
std::vector<std::string_view> ParagraphsOf(const Row& row) {
    std::vector<std::string_view> paragraphs;
    for (std::string_view value : row.Values) {
        for (std::string_view paragraph : Paragraphs(value)) paragraphs.push_back(paragraph);
    }
    return paragraphs;
}

// Length in characters, not bytes: "°" is two bytes of UTF-8.
std::size_t Characters(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The phrases (five-word phrases and longer sentences) of each row, mapped to the rows they
// occur in. A five-word phrase may run across a full stop: "Saturn rules it. Its deity is"
// reads as the same formula in every paragraph that opens that way.
std::map<std::string, std::set<std::string>> RowsOfPhrases(const std::vector<Row>& rows) {
    std::map<std::string, std::set<std::string>> rowsOf;
    for (const Row& row : rows) {
        for (std::string_view paragraph : ParagraphsOf(row)) {
            const auto words = Canonical(row, paragraph);
            for (std::size_t i = 0; i + kPhraseWords <= words.size(); ++i) {
                if (SaysNothingOfItsOwn(words, i, kPhraseWords)) continue;
                rowsOf["\"" + Join(words, i, kPhraseWords) + "\""].insert(row.Where);
            }
            for (std::string_view sentence : Sentences(paragraph)) {
                if (Characters(sentence) <= kLongSentence) continue;
                const auto sentenceWords = Canonical(row, sentence);
                rowsOf["sentence \"" + Join(sentenceWords, 0, sentenceWords.size()) + "\""].insert(
                    row.Where);
            }
        }
    }
    return rowsOf;
}

// Every phrase found in more than kMaxRows rows, most frequent first, with its count and rows.
std::vector<std::string> Recurring(const std::vector<Row>& rows) {
    std::vector<std::pair<std::size_t, std::string>> found;
    for (const auto& [phrase, where] : RowsOfPhrases(rows)) {
        if (where.size() <= static_cast<std::size_t>(kMaxRows)) continue;
        std::ostringstream line;
        line << phrase << " in " << where.size() << " of " << rows.size() << ":";
        for (const std::string& w : where) line << " " << w << ";";
        found.emplace_back(where.size(), line.str());
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> lines;
    for (auto& f : found) lines.push_back(std::move(f.second));
    return lines;
}

std::string Report(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

TEST(ProsePhrases, RuleFindsPhrasesAcrossRowsAndSparesTheirNames) {
    // Four rows share a turn of phrase around their own names; a fifth row is different. The
    // names alone ("Ketu", "Agni") recur too, but they are the table's, not the prose's.
    const std::vector<std::pair<std::string_view, std::string_view>> texts{
        {"Ketu", "Ruled by Ketu, natives are said to be prone to haste."},
        {"Venus", "Ruled by Venus, natives are said to be prone to pride."},
        {"Sun", "Ruled by Sun, natives are said to be prone to heat."},
        {"Moon", "Ruled by Moon, natives are said to be prone to moods."},
        {"Mars", "Mars gives courage of the Ketu and Agni kind."},
    };
    std::vector<Row> rows;
    for (const auto& [name, text] : texts) {
        Row row{std::string(name), {text}, {}};
        AddNames(row.Names, name);
        AddNames(row.Names, "Ketu Agni");
        rows.push_back(row);
    }
    const auto lines = Recurring(rows);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(Report(lines).find("\"ruled by # natives are\" in 4 of 5"), std::string::npos)
        << Report(lines);
    EXPECT_NE(Report(lines).find("\"are said to be prone\" in 4 of 5"), std::string::npos);
    EXPECT_EQ(Report(lines).find("ketu"), std::string::npos) << Report(lines);

    // Three rows are within the limit.
    rows.resize(3);
    EXPECT_TRUE(Recurring(rows).empty()) << Report(Recurring(rows));

    // A formula split by a full stop is still one phrase.
    rows.clear();
    for (std::string_view name : {"Ketu", "Venus", "Sun", "Moon"}) {
        Row row{std::string(name), {"Ketu rules it. Its deity is old."}, {}};
        AddNames(row.Names, name);
        AddNames(row.Names, "Ketu");
        rows.push_back(row);
    }
    EXPECT_NE(Report(Recurring(rows)).find("\"rules it its deity is\" in 4 of 4"),
              std::string::npos)
        << Report(Recurring(rows));
}

TEST(ProsePhrases, NakshatraColumnsAreWrittenRowByRow) {
    struct Column {
        const char* name;
        std::string_view NakshatraRow::*value;
    } columns[] = {
        {"GeneralFeatures", &NakshatraRow::GeneralFeatures},
        {"PositiveTraits", &NakshatraRow::PositiveTraits},
        {"NegativeTraits", &NakshatraRow::NegativeTraits},
        {"Career", &NakshatraRow::Career},
        {"DomesticLife", &NakshatraRow::DomesticLife},
        {"Health", &NakshatraRow::Health},
    };
    // Names of every nakshatra and sign, for every row: the prose names neighbours too.
    std::set<std::string, std::less<>> names;
    for (const NakshatraRow& row : NakshatraTable()) AddNames(names, row.Name);
    AddNames(names,
             "Aries Taurus Gemini Cancer Leo Virgo Libra Scorpio Sagittarius Capricorn Aquarius "
             "Pisces");
    for (const Column& c : columns) {
        std::vector<Row> rows;
        for (const NakshatraRow& r : NakshatraTable()) {
            Row row{std::string(r.Name), {r.*c.value}, names};
            for (std::string_view value :
                 {r.RulingPlanet, r.Element, r.Dosha, r.RulingDeva, r.DevaPurpose,
                  r.AstronomicalName, r.LifePurpose, r.AnimalSymbol, r.Symbol, r.Nature, r.Gender,
                  r.Gemstone, r.Direction, r.BodyPart, r.Temperament}) {
                AddNames(row.Names, value);
            }
            rows.push_back(std::move(row));
        }
        const auto lines = Recurring(rows);
        EXPECT_TRUE(lines.empty())
            << c.name << ": " << lines.size() << " phrases recur in more than " << kMaxRows
            << " rows" << Report(lines);
    }
}

TEST(ProsePhrases, BeadTextsAreWrittenBeadByBead) {
    // A bead's text is its description and its ritual together.
    std::set<std::string, std::less<>> names;
    for (const MukhiRow& row : MukhiTable()) AddNames(names, row.Name);
    std::vector<Row> rows;
    for (const MukhiRow& r : MukhiTable()) {
        Row row{std::string(r.Name), {r.Description, r.Ritual}, names};
        for (std::string_view value :
             {r.Planet, r.Deity, r.Number, r.WearDay, r.Mantra, r.BodyParts, r.Ailments}) {
            if (value != "NA") AddNames(row.Names, value);
        }
        rows.push_back(std::move(row));
    }
    const auto lines = Recurring(rows);
    EXPECT_TRUE(lines.empty()) << lines.size() << " phrases recur in more than " << kMaxRows
                               << " beads" << Report(lines);
}

TEST(ProsePhrases, PlanetReadingsAreWrittenPlanetByPlanet) {
    // Beads of one planet print the same reading, so each of the seven readings counts once,
    // under its planet.
    std::set<std::string, std::less<>> names;
    for (const MukhiRow& row : MukhiTable()) AddNames(names, row.Planet);
    std::vector<Row> rows;
    std::set<std::string_view> seen;
    for (const MukhiRow& r : MukhiTable()) {
        if (r.PlanetReading == "NA" || !seen.insert(r.PlanetReading).second) continue;
        rows.push_back(Row{std::string(r.Planet), {r.PlanetReading}, names});
    }
    ASSERT_EQ(rows.size(), 7u);
    const auto lines = Recurring(rows);
    EXPECT_TRUE(lines.empty()) << lines.size() << " phrases recur in more than " << kMaxRows
                               << " planet readings" << Report(lines);
}

}  // namespace
}  // namespace tarabead
