#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <mutex>
#include <string>
#include <vector>

#include "core/Progress.h"
#include "link/LinkTestSupport.h"
#include "procedures/IdentifyECUV.h"
#include "procedures/LongOperation.h"
#include "procedures/ProcedureContext.h"

namespace torvex::test {

// The engine's identification answer (after 5A 80): its id is data bytes 10, 11, 8, 9.
inline const Bytes kIdentAnswer = {0x5A, 0x80, 0x00, 0x00, 0x07, 0x55, 0x78, 0x09, 0x10, 0x0E,
                                   0x00, 0x0F, 0x32, 0x57, 0x20, 0x05, 0x02, 0x01, 0x08, 0x00,
                                   0x10, 0x59, 0xFF, 0xFF, 0xFF, 0xFF};
inline const char* const kIdentId = "3257000F";

// Records every message of one operation.
class RecordingProgress : public ProgressSink {
 public:
  void sendMessage(const ProgressDialogInfoForUpdate& info) override {
    std::lock_guard g(m_);
    messages_.push_back(info);
  }
  void operationEnded() override { ++ended; }
  std::vector<ProgressDialogInfoForUpdate> messages() {
    std::lock_guard g(m_);
    return messages_;
  }
  // (percent, id, number) of each message.
  std::vector<std::vector<int>> triples() {
    std::vector<std::vector<int>> out;
    for (const auto& i : messages()) out.push_back({i.progressBarValue, i.messageID, i.updatedNumber1});
    return out;
  }
  std::atomic<int> ended{0};

 private:
  std::mutex m_;
  std::vector<ProgressDialogInfoForUpdate> messages_;
};

// A central object with a small catalogue, a fake adapter and a link to it:
// categories "Motor", "Body", "Other"; base vehicle "E87" with CAS (0x40) and KOMBI (0x60) in
// "Body"; base vehicle "F10" with the same units; the models "118i" (E87) and "520d" (F10),
// each with the engine unit (0x12) in its engine category. Every ECU has one variant.
class ProcedureFixture : public ::testing::Test, public LinkFixture {
 protected:
  ProcedureFixture() {
    RecordStore& store = mdm->records();
    mdm->allECUKategorieNamen = {"Motor", "Body", "Other"};
    mdm->allECUKategorien.clear();
    for (int i = 0; i < 3; ++i) mdm->allECUKategorien.push_back(store.make<ECUKategorie>(i));
    auto ecu = [&](const char* name, int address, int category, int variantId) {
      ECU* e = store.make<ECU>(name, address, mdm->allECUKategorien[static_cast<size_t>(category)]);
      e->addECUVariant(store.make<ECUVariant>(std::to_string(variantId), variantId));
      return e;
    };
    engine = ecu("DME", 0x12, 0, 100);
    cas = ecu("CAS", 0x40, 1, 200);
    kombi = ecu("KOMBI", 0x60, 1, 300);
    mdm->allECUs = {engine};
    for (const char* base : {"E87", "F10"}) {
      BaseFahrzeug* b = store.make<BaseFahrzeug>(base, mdm->allECUKategorien, store);
      b->ecuKategorien[1]->ecus = {cas, kombi};
      bases.push_back(b);
    }
    mdm->allBaseFahrzeuge = bases;
    eModel = store.make<FahrzeugModell>("118i", 0, 0, mdm->allBaseFahrzeuge, store);
    eModel->addECUToEngineKategory(0, mdm->allECUs);
    fModel = store.make<FahrzeugModell>("520d", 0, 1, mdm->allBaseFahrzeuge, store);
    fModel->addECUToEngineKategory(0, mdm->allECUs);
    mdm->ausgewahlteFahrzeugKategorieIndex = 5;
    mdm->ausgewahltesFahrzeugModellIndex = 5;
  }

  ~ProcedureFixture() override {
    // No worker may outlive the objects it works on.
    EXPECT_TRUE(LongOperation::waitUntilIdle(std::chrono::seconds(120)));
  }

  // Chooses the model: a new car under diagnosis with the protocol given.
  WorkableModell& choose(FahrzeugModell* model, int protocol = kProtocolUnknown) {
    mdm->ausgewahltesFahrzeugModell = model;
    mdm->workableModell = std::make_unique<WorkableModell>(*model, *mdm);
    mdm->workableModell->communicationProtocolToUse = protocol;
    return *mdm->workableModell;
  }
  WorkableECU& unit(int address) { return *mdm->workableModell->findFirstWorkableECUWithID(address); }
  // The central object and the link of the test, as a worker is handed them.
  ProcedureContext context() { return ProcedureContext{*mdm, link}; }

  // Connects the link (the identification hook records only) and forgets the check's request.
  void connectQuietly() {
    connect();
    ASSERT_EQ(mdm->connectionStatus.load(), kConnectionUp);
    fake.clearReceived();
  }

  // A variant of the engine-reference table under the key of the identification answer's id.
  ECUVariant* referenceVariant(const std::string& name, bool isNew = true, bool withParameters = true) {
    ECUVariant* v = mdm->records().make<ECUVariant>(name, 4711);
    v->setIsNew(isNew);
    if (withParameters) v->parameterList.push_back(mdm->records().make<ECUParameter>());
    mdm->allDMERefsWithECUVariantObjects["08" + std::string(kIdentId)] = v;
    return v;
  }

  // A connection test (with the fake adapter unless another endpoint is given) whose passed
  // check starts the real identification; waits for its end.
  void connectAndIdentify(LinkTiming timing = fastTiming(),
                          std::optional<AdapterEndpoint> endpoint = std::nullopt) {
    link = makeTestLink(*mdm, endpoint.value_or(fake.endpoint()), timing);
    LinkHooks h;
    h.progress = std::shared_ptr<ConnectionTestProgressSink>(hooks, hooks.get());
    h.adapterClass = std::shared_ptr<AdapterClassSource>(hooks, hooks.get());
    h.identification = std::make_shared<EngineIdentification>(link, h.progress, h.adapterClass);
    link->setHooks(h);
    ConnectionTestFlag::setCanContinueWithConnectionTest(true);
    hooks->stages.clear();
    link->setState(kInterfaceStateStarting);
    link->connectBluetooth();
    EXPECT_TRUE(LongOperation::waitUntilIdle(std::chrono::seconds(120)));
  }

  void selectForDiagnosis(std::initializer_list<int> addresses) {
    WorkableModell& car = *mdm->workableModell;
    for (auto& k : car.workableECUKategorien)
      for (auto& u : k->workableECUs)
        u->selectedForDiagnosis =
            std::find(addresses.begin(), addresses.end(), u->getGroupID()) != addresses.end();
  }

  // How often the adapter received that request text.
  size_t countOf(const std::string& request) {
    auto all = fake.received();
    return static_cast<size_t>(std::count(all.begin(), all.end(), request));
  }
  // The requests received from the first occurrence of the text on (all when it never came).
  std::vector<std::string> receivedFrom(const std::string& first) {
    auto all = fake.received();
    auto it = std::find(all.begin(), all.end(), first);
    return std::vector<std::string>(it == all.end() ? all.begin() : it, all.end());
  }
  bool logged(const std::string& text) { return platform.console.text().find(text) != std::string::npos; }

  std::vector<BaseFahrzeug*> bases;
  ECU* engine = nullptr;
  ECU* cas = nullptr;
  ECU* kombi = nullptr;
  FahrzeugModell* eModel = nullptr;
  FahrzeugModell* fModel = nullptr;
};

inline Bytes concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace torvex::test
