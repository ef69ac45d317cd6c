#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Bytes.h"
#include "link/CommMessage.h"
#include "link/LinkHooks.h"
#include "procedures/ProtocolLogic.h"

namespace torvex {

class ECUVariant;
class InterBT;
class MainDataManager;
class WorkableECU;
class WorkableModell;

// The engine unit's address.
inline constexpr int kEngineECUAddress = 0x12;

// Protocol detection and engine identification, run once per connection test on a worker of
// its own after the link's check has passed: finds the protocol (K-line or CAN), stores the
// adapter's version, the battery voltage and its extended-address support, identifies the
// engine unit's variant through the engine-reference table, decides whether live engine values
// can be offered, and reports its progress and outcome as connection-test stages.
//
// One object is one run (the protocol layer's class operations do the rest): it holds the link
// and the sinks it reports to by shared pointer.
class IdentifyECUV {
 public:
  IdentifyECUV(std::shared_ptr<InterBT> link, std::shared_ptr<ConnectionTestProgressSink> progress,
               std::shared_ptr<AdapterClassSource> adapterClass);

  // Starts identifyMotorThread on a worker and returns at once (a stop of the long operation
  // clears the connection test's continue flag); false (nothing started) while another long
  // operation is alive.
  static bool identifyMotor(std::shared_ptr<IdentifyECUV> run);
  // The whole procedure, on the calling thread.
  void identifyMotorThread();

  // Resets the adapter, sets it up and reads its version and the battery voltage.
  void resetAdapterAndReadItsInfo();
  void getCommunicationProtocolToUseAndOtherInfo();
  void getCommunicationProtocolAlternativeToUseAndOtherInfo();
  void startMotorIdentificationNow();
  ECUVariant* identifyECUVariantInBTMode(WorkableECU* wecu);
  void checkCANCommunication();
  // "AT CEA 12" to the extended-address reader; an answer without OK is asked once more.
  void checkExtendedAddressSupport();
  // Sends one identification telegram to the unit and answers the id text of its answer.
  std::string getResponseToRequest(int msgID, WorkableECU& wecu, const Bytes& searchPatter);
  void sendProgressInfoToProgressDialogDuringConnectionTest_F();

  // The protocol found so far (7, 38, or 8 while unknown).
  int protocol() const { return protocol_; }

  // The id text of an identification answer: "F-Model" for any answer on an F model, else the
  // engine id (data bytes 10, 11, 8 and 9 of the answer line "F1 12 5A 80 ..."), else "".
  static std::string extractVariantenAndDiagIndexFromDS3BT(const std::optional<CommAnswer>& answer,
                                                           bool fModel);
  // The accepted variant for the id (key "08" + id + diagIndex), or none.
  static ECUVariant* searchECUVariantInNew(const std::string& variantId,
                                           const std::string& diag_index);
  static ECUVariant* searchECUVariantInNew(const MainDataManager& mdm, const std::string& variantId,
                                           const std::string& diag_index);
  // The adapter's version, the battery voltage and the adapter's "AT CEA 12" support, stored
  // in the central object given (without one, the process's).
  static void extractAnswerToATIFromELMResponse(const std::optional<CommAnswer>& answer);
  static void extractAnswerToATIFromELMResponse(MainDataManager& mdm,
                                                const std::optional<CommAnswer>& answer);
  static void extractVoltageFromELMResponse(const std::optional<CommAnswer>& answer);
  static void extractVoltageFromELMResponse(MainDataManager& mdm,
                                            const std::optional<CommAnswer>& answer);
  static void extractAnswerToCEAFromELMResponse(const std::optional<CommAnswer>& answer);
  static void extractAnswerToCEAFromELMResponse(MainDataManager& mdm,
                                                const std::optional<CommAnswer>& answer);
  // The first index at which the pattern occurs in the data, -1 when it does not.
  static int findStartIndex(const Bytes& data, const Bytes& searchPattern);

 private:
  std::optional<CommAnswer> command(const std::string& text);
  void setProtocol(int p);
  bool isFModel() const;
  int adapterClass() const;
  void sendStage(int stage);
  // Whether the bytes contain the text at an index above 0.
  static bool containsAfterStart(const std::optional<CommAnswer>& answer, const std::string& text);

  std::shared_ptr<InterBT> link_;
  std::shared_ptr<ConnectionTestProgressSink> progress_;
  std::shared_ptr<AdapterClassSource> adapterClass_;
  MainDataManager& mdm_;
  int protocol_;
  int32_t requestCounter_ = 0;
  bool outcomeSent_ = false;         // a stage that ends the test has gone to the dialog
  bool protocolIsFallback_ = false;  // K-line taken because no protocol was found
  bool engineAnswered_ = false;      // the engine answered an identification telegram
};

// The link's hook: starts engine identification on a worker after a passed connection check,
// over the link that ran the check, with the connection-test dialog's sink and the home
// screen's adapter class.
class EngineIdentification : public EngineIdentificationStarter {
 public:
  EngineIdentification(std::shared_ptr<InterBT> link,
                       std::shared_ptr<ConnectionTestProgressSink> progress,
                       std::shared_ptr<AdapterClassSource> adapterClass);
  void identifyMotor() override;

 private:
  std::weak_ptr<InterBT> link_;  // the link holds its hooks: no cycle
  std::shared_ptr<ConnectionTestProgressSink> progress_;
  std::shared_ptr<AdapterClassSource> adapterClass_;
};

}  // namespace torvex
