// The list of readings opened or saved last, for File > Open Recent: what each entry remembers
// and how the list changes. Where the list is kept is the window layer's business.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tarabead::result {

/// A reading file the user opened or saved, with whose reading it is.
struct RecentReading {
    std::string Path;           ///< absolute path of the file, UTF-8
    std::string PersonName;     ///< empty when the reading does not know it
    std::string NakshatraName;  ///< the nakshatra its reports are about
    friend bool operator==(const RecentReading&, const RecentReading&) = default;
};

/// How many readings the list keeps.
inline constexpr std::size_t RecentReadingsKept = 10;

/// The list with entry at its head: an earlier entry of the same path goes, and the list keeps
/// its RecentReadingsKept most recent entries. An entry without a path changes nothing.
std::vector<RecentReading> WithRecentReading(std::vector<RecentReading> list, RecentReading entry);

/// The list without the entries of path.
std::vector<RecentReading> WithoutRecentReading(std::vector<RecentReading> list,
                                                const std::string& path);

/// How the menu shows an entry: "Asha Rao · Pushya · asha.tbx", without the name when it is
/// unknown and without the nakshatra when it is.
std::string RecentReadingLabel(const RecentReading& entry);

}  // namespace tarabead::result
