// When the start-up question about updates is due: at most once every 14 days, counted from the
// date stored at the last question (or at the first start). Qt-free, so the rule is tested in the
// core and the window layer only reads and writes the settings store.
#pragma once

#include <string>
#include <string_view>

namespace tarabead {

/// How far the stored date may lie from today, in days either way, before the question comes
/// again. A stored date in the future (a clock that was set wrong) counts the same way.
inline constexpr int DaysBetweenUpdateQuestions = 14;

/// A Gregorian calendar date.
struct CalendarDate {
    int Year = 0, Month = 0, Day = 0;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

/// What the start-up check does, given the decoded stored text and today's date.
enum class UpdateStep {
    StoreToday,        ///< nothing stored yet (the first start): store today, ask nothing
    Nothing,           ///< the last question is 14 days or less away
    AskAndStoreToday,  ///< ask, then store today whatever the answer
    StopUnreadable,    ///< the stored text is no date: neither ask nor write
};

UpdateStep UpdateQuestionStep(std::string_view storedText, CalendarDate today);

/// The stored form of a date, yyyy-MM-dd ("2026-12-12").
std::string StoredDateText(CalendarDate date);

}  // namespace tarabead
