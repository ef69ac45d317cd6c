#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>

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

// The same start-up with a session log of 256 MB left from an earlier run, whose length gives
// the scrambler position. Peak resident memory should stay near that of the plain start-up.
void BM_StartupAfterALargeSessionLog(benchmark::State& state) {
  torvex::test::TestPlatform platform;
  std::filesystem::create_directories(platform.root / "Documents");
  {
    std::ofstream out(platform.root / "Documents" / "Log_TorvexQJ.txt", std::ios::binary);
    const std::string line(1023, 'A');
    for (int i = 0; i < 256 * 1024; ++i) out << line << '\n';
  }
  for (auto _ : state) {
    torvex::MainDataManager mdm(platform.services(), torvex::test::privateDatabase(), "127.0.0.1");
    benchmark::DoNotOptimize(mdm.ecodeCounter.load());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_StartupAfterALargeSessionLog)->Unit(benchmark::kMillisecond);

}  // namespace
