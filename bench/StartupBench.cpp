#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include "core/MainDataManager.h"
#include "support/TestDatabase.h"
#include "support/TestPlatform.h"

namespace {

// The central object's construction: defaults, the whole compiled-in database and the vehicle
// choice. Reports the process's peak resident memory alongside.
void BM_MainDataManagerStartup(benchmark::State& state) {
  torvex::test::TestPlatform platform;
  for (auto _ : state) {
    torvex::MainDataManager mdm(platform.services(), torvex::test::privateDatabase(), "127.0.0.1");
    benchmark::DoNotOptimize(mdm.allECUVariants.size());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_MainDataManagerStartup)->Unit(benchmark::kMillisecond);

}  // namespace
