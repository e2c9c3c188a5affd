#include "chart/Sines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "chart/SineTable.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace tarabead::modVedicEphemeris {

namespace {

void LibrarySinesOf(const double* angles, double* sines, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) sines[i] = std::sin(angles[i]);
}

#if defined(__x86_64__)

constexpr int TableSteps = 51;  // j = 0 to 50; the lookup rows also hold j = -50 to -1
constexpr int Stride = 128;     // rows of the lookup table per parity of the quadrant

// One lookup row. With r = j/64 + b, the sine of the angle is A cos b + B sin b, where for an even
// quadrant A = sin(j/64) and B = cos(j/64), and for an odd one A = cos(j/64) and B = -sin(j/64).
// Each as a double-double (High + Low); the four in one 32-byte row, read with one load.
struct alignas(32) LookupRow {
    double AHigh, ALow, BHigh, BLow;
};

// Rows parity x Stride + (j + 50) for j = -50 to 50 (sin(-x) = -sin x, cos(-x) = cos x); the
// rows in between are never read.
constexpr std::array<LookupRow, 2 * Stride> MakeLookupRows() {
    std::array<LookupRow, 2 * Stride> rows{};
    for (int j = -(TableSteps - 1); j < TableSteps; ++j) {
        const int n = j < 0 ? -j : j;
        const double sign = j < 0 ? -1 : 1;
        const double sinHigh = sign * table::kSinHigh[n], sinLow = sign * table::kSinLow[n];
        const double cosHigh = table::kCosHigh[n], cosLow = table::kCosLow[n];
        rows[j + 50] = {sinHigh, sinLow, cosHigh, cosLow};
        rows[Stride + j + 50] = {cosHigh, cosLow, -sinHigh, -sinLow};
    }
    return rows;
}

alignas(64) constexpr std::array<LookupRow, 2 * Stride> kRows = MakeLookupRows();

// pi/2 as the sum of three doubles (C1 the double nearest pi/2, C2 the double nearest the rest,
// C3 the double nearest what then remains; together they miss pi/2 by less than 2^-163), and 2/pi.
constexpr double HalfPi1 = 0x1.921fb54442d18p+0;
constexpr double HalfPi2 = 0x1.1a62633145c07p-54;
constexpr double HalfPi3 = -0x1.f1976b7ed8fbcp-110;
constexpr double TwoOverPi = 0x1.45f306dc9c883p-1;
// Adding 1.5 x 2^52 rounds a double below 2^51 in size to an integer, which then also sits in the
// low bits of the sum's significand (two's complement for negative integers).
constexpr double RoundingShift = 0x1.8p52;
// Angles the reduction below handles exactly: |x| < 2^15 keeps k x HalfPi2 and the rest small.
constexpr double LargestAngle = 32768;
// Below this reduced angle the relative error of the reduction could grow; std::sin takes over.
constexpr double SmallestReduced = 0x1p-20;
// The certainty test: a computed sine hi + d (|d| at most half a unit in the last place of hi)
// is returned as hi only when hi + 1.136 d still rounds to hi, that is when |d| is below 0.44 of
// a unit in the last place. The true sine then lies more than 0.06 units from the midpoint
// between two doubles. The computation here is good to about 0.0002 units, and the C library's
// sine to about 0.55 units (its own figure; 0.5155 was the worst seen here over 3 x 10^8 angles
// of this range), so where the test passes both round to the same double.
constexpr double CertaintyFactor = 1.136;

#define TARABEAD_WIDE __attribute__((target("avx2,fma")))
#define TARABEAD_WIDE_INLINE TARABEAD_WIDE inline __attribute__((always_inline))

// N groups of four doubles (F) or four 64-bit integers (I) worked on side by side: the steps of
// one sine depend on each other, so independent groups between them keep the processor busy.
template <int N>
struct F {
    __m256d v[N];
};
template <int N>
struct I {
    __m256i v[N];
};

#define TARABEAD_LANEWISE(Result, name, Arg1, Arg2, expression)          \
    template <int N>                                                     \
    TARABEAD_WIDE_INLINE Result<N> name(Arg1<N> a, Arg2<N> b) {          \
        Result<N> r;                                                     \
        for (int g = 0; g < N; ++g) r.v[g] = expression(a.v[g], b.v[g]); \
        return r;                                                        \
    }
TARABEAD_LANEWISE(F, operator+, F, F, _mm256_add_pd)
TARABEAD_LANEWISE(F, operator-, F, F, _mm256_sub_pd)
TARABEAD_LANEWISE(F, operator*, F, F, _mm256_mul_pd)
TARABEAD_LANEWISE(F, Min, F, F, _mm256_min_pd)
TARABEAD_LANEWISE(F, Max, F, F, _mm256_max_pd)
TARABEAD_LANEWISE(F, operator&, F, F, _mm256_and_pd)
TARABEAD_LANEWISE(F, operator^, F, F, _mm256_xor_pd)
TARABEAD_LANEWISE(F, AndNot, F, F, _mm256_andnot_pd)  // ~a & b
TARABEAD_LANEWISE(I, operator&, I, I, _mm256_and_si256)
TARABEAD_LANEWISE(I, operator|, I, I, _mm256_or_si256)
#undef TARABEAD_LANEWISE

template <int N>
TARABEAD_WIDE_INLINE F<N> Splat(double value) {
    F<N> r;
    for (int g = 0; g < N; ++g) r.v[g] = _mm256_set1_pd(value);
    return r;
}
template <int N>
TARABEAD_WIDE_INLINE I<N> SplatBits(long long value) {
    I<N> r;
    for (int g = 0; g < N; ++g) r.v[g] = _mm256_set1_epi64x(value);
    return r;
}
template <int N>
TARABEAD_WIDE_INLINE F<N> operator*(F<N> a, double b) {
    return a * Splat<N>(b);
}
// a x b + c, a x b - c and c - a x b, each rounded once.
#define TARABEAD_FUSED(name, expression)                                         \
    template <int N>                                                             \
    TARABEAD_WIDE_INLINE F<N> name(F<N> a, F<N> b, F<N> c) {                     \
        F<N> r;                                                                  \
        for (int g = 0; g < N; ++g) r.v[g] = expression(a.v[g], b.v[g], c.v[g]); \
        return r;                                                                \
    }
TARABEAD_FUSED(FusedMulAdd, _mm256_fmadd_pd)
TARABEAD_FUSED(FusedMulSub, _mm256_fmsub_pd)
TARABEAD_FUSED(FusedNegMulAdd, _mm256_fnmadd_pd)
#undef TARABEAD_FUSED
template <int N>
TARABEAD_WIDE_INLINE I<N> Bits(F<N> a) {
    I<N> r;
    for (int g = 0; g < N; ++g) r.v[g] = _mm256_castpd_si256(a.v[g]);
    return r;
}
template <int N>
TARABEAD_WIDE_INLINE F<N> Doubles(I<N> a) {
    F<N> r;
    for (int g = 0; g < N; ++g) r.v[g] = _mm256_castsi256_pd(a.v[g]);
    return r;
}
template <int Shift, int N>
TARABEAD_WIDE_INLINE I<N> ShiftLeft(I<N> a) {
    I<N> r;
    for (int g = 0; g < N; ++g) r.v[g] = _mm256_slli_epi64(a.v[g], Shift);
    return r;
}
// All ones where a and b compare as Predicate says (_CMP_LT_OQ, ...), else zero.
template <int Predicate, int N>
TARABEAD_WIDE_INLINE F<N> Compare(F<N> a, F<N> b) {
    F<N> r;
    for (int g = 0; g < N; ++g) r.v[g] = _mm256_cmp_pd(a.v[g], b.v[g], Predicate);
    return r;
}
// The table rows of four lanes: one load per lane and a 4 x 4 transpose (a gather instruction
// would be slow on many processors).
struct TableValues {
    __m256d AHigh, ALow, BHigh, BLow;
};
TARABEAD_WIDE_INLINE TableValues LookUp(const std::int64_t* rows) {
    const __m256d e0 = _mm256_load_pd(&kRows[static_cast<std::size_t>(rows[0])].AHigh);
    const __m256d e1 = _mm256_load_pd(&kRows[static_cast<std::size_t>(rows[1])].AHigh);
    const __m256d e2 = _mm256_load_pd(&kRows[static_cast<std::size_t>(rows[2])].AHigh);
    const __m256d e3 = _mm256_load_pd(&kRows[static_cast<std::size_t>(rows[3])].AHigh);
    const __m256d highs01 = _mm256_unpacklo_pd(e0, e1), lows01 = _mm256_unpackhi_pd(e0, e1);
    const __m256d highs23 = _mm256_unpacklo_pd(e2, e3), lows23 = _mm256_unpackhi_pd(e2, e3);
    return {_mm256_permute2f128_pd(highs01, highs23, 0x20),
            _mm256_permute2f128_pd(lows01, lows23, 0x20),
            _mm256_permute2f128_pd(highs01, highs23, 0x31),
            _mm256_permute2f128_pd(lows01, lows23, 0x31)};
}

// 4 N sines. Each angle x = k pi/2 + r with |r| <= pi/4 is reduced in double-double arithmetic
// (Cody and Waite's method with a three-part pi/2 and fused products), r = j/64 + b with
// |b| <= 1/128 splits it at the nearest table step, and the sine is then A + B b + (the small
// terms), with A + B b summed exactly and the small terms below 2^-15 of the result.
// Returns the sines with their signs; certain is all ones in the lanes whose sine is sure.
template <int N>
TARABEAD_WIDE_INLINE F<N> Sines(F<N> x, F<N>& certain) {
    const F<N> shift = Splat<N>(RoundingShift);

    // x = k pi/2 + (rh + rl).
    const F<N> kShifted = x * TwoOverPi + shift;
    const F<N> k = kShifted - shift;
    // x - k C1 is exact: both are multiples of 2^-53 and the difference is below 1.
    const F<N> r1 = FusedNegMulAdd(k, Splat<N>(HalfPi1), x);
    const F<N> p2 = k * HalfPi2;
    const F<N> p2Low = FusedMulSub(k, Splat<N>(HalfPi2), p2);
    const F<N> r2 = r1 - p2;
    const F<N> rest = (((r1 - r2) - p2) - p2Low) - k * HalfPi3;
    const F<N> rh = r2 + rest;
    const F<N> rl = rest - (rh - r2);

    // r = j/64 + b, b exact (j/64 has few bits and lies within a factor two of r). j is kept
    // within the table, which only lanes left to std::sin could leave.
    const F<N> tableShift = Splat<N>(RoundingShift + (TableSteps - 1));
    const F<N> jRounded = (rh * 64 + tableShift) - tableShift;
    const F<N> j = Min(Max(jRounded, Splat<N>(-(TableSteps - 1))), Splat<N>(TableSteps - 1));
    const F<N> b = rh - j * (1.0 / 64);

    // The table row: (k odd) x Stride + j + 50. The low bits of kShifted are those of k.
    const I<N> kBits = Bits(kShifted);
    const I<N> odd = kBits & SplatBits<N>(1);
    alignas(32) std::int64_t rows[4 * N];
    const I<N> index = ShiftLeft<7>(odd) | (Bits(j + tableShift) & SplatBits<N>(Stride - 1));
    F<N> aHigh, aLow, bHigh, bLow;
    for (int g = 0; g < N; ++g) {
        _mm256_store_si256(reinterpret_cast<__m256i*>(rows + 4 * g), index.v[g]);
        const TableValues t = LookUp(rows + 4 * g);
        aHigh.v[g] = t.AHigh;
        aLow.v[g] = t.ALow;
        bHigh.v[g] = t.BHigh;
        bLow.v[g] = t.BLow;
    }

    // sin b - b and cos b - 1 by their Taylor series (the next terms are below 2^-81 and 2^-71),
    // cos b - 1 with the first-order effect of rl.
    const F<N> z = b * b;
    const F<N> sinTail =
        (b * z) * FusedMulAdd(z, FusedNegMulAdd(z, Splat<N>(1.0 / 5040), Splat<N>(1.0 / 120)),
                              Splat<N>(-1.0 / 6));
    F<N> cosTail = FusedMulAdd(z, Splat<N>(1.0 / 40320), Splat<N>(-1.0 / 720));
    cosTail = FusedMulAdd(z, cosTail, Splat<N>(1.0 / 24));
    cosTail = FusedMulAdd(z, cosTail, Splat<N>(-0.5));
    cosTail = FusedMulSub(z, cosTail, b * rl);

    // A + B b exactly as head + headLow + pLow, then the small terms.
    const F<N> p = bHigh * b;
    const F<N> pLow = FusedMulSub(bHigh, b, p);
    const F<N> head = aHigh + p;
    const F<N> headLow = p - (head - aHigh);
    F<N> small = FusedMulAdd(aHigh, cosTail, bHigh * sinTail);
    small = FusedMulAdd(bLow, b, small);
    small = FusedMulAdd(bHigh, rl, small);
    small = pLow + (aLow + small);
    const F<N> low = headLow + small;
    const F<N> hi = head + low;
    const F<N> d = (head - hi) + low;

    // Certain lanes: in range, not too near a multiple of pi/2, and far enough from a midpoint.
    const F<N> signBit = Splat<N>(-0.0);
    certain = Compare<_CMP_LT_OQ>(AndNot(signBit, x), Splat<N>(LargestAngle)) &
              Compare<_CMP_GE_OQ>(AndNot(signBit, rh), Splat<N>(SmallestReduced)) &
              Compare<_CMP_EQ_OQ>(hi + d * CertaintyFactor, hi);

    // Negative in quadrants 2 and 3.
    return hi ^ Doubles(ShiftLeft<62>(kBits & SplatBits<N>(2)));
}

template <int N>
TARABEAD_WIDE_INLINE F<N> Load(const double* at) {
    F<N> r;
    for (int g = 0; g < N; ++g) r.v[g] = _mm256_loadu_pd(at + 4 * g);
    return r;
}

// All the wide work first, with no branch between the groups so the processor overlaps them,
// then std::sin for just the lanes that were not certain.
TARABEAD_WIDE void WideSines(const double* angles, double* sines, std::size_t count,
                             std::size_t* fallbacks) {
    for (std::size_t start = 0; start < count; start += 64) {
        const std::size_t end = std::min(count, start + 64);
        std::uint64_t uncertain = 0;
        std::size_t i = start;
        for (; i + 8 <= end; i += 8) {
            F<2> certain;
            const F<2> sine = Sines(Load<2>(angles + i), certain);
            for (int g = 0; g < 2; ++g) {
                _mm256_storeu_pd(sines + i + 4 * g, sine.v[g]);
                uncertain |= static_cast<std::uint64_t>(~_mm256_movemask_pd(certain.v[g]) & 15)
                             << (i + 4 * g - start);
            }
        }
        for (; i < end;
             i += 4) {  // the last one to seven angles; unused lanes read and write nothing
            const __m256i used = _mm256_cmpgt_epi64(
                _mm256_set1_epi64x(static_cast<long long>(end - i)), _mm256_set_epi64x(3, 2, 1, 0));
            F<1> x, certain;
            x.v[0] = _mm256_maskload_pd(angles + i, used);
            const F<1> sine = Sines(x, certain);
            _mm256_maskstore_pd(sines + i, used, sine.v[0]);
            const int lanes = _mm256_movemask_pd(_mm256_castsi256_pd(used));
            uncertain |= static_cast<std::uint64_t>(~_mm256_movemask_pd(certain.v[0]) & lanes)
                         << (i - start);
        }
        for (; uncertain != 0; uncertain &= uncertain - 1) {
            const std::size_t lane = start + static_cast<std::size_t>(__builtin_ctzll(uncertain));
            sines[lane] = std::sin(angles[lane]);
            if (fallbacks) ++*fallbacks;
        }
    }
}

bool ProcessorHasWideSines() {
    static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return has;
}

#endif

}  // namespace

namespace {
// Whether SinesOf may take the four-wide path. State of the program's own outside
// core/ModuleState.h: a switch that stays true in the programs and that only the tests and
// the soak check turn off for a while (detail::UseWideSines), to compare whole calculations done
// both ways. Either way every sine is std::sin's, bit for bit.
bool WideSinesWanted = true;
}  // namespace

void SinesOf(const double* angles, double* sines, std::size_t count) {
#if defined(__x86_64__)
    if (WideSinesWanted && ProcessorHasWideSines()) {
        WideSines(angles, sines, count, nullptr);
        return;
    }
#endif
    LibrarySinesOf(angles, sines, count);
}

namespace detail {

bool WideSinesAvailable() {
#if defined(__x86_64__)
    return ProcessorHasWideSines();
#else
    return false;
#endif
}

void UseWideSines(bool use) { WideSinesWanted = use; }

void WideSinesOf(const double* angles, double* sines, std::size_t count, std::size_t* fallbacks) {
#if defined(__x86_64__)
    if (ProcessorHasWideSines()) WideSines(angles, sines, count, fallbacks);
#else
    (void)angles, (void)sines, (void)count, (void)fallbacks;
#endif
}

}  // namespace detail

}  // namespace tarabead::modVedicEphemeris
