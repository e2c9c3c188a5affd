/*
 * Implements the text-box character filters and the ordered check of a reading request's input.
 * The keystroke and pasted-text filters share one per-character rule. For keystrokes, Backspace
 * and Delete are let through before that rule applies. CheckBirthInput walks eight required texts,
 * then the two direction pairs, then asks CalendarCheck about the date, and returns at the first
 * failure.
 */
#include "core/InputRules.h"

#include <algorithm>

#include "core/CalendarCheck.h"

namespace tarabead {

namespace {

constexpr bool IsAsciiLetter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
constexpr bool IsAsciiDigit(char32_t c) { return c >= '0' && c <= '9'; }

// Only ASCII counts. An accented letter such as U+00E3 is refused in a Letters box, and a Digits
// box takes no blank, sign or decimal point.
bool ContentCharacterAccepted(KeyFamily family, char32_t c) {
    return family == KeyFamily::Letters ? IsAsciiLetter(c) || c == ' ' : IsAsciiDigit(c);
}

}  // namespace

// Editing keys pass in both families. Enter (13) falls through to the content rule and is refused
// by both.
bool KeyCodeAccepted(KeyFamily family, char32_t code) {
    return code == BackspaceCode || code == DeleteCode || ContentCharacterAccepted(family, code);
}

// Each UTF-16 unit is widened and checked alone, so a control character or surrogate half fails
// the whole text. Empty text passes, since all_of over no elements is true.
bool TextAccepted(KeyFamily family, std::u16string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [family](char16_t c) { return ContentCharacterAccepted(family, c); });
}

std::string_view RefusedCharacterMessage(KeyFamily family) {
    return family == KeyFamily::Letters ? OnlyLettersMessage : OnlyNumbersMessage;
}

InputCheck CheckBirthInput(const BirthInput& input) {
    struct Required {
        const std::string& text;
        InputProblem problem;
        std::string_view message;
    };
    // The spellings differ on purpose ("name" and "Name", "Minutes" and "Minute"): these are the
    // texts users of the program know.
    const Required required[] = {
        {input.Name, InputProblem::NameMissing, "Please Enter Your Name"},
        {input.LatitudeDegrees, InputProblem::LatitudeDegreesMissing,
         "Please Enter Degree of Latitude"},
        {input.LatitudeMinutes, InputProblem::LatitudeMinutesMissing,
         "Please Enter Minutes of Latitude"},
        {input.LongitudeDegrees, InputProblem::LongitudeDegreesMissing,
         "Please Enter Degree of Longitude"},
        {input.LongitudeMinutes, InputProblem::LongitudeMinutesMissing,
         "Please Enter Minute of Longitude"},
        {input.City, InputProblem::CityMissing, "Please Enter Your City name"},
        {input.State, InputProblem::StateMissing, "Please Enter Your State name"},
        {input.Country, InputProblem::CountryMissing, "Please Enter Your Country name"},
    };
    // The order of the table decides which problem is reported: with Name and City both empty,
    // NameMissing comes back.
    for (const Required& field : required) {
        if (field.text.empty()) return {field.problem, field.message, false};
    }
    // Only both buttons false fails here; both true passes this check.
    if (!input.North && !input.South) {
        return {InputProblem::LatitudeDirectionMissing, "Please Select Direction For The Latitude",
                false};
    }
    if (!input.East && !input.West) {
        return {InputProblem::LongitudeDirectionMissing,
                "Please Select Direction For The Longitude", false};
    }
    // A non-empty message from CalendarCheck becomes the notice text as it is, so its wording
    // comes from there.
    const std::string_view dateMessage =
        CalendarCheck(input.DayIndex, input.MonthIndex, input.Year);
    if (!dateMessage.empty()) return {InputProblem::ImpossibleDate, dateMessage, true};
    // The default InputCheck means no problem: None, an empty message and not a notice.
    return {};
}

}  // namespace tarabead
