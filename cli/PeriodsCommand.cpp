// tarabead-cli periods: the Vimshottari periods from the birth details.
#include <ostream>

#include "chart/MoonCertainty.h"
#include "chart/Vimshottari.h"
#include "chart/modVedicEphemeris.h"
#include "cli/BirthArguments.h"
#include "cli/CommandLine.h"

namespace tarabead::cli {

namespace eph = modVedicEphemeris;

int Periods(const Arguments& args, Streams& io) {
    int depth = 2;
    if (const std::string* text = args.Value("--depth")) {
        // Only the exact texts "1", "2" or "3" pass, so the first character, converted from a
        // digit, is the whole depth.
        if (*text != "1" && *text != "2" && *text != "3")
            return UsageError(io, FindCommand("periods"), "--depth must be 1, 2 or 3");
        depth = (*text)[0] - '0';
    }
    int status = ExitStatus::Success;
    // The depth is checked before the birth is resolved, so a bad depth is reported as a usage
    // error even when the birth details are also wrong.
    const std::optional<ResolvedBirth> birth = ResolveBirth(args, io, "periods", status);
    if (!birth) return status;
    const eph::MoonNakshatraResult r = eph::ComputeMoonNakshatra(birth->Details);
    const dasha::BirthBalance balance = dasha::BalanceAtBirth(r.T, r.Sidereal);
    io.Out << "lord\tsub\tsubsub\tstart\tend\n";
    for (const dasha::Period& p : dasha::PeriodsOf(balance, depth)) {
        for (int lord : p.Lords)
            io.Out << (lord < 0 ? "-" : dasha::LordNames[static_cast<std::size_t>(lord)]) << '\t';
        io.Out << eph::IsoUtcText(p.StartT) << '\t' << eph::IsoUtcText(p.EndT) << '\n';
    }
    return ExitStatus::Success;
}

}  // namespace tarabead::cli
