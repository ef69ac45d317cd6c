#include <benchmark/benchmark.h>

#include <algorithm>
#include <set>

#include "core/MainDataManager.h"
#include "link/InterBT.h"
#include "procedures/MonitoringRun.h"
#include "procedures/ProtocolLogic.h"
#include "support/FakeAdapter.h"
#include "support/QuietConnection.h"
#include "support/TestDatabase.h"
#include "support/TestPlatform.h"

namespace {

using namespace torvex;

class DroppingSink : public MonitoringSink {
 public:
  void showValue(const std::string& text, int) override { benchmark::DoNotOptimize(text.data()); }
  void showAlertWithText(const std::string&) override {}
  void monitoringEnded(bool) override {}
};

// A car connected to an adapter whose engine answers at once, with six parameters of the table
// in the six slots: over K-line six single-request telegrams (each its own address), over CAN
// six identifiers of one dynamic record. The engine log is on.
struct Monitored : test::QuietConnection {
  explicit Monitored(int protocol, const LinkTiming& timing = test::fastTiming()) : QuietConnection(timing) {
    FahrzeugModell* model = mdm->allFahrzeugKategorien.at(0)->fahrzeugModelle.at(0);
    mdm->workableModell = std::make_unique<WorkableModell>(*model, *mdm);
    mdm->workableModell->communicationProtocolToUse = protocol;
    ProtocolLogic::setCommunicationToMode(*link, protocol);
    mdm->functionParameter = kFunctionParameterAvailable;
    mdm->prepareEngineLog();
    mdm->engineParameterLogFlag = true;

    std::set<int> addresses;
    size_t slot = 0;
    for (const ECUParameter* p : mdm->allECUVariantParameters) {
      if (slot == 6) break;
      const bool wanted = protocol == kProtocolCAN
                              ? p->isMWBParameterOnlyForMultiframe() && (p->dType == 2 || p->dType == 5)
                              : p->msg == "B812F1042C100000" && p->adrLen == 2 && addresses.insert(p->adr).second;
      if (wanted) selection[slot++] = p->indexID;
    }
    const Bytes single{0x6C, 0x10, 0x12, 0x34, 0x56, 0x78};
    Bytes record{0x61, 0xF0};
    for (int i = 0; i < 12; ++i) record.push_back(static_cast<uint8_t>(0x10 + i));
    fake.onRequest([protocol, single, record](const std::string& r) -> std::optional<test::FakeReply> {
      if (protocol == kProtocolKLine && r.rfind("2C 10 ", 0) == 0)
        return test::FakeReply::text({test::FakeAdapter::kLineLine(0x12, single)});
      if (protocol == kProtocolCAN && r == "21 F0")
        return test::FakeReply::text(test::FakeAdapter::canLines(0x12, record));
      return std::nullopt;
    });
  }
  // The telegrams one pass sends.
  std::vector<CommMessage> passTelegrams() const {
    const int c = mdm->workableModell->getCommunicationProtocolIDToUse();
    if (c == kProtocolCAN)
      return {ProtocolLogic::createCommMessageUSB(0x12, MSG_ID_MWB_PREPARE, 2, 1, c),
              ProtocolLogic::createCommMessageUSB(0x12, MSG_ID_MWB_CLEAR, 2, 1, c),
              ParameterAbfragen::createMWBRequestMessage(selection, c),
              ProtocolLogic::createCommMessageUSB(0x12, MSG_ID_MWB_READ, 2, 1, c)};
    std::vector<CommMessage> out;
    for (int k : selection)
      out.push_back(ParameterAbfragen::createParameterRequestMessage(
          *mdm->allECUVariantParameters[static_cast<size_t>(k)], c));
    return out;
  }

  MonitoringSelection selection{-1, -1, -1, -1, -1, -1};
};

void counters(benchmark::State& state) {
  state.counters["passes_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Passes of the monitoring worker over six filled slots: requests, decoding, value texts and
// the engine-log line.
void runPasses(benchmark::State& state, Monitored& m) {
  if (std::count(m.selection.begin(), m.selection.end(), -1) > 0) {
    state.SkipWithError("fewer than six parameters of the kind in the table");
    return;
  }
  DroppingSink sink;
  MonitoringRun run(ProcedureContext{*m.mdm, m.link}, m.selection, sink);
  run.begin();
  for (auto _ : state)
    for (int slot = 0; slot < 6; ++slot) run.askNextSlot();
  counters(state);
}

// One pass with the link's shortened pauses. Argument: the protocol (7 K-line, 38 CAN).
void BM_MonitoringPassOfSixParameters(benchmark::State& state) {
  Monitored m(static_cast<int>(state.range(0)));
  runPasses(state, m);
}
BENCHMARK(BM_MonitoringPassOfSixParameters)
    ->Arg(kProtocolKLine)
    ->Arg(kProtocolCAN)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One pass over CAN with the link's own pauses, as the product has them: what a user waits for
// each new row of values of an engine read through the dynamic record.
void BM_MonitoringPassOverCANWithTheLinksOwnPauses(benchmark::State& state) {
  Monitored m(kProtocolCAN, LinkTiming{});
  runPasses(state, m);
}
BENCHMARK(BM_MonitoringPassOverCANWithTheLinksOwnPauses)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The same pass's telegrams sent straight through the link: what the adapter's answers cost
// alone. The pass above should take no longer than this and its own small work.
void BM_ThePassTelegramsThroughTheLinkAlone(benchmark::State& state) {
  Monitored m(static_cast<int>(state.range(0)));
  const std::vector<CommMessage> telegrams = m.passTelegrams();
  for (auto _ : state)
    for (const CommMessage& t : telegrams) benchmark::DoNotOptimize(m.link->getResponseToCommMessage(t));
  counters(state);
}
BENCHMARK(BM_ThePassTelegramsThroughTheLinkAlone)
    ->Arg(kProtocolKLine)
    ->Arg(kProtocolCAN)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
