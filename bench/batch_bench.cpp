// Throughput of `tarabead-cli batch`: CSV parsed, every row checked and calculated, and the
// result CSV written, over rows held in memory so that no disk is timed. Items are rows, so
// items_per_second is rows a second; compare it with BM_FullCalculation, the calculation alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>

#include "cli/CliCommands.h"
#include "cli/CsvStream.h"

namespace {

// Random valid rows over the accepted years, zones and longitudes.
std::string BatchInput(int rows) {
    std::mt19937 random(1);
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::string text = "day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\n";
    char line[64];
    for (int i = 0; i < rows; ++i) {
        const int n =
            std::snprintf(line, sizeof line, "%d,%d,%d,%d,%d,%d,%d,%d,%c,%d\n", pick(1, 28),
                          pick(1, 12), pick(1905, 2050), pick(0, 24), pick(0, 59), pick(0, 70),
                          pick(0, 180), pick(0, 59), pick(0, 1) ? 'E' : 'W', pick(0, 1));
        text.append(line, static_cast<std::size_t>(n));
    }
    return text;
}

// An output stream that counts and drops what it is given.
class CountingBuffer final : public std::streambuf {
  public:
    std::size_t Bytes = 0;

  protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        Bytes += static_cast<std::size_t>(n);
        return n;
    }
    int_type overflow(int_type c) override {
        ++Bytes;
        return c;
    }
};

void BM_BatchRows(benchmark::State& state) {
    constexpr int kRows = 100000;
    const std::string input = BatchInput(kRows);
    CountingBuffer counter;
    std::ostream out(&counter), err(nullptr);
    for (auto _ : state) {
        std::istringstream in(input);
        const int status = tarabead::cli::Run({"batch"}, in, out, err);
        if (status != 0) state.SkipWithError("batch refused a row");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}
BENCHMARK(BM_BatchRows)->Unit(benchmark::kMillisecond);

// One double as text with 17 significant digits: printf against the batch writer.
void BM_Number17Printf(benchmark::State& state) {
    std::mt19937_64 random(2);
    std::uniform_real_distribution<double> degrees(-400.0, 400.0);
    double values[1024];
    for (double& v : values) v = degrees(random);
    char buffer[32];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.17g", values[i++ & 1023]));
    }
}
BENCHMARK(BM_Number17Printf);

void BM_Number17Written(benchmark::State& state) {
    std::mt19937_64 random(2);
    std::uniform_real_distribution<double> degrees(-400.0, 400.0);
    double values[1024];
    for (double& v : values) v = degrees(random);
    char buffer[tarabead::cli::Double17Room];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tarabead::cli::WriteDouble17(buffer, values[i++ & 1023]));
    }
}
BENCHMARK(BM_Number17Written);

}  // namespace
