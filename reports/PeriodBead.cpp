#include "reports/PeriodBead.h"

#include <cctype>

#include "chart/PeriodsText.h"
#include "chart/Vimshottari.h"
#include "chart/modVedicEphemeris.h"
#include "reports/modTarabead.h"

namespace tarabead::modTarabead {

std::span<const int> BeadsOfLord(int lord) {
    // Nakshatra k has the lord at k mod 9, so nakshatras 0 to 8 have the nine lords in cycle
    // order: the bead chosen for nakshatra `lord` is the bead of that lord.
    const auto nakshatra = modVedicEphemeris::NakshatraNames.at(static_cast<std::size_t>(lord));
    const auto choice = MukhiChoice(nakshatra);
    return choice ? *choice : std::span<const int>{};
}

std::string BeadNamesText(std::span<const int> mukhis) {
    std::string text;
    for (std::size_t i = 0; i < mukhis.size(); ++i) {
        if (i > 0) text += i + 1 == mukhis.size() ? " and " : ", ";
        text += MukhiTable()[static_cast<std::size_t>(mukhis[i] - 1)].Name;
    }
    return text;
}

std::string RunningPeriodBeadLine(int lord) {
    const std::string planet = dasha::PlanetPhrase(lord);
    std::string opening = planet;
    opening[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(opening[0])));
    const std::span<const int> beads = BeadsOfLord(lord);
    const bool one = beads.size() == 1;
    return opening + "\u2019s main period runs today. The Rudraksha report\u2019s " +
           (one ? "bead for " : "beads for ") + planet + (one ? " is the " : " are the ") +
           BeadNamesText(beads) + ", traditionally worn while the planet\u2019s period runs.";
}

}  // namespace tarabead::modTarabead
