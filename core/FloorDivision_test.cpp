#include "core/FloorDivision.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarabead {
namespace {

// Every sign of dividend and divisor, exact quotients and not, against the floor of the real
// quotient (all the values are exact as doubles).
TEST(FloorDiv, RoundsDownWhateverTheSigns) {
    const long long values[] = {-4801, -1441, -1440, -1439, -13,  -12,  -11,  -1,  0,
                                1,     11,    12,    13,    1439, 1440, 1441, 4801};
    const long long divisors[] = {-1440, -12, -7, -1, 1, 7, 12, 48, 1440, 86400};
    for (const long long n : values) {
        for (const long long d : divisors) {
            EXPECT_EQ(FloorDiv(n, d), static_cast<long long>(std::floor(static_cast<double>(n) /
                                                                        static_cast<double>(d))))
                << n << " / " << d;
        }
    }
}

}  // namespace
}  // namespace tarabead
