#include "chart/Sines.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

using namespace tarabead::modVedicEphemeris;

// The first angle whose sine differs from std::sin's in any bit, or -1.
long FirstDifference(const std::vector<double>& angles, const std::vector<double>& sines) {
    for (std::size_t i = 0; i < angles.size(); ++i) {
        if (std::bit_cast<std::uint64_t>(sines[i]) !=
            std::bit_cast<std::uint64_t>(std::sin(angles[i])))
            return static_cast<long>(i);
    }
    return -1;
}

// Angles where a reduction or a table step would show a fault: multiples of pi/2 and the table's
// steps j/64 and half steps in every quadrant, each with its neighbouring doubles; the ends of
// the four-wide path's range; zeros, tiny, huge and non-finite angles.
std::vector<double> EdgeAngles() {
    std::vector<double> v{0.0,
                          -0.0,
                          0x1p-30,
                          -0x1p-30,
                          0x1p-20,
                          0.5,
                          32767.9,
                          32768.0,
                          -32768.0,
                          1e6,
                          -1e22,
                          1e300,
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::denorm_min()};
    const double halfPi = std::acos(0.0);
    for (long k : {-20000L, -3L, -2L, -1L, 0L, 1L, 2L, 3L, 4L, 5L, 10000L, 20860L}) {
        for (int step = -101; step <= 101; ++step) {
            double x = static_cast<double>(k) * halfPi + step / 128.0;
            for (int n = 0; n < 3; ++n) x = std::nextafter(x, -1e300);
            for (int n = 0; n < 7; ++n, x = std::nextafter(x, 1e300)) v.push_back(x);
        }
    }
    return v;
}

TEST(Sines, FourWidePathReturnsTheLibrarysSineBitForBit) {
    if (!detail::WideSinesAvailable()) GTEST_SKIP() << "this processor lacks AVX2 or FMA";
    std::vector<double> angles = EdgeAngles();
    // The angles the lunar series meets: up to about 30,000 radians either way.
    std::mt19937_64 random(20261212);
    std::uniform_real_distribution<double> wide(-30000, 30000), narrow(-4, 4);
    for (int i = 0; i < 1'500'000; ++i) angles.push_back(wide(random));
    for (int i = 0; i < 200'000; ++i) angles.push_back(narrow(random));

    std::vector<double> sines(angles.size());
    std::size_t fallbacks = 0;
    detail::WideSinesOf(angles.data(), sines.data(), angles.size(), &fallbacks);
    const long first = FirstDifference(angles, sines);
    EXPECT_EQ(first, -1) << "angle " << std::hexfloat << angles[static_cast<std::size_t>(first)];
    // About one sine in eight is left to the library; far more would mean the certainty test or
    // the computation before it has gone wrong, and the speed with it.
    EXPECT_LT(static_cast<double>(fallbacks) / static_cast<double>(angles.size()), 0.16);
}

TEST(Sines, AnyCountWritesExactlyItsOwnSines) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> wide(-30000, 30000);
    for (std::size_t count : {0u, 1u, 3u, 4u, 5u, 27u, 63u, 64u, 65u, 200u}) {
        std::vector<double> angles(count + 3);
        for (double& a : angles) a = wide(random);
        // Three guard values past the end must stay untouched.
        std::vector<double> sines(count + 3, 42.0);
        SinesOf(angles.data(), sines.data(), count);
        angles.resize(count);
        EXPECT_EQ(
            FirstDifference(angles, std::vector<double>(sines.begin(), sines.begin() + count)), -1)
            << count << " angles";
        EXPECT_EQ(std::vector<double>(sines.begin() + count, sines.end()),
                  std::vector<double>(3, 42.0))
            << count << " angles";
    }
}

}  // namespace
