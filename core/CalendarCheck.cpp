/*
 * Returns the message for an impossible date, given the day and month as zero-based list
 * positions, or an empty text otherwise. Leap years follow the four-year rule alone.
 */
#include "core/CalendarCheck.h"

namespace tarabead {

std::string_view CalendarCheck(int dayIndex, int monthIndex, int year) {
    const bool leap = year % 4 == 0;
    constexpr int February = 1;
    // dayIndex 28 is the 29th: it is refused in 1905 but not in 2000. The bound of 30 keeps higher
    // indices out.
    if (monthIndex == February && (leap ? dayIndex >= 29 : dayIndex >= 28) && dayIndex <= 30) {
        return BadFebruaryMessage;
    }
    const bool thirtyDayMonth =
        monthIndex == 3 || monthIndex == 5 || monthIndex == 8 || monthIndex == 10;
    // Indices 3, 5, 8 and 10 are April, June, September and November; dayIndex 30 is the 31st.
    if (thirtyDayMonth && dayIndex == 30) return BadThirtyFirstMessage;
    return {};
}

}  // namespace tarabead
