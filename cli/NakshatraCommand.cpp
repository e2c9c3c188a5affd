// tarabead-cli nakshatra: the birth nakshatra of one set of birth details, and with --details
// every quantity of the calculation.
#include <ostream>

#include "chart/MoonCertainty.h"
#include "chart/Vimshottari.h"
#include "chart/modVedicEphemeris.h"
#include "cli/BirthArguments.h"
#include "cli/CommandLine.h"
#include "cli/CsvStream.h"
#include "places/ZoneNotes.h"

namespace tarabead::cli {

namespace eph = modVedicEphemeris;

namespace {

// A double with 17 significant digits, which always reads back as the same value.
std::string Number(double value) {
    // The string is built from the buffer and what WriteDouble17 returns, which marks where its
    // text ends, so no terminator is needed.
    char buffer[Double17Room];
    return {buffer, WriteDouble17(buffer, value)};
}

}  // namespace

int Nakshatra(const Arguments& args, Streams& io) {
    int status = ExitStatus::Success;
    // ResolveBirth reports any problem on io and sets status. An empty result ends the command
    // with that status, before anything is printed.
    const std::optional<ResolvedBirth> birth = ResolveBirth(args, io, "nakshatra", status);
    if (!birth) return status;
    const std::optional<AtlasBirth>& atlas = birth->Atlas;
    const std::string& zoneRow = birth->ZoneRow;
    const eph::MoonNakshatraResult r = eph::ComputeMoonNakshatra(birth->Details);
    if (args.Flag("--details")) {
        // With --details every line is a key and a value in a fixed order. The tests compare whole
        // outputs, so renaming or reordering a key changes the expected text.
        io.Out << "ut " << Number(r.UT) << "\njdn " << Number(r.JDN) << "\nt " << Number(r.T)
               << "\nlambda " << Number(r.Lambda) << "\nayanamsa " << Number(r.Correction)
               << "\nsidereal " << Number(r.Sidereal) << "\nindex " << r.Index << "\nnakshatra "
               << r.Name << "\n";
        // The sign, degree, pada and the times of entering and leaving the nakshatra come from the
        // same T as the nakshatra itself.
        const eph::MoonCertainty moon = eph::MoonCertaintyAt(r.T);
        io.Out << "sign " << eph::SignNames[static_cast<std::size_t>(moon.Position.Sign)]
               << "\ndegree " << eph::DegreesMinutesText(moon.Position) << "\npada "
               << moon.Position.Pada << "\nentered " << eph::IsoUtcText(moon.EnteredT)
               << "\nleaves " << eph::IsoUtcText(moon.LeavesT) << "\n";
        // The dasha lord and the years left of its period use the same T and sidereal longitude.
        const dasha::BirthBalance balance = dasha::BalanceAtBirth(r.T, r.Sidereal);
        io.Out << "dasha " << dasha::LordNames[static_cast<std::size_t>(balance.Lord)]
               << "\nbalance " << Number(balance.BalanceYears) << "\n";
    } else {
        io.Out << r.Name << "\n";
    }
    // With no atlas place, an exact offset given directly is printed with "-" for the zone and dst
    // 0.
    if (!atlas && birth->Details.ExactOffset && args.Flag("--details")) {
        io.Out << "offset " << places::FormatUtcOffset(birth->Details.ExactOffsetSeconds)
               << "\nzone -\ndst 0\n";
    }
    if (atlas && args.Flag("--details")) {
        const places::Place& p = atlas->Place;
        // The state and its comma are left out when empty, so the line reads "Pune, Maharashtra,
        // India" with a state and "Name, Country" without one. atlas->Proposal is dereferenced, so
        // an atlas birth must carry a proposal.
        io.Out << "place " << p.Name << ", " << (p.State.empty() ? "" : p.State + ", ") << p.Country
               << "\ntimezone " << p.TimeZone << "\noffset "
               << places::FormatUtcOffset(atlas->Proposal->Offset.TotalSeconds) << "\nzone "
               << zoneRow << "\ndst " << (birth->Details.DaylightSaving ? 1 : 0) << "\n";
    }
    return ExitStatus::Success;
}

}  // namespace tarabead::cli
