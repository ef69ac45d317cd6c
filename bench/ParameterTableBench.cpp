#include <benchmark/benchmark.h>

#include "database/parameters/ECUParameters.h"

namespace {

// Start-up cost of the live-parameter table: all 2,956 rows made and listed.
void BM_ParameterTableBuild(benchmark::State& state) {
  for (auto _ : state) {
    torvex::RecordStore store;
    auto table = torvex::MD_AllECUParameters::initAllECUParameters("de", store);
    benchmark::DoNotOptimize(table.allElements.data());
  }
}
BENCHMARK(BM_ParameterTableBuild)->Unit(benchmark::kMillisecond);

}  // namespace
