// The plain word that goes with every reading: what it says about health and about the beads is
// astrological tradition, not medicine.
#pragma once

#include <string_view>

namespace tarabead::reports {

/// Printed after both reports (plain text, HTML, print and PDF) and shown in the About box. The
/// user guide (help/guide/index.html) and README.md carry the same words; a test keeps them equal.
inline constexpr std::string_view TraditionNotice =
    "The health statements and Rudraksha remedies in Tarabead's reports are traditional lore, not "
    "medical advice. For any health problem, see a doctor.";

}  // namespace tarabead::reports
