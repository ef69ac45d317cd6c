/*
 * Identifies the engine unit during a connection test and reports each stage to the progress
 * dialog. EngineIdentification builds an IdentifyECUV and starts identifyMotorThread as a long
 * operation; the thread resets the adapter, picks K-line or CAN, checks extended addressing, then
 * asks the engine for its id and maps it to a variant from the reference table or to a fallback
 * variant. The run's protocol_ is mirrored into the car model by setProtocol, and the flags
 * outcomeSent_, engineAnswered_ and protocolIsFallback_ carry results from the requests to the
 * final stage decision. All adapter traffic goes through command or getResponseToRequest, which
 * both yield no answer when there is no interface.
 */
#include "procedures/IdentifyECUV.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "core/AdapterInfo.h"
#include "core/MainDataManager.h"
#include "link/InterBT.h"
#include "core/AnswerText.h"
#include "procedures/LongOperation.h"

namespace torvex {

namespace {

// Engines that answer with an id the reference table does not know get a variant of their own,
// named by the id; it is the car's engine for as long as the process runs.
ECUVariant* makeFallbackVariant(const std::string& name, int id) {
  // A deque keeps earlier entries in place on emplace_back, so the returned pointers stay valid;
  // every call adds a new entry, even for an id seen before.
  static std::mutex mutex;
  static std::deque<ECUVariant> store;
  std::lock_guard guard(mutex);
  store.emplace_back(name, id);
  return &store.back();
}

bool containsText(const Bytes& data, const std::string& text, size_t from = 0) {
  // Empty text or data shorter than the text never matches; the search starts at from, clamped to
  // the data's end.
  if (text.empty() || data.size() < text.size()) return false;
  auto it = std::search(data.begin() + static_cast<long>(std::min(from, data.size())), data.end(),
                        text.begin(), text.end());
  return it != data.end();
}

const char* protocolName(int p) {
  return p == kProtocolCAN ? "CAN" : p == kProtocolKLine ? "KWP" : "NONE";
}

// Matches "OK" anywhere in the answer text, not only as the whole answer.
bool saysOK(const CommAnswer& answer) { return answer.text().find("OK") != std::string::npos; }

}  // namespace

IdentifyECUV::IdentifyECUV(std::shared_ptr<InterBT> link,
                           std::shared_ptr<ConnectionTestProgressSink> progress,
                           std::shared_ptr<AdapterClassSource> adapterClass)
    : link_(std::move(link)),
      progress_(std::move(progress)),
      adapterClass_(std::move(adapterClass)),
      mdm_(link_ ? link_->mainDataManager() : *MainDataManager::mainDataManager()),
      protocol_(mdm_.workableModell ? mdm_.workableModell->communicationProtocolToUse.load()
                                    : kProtocolUnknown) {}

bool IdentifyECUV::identifyMotor(std::shared_ptr<IdentifyECUV> run) {
  if (!run) return false;
  // The lambda keeps run alive for the thread; the second callable clears the connection-test
  // continue flag. False (also for a null run) is what EngineIdentification reports as busy.
  return LongOperation::start("identifyMotor", [run] { run->identifyMotorThread(); }, [] {
    ConnectionTestFlag::setCanContinueWithConnectionTest(false);
  });
}

std::optional<CommAnswer> IdentifyECUV::command(const std::string& text) {
  // Without an interface each command yields no answer, so the sequences below run through without
  // the adapter.
  if (!link_) return std::nullopt;
  return link_->getResponseToCommMessage(ProtocolLogic::createCommMessageELM(text));
}

void IdentifyECUV::setProtocol(int p) {
  protocol_ = p;
  // Keeps the run's protocol and the car model's protocol the same; without a model only the run's
  // copy changes.
  if (mdm_.workableModell) mdm_.workableModell->communicationProtocolToUse = p;
}

bool IdentifyECUV::isFModel() const {
  return mdm_.ausgewahltesFahrzeugModell && mdm_.ausgewahltesFahrzeugModell->isFModel();
}

int IdentifyECUV::adapterClass() const {
  // The class comes from the connected adapter when there is an interface, else from the supplied
  // source, else from the platform's Wi-Fi info, and is kAdapterClassOther when none of these
  // exist.
  if (link_) return mdm_.connectedAdapterClass.load();
  if (adapterClass_) return adapterClass_->getConnectionInfo();
  const WifiInfo* wifi = mdm_.platform().wifiInfo;
  return wifi ? AdapterInfo::getConnectionInfo(*wifi, mdm_.appMode.load()) : kAdapterClassOther;
}

void IdentifyECUV::sendStage(int stage) {
  // An outcome stage is remembered even without a sink, so the thread does not add a no-connection
  // stage afterwards.
  if (isConnectionTestOutcome(stage)) outcomeSent_ = true;
  if (progress_) progress_->sendMessageToProgressDialogDuringConnectionTest(stage);
}

void IdentifyECUV::sendProgressInfoToProgressDialogDuringConnectionTest_F() {
  // Each progress step doubles as a connection check: with the connection down it reports no
  // connection instead.
  sendStage(mdm_.connectionStatus.load() == kConnectionUp ? kStageProgress : kStageNoConnection);
}

bool IdentifyECUV::containsAfterStart(const std::optional<CommAnswer>& answer,
                                      const std::string& text) {
  // The search starts after the first byte, so a match at index 0 does not count.
  return answer && containsText(answer->buffer, text, 1);
}

void IdentifyECUV::identifyMotorThread() {
  // A stop of the connection test abandons the request in progress and sends nothing more; the
  // rest of the identification runs through without the adapter.
  InterBT::StoppableRun stoppable(link_.get(), &ConnectionTestFlag::canContinueWithConnectionTest);
  // The replay answers a whole connection test as it was recorded, the protocol detection
  // included: every test in the simulation mode detects again.
  if (mdm_.appMode.load() == kAppModeSimulation && protocol_ != kProtocolUnknown) {
    MainDataManager::myLogI("identifyMotorThread", " simulation: the protocol is detected again");
    setProtocol(kProtocolUnknown);
  }
  if (mdm_.connectionMethodAlternativeOnly.load())
    getCommunicationProtocolAlternativeToUseAndOtherInfo();
  else
    getCommunicationProtocolToUseAndOtherInfo();
  if (protocol_ == kProtocolCAN && !mdm_.adapterSupportsEA())
    sendStage(kStageCanWithoutExtendedAddress);
  startMotorIdentificationNow();
  // The dialog waits for an outcome: a test that ended without one (the connection was lost
  // on the way) has no connection to offer.
  if (!outcomeSent_) {
    MainDataManager::myLogI("identifyMotorThread", " ended without an outcome: no connection");
    sendStage(kStageNoConnection);
  }
}

void IdentifyECUV::checkExtendedAddressSupport() {
  auto answer = command("AT CEA 12");
  // One answer that does not say OK may have been garbled on the way: the adapter is asked
  // once more before the verdict.
  if (answer && !saysOK(*answer) && !(link_ && link_->hasLostConnection()))
    answer = command("AT CEA 12");
  extractAnswerToCEAFromELMResponse(mdm_, answer);
}

void IdentifyECUV::resetAdapterAndReadItsInfo() {
  command("ATZ");
  command("ATZ");
  sendProgressInfoToProgressDialogDuringConnectionTest_F();
  command("ATSP0");
  command("ATE1");
  sendProgressInfoToProgressDialogDuringConnectionTest_F();
  command("ATH1");
  command("ATL0");
  sendProgressInfoToProgressDialogDuringConnectionTest_F();
  extractAnswerToATIFromELMResponse(mdm_, command("ATI"));
  extractVoltageFromELMResponse(mdm_, command("ATRV"));
  sendProgressInfoToProgressDialogDuringConnectionTest_F();
}

void IdentifyECUV::getCommunicationProtocolToUseAndOtherInfo() {
  const char* name = "getCommunicationProtocolToUseAndOtherInfo";
  MainDataManager::myLogI(name, "->");
  resetAdapterAndReadItsInfo();
  if (mdm_.communicationSpeed.load() == 0 && link_) ProtocolLogic::setElmTimeoutLong(*link_);

  if (isFModel()) {
    setProtocol(kProtocolCAN);
  } else {
    // Runs only while the protocol is unknown, so a protocol kept from an earlier test skips
    // detection; each round discards the first 0100 answer, resets to unknown and checks only the
    // second, "#86" giving K-line and "#7E" CAN, for at most three rounds.
    for (int round = 0; round < 3 && protocol_ == kProtocolUnknown; ++round) {
      command("0100");
      auto second = command("0100");
      sendProgressInfoToProgressDialogDuringConnectionTest_F();
      setProtocol(kProtocolUnknown);
      if (containsAfterStart(second, "#86")) {
        setProtocol(kProtocolKLine);
      } else if (containsAfterStart(second, "#7E")) {
        setProtocol(kProtocolCAN);
      }
    }
  }
  // Extended addressing only matters for CAN, so K-line skips the check.
  if (protocol_ == kProtocolCAN) checkExtendedAddressSupport();
  // Resetting the last used mode means no earlier mode is taken as already set on the adapter.
  mdm_.lastUsedCommunicationMode = kProtocolUnknown;
  sendProgressInfoToProgressDialogDuringConnectionTest_F();
  MainDataManager::myLogI(name, std::string("Communication: ") + protocolName(protocol_));
}

void IdentifyECUV::getCommunicationProtocolAlternativeToUseAndOtherInfo() {
  MainDataManager::myLogI("getCommunicationProtocolAlternativeToUseAndOtherInfo", "->");
  resetAdapterAndReadItsInfo();
  // The alternative method assumes CAN without probing the car.
  setProtocol(kProtocolCAN);
  checkExtendedAddressSupport();
  mdm_.lastUsedCommunicationMode = kProtocolUnknown;
  sendProgressInfoToProgressDialogDuringConnectionTest_F();
  MainDataManager::myLogI("getCommunicationProtocolToUseAndOtherInfo", "Communication: CAN");
}

void IdentifyECUV::startMotorIdentificationNow() {
  WorkableModell* car = mdm_.workableModell.get();
  WorkableECU* engine = nullptr;
  if (car && !car->workableECUKategorien.empty()) {
    // The engine is looked up under the car's lock, in the first category only; without one it
    // stays null and identification returns no variant.
    std::lock_guard guard(car->mutex());
    engine = car->workableECUKategorien.front()->getWorkableECUwithGroupID(kEngineECUAddress);
  }
  ECUVariant* variant = identifyECUVariantInBTMode(engine);
  // Parameters start as none and change only for a variant that has a parameter list.
  mdm_.functionParameter = kFunctionParameterNone;
  std::string engineName = "could not identify engine Name";
  if (variant) {
    mdm_.functionDiagnose = true;
    engineName = variant->name;
    mdm_.logItToDebugProtocol("IdentifyECUV identifyECUVariant identified: " + engineName + " ");
    if (WorkableModell::isComplexEngine(engineName))
      mdm_.logItToDebugProtocol("IdentifyECUV identifyECUVariant isNewEngine: " + engineName);
    if (!variant->parameterList.empty() ||
        !variant->parameterListOnlyForMultiframeCapableConnection.empty()) {
      if (engine) engine->identifiedVariant = variant;
      const bool complexOverCAN = car && car->isComplexEngineForBTwithCAN(engineName);
      const int cls = complexOverCAN ? adapterClass() : kAdapterClassOther;
      // A complex engine over CAN gets parameters only with one of the own adapter classes,
      // otherwise only the own-adapter-only state; any other engine with parameters gets them
      // regardless of the adapter, and the adapter class is only queried in the complex case.
      if (complexOverCAN && (cls == kAdapterClassOwnOld || cls == kAdapterClassOwnNew)) {
        mdm_.functionParameter = kFunctionParameterAvailable;
        mdm_.logItToDebugProtocol("IdentifyECUV We have Parameters for the found engine bec its our adapter");
      } else if (complexOverCAN) {
        mdm_.functionParameter = kFunctionParameterOwnAdapterOnly;
        mdm_.logItToDebugProtocol("We have Parameters for the found engine but not with this adapter");
      } else {
        mdm_.functionParameter = kFunctionParameterAvailable;
        mdm_.logItToDebugProtocol("IdentifyECUV We have Parameters for the found engine in any case");
      }
    }
  }
  mdm_.logItToDebugProtocol("Engine name: " + engineName);
  // A failed identification stores null as the car's engine, replacing any earlier one.
  if (car) car->motor = variant;
  // K-line taken for want of any protocol answered nothing: the next test detects again.
  if (protocolIsFallback_ && !engineAnswered_ && !variant) {
    MainDataManager::myLogI("startMotorIdentificationNow",
                            " no answer confirmed the protocol: it is not kept");
    setProtocol(kProtocolUnknown);
  }
  // With the connection down no stage is sent here, which leaves outcomeSent_ false and makes the
  // thread report no connection.
  if (mdm_.connectionStatus.load() == kConnectionUp) {
    if (variant)
      sendStage(kStageEngineIdentified);
    else if (protocol_ == kProtocolCAN && !mdm_.adapterSupportsEA())
      sendStage(kStageCanWithoutExtendedAddressNoEngine);
    else
      sendStage(kStageNoEngineAnswer);
  }
}

ECUVariant* IdentifyECUV::identifyECUVariantInBTMode(WorkableECU* wecu) {
  const char* name = "identifyECUVariantInBTMode";
  const int mode = mdm_.appMode.load();
  // Only the engine unit, and only in the live adapter or simulation mode, is identified; anything
  // else yields null without traffic.
  if (!wecu || wecu->getGroupID() != kEngineECUAddress ||
      (mode != kAppModeLiveAdapter && mode != kAppModeSimulation))
    return nullptr;
  // An unknown protocol is probed over CAN first; if that finds nothing the else branch below
  // falls back to K-line and marks it as a guess.
  if (protocol_ == kProtocolUnknown) checkCANCommunication();
  if (protocol_ == kProtocolKLine) {
    MainDataManager::myLogI(name, "identifyECUVariantInBTMode: -------> KWP ACCEPTED");
  } else if (protocol_ == kProtocolCAN) {
    MainDataManager::myLogI(name, "identifyECUVariantInBTMode: -------> CAN ACCEPTED");
  } else {
    MainDataManager::myLogI(name, "identifyECUVariantInBTMode: -------> NONE " +
                                      std::to_string(protocol_) + ", setting to KWP");
    setProtocol(kProtocolKLine);
    protocolIsFallback_ = true;
  }
  sendProgressInfoToProgressDialogDuringConnectionTest_F();
  extractVoltageFromELMResponse(mdm_, command("ATRV"));
  sendProgressInfoToProgressDialogDuringConnectionTest_F();
  // Each USB request of this identification takes the next counter value, starting again at 0.
  requestCounter_ = 0;
  if (link_) ProtocolLogic::setCommunicationToMode(*link_, protocol_);

  const bool fModel = isFModel();
  // The text "F1 12" in an answer marks that the engine replied at all, independent of whether an
  // id could be read.
  const Bytes pattern{'F', '1', ' ', '1', '2'};
  std::string id;
  // Each round tries up to three telegrams (six on the F chassis) and stops at the first that
  // yields an id; the loop ends early once an id is found or the test is stopped.
  const int rounds = fModel ? 2 : 20;
  for (int round = 0; round < rounds; ++round) {
    if (!id.empty() || !ConnectionTestFlag::canContinueWithConnectionTest()) break;
    // A round: its telegrams in order, up to the first that brings an id.
    auto tryTelegram = [&](int msgID) {
      if (id.empty()) id = getResponseToRequest(msgID, *wecu, pattern);
      return !id.empty();
    };
    if (fModel && tryTelegram(MSG_ID_READ_F150)) break;
    if (tryTelegram(MSG_ID_IDENTIFICATION)) break;
    sendProgressInfoToProgressDialogDuringConnectionTest_F();
    if (fModel && tryTelegram(MSG_ID_READ_F150)) break;
    if (tryTelegram(MSG_ID_IDENTIFICATION)) break;
    if (fModel && tryTelegram(MSG_ID_READ_DTC_UDS)) break;
    if (tryTelegram(MSG_ID_READ_DTC_KWP)) break;
  }

  // An empty id finds nothing here and returns null just below.
  if (ECUVariant* found = searchECUVariantInNew(mdm_, id, "")) {
    MainDataManager::myLogI("IdentifyECUV", "identifyECUVariant identified NEW:  " + found->name);
    wecu->identifiedVariant = found;
    return found;
  }
  MainDataManager::myLogI("IdentifyECUV", "identifyECUVariant CANT identify NEW: varI+diIn=  " + id);
  if (id.empty()) return nullptr;
  // An id the table does not know as new still identifies the engine, as a fallback variant named
  // by that id.
  return makeFallbackVariant(id, kEngineECUAddress);
}

void IdentifyECUV::checkCANCommunication() {
  const char* name = "checkCANCommunication";
  MainDataManager::myLogI(name, "->");
  const bool fModel = isFModel();
  command("ATZ");
  command("AT@1");
  extractAnswerToATIFromELMResponse(mdm_, command("ATI"));
  extractVoltageFromELMResponse(mdm_, command("ATRV"));
  sendProgressInfoToProgressDialogDuringConnectionTest_F();
  // Sets up the adapter for CAN addressed to the engine: header 6F1 for requests and 612 as the
  // receive address.
  for (const char* c : {"AT PB E1 01", "AT CRA 612", "ATSH6F1", "AT FC SH 6F1"}) command(c);
  sendProgressInfoToProgressDialogDuringConnectionTest_F();
  command("AT FC SD 12 30 0F 02");
  command("AT FC SM1");
  checkExtendedAddressSupport();
  command("AT CM600");
  command("AT CF600");
  sendProgressInfoToProgressDialogDuringConnectionTest_F();
  for (const char* c : {"ATH1", "AT SP B", "AT BI"}) command(c);
  sendProgressInfoToProgressDialogDuringConnectionTest_F();
  // The short timeout is set only when no communication speed is stored.
  if (mdm_.communicationSpeed.load() == 0) command("AT ST FA");
  if (fModel) {
    command("22 F1 50");
    command("19 02 0C");
  }
  command("1A80");
  command("18 02 FF FF");
  sendProgressInfoToProgressDialogDuringConnectionTest_F();
  // The answers of this warm-up series are not examined.
  for (const char* c : {"AT CEA DF", "22 F1 50", "AT CEA DF", "22 F1 01", "AT CEA DF",
                        "19 02 0C", "ATDP", "ATDPN"})
    command(c);
  mdm_.lastUsedCommunicationMode = kProtocolUnknown;

  // Up to six rounds; a round succeeds when any probe's answer contains "612" after its first
  // byte, and later probes in that round are skipped.
  for (int round = 0; round < 6; ++round) {
    if (!ConnectionTestFlag::canContinueWithConnectionTest()) break;
    bool found = false;
    auto probe = [&](const char* request) {
      if (found) return;
      if (containsAfterStart(command(request), "612")) found = true;
      // The progress step is sent only after probes that ran before a match was found.
      sendProgressInfoToProgressDialogDuringConnectionTest_F();
    };
    probe("1A80");
    if (fModel) probe("22 F1 50");
    probe("18 02 FF FF");
    if (fModel) probe("19 02 0C");
    // On success both the protocol and the last used mode become CAN; after six failed rounds the
    // protocol is left as it was.
    if (found) {
      setProtocol(kProtocolCAN);
      mdm_.lastUsedCommunicationMode = kProtocolCAN;
      break;
    }
  }
  MainDataManager::myLogI(name, "<-");
}

std::string IdentifyECUV::getResponseToRequest(int msgID, WorkableECU& wecu,
                                               const Bytes& searchPatter) {
  // Without an interface no request is made and the counter does not advance.
  auto answer = link_ ? link_->getResponseToCommMessage(ProtocolLogic::createCommMessageUSB(
                            wecu.getGroupID(), msgID, requestCounter_++, 1, protocol_))
                      : std::nullopt;
  // Only a match after the first byte counts as the engine having answered.
  if (answer && findStartIndex(answer->buffer, searchPatter) > 0) {
    mdm_.functionDiagnose = true;
    engineAnswered_ = true;
  }
  return extractVariantenAndDiagIndexFromDS3BT(answer, isFModel());
}

std::string IdentifyECUV::extractVariantenAndDiagIndexFromDS3BT(
    const std::optional<CommAnswer>& answer, bool fModel) {
  // Any non-empty answer on the F chassis yields the marker "F-Model", so there the first
  // answering telegram ends the search.
  if (!answer || answer->buffer.empty()) return "";
  if (fModel) return "F-Model";
  const std::string text = answer->text();
  const size_t h = text.find("F1 12 5A ");
  // The answer line must reach at least 51 characters past the header, so the last pair read at h
  // + 45 lies inside the text.
  if (h == std::string::npos || text.size() < h + 51) return "";
  // Data bytes 10, 11, 8 and 9 of the answer line; each must be a pair of hex digits.
  std::string id;
  // Bytes sit three characters apart; if the pairs at h + 36, 39, 42 and 45 read "12", "34", "56"
  // and "78", the id is "56781234".
  for (size_t at : {h + 42, h + 45, h + 36, h + 39}) {
    const char a = text[at], b = text[at + 1];
    if (hexDigitValue(static_cast<uint8_t>(a)) < 0 || hexDigitValue(static_cast<uint8_t>(b)) < 0)
      return "";
    id += a;
    id += b;
  }
  return id;
}

ECUVariant* IdentifyECUV::searchECUVariantInNew(const std::string& variantId,
                                                const std::string& diag_index) {
  MainDataManager* mdm = MainDataManager::mainDataManager();
  return mdm ? searchECUVariantInNew(*mdm, variantId, diag_index) : nullptr;
}

ECUVariant* IdentifyECUV::searchECUVariantInNew(const MainDataManager& mdm,
                                                const std::string& variantId,
                                                const std::string& diag_index) {
  if (variantId.empty()) return nullptr;
  // The key is "08", the id and the diagnosis index, e.g. "0856781234" for that id with an empty
  // index; only entries marked new are accepted.
  auto it = mdm.allDMERefsWithECUVariantObjects.find("08" + variantId + diag_index);
  if (it == mdm.allDMERefsWithECUVariantObjects.end() || !it->second || !it->second->isNew)
    return nullptr;
  return it->second;
}

void IdentifyECUV::extractAnswerToATIFromELMResponse(const std::optional<CommAnswer>& answer) {
  if (MainDataManager* mdm = MainDataManager::mainDataManager()) extractAnswerToATIFromELMResponse(*mdm, answer);
}

void IdentifyECUV::extractAnswerToATIFromELMResponse(MainDataManager& mdm,
                                  const std::optional<CommAnswer>& answer) {
  const char* name = "extractAnswerToATIFromELMResponse";
  if (!answer) {
    MainDataManager::myLogI(name, "tmpCommAnswer == nil");
    return;
  }
  const std::string text = answer->text();
  // The version runs from the first 'E' to the end of its line; an answer without 'E' stores "no
  // Version Info".
  const size_t e = text.find('E');
  std::string version = "no Version Info";
  if (e != std::string::npos) {
    size_t end = e;
    while (end < text.size() && !isLineDelimiter(static_cast<uint8_t>(text[end]))) ++end;
    version = text.substr(e, end - e);
  }
  mdm.setElmVersion(version);
  MainDataManager::myLogI(name, " >" + version + "<");
}

void IdentifyECUV::extractVoltageFromELMResponse(const std::optional<CommAnswer>& answer) {
  if (MainDataManager* mdm = MainDataManager::mainDataManager()) extractVoltageFromELMResponse(*mdm, answer);
}

void IdentifyECUV::extractVoltageFromELMResponse(MainDataManager& mdm,
                                  const std::optional<CommAnswer>& answer) {
  const char* name = "extractVoltageFromELMResponse";
  if (!answer) {
    MainDataManager::myLogI(name, "extractVoltageFromELMResponse: >NO VOLTAGE FOUND, NULL!<");
    return;
  }
  const std::string text = answer->text();
  const size_t dot = text.find('.');
  if (dot == std::string::npos) {
    MainDataManager::myLogI(name, "extractVoltageFromELMResponse: >NO VOLTAGE FOUND<");
    return;
  }
  std::string voltage = text;
  // Answers shorter than 12 characters are stored whole; e.g. "ATRV\r12.6V\r\r>" has 13, its '.'
  // at 7, and gives the five characters from 5: "12.6V".
  if (text.size() >= 12) {
    // Five characters from two before the '.', kept inside the answer.
    size_t from = dot >= 2 ? dot - 2 : 0;
    if (from + 5 > text.size()) from = text.size() - 5;
    voltage = text.substr(from, 5);
  }
  mdm.setElmVoltage(voltage);
  MainDataManager::myLogI(name, " >" + voltage + "<");
}

void IdentifyECUV::extractAnswerToCEAFromELMResponse(const std::optional<CommAnswer>& answer) {
  if (MainDataManager* mdm = MainDataManager::mainDataManager()) extractAnswerToCEAFromELMResponse(*mdm, answer);
}

void IdentifyECUV::extractAnswerToCEAFromELMResponse(MainDataManager& mdm,
                                  const std::optional<CommAnswer>& answer) {
  const char* name = "extractAnswerToCEAFromELMResponse";
  if (!answer) {
    MainDataManager::myLogI(name, "tmpCommAnswer == nil");
    return;
  }
  const bool ok = saysOK(*answer);
  // 1 means supported and 2 not supported; with no answer the stored value is left as it was.
  mdm.supportsEA = ok ? 1 : 2;
  MainDataManager::myLogI(name, ok ? " >OK<" : " >NOT OK<");
}

int IdentifyECUV::findStartIndex(const Bytes& data, const Bytes& searchPattern) {
  // -1 for an empty pattern, data shorter than the pattern, or no match; otherwise the index of
  // the first match.
  if (searchPattern.empty() || data.size() < searchPattern.size()) return -1;
  auto it = std::search(data.begin(), data.end(), searchPattern.begin(), searchPattern.end());
  return it == data.end() ? -1 : static_cast<int>(it - data.begin());
}

EngineIdentification::EngineIdentification(std::shared_ptr<InterBT> link,
                                           std::shared_ptr<ConnectionTestProgressSink> progress,
                                           std::shared_ptr<AdapterClassSource> adapterClass)
    : link_(link), progress_(std::move(progress)), adapterClass_(std::move(adapterClass)) {}

void EngineIdentification::identifyMotor() {
  // An interface that is already gone leads straight to the no-connection report below.
  auto link = link_.lock();
  if (link) {
    auto run = std::make_shared<IdentifyECUV>(link, progress_, adapterClass_);
    if (IdentifyECUV::identifyMotor(run)) return;
  }
  // Another long operation is still alive (or there is no interface): this connection test
  // cannot go on.
  MainDataManager::myLogI("-[EngineIdentification identifyMotor]",
                          " identification not started, busy: " + LongOperation::runningName());
  if (progress_) progress_->sendMessageToProgressDialogDuringConnectionTest(kStageNoConnection);
}

}  // namespace torvex
