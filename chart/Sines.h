// Sines of many angles at once, each bit for bit what std::sin returns for it, and several times
// faster than calling std::sin for each.
//
// A reading's calculation is mostly sines: 27 of them. SinesOf works on four angles at a time
// (with AVX2 and FMA, where the processor has them) and computes each sine to about 0.0002 of a
// unit in its last place. Where that leaves no doubt which double the C library returns, it
// returns that double; where the sine lies too close to the midpoint between two doubles (about
// one angle in eight), and on processors without AVX2 and FMA, it calls std::sin itself.
#pragma once

#include <cstddef>

namespace tarabead::modVedicEphemeris {

/// sines[i] = std::sin(angles[i]) for i < count, angles in radians; the arrays must not overlap.
void SinesOf(const double* angles, double* sines, std::size_t count);

namespace detail {
/// The four-wide path alone, for the tests: false when the processor lacks AVX2 or FMA.
bool WideSinesAvailable();
/// Whether SinesOf may use the four-wide path (the default); false makes it call std::sin for
/// every angle, so a check can compare whole calculations done both ways. Not for use while
/// another thread computes.
void UseWideSines(bool use);
/// Runs the four-wide path on count angles, or does nothing when it is not available.
/// Reports how many sines it had to hand to std::sin through fallbacks, when not null.
void WideSinesOf(const double* angles, double* sines, std::size_t count, std::size_t* fallbacks);
}  // namespace detail

}  // namespace tarabead::modVedicEphemeris
