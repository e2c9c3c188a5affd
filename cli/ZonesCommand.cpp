// tarabead-cli zones: the 71 rows of the zone list.
#include <ostream>

#include "cli/CommandLine.h"
#include "timezones/modVedicPlanetPosition.h"

namespace tarabead::cli {

namespace zones = modVedicPlanetPosition;

// Prints one line per zone row: index, name, hours and minutes, tab-separated. It returns success
// without reading its arguments.
int Zones(const Arguments&, Streams& io) {
    const auto table = zones::TimeZoneTable();
    // The table must hold at least TimeZoneCount rows.
    for (int row = 0; row < zones::TimeZoneCount; ++row) {
        io.Out << row << '\t' << table[row].Name << '\t' << table[row].Hours << '\t'
               << table[row].Minutes << '\n';
    }
    return ExitStatus::Success;
}

}  // namespace tarabead::cli
