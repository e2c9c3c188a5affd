// Cost of the place search behind the City box's list of suggestions, one query per keystroke,
// the one-off cost of preparing the atlas's index, and the cost of one zone proposal.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "places/Atlas.h"
#include "places/ZoneHistory.h"
#include "places/ZoneRows.h"

namespace {

using tarabead::places::FindPlaces;

// What a user types, keystroke by keystroke: short prefixes match thousands of names, longer ones
// few, and narrowed ones walk a whole range through the state and country filter.
void BM_FindPlaces(benchmark::State& state, const char* typed) {
    for (auto _ : state) benchmark::DoNotOptimize(FindPlaces(typed, 10));
}
BENCHMARK_CAPTURE(BM_FindPlaces, two_letters_Sa, "Sa")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindPlaces, two_letters_Ba, "Ba")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindPlaces, three_letters_San, "San")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindPlaces, word_and_blank, "San ")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindPlaces, accented_Sao_Pa, "São Pa")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindPlaces, whole_name_Pune, "Pune")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindPlaces, no_match, "Qxz")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindPlaces, narrowed_by_country, "S, India")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindPlaces, city_state_country, "Springfield, Massachusetts, USA")
    ->Unit(benchmark::kMicrosecond);
// One letter: the window does not ask this, but it is the widest range the index can give.
BENCHMARK_CAPTURE(BM_FindPlaces, one_letter_worst_case, "s")->Unit(benchmark::kMicrosecond);

// The zone proposal the window recomputes as the date and time are edited: offsets from the
// time-zone database, then the list row.
void BM_ZoneProposal(benchmark::State& state) {
    using namespace tarabead::places;
    int day = 0;
    for (auto _ : state) {
        const LocalClock clock{1900 + day % 150, 1 + day % 12, 1 + day % 28, day % 24, 30};
        const auto offset = OffsetInForce("Europe/London", clock);
        benchmark::DoNotOptimize(ChooseZoneRow(offset->StandardSeconds, offset->TotalSeconds));
        ++day;
    }
}
BENCHMARK(BM_ZoneProposal)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    tarabead::places::PrepareAtlas();
    const std::chrono::duration<double, std::milli> built =
        std::chrono::steady_clock::now() - start;
    const auto size = tarabead::places::AtlasSize();
    std::printf("atlas index: %zu places, built in %.0f ms, %.1f MB\n", size.Places, built.count(),
                size.IndexBytes / 1e6);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
