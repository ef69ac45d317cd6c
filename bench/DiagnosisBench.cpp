#include <benchmark/benchmark.h>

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

// From a stop (Cancel, the window closed) to the end of a diagnosis whose request waits on an
// adapter that stays silent, with the link's own deadlines (an answer may take 10 s to begin):
// the run gives up its request within a poll slice instead of waiting the deadline out.
void BM_StopWhileTheAdapterIsSilent(benchmark::State& state) {
  Setup s(kProtocolKLine, LinkTiming{});
  if (!s.mdm->workableModell) {
    state.SkipWithError("no base vehicle in the catalogue");
    return;
  }
  NullProgress progress;
  for (auto _ : state) {
    std::atomic<bool> canContinue{true};
    s.fake.holdNext([](const std::string& r) { return r == "18 02 FF FF"; });
    std::thread run([&] {
      FaultMemoryRuns::performDiagnosis(ProcedureContext{*s.mdm, s.link}, progress, canContinue);
    });
    if (!s.fake.waitUntilHeld()) {
      state.SkipWithError("the request was not held");
      canContinue = false;
      s.fake.releaseHeld();
      run.join();
      return;
    }
    const auto stop = std::chrono::steady_clock::now();
    canContinue = false;
    run.join();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - stop).count());
    s.fake.releaseHeld();
  }
}
BENCHMARK(BM_StopWhileTheAdapterIsSilent)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
