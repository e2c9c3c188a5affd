// tarabead-cli places: the places of the atlas a name finds.
#include <ostream>

#include "cli/BirthArguments.h"
#include "cli/CommandLine.h"
#include "places/Atlas.h"

namespace tarabead::cli {

int Places(const Arguments& args, Streams& io) {
    // The first operand is the name searched for, and at most ten places come back.
    const auto found = places::FindPlaces(args.Operands[0], 10);
    if (found.empty())
        return Fail(io.Err, "no place of the atlas matches '" + args.Operands[0] + "'");
    for (const places::Place& p : found) {
        // Latitude is rounded to whole arc minutes and printed as, for example, 18:31N. Longitude
        // is formatted by AtlasLongitude.
        const places::ArcMinutes lat = places::RoundToArcMinute(p.Latitude);
        io.Out << p.Name << '\t' << p.State << '\t' << p.Country << '\t' << lat.Degrees << ':'
               << lat.Minutes << (lat.Positive ? 'N' : 'S') << '\t' << AtlasLongitude(p.Longitude)
               << '\t' << p.TimeZone << '\t' << p.Population;
        // The eighth field appears only for a place found by another of its names.
        if (!p.MatchedName.empty()) io.Out << '\t' << p.MatchedName;
        io.Out << '\n';
    }
    return ExitStatus::Success;
}

}  // namespace tarabead::cli
