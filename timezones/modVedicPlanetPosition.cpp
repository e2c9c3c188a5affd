// The 71-row time-zone table, and how a row's offset goes into the birth details.
#include "timezones/modVedicPlanetPosition.h"

#include <algorithm>

namespace tarabead::modVedicPlanetPosition {

namespace {

// Display text, hours and minutes of each zone, hours and minutes with the sign reversed.
constexpr std::array<TimeZoneRow, TimeZoneCount> kRows{{
    {"Alaska/Hawaii Daylight Time,AHDT,-9.0", 9, 0},            // 0
    {"Alaska/Hawaii Standard Time,AHST,-10.0", 10, 0},          // 1
    {"Alaska/Hawaii War Time,AHWT,-9.0", 9, 0},                 // 2
    {"Atlantic Standard Time,AST,-4.0", 4, 0},                  // 3
    {"Atlantic War Time,AWT,-3.0", 3, 0},                       // 4
    {"Australian Central Daylight Time,ACDT,+10.5", -10, -30},  // 5
    {"Australian Central Standard Time,ACST,+9.5", -9, -30},    // 6
    {"Australian Eastern Daylight Time,AEDT,+11.0", -11, 0},    // 7
    {"Australian Eastern Standard Time,AEST,+10.0", -10, 0},    // 8
    {"Australian Western Daylight Time,AWDT,+9.0", -9, 0},      // 9
    {"Australian Western Standard Time,AWST,+8.0", -8, 0},      // 10
    {"Azores Time, AT, -2.0", 2, 0},                            // 11
    {"Baghdad Time, BAT, +3.0", -3, 0},                         // 12
    {"Bering Standard Time,BET,-11.0", 11, 0},                  // 13
    {"Brazil Zone 2,BZT2,-3.0", 3, 0},                          // 14
    {"British Double Summer Time,BDST,+2.0", -2, 0},            // 15
    {"British Summer Time,BST,+1.0", -1, 0},                    // 16
    {"British War Time,BWT,+2.0", -2, 0},                       // 17
    {"Central Daylight Time,CDT,-5.0", 5, 0},                   // 18
    {"Central European Daylight,CED,+2.0", -2, 0},              // 19
    {"Central European Time,CET,+1.0", -1, 0},                  // 20
    {"Central Standard Time,CST,-6.0", 6, 0},                   // 21
    {"Central War Time,CWT,-5.0", 5, 0},                        // 22
    {"China Coast Time,CCT,+8.0", -8, 0},                       // 23
    {"Eastern Daylight Time,EDT,-4.0", 4, 0},                   // 24
    {"Eastern European Daylight Time,EED,+3.0", -3, 0},         // 25
    {"Eastern European Time,EET,+2.0", -2, 0},                  // 26
    {"Eastern Standard Time,EST,-5.0", 5, 0},                   // 27
    {"Eastern War Time,EWT,-4.0", 4, 0},                        // 28
    {"Greenwich Mean Time,GMT,0.0", 0, 0},                      // 29
    {"Guam Standard Time,GST,+10.0", -10, 0},                   // 30
    {"Hawaiian Daylight Time,HDT,-9.5", 9, 30},                 // 31
    {"Hawaiian Standard Time,HST,-10.5", 10, 30},               // 32
    {"Hawaiian War Time,HWT,-9.5", 9, 30},                      // 33
    {"Indian Time, IST, +5.3", -5, -30},                        // 34
    {"Int'l Date Line East,IDLE,+12.0", -12, 0},                // 35
    {"Int'l Date Line West,IDLW,-12.0", 12, 0},                 // 36
    {"Iran Time, IT, +3.5", -3, -30},                           // 37
    {"Japan Standard Time,JST,+9.0", -9, 0},                    // 38
    {"Java Time, JT, +7.5", -7, -30},                           // 39
    {"Middle European Daylight Time,MED,+2.0", -2, 0},          // 40
    {"Middle European Time,MET,+1.0", -1, 0},                   // 41
    {"Moluccas Time, MT, +8.5", -8, -30},                       // 42
    {"Mountain Daylight Time,MDT,-6.0", 6, 0},                  // 43
    {"Mountain Standard Time,MST,-7.0", 7, 0},                  // 44
    {"Mountain War Time,MWT,-6.0", 6, 0},                       // 45
    {"New Zealand Std Summer Time,NZST,+13.0", -13, 0},         // 46
    {"New Zealand Std Time,NZT,+12.0", -12, 0},                 // 47
    {"New Zealand Summer Time,NZS,+12.5", -12, -30},            // 48
    {"New Zealand Time,NZ,+11.5", -11, -30},                    // 49
    {"Newfoundland Standard Time,NST,-3.5", 3, 30},             // 50
    {"Nome Time, NT, -11.0", 11, 0},                            // 51
    {"North Sumatra Time,NST,+6.5", -6, -30},                   // 52
    {"Pacific Daylight Time,PDT,-7.0", 7, 0},                   // 53
    {"Pacific Standard Time,PST,-8.0", 8, 0},                   // 54
    {"Pacific War Time,PWT,-7.0", 7, 0},                        // 55
    {"South Australia Daylight Time,SAD,+10.5", -10, -30},      // 56
    {"South Australia Daylight Time,SDT,+10.5", -10, -30},      // 57
    {"South Australia Standard Time,SAST,+9.5", -9, -30},       // 58
    {"South Australia Standard Time,SAT,+9.5", -9, -30},        // 59
    {"South Sumatra Time,SST,+7.0", -7, 0},                     // 60
    {"Universal Time, UT, 0.0", 0, 0},                          // 61
    {"USSR Zone 10,UZ10,+11.0", -11, 0},                        // 62
    {"USSR Zone 3,USZ3,+4.0", -4, 0},                           // 63
    {"USSR Zone 4,USZ4,+5.0", -5, 0},                           // 64
    {"USSR Zone 5,USZ5,+6.0", -6, 0},                           // 65
    {"USSR Zone 6,USZ6,+7.0", -7, 0},                           // 66
    {"West Africa Time,WAT,-1.0", 1, 0},                        // 67
    {"Yukon Daylight Time,YDT,-8.0", 8, 0},                     // 68
    {"Yukon Standard Time,YST,-9.0", 9, 0},                     // 69
    {"Yukon War Time,YWT,-8.0", 8, 0},                          // 70
}};

// The array has its 71 places whatever the list above holds; a row left out would leave the last
// place filled with an empty row.
static_assert(std::ranges::none_of(kRows, [](const TimeZoneRow& row) { return row.Name.empty(); }),
              "every one of the 71 rows is written");
// The display text of row 34 ends in "+5.3", so the numbers are pinned here at compile time
// instead. With the reversed sign, -5 and -30 mean 5 h 30 min ahead of Universal Time.
static_assert(kRows[34].Hours == -5 && kRows[34].Minutes == -30, "Indian Time is 5 h 30 min ahead");

}  // namespace

// The span has fixed extent 71 and views kRows directly, which has static storage, so the span
// stays valid for the whole run. Indexes 0 to 70 are the rows in the display order listed above.
std::span<const TimeZoneRow, TimeZoneCount> TimeZoneTable() { return kRows; }

// The table stores hours and minutes with the same reversed sign. This splits each row into
// magnitudes plus a direction flag: row 34 (-5, -30) gives 5, 30 and east; row 50 (3, 30) gives 3,
// 30 and west; row 29 (0, 0) gives 0, 0 and west.
void ApplyZoneRow(BirthDetails& details, std::int16_t rowHours, std::int16_t rowMinutes) {
    // Negation happens after promotion to int, and table values lie between -13 and 12, so the
    // cast back to int16 cannot lose anything.
    details.ZoneHours = static_cast<std::int16_t>(rowHours < 0 ? -rowHours : rowHours);
    // Minutes take their magnitude on their own. This works because every row's minutes share the
    // sign of its hours (or are 0), so -30 under -10 becomes 30.
    details.ZoneMinutes = static_cast<std::int16_t>(rowMinutes < 0 ? -rowMinutes : rowMinutes);
    // The list counts hours behind Universal Time as positive: a negative row is east.
    details.ZoneEast = rowHours < 0 || rowMinutes < 0;
}

// Every one of the 71 slots is written, so repeated calls leave the same contents. The values are
// copied raw, with the table's reversed sign, not passed through ApplyZoneRow; readers of the
// module arrays must undo the sign themselves.
void LoadTimeZones() {
    for (int row = 0; row < TimeZoneCount; ++row) {
        // std::string copies the characters out of the view, so the module array owns its text.
        TimeZoneNames[row] = std::string(kRows[row].Name);
        TimeZoneHours[row] = kRows[row].Hours;
        TimeZoneMinutes[row] = kRows[row].Minutes;
    }
}

}  // namespace tarabead::modVedicPlanetPosition
