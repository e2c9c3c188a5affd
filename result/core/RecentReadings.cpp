/*
 * Keeps the Open Recent list as a plain value: each function takes the list by value and returns
 * the changed list, and entries match only on an identical Path string. Adding puts the entry
 * first and trims to RecentReadingsKept.
 */
#include "result/core/RecentReadings.h"

#include <algorithm>
#include <utility>

namespace tarabead::result {

std::vector<RecentReading> WithRecentReading(std::vector<RecentReading> list, RecentReading entry) {
    if (entry.Path.empty()) return list;
    // Removing first keeps one entry per path, so re-adding a listed path moves it to the head and
    // drops nothing else.
    list = WithoutRecentReading(std::move(list), entry.Path);
    list.insert(list.begin(), std::move(entry));
    // Only the oldest entries at the tail are cut.
    if (list.size() > RecentReadingsKept) list.resize(RecentReadingsKept);
    return list;
}

std::vector<RecentReading> WithoutRecentReading(std::vector<RecentReading> list,
                                                const std::string& path) {
    std::erase_if(list, [&](const RecentReading& e) { return e.Path == path; });
    return list;
}

std::string RecentReadingLabel(const RecentReading& entry) {
    // Only '/' separates; a path without one is used whole as the file name.
    const std::size_t slash = entry.Path.find_last_of('/');
    const std::string file = slash == std::string::npos ? entry.Path : entry.Path.substr(slash + 1);
    std::string label;
    // Empty parts are skipped so no stray separator appears, e.g. "", "Hasta", "old.tbx" gives
    // "Hasta · old.tbx".
    for (const std::string* part : {&entry.PersonName, &entry.NakshatraName, &file}) {
        if (part->empty()) continue;
        if (!label.empty()) label += " \u00B7 ";
        label += *part;
    }
    return label;
}

}  // namespace tarabead::result
