#include <benchmark/benchmark.h>

#include "core/MainDataManager.h"
#include "link/InterBT.h"
#include "procedures/ProtocolLogic.h"
#include "support/FakeAdapter.h"
#include "support/QuietConnection.h"
#include "support/TestDatabase.h"
#include "support/TestPlatform.h"

namespace {

using namespace torvex;

struct Setup : test::QuietConnection {
  Setup() {
    fake.unitAnswers(0x12, "18 02 FF FF", {0x58, 0x00});
    fake.unitAnswers(0x40, "22 30 00", {0x62, 0x30, 0x00, 0x05, 0x1A, 0x3C});
  }
};

// One adapter command written and its answer read up to the prompt, against an adapter that
// answers at once: the link's own cost per request.
void BM_AdapterCommandRoundTrip(benchmark::State& state) {
  Setup s;
  for (auto _ : state) {
    auto a = s.link->getResponseToCommMessage(ProtocolLogic::createCommMessageELM("ATRV"));
    benchmark::DoNotOptimize(a);
  }
  state.counters["requests_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AdapterCommandRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A K-line telegram behind an unchanged header: one round trip.
void BM_KLineTelegramRoundTrip(benchmark::State& state) {
  Setup s;
  CommMessage m = ProtocolLogic::createCommMessageUSB(0x12, MSG_ID_READ_DTC_KWP, 1, 1, kProtocolKLine);
  for (auto _ : state) benchmark::DoNotOptimize(s.link->getResponseToCommMessage(m));
  state.counters["requests_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_KLineTelegramRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A CAN telegram: three addressing commands, the request and the conversion of its answer.
void BM_CanTelegramRoundTrip(benchmark::State& state) {
  Setup s;
  CommMessage m = ProtocolLogic::createCommMessageUSB(0x40, MSG_ID_READ_DATA_BY_ID, 1, 1, 0x30,
                                                      0x00, kProtocolCAN);
  for (auto _ : state) benchmark::DoNotOptimize(s.link->getResponseToCommMessage(m));
  state.counters["requests_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CanTelegramRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
