#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "core/MainDataManager.h"
#include "core/Progress.h"
#include "link/InterBT.h"
#include "procedures/FaultMemoryRuns.h"
#include "support/FakeAdapter.h"
#include "support/QuietConnection.h"
#include "support/TestDatabase.h"
#include "support/TestPlatform.h"

namespace {

using namespace torvex;

class NullProgress : public ProgressSink {
 public:
  void sendMessage(const ProgressDialogInfoForUpdate&) override {}
  void operationEnded() override {}
};

size_t unitCount(const BaseFahrzeug& b) {
  size_t n = 0;
  for (const ECUKategorie* k : b.ecuKategorien) n += k->ecus.size();
  return n;
}

// The car under diagnosis built on the base vehicle with the most units, every unit selected
// and able to be asked, and a fake adapter at which every unit answers at once with one fault.
struct Setup : test::QuietConnection {
  explicit Setup(int protocol, const LinkTiming& timing = test::fastTiming()) : QuietConnection(timing) {
    BaseFahrzeug* largest = nullptr;
    for (BaseFahrzeug* b : mdm->allBaseFahrzeuge)
      if (!largest || unitCount(*b) > unitCount(*largest)) largest = b;
    FahrzeugModell* model = nullptr;
    for (FahrzeugKategorie* k : mdm->allFahrzeugKategorien)
      for (FahrzeugModell* m : k->fahrzeugModelle)
        if (!model && m->baseFahrzeug == largest) model = m;
    if (!model && largest) {
      const auto& all = mdm->allBaseFahrzeuge;
      const int index = static_cast<int>(std::find(all.begin(), all.end(), largest) - all.begin());
      model = own.make<FahrzeugModell>("bench", 0, index, all, own);
    }
    if (!model) return;
    baseName = largest->name;
    mdm->ausgewahltesFahrzeugModell = model;
    mdm->workableModell = std::make_unique<WorkableModell>(*model, *mdm);
    mdm->workableModell->communicationProtocolToUse = protocol;
    for (auto& k : mdm->workableModell->workableECUKategorien)
      for (auto& u : k->workableECUs) {
        u->selectedForDiagnosis = true;
        // Until the variant table is built a unit has no variant and would not be asked.
        if (!u->identifiedVariant && (u->theECUs.empty() || u->theECUs[0]->ECUVariants.empty()))
          u->identifiedVariant = own.make<ECUVariant>("bench", u->getGroupID());
        fake.unitAnswers(u->getGroupID(), "18 02 FF FF", {0x58, 0x01, 0x12, 0x34, 0x20});
        ++units;
      }
  }

  RecordStore own;
  std::string baseName;
  int units = 0;
};

// A diagnosis of every unit of the largest base vehicle (link check, set-up, functional
// discovery, one fault read per address, the report): what the procedures add to the link's
// round trips when the adapter answers at once. Argument: the protocol (7 K-line, 38 CAN).
void BM_DiagnosisOfTheLargestBaseVehicle(benchmark::State& state) {
  Setup s(static_cast<int>(state.range(0)));
  if (!s.mdm->workableModell) {
    state.SkipWithError("no base vehicle in the catalogue");
    return;
  }
  NullProgress progress;
  std::atomic<bool> canContinue{true};
  for (auto _ : state) {
    s.mdm->workableModell->clearAllIdentifiedAndStoredFaultsOnlyInWorkableModell();
    FaultMemoryRuns::performDiagnosis(ProcedureContext{*s.mdm, s.link}, progress, canContinue);
  }
  state.SetLabel(s.baseName + ", " + std::to_string(s.units) + " units");
  state.counters["units_per_s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * s.units, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DiagnosisOfTheLargestBaseVehicle)
    ->Arg(kProtocolKLine)
    ->Arg(kProtocolCAN)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Where a diagnosis waits when it is told to stop.
enum StopPoint {
  kAtAUnitRequest = 0,     // K-line: the adapter holds a request and stays silent
  kInTheSearch = 1,        // CAN: the adapter holds a request of the functional search's passes
  kInAHangingReconnect = 2 // the link check found the adapter gone; connecting to it hangs
};

// From a stop (Cancel, the window closed) to the end of a diagnosis, with the link's own
// deadlines and pauses: an answer may take 10 s to begin, the connect of a reconnect 7 s, and at
// the slow communication speed ("langsam", 0) every read begins with a pause of 250 ms. The run
// gives up whatever it waits for within a poll slice and reads nothing more. Arguments: where
// it waits (StopPoint), the communication speed.
void BM_StopWhileTheAdapterIsSilent(benchmark::State& state) {
  const auto point = static_cast<StopPoint>(state.range(0));
  Setup s(point == kInTheSearch ? kProtocolCAN : kProtocolKLine, LinkTiming{});
  if (!s.mdm->workableModell) {
    state.SkipWithError("no base vehicle in the catalogue");
    return;
  }
  s.mdm->communicationSpeed = static_cast<int>(state.range(1));
  if (point == kInAHangingReconnect) {
    // The second "ATRV" meets a closed connection; from then on every connect hangs.
    s.fake.injectFault(1, test::FakeFault::Close, [](const std::string& r) { return r == "ATRV"; });
    s.fake.hangNewConnections();
  }
  NullProgress progress;
  int pass = 0;
  double worst = 0;  // ms
  for (auto _ : state) {
    std::atomic<bool> canContinue{true};
    if (point != kInAHangingReconnect)
      s.fake.holdNext([](const std::string& r) { return r == "18 02 FF FF" || r == "19 02 0C"; });
    std::thread run([&] {
      FaultMemoryRuns::performDiagnosis(ProcedureContext{*s.mdm, s.link}, progress, canContinue);
    });
    bool waiting = true;
    if (point == kInAHangingReconnect) {
      // The link is lost at once (the closed connection, or the last pass's reconnect) and the
      // reconnect begins.
      while (!s.link->hasLostConnection()) std::this_thread::yield();
    } else {
      waiting = s.fake.waitUntilHeld(std::chrono::minutes(2));
    }
    // The stop comes while the link waits, 0.1 s into the wait and at another point of the
    // link's poll slice (20 ms) in each pass, since the time to the end depends on that point.
    std::this_thread::sleep_for(std::chrono::milliseconds(100 + 4 * (pass++ % 5)));
    const auto stop = std::chrono::steady_clock::now();
    canContinue = false;
    run.join();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - stop;
    state.SetIterationTime(took.count());
    worst = std::max(worst, took.count() * 1000);
    s.fake.releaseHeld();
    if (!waiting) {
      state.SkipWithError("the request was not held");
      return;
    }
  }
  state.counters["worst_ms"] = worst;
  state.SetLabel(std::string(point == kAtAUnitRequest ? "at a unit's request"
                             : point == kInTheSearch  ? "in the functional search"
                                                      : "in a reconnect whose connect hangs") +
                 (state.range(1) == 0 ? ", speed langsam" : ", speed normal"));
}
BENCHMARK(BM_StopWhileTheAdapterIsSilent)
    ->ArgNames({"point", "speed"})
    ->Args({kAtAUnitRequest, 1})
    ->Args({kAtAUnitRequest, 0})
    ->Args({kInTheSearch, 1})
    ->Args({kInTheSearch, 0})
    ->Args({kInAHangingReconnect, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Without a stop: the link check's second "ATRV" stays unanswered (the answer-start deadline,
// 10 s), the link reconnects, and the connect hangs (its deadline, 7 s). The run then ends
// saying the link was lost: no request waits on the half-made connection after it.
void BM_RunWhoseReconnectDoesNotComeUp(benchmark::State& state) {
  Setup s(kProtocolKLine, LinkTiming{});
  if (!s.mdm->workableModell) {
    state.SkipWithError("no base vehicle in the catalogue");
    return;
  }
  s.fake.injectFault(1, test::FakeFault::SilentOnce, [](const std::string& r) { return r == "ATRV"; });
  s.fake.hangNewConnections();
  NullProgress progress;
  std::atomic<bool> canContinue{true};
  for (auto _ : state)
    FaultMemoryRuns::performDiagnosis(ProcedureContext{*s.mdm, s.link}, progress, canContinue);
  state.SetLabel("10 s without an answer, then 7 s for the connect");
}
BENCHMARK(BM_RunWhoseReconnectDoesNotComeUp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
