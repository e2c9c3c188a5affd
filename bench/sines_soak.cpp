// A long check of the fast sines: random readings over the accepted years, times, zones and
// daylight-saving settings, each computed with the fast sines and again with the C library's
// std::sin for every angle, compared in every quantity to the last bit.
//
//   tarabead_sines_soak [READINGS [SEED]]     (default 10,000,000 readings, seed 1)
//
// Prints the number of readings and sines compared and of readings that differ (exit status 1
// if any do).
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "chart/Sines.h"
#include "chart/modVedicEphemeris.h"
#include "chart/testing/Readings.h"

namespace {

using namespace tarabead;
using namespace tarabead::modVedicEphemeris;

}  // namespace

int main(int argc, char** argv) {
    const long long readings = argc > 1 ? std::atoll(argv[1]) : 10'000'000;
    std::mt19937_64 random(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);
    constexpr std::size_t Chunk = 4096;
    std::vector<BirthDetails> births(Chunk);
    std::vector<MoonNakshatraResult> fast(Chunk), library(Chunk);
    long long done = 0, differing = 0;
    const auto start = std::chrono::steady_clock::now();
    while (done < readings) {
        const auto n = static_cast<std::size_t>(std::min<long long>(Chunk, readings - done));
        for (std::size_t i = 0; i < n; ++i) births[i] = testing::RandomBirth(random);
        detail::UseWideSines(true);
        ComputeMoonNakshatras(births.data(), fast.data(), n);
        detail::UseWideSines(false);
        ComputeMoonNakshatras(births.data(), library.data(), n);
        for (std::size_t i = 0; i < n; ++i) {
            if (!testing::SameBits(fast[i], library[i])) {
                if (++differing <= 10) {
                    std::printf("differs: %d-%02d-%02d %02d:%02d zone %d:%02d %s%s\n",
                                births[i].Year, births[i].Month, births[i].Day, births[i].Hour,
                                births[i].Minute, births[i].ZoneHours, births[i].ZoneMinutes,
                                births[i].ZoneEast ? "east" : "west",
                                births[i].DaylightSaving ? " dst" : "");
                }
            }
        }
        done += static_cast<long long>(n);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%lld readings (%lld sines) compared in %.0f s, wide path %s: %lld differ\n", done,
                done * 27, seconds,
                detail::WideSinesAvailable() ? "available" : "NOT available (nothing was checked)",
                differing);
    return differing == 0 && detail::WideSinesAvailable() ? 0 : 1;
}
