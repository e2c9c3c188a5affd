// Cost of finding the instants at which the Moon entered and will leave the birth nakshatra, in
// evaluations of the lunar series and in time, next to the cost of one evaluation.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "chart/MoonCertainty.h"

namespace {

using namespace tarabead::modVedicEphemeris;

// Birth moments spread over the accepted years (1905 to 2050) at odd steps, so that the Moon
// stands everywhere in its nakshatras, its orbit and its speed.
std::vector<double> BirthMoments() {
    std::vector<double> ts;
    for (int i = 0; i < 1024; ++i)
        ts.push_back(-0.95 + 1.45 * ((i * 0.6180339887) - static_cast<int>(i * 0.6180339887)));
    return ts;
}

void BM_BothCrossings(benchmark::State& state) {
    const auto ts = BirthMoments();
    std::size_t i = 0;
    long long evaluations = 0, crossings = 0;
    int most = 0;
    for (auto _ : state) {
        const MoonCertainty c = MoonCertaintyAt(ts[i++ & 1023]);
        benchmark::DoNotOptimize(c);
        evaluations += c.EnteredEvaluations + c.LeavesEvaluations;
        crossings += 2;
        most = std::max({most, c.EnteredEvaluations, c.LeavesEvaluations});
    }
    state.counters["evals_per_crossing"] =
        static_cast<double>(evaluations) / static_cast<double>(std::max(crossings, 1LL));
    state.counters["most_evals_per_crossing"] = most;
}
BENCHMARK(BM_BothCrossings)->Unit(benchmark::kMicrosecond);

// One evaluation of the Moon's sidereal longitude: the series and the ayanamsa.
void BM_OneSeriesEvaluation(benchmark::State& state) {
    const auto ts = BirthMoments();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SiderealMoonLongitude(ts[i++ & 1023]));
    }
}
BENCHMARK(BM_OneSeriesEvaluation);

}  // namespace
