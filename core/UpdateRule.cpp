/*
 * Decides from the stored date text and today's date whether the start-up update question is due,
 * and formats a date for storing. Strict parsing turns the stored text into sys_days, and today is
 * turned into sys_days as well. The step then follows from the signed day difference between them.
 */
#include "core/UpdateRule.h"

#include <chrono>
#include <cstdio>
#include <optional>

namespace tarabead {

namespace {

// The stored date read strictly: exactly yyyy-MM-dd, digits only, of a real day.
std::optional<std::chrono::sys_days> ParseStoredDate(std::string_view text) {
    // Length and dash positions are checked first, so "2026-3-1" and trailing text are refused
    // before any digit is read.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    int fields[3] = {0, 0, 0};
    const std::pair<std::size_t, std::size_t> spans[] = {{0, 4}, {5, 2}, {8, 2}};
    for (int i = 0; i < 3; ++i) {
        for (std::size_t k = 0; k < spans[i].second; ++k) {
            const char c = text[spans[i].first + k];
            if (c < '0' || c > '9') return std::nullopt;
            // Digits only, so a sign as in "+026" fails here. Each field builds up decimally, for
            // example "2026" becomes 2026.
            fields[i] = fields[i] * 10 + (c - '0');
        }
    }
    const std::chrono::year_month_day date{std::chrono::year{fields[0]},
                                           std::chrono::month{static_cast<unsigned>(fields[1])},
                                           std::chrono::day{static_cast<unsigned>(fields[2])}};
    // ok() refuses month 13 and 30 February, which the digit check lets through.
    if (!date.ok()) return std::nullopt;
    return std::chrono::sys_days{date};
}

}  // namespace

UpdateStep UpdateQuestionStep(std::string_view storedText, CalendarDate today) {
    if (storedText.empty()) return UpdateStep::StoreToday;
    const auto last = ParseStoredDate(storedText);
    if (!last) return UpdateStep::StopUnreadable;
    const std::chrono::sys_days now{std::chrono::year_month_day{
        std::chrono::year{today.Year}, std::chrono::month{static_cast<unsigned>(today.Month)},
        std::chrono::day{static_cast<unsigned>(today.Day)}}};
    // The difference is signed. With today 2026-03-01, stored 2026-02-15 gives 14 and stored
    // 2026-03-16 gives -15.
    const auto days = (now - *last).count();
    if (days >= -DaysBetweenUpdateQuestions && days <= DaysBetweenUpdateQuestions) {
        return UpdateStep::Nothing;
    }
    return UpdateStep::AskAndStoreToday;
}

std::string StoredDateText(CalendarDate date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year, date.Month, date.Day);
    return text;
}

}  // namespace tarabead
