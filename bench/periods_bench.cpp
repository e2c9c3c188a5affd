// Cost of the Vimshottari periods of one birth: all three levels, 819 periods (729 at the third).
#include <benchmark/benchmark.h>

#include "chart/Vimshottari.h"

namespace {

using namespace tarabead::dasha;

void BM_AllPeriods(benchmark::State& state) {
    double sidereal = 0.5;
    for (auto _ : state) {
        const BirthBalance b = BalanceAtBirth(-0.524, sidereal);
        const auto periods = PeriodsOf(b, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(periods.data());
        sidereal += 7.31;  // a different lord and balance each time
        if (sidereal >= 360) sidereal -= 360;
    }
}
BENCHMARK(BM_AllPeriods)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
