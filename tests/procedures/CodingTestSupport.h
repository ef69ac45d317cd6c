#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "core/AdapterInfo.h"
#include "core/CodingModel.h"
#include "link/LinkTestSupport.h"
#include "procedures/CodingECUV.h"
#include "procedures/CodingSessionInformation.h"

namespace torvex::test {

// Records what an operation reports to its progress dialog.
class RecordingSink : public ProgressSink {
 public:
  explicit RecordingSink(int32_t total = 1000) { setNumberOfMsgInTotal(total); }
  void sendMessage(const ProgressDialogInfoForUpdate& info) override {
    std::lock_guard g(m_);
    messages_.push_back(info);
  }
  void operationEnded() override {}

  // The message IDs other than the step messages (14), in order.
  std::vector<int> outcomes() const {
    std::lock_guard g(m_);
    std::vector<int> ids;
    for (const auto& m : messages_)
      if (m.messageID != kMsgCodingStep) ids.push_back(m.messageID);
    return ids;
  }
  int steps() const { return numberOfCurrentMsg(); }
  // The step messages (14) sent, counted whether or not the total was passed.
  int stepMessages() const {
    std::lock_guard g(m_);
    return static_cast<int>(std::count_if(messages_.begin(), messages_.end(),
                                          [](const auto& m) { return m.messageID == kMsgCodingStep; }));
  }

 private:
  mutable std::mutex m_;
  std::vector<ProgressDialogInfoForUpdate> messages_;
};

// A control unit behind the fake adapter that keeps coding lines: it answers the coding-index
// reads, line reads (62 with the line), writes (stores the line) and the session start and
// reset, over CAN. Requests to other addresses get the adapter's usual answers.
class FakeCodingUnitState {
 public:
  FakeCodingUnitState(int address, int codingIndex) : address_(address), codingIndex_(codingIndex) {}

  void setLine(const Bytes& line) {
    std::lock_guard g(m_);
    lines_[{line.at(0), line.at(1)}] = line;
  }
  Bytes line(uint8_t id1, uint8_t id2) {
    std::lock_guard g(m_);
    return lines_[{id1, id2}];
  }
  // What the unit answers to its next reads, in turn, the last one staying: the data bytes of
  // the reply, an empty buffer for the stored line.
  void readAnswers(std::vector<Bytes> answers) {
    std::lock_guard g(m_);
    readAnswers_ = std::move(answers);
  }
  // What the unit answers to a request text, in turn, the last one staying: the data bytes of
  // the reply, an empty buffer for "NO DATA".
  void script(const std::string& request, std::vector<Bytes> answers) {
    std::lock_guard g(m_);
    scripts_[request] = std::move(answers);
  }
  void silenceIdentification() {
    std::lock_guard g(m_);
    identAnswers_ = false;
  }

  int writes() const { return count("2E "); }
  int reads() const { return count("22 "); }
  std::vector<std::string> unitRequests() const {
    std::lock_guard g(m_);
    return requests_;
  }

  // The answer to one request line of the adapter (nothing: the adapter's usual answer).
  std::optional<FakeReply> handle(const std::string& request) {
    std::lock_guard g(m_);
    std::string up;
    for (char c : request) up += c;
    if (up.rfind("ATCEA ", 0) == 0) {
      target_ = std::stoi(up.substr(6), nullptr, 16);
      return std::nullopt;
    }
    if (up == "AT CAF0") raw_ = true;
    if (up == "AT CAF1") raw_ = false;
    if (up.rfind("AT", 0) == 0 || target_ != address_) return std::nullopt;
    Bytes b;
    for (size_t i = 0; i + 1 < up.size(); i += 3) b.push_back(std::stoi(up.substr(i, 2), nullptr, 16));
    if (raw_) {  // the frames of a split write: put together, the adapter answers as usual
      if (!b.empty() && b[0] == 0x10 && b.size() >= 2) {
        rawTotal_ = b[1];
        rawWrite_.assign(b.begin() + 2, b.end());
      } else if (!b.empty() && (b[0] & 0xF0) == 0x20) {
        rawWrite_.insert(rawWrite_.end(), b.begin() + 1, b.end());
      }
      if (rawTotal_ > 0 && rawWrite_.size() >= rawTotal_) {
        rawWrite_.resize(rawTotal_);
        rawTotal_ = 0;
        requests_.push_back(hexText(rawWrite_));
        if (rawWrite_.size() >= 3 && rawWrite_[0] == 0x2E)
          lines_[{rawWrite_[1], rawWrite_[2]}] = Bytes(rawWrite_.begin() + 1, rawWrite_.end());
      }
      return std::nullopt;
    }
    requests_.push_back(up);
    Bytes reply;
    if (auto it = scripts_.find(up); it != scripts_.end() && !it->second.empty()) {
      reply = it->second.front();
      if (it->second.size() > 1) it->second.erase(it->second.begin());
      if (reply.empty()) return FakeReply::text({"NO DATA"});
    } else if (up == "1A 9B") {
      reply = {0x5A, 0x9B, static_cast<uint8_t>(codingIndex_)};
    } else if (up == "1A 80") {
      if (!identAnswers_) return FakeReply::text({"NO DATA"});
      reply = {0x5A, 0x80, 1, 2, 3, 4, 5, 6, 7, static_cast<uint8_t>(codingIndex_), 0x11};
    } else if (b.size() >= 3 && b[0] == 0x2E) {
      Bytes line(b.begin() + 1, b.end());
      lines_[{line[0], line[1]}] = line;
      reply = {0x6E, line[0], line[1]};
    } else if (b.size() == 3 && b[0] == 0x22) {
      if (!readAnswers_.empty()) {
        reply = readAnswers_.front();
        if (readAnswers_.size() > 1) readAnswers_.erase(readAnswers_.begin());
      }
      if (reply.empty()) {
        auto it = lines_.find({b[1], b[2]});
        if (it == lines_.end()) return FakeReply::text({"NO DATA"});
        reply = {0x62};
        reply.insert(reply.end(), it->second.begin(), it->second.end());
      }
    } else if (up == "10 87") {
      reply = {0x50, 0x87};
    } else if (up == "11 01") {
      reply = {0x51, 0x01};
    } else {
      return FakeReply::text({"NO DATA"});
    }
    return FakeReply::text(FakeAdapter::canLines(address_, reply));
  }

 private:
  int count(const std::string& prefix) const {
    std::lock_guard g(m_);
    int n = 0;
    for (const auto& r : requests_) n += r.rfind(prefix, 0) == 0;
    return n;
  }

  static std::string hexText(const Bytes& b) {
    std::string t;
    for (uint8_t x : b) {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%02X", x);
      t += (t.empty() ? "" : " ") + std::string(buf);
    }
    return t;
  }

  mutable std::mutex m_;
  bool raw_ = false;
  Bytes rawWrite_;
  size_t rawTotal_ = 0;
  std::map<std::string, std::vector<Bytes>> scripts_;
  int address_;
  int codingIndex_;
  int target_ = -1;
  bool identAnswers_ = true;
  std::map<std::pair<uint8_t, uint8_t>, Bytes> lines_;
  std::vector<Bytes> readAnswers_;
  std::vector<std::string> requests_;
};


// The unit registered with the fake adapter for as long as it lives; the adapter's thread keeps
// the unit's state alive while it may still be answering a request.
class FakeCodingUnit {
 public:
  FakeCodingUnit(FakeAdapter& fake, int address, int codingIndex)
      : fake_(fake), state_(std::make_shared<FakeCodingUnitState>(address, codingIndex)) {
    fake.onRequest([state = state_](const std::string& r) { return state->handle(r); });
  }
  ~FakeCodingUnit() { fake_.onRequest(nullptr); }
  FakeCodingUnit(const FakeCodingUnit&) = delete;
  FakeCodingUnit& operator=(const FakeCodingUnit&) = delete;

  void setLine(const Bytes& line) { state_->setLine(line); }
  Bytes line(uint8_t id1, uint8_t id2) { return state_->line(id1, id2); }
  void readAnswers(std::vector<Bytes> answers) { state_->readAnswers(std::move(answers)); }
  void script(const std::string& request, std::vector<Bytes> answers) {
    state_->script(request, std::move(answers));
  }
  void silenceIdentification() { state_->silenceIdentification(); }
  int writes() const { return state_->writes(); }
  int reads() const { return state_->reads(); }
  std::vector<std::string> unitRequests() const { return state_->unitRequests(); }

 private:
  FakeAdapter& fake_;
  std::shared_ptr<FakeCodingUnitState> state_;
};

// The central object with its whole database, a chosen vehicle of the given base vehicle, a
// car under diagnosis on CAN, and a link to the fake adapter.
class CodingFixture : public ::testing::Test, public LinkFixture {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(platform.root / "Documents");
    platform.clock.setNow(std::chrono::system_clock::from_time_t(1394381100));  // 2014-03-09
  }

  void chooseVehicle(const std::string& baseName, int protocol = kProtocolCAN) {
    RecordStore& store = mdm->records();
    auto* base = store.make<BaseFahrzeug>(baseName, mdm->allECUKategorien, store);
    std::vector<BaseFahrzeug*> bases{base};
    auto* modell = store.make<FahrzeugModell>(baseName + " test", 4, 0, bases, store);
    mdm->ausgewahltesFahrzeugModell = modell;
    mdm->workableModell = std::make_unique<WorkableModell>(*modell, *mdm);
    mdm->workableModell->communicationProtocolToUse = protocol;
  }

  // The adapter's network is one of the system's own, and the connection test (this one and
  // the next) found it so.
  void ownAdapter() {
    platform.wifi.network = WifiNetwork{"OBD", "02:54:56:0A:0B:0C"};
    hooks->adapterClass = kAdapterClassOwnOld;
    mdm->connectedAdapterClass = kAdapterClassOwnOld;
  }

  const CodableECUCodingIndexVariant& variant(const std::string& model, const std::string& unit,
                                              int codingIndex) {
    return *mdm->allPossibleECUCodings.at(model)->getCodableECU(unit)->getCodableECUVariantForECU(
        static_cast<uint8_t>(codingIndex));
  }

  // The compatibility check found the unit codable at this coding index.
  void checkFound(const std::string& model, const std::string& unit, int codingIndex) {
    mdm->workableModell->addCodableECU(
        const_cast<CodableECUCodingIndexVariant*>(&variant(model, unit, codingIndex)));
  }

  // An E89 over the own adapter, connected, whose IHKA (0x78) the compatibility check found
  // codable at coding index 1 and whose every coding line holds 10 20: ready for a read-out.
  // The unit answers for as long as it lives.
  std::unique_ptr<FakeCodingUnit> readyForAReadOutOfTheIHKA() {
    chooseVehicle("E89");
    ownAdapter();
    connect();
    checkFound("E89", "IHKA", 1);
    auto unit = std::make_unique<FakeCodingUnit>(fake, 0x78, 1);
    const auto ids = variant("E89", "IHKA", 1).getLineNumberArrays();
    for (size_t i = 0; i < ids[0].size(); ++i) unit->setLine({ids[0][i], ids[1][i], 0x10, 0x20});
    return unit;
  }

  const CodingPossibilityForECU& possibility(const CodableECUCodingIndexVariant& v,
                                             const std::string& name) {
    for (const auto* p : v.possibleECUCodings)
      if (p->name == "CodingStrings_PossibilityName_" + name) return *p;
    ADD_FAILURE() << "no parameter " << name;
    return *v.possibleECUCodings.front();
  }

  const CodingValue& value(const CodingPossibilityForECU& p, const std::string& key) {
    for (const auto& v : p.possibleCodingValues)
      if (v.key == "CodingStrings_Value_" + key) return v;
    ADD_FAILURE() << "no value " << key << " in " << p.name;
    return p.possibleCodingValues.front();
  }

  // A session for the unit with its variant set, as a read-out leaves it.
  CodingSessionInformation sessionFor(const std::string& model, const std::string& unit,
                                      int codingIndex, std::vector<Bytes> lines = {}) {
    CodingSessionInformation s;
    const CodableECU* u = mdm->allPossibleECUCodings.at(model)->getCodableECU(unit);
    s.currentECUName = unit;
    s.currentECUIDtoBeUsedForCoding = u->ecuID;
    s.currentECUVariant = u->getCodableECUVariantForECU(static_cast<uint8_t>(codingIndex));
    s.netData = std::move(lines);
    return s;
  }

  // A variant of our own: name, coding index, line ids, and parameters (line id, position,
  // mask), each with the values 0 to 3. The records live as long as the test.
  const CodableECUCodingIndexVariant& ownVariant(
      const std::string& name, int codingIndex, const std::vector<std::string>& lines,
      const std::vector<std::tuple<std::string, int, int>>& parameters) {
    auto& v = variants_.emplace_back(std::make_unique<CodableECUCodingIndexVariant>());
    v->name = name;
    v->codingIndex = static_cast<uint8_t>(codingIndex);
    for (const auto& l : lines) v->lineNumbers.push_back(l);
    for (const auto& [line, position, mask] : parameters) {
      auto& p = possibilities_.emplace_back(
          std::make_unique<CodingPossibilityForECU>(*v, line, position, mask, "p", "d"));
      for (int value = 0; value < 4; ++value) p->addCodingValue("v" + std::to_string(value), value);
      v->possibleECUCodings.push_back(p.get());
    }
    return *v;
  }

  CodingSessionInformation ownSession(const CodableECUCodingIndexVariant& v, int address,
                                      std::vector<Bytes> lines) {
    CodingSessionInformation s;
    s.currentECUName = v.name;
    s.currentECUIDtoBeUsedForCoding = address;
    s.currentECUVariant = &v;
    s.netData = std::move(lines);
    return s;
  }

  // A unit of the coding model with the variant (its only one), which the compatibility check
  // found codable.
  void codableUnit(const std::string& model, int address, const CodableECUCodingIndexVariant& v) {
    codableUnit(model, address, {&v});
    mdm->workableModell->addCodableECU(const_cast<CodableECUCodingIndexVariant*>(&v));
  }
  // A unit of the coding model with these variants, not yet checked. The unit joins a copy of
  // the model that this test's central object holds: the database's own model stays as it was
  // built.
  void codableUnit(const std::string& model, int address,
                   const std::vector<const CodableECUCodingIndexVariant*>& variants) {
    auto& unit = units_.emplace_back(std::make_unique<CodableECU>());
    unit->ecuID = address;
    unit->name = variants.front()->name;
    for (const auto* v : variants)
      unit->possibleCodingIndexVariants.push_back(const_cast<CodableECUCodingIndexVariant*>(v));
    CodableFahrzeugModell*& held = mdm->allPossibleECUCodings.at(model);
    auto own = std::find_if(models_.begin(), models_.end(),
                            [&](const auto& m) { return m.get() == held; });
    if (own == models_.end()) {
      models_.push_back(std::make_unique<CodableFahrzeugModell>(*held));
      held = models_.back().get();
    }
    held->codableECUsForFahrzeug.push_back(unit.get());
  }

  std::string log() const { return platform.console.text(); }
  bool logged(const std::string& entry) const { return log().find(entry) != std::string::npos; }
  std::filesystem::path documents() const { return platform.root / "Documents"; }
  std::vector<std::string> documentNames() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(documents()))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  void writeDocument(const std::string& name, const std::string& text) {
    std::ofstream(documents() / name, std::ios::binary) << text;
  }

 protected:
  // The records made by ownVariant and codableUnit.
  std::vector<std::unique_ptr<CodableECUCodingIndexVariant>> variants_;
  std::vector<std::unique_ptr<CodingPossibilityForECU>> possibilities_;
  std::vector<std::unique_ptr<CodableECU>> units_;
  std::vector<std::unique_ptr<CodableFahrzeugModell>> models_;
};

// An answer as the link hands it over: the echo line, then the reply; by default a CAN reply
// put into the K-line form (its check byte a placeholder), with kResponseRawAnswer a reply as it
// came over the K-line (its check byte the unit's).
inline CommAnswer answerOf(const std::string& text, int responseType = kResponseValidAnswer) {
  return CommAnswer(Bytes(text.begin(), text.end()), 10, 40, 0x40, 1, responseType);
}

}  // namespace torvex::test
