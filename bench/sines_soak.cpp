// A long check of the fast sines: random readings over every accepted date, time, zone and
// daylight-saving setting, each computed with the fast sines and again with the C library's
// std::sin for every angle, compared in every quantity to the last bit.
//
//   tarabead_sines_soak [READINGS [SEED]]     (default 10,000,000 readings, seed 1)
//
// Prints the number of readings and sines compared and of readings that differ (exit status 1
// if any do).
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "chart/Sines.h"
#include "chart/modVedicEphemeris.h"

namespace {

using namespace tarabead;
using namespace tarabead::modVedicEphemeris;

bool SameBits(const MoonNakshatraResult& a, const MoonNakshatraResult& b) {
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    return bits(a.UT) == bits(b.UT) && bits(a.T) == bits(b.T) && bits(a.Sigma) == bits(b.Sigma) &&
           bits(a.Lambda) == bits(b.Lambda) && bits(a.Correction) == bits(b.Correction) &&
           bits(a.Sidereal) == bits(b.Sidereal) && a.Index == b.Index;
}

}  // namespace

int main(int argc, char** argv) {
    const long long readings = argc > 1 ? std::atoll(argv[1]) : 10'000'000;
    std::mt19937_64 random(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);
    const auto pick = [&random](int low, int high) {
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(low, high)(random));
    };
    constexpr std::size_t Chunk = 4096;
    std::vector<BirthDetails> births(Chunk);
    std::vector<MoonNakshatraResult> fast(Chunk), library(Chunk);
    long long done = 0, differing = 0;
    const auto start = std::chrono::steady_clock::now();
    while (done < readings) {
        const auto n = static_cast<std::size_t>(std::min<long long>(Chunk, readings - done));
        for (std::size_t i = 0; i < n; ++i) {
            BirthDetails& b = births[i];
            b.Day = pick(1, 31);
            b.Month = pick(1, 12);
            b.Year = pick(1905, 2050);
            b.Hour = pick(0, 24);
            b.Minute = pick(0, 59);
            b.ZoneHours = pick(0, 14);
            b.ZoneMinutes = static_cast<std::int16_t>(pick(0, 3) * 15);
            b.ZoneEast = pick(0, 1) == 1;
            b.DaylightSaving = pick(0, 1) == 1;
        }
        detail::UseWideSines(true);
        ComputeMoonNakshatras(births.data(), fast.data(), n);
        detail::UseWideSines(false);
        ComputeMoonNakshatras(births.data(), library.data(), n);
        for (std::size_t i = 0; i < n; ++i) {
            if (!SameBits(fast[i], library[i])) {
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
