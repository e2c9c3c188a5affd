/*
 * Checks the input rules row by row. Each CheckBirthInput case starts from one complete input,
 * spoils it with a lambda, and compares the problem, message and notice flag, so every row
 * isolates one failure or one ordering between two failures. The key-filter rows send single codes
 * through KeyCodeAccepted, and the paste rows send whole strings through TextAccepted. The last
 * test pins the list limits.
 */
#include "core/InputRules.h"

#include <gtest/gtest.h>

namespace tarabead {
namespace {

// This baseline passes every check. DayIndex 14 with MonthIndex 7 is the 15th of August, and the
// North and East defaults supply both directions.
BirthInput Complete() {
    BirthInput in;
    in.Name = "Asha Rao";
    in.LatitudeDegrees = "18";
    in.LatitudeMinutes = "31";
    in.LongitudeDegrees = "73";
    in.LongitudeMinutes = "51";
    in.City = "Pune";
    in.State = "Maharashtra";
    in.Country = "India";
    in.DayIndex = 14;
    in.MonthIndex = 7;
    in.Year = 1947;
    return in;
}

TEST(CheckBirthInput, ReportsTheFirstProblemInTheWindowsOrder) {
    struct Case {
        const char* row;
        // A captureless lambda converts to this plain function pointer, which lets every row sit
        // in one aggregate array.
        void (*spoil)(BirthInput&);
        InputProblem problem;
        std::string_view message;
        bool notice;
    } cases[] = {
        {"complete input passes", [](BirthInput&) {}, InputProblem::None, "", false},
        {"a single blank is a name", [](BirthInput& in) { in.Name = " "; }, InputProblem::None, "",
         false},
        {"name missing, and later fields too",
         [](BirthInput& in) { in.Name.clear(), in.City.clear(); }, InputProblem::NameMissing,
         "Please Enter Your Name", false},
        {"latitude degrees", [](BirthInput& in) { in.LatitudeDegrees.clear(); },
         InputProblem::LatitudeDegreesMissing, "Please Enter Degree of Latitude", false},
        {"latitude minutes", [](BirthInput& in) { in.LatitudeMinutes.clear(); },
         InputProblem::LatitudeMinutesMissing, "Please Enter Minutes of Latitude", false},
        {"longitude degrees", [](BirthInput& in) { in.LongitudeDegrees.clear(); },
         InputProblem::LongitudeDegreesMissing, "Please Enter Degree of Longitude", false},
        {"longitude minutes", [](BirthInput& in) { in.LongitudeMinutes.clear(); },
         InputProblem::LongitudeMinutesMissing, "Please Enter Minute of Longitude", false},
        {"city", [](BirthInput& in) { in.City.clear(); }, InputProblem::CityMissing,
         "Please Enter Your City name", false},
        {"state", [](BirthInput& in) { in.State.clear(); }, InputProblem::StateMissing,
         "Please Enter Your State name", false},
        {"country before the directions",
         [](BirthInput& in) { in.Country.clear(), in.North = false, in.South = false; },
         InputProblem::CountryMissing, "Please Enter Your Country name", false},
        {"no latitude direction", [](BirthInput& in) { in.North = false, in.South = false; },
         InputProblem::LatitudeDirectionMissing, "Please Select Direction For The Latitude", false},
        {"no longitude direction", [](BirthInput& in) { in.East = false, in.West = false; },
         InputProblem::LongitudeDirectionMissing, "Please Select Direction For The Longitude",
         false},
        {"30 February is a notice", [](BirthInput& in) { in.DayIndex = 29, in.MonthIndex = 1; },
         InputProblem::ImpossibleDate, "Please Enter Correct Date Or Month!", true},
        {"31 April is a notice", [](BirthInput& in) { in.DayIndex = 30, in.MonthIndex = 3; },
         InputProblem::ImpossibleDate, "Please Enter Correct Date Or Month !", true},
        {"a direction problem comes before the date",
         [](BirthInput& in) {
             // Commas chain the assignments into one expression statement. With both longitude
             // buttons off and 31 April chosen, only the direction problem comes back, because
             // directions are checked before the date.
             in.East = false, in.West = false, in.DayIndex = 30, in.MonthIndex = 3;
         },
         InputProblem::LongitudeDirectionMissing, "Please Select Direction For The Longitude",
         false},
    };
    // Each row gets a fresh copy of Complete(), so one row's spoil never reaches the next.
    for (const Case& c : cases) {
        BirthInput in = Complete();
        c.spoil(in);
        const InputCheck check = CheckBirthInput(in);
        // Streaming c.row names the failing row in the test output.
        EXPECT_EQ(check.Problem, c.problem) << c.row;
        EXPECT_EQ(check.Message, c.message) << c.row;
        EXPECT_EQ(check.IsNotice, c.notice) << c.row;
    }
}

TEST(KeyFilters, LettersBoxesTakeLettersAndBlanksDigitBoxesTakeDigits) {
    struct Case {
        const char* row;
        KeyFamily family;
        char32_t code;
        bool accepted;
    } cases[] = {
        {"letter in a name", KeyFamily::Letters, U'q', true},
        {"capital in a name", KeyFamily::Letters, U'Z', true},
        {"blank in a name", KeyFamily::Letters, U' ', true},
        {"digit in a name", KeyFamily::Letters, U'7', false},
        {"hyphen in a name", KeyFamily::Letters, U'-', false},
        {"accented letter in a name", KeyFamily::Letters, U'\u00e3', false},
        {"digit in a coordinate", KeyFamily::Digits, U'0', true},
        {"nine in a coordinate", KeyFamily::Digits, U'9', true},
        {"blank in a coordinate", KeyFamily::Digits, U' ', false},
        {"decimal point in a coordinate", KeyFamily::Digits, U'.', false},
        {"minus in a coordinate", KeyFamily::Digits, U'-', false},
        {"backspace anywhere", KeyFamily::Digits, BackspaceCode, true},
        {"delete anywhere", KeyFamily::Letters, DeleteCode, true},
        {"enter nowhere", KeyFamily::Letters, EnterCode, false},
    };
    // Backspace is tried only in a Digits box and Delete only in a Letters box. Both pass either
    // way, because the editing-key test runs before the family rule.
    for (const Case& c : cases) {
        EXPECT_EQ(KeyCodeAccepted(c.family, c.code), c.accepted) << c.row;
    }
    EXPECT_EQ(RefusedCharacterMessage(KeyFamily::Letters), "Please enter only letters");
    EXPECT_EQ(RefusedCharacterMessage(KeyFamily::Digits), "Please enter only numbers");
}

TEST(KeyFilters, PastedTextIsCheckedCharacterByCharacter) {
    EXPECT_TRUE(TextAccepted(KeyFamily::Letters, u"Sao Paulo"));
    EXPECT_TRUE(TextAccepted(KeyFamily::Letters, u""));
    // U+00E3 lies outside A to Z, so this single unit refuses the whole text.
    EXPECT_FALSE(TextAccepted(KeyFamily::Letters, u"S\u00e3o Paulo"));
    // Backspace (8) passes as a keystroke, but TextAccepted uses only the content rule, so inside
    // the text it is refused.
    EXPECT_FALSE(TextAccepted(KeyFamily::Letters, u"Pune\b"));  // editing keys are no content
    EXPECT_TRUE(TextAccepted(KeyFamily::Digits, u"077"));
    EXPECT_FALSE(TextAccepted(KeyFamily::Digits, u"7 7"));
}

TEST(InputLimits, AreTheBirthMomentsAReadingAccepts) {
    EXPECT_EQ(FirstYear, 1905);
    EXPECT_EQ(LastYear, 2050);
    EXPECT_EQ(LastHour, 24);
    // MonthNames[8] is the ninth month, matching MonthIndex = month - 1.
    EXPECT_EQ(MonthNames.front(), "January");
    EXPECT_EQ(MonthNames[8], "September");
}

}  // namespace
}  // namespace tarabead
