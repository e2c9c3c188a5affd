// Cost of the place search behind the City box's list of suggestions, one query per keystroke,
// the one-off cost of preparing the atlas's index, and the cost of one zone proposal.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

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
// Other names: a former name whole, the beginning of one, and a name in another script.
BENCHMARK_CAPTURE(BM_FindPlaces, former_name_Poona, "Poona")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindPlaces, former_name_begun_Bom, "Bom")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FindPlaces, devanagari_Pune, "\u092A\u0941\u0923\u0947")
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

// Resident memory of the process, from the kernel's own count.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const double residentBefore = ResidentMegabytes();
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    tarabead::places::PrepareAtlas();
    const std::chrono::duration<double, std::milli> built =
        std::chrono::steady_clock::now() - start;
    const double cpu = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const auto size = tarabead::places::AtlasSize();
    std::printf(
        "atlas index: %zu places and %zu other names, built in %.0f ms (%.0f ms of CPU); index "
        "%.1f MB, resident memory %.1f MB more\n",
        size.Places, size.OtherNames, built.count(), cpu, size.IndexBytes / 1e6,
        ResidentMegabytes() - residentBefore);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
