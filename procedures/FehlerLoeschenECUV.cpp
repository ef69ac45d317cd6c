/*
 * Sends the clearing requests for one unit's fault memory and for the generic OBD-II faults, and
 * reports progress steps of the OBD-II pass to a sink. Every request goes through the local send
 * helper, which drops the answer, so both operations return true whatever the car replies. Each
 * public form without a context forwards to its context form with the context that
 * withCurrentContext hands over.
 */
#include "procedures/FehlerLoeschenECUV.h"

#include "core/MainDataManager.h"
#include "core/Progress.h"
#include "link/InterBT.h"

namespace torvex {

namespace {

// Without an interface nothing is sent and nothing fails; the answer is discarded in every case.
void send(const std::shared_ptr<InterBT>& link, const CommMessage& m) {
  if (link) link->getResponseToCommMessage(m);
}

}  // namespace

// Returns whatever the context form returns, which is always true.
bool FehlerLoeschenECUV::clearFaultsForWECU(WorkableECU& wecu, int32_t communicationProtocolToUse) {
  return withCurrentContext([&](const ProcedureContext& c) {
    return clearFaultsForWECU(c, wecu, communicationProtocolToUse);
  });
}

bool FehlerLoeschenECUV::clearFaultsForWECU(const ProcedureContext& context, WorkableECU& wecu,
                                            int32_t communicationProtocolToUse) {
  MainDataManager::myLogI("FehlerLoeschenECUV", " -> clearFaultsForWECU");
  const std::shared_ptr<InterBT>& link = context.link;
  const FahrzeugModell* modell = context.mdm.ausgewahltesFahrzeugModell;
  const bool fModel = modell && modell->isFModel();
  const int logic = fModel ? 152 : 151;
  MainDataManager::myLogI("FehlerLoeschenECUV", " logicIDToClear: " + std::to_string(logic));
  const int address = wecu.getGroupID();
  // On the F chassis the UDS clear goes out first and the KWP2000 clear always follows, so both
  // kinds of unit get a request; other models get only the KWP2000 request.
  if (fModel)
    send(link, createCommMessageUSB(address, MSG_ID_CLEAR_DTC_UDS, 0, 1, communicationProtocolToUse));
  send(link, createCommMessageUSB(address, MSG_ID_CLEAR_DTC_KWP, 0, 1, communicationProtocolToUse));
  return true;
}

bool FehlerLoeschenECUV::clearOBDFaultsStartingProgressValueAt(int32_t s, int32_t t,
                                                              ProgressSink* progress) {
  return withCurrentContext([&](const ProcedureContext& c) {
    return clearOBDFaultsStartingProgressValueAt(c, s, t, progress);
  });
}

bool FehlerLoeschenECUV::clearOBDFaultsStartingProgressValueAt(const ProcedureContext& context,
                                                              int32_t s, int32_t t,
                                                              ProgressSink* progress) {
  const std::shared_ptr<InterBT>& link = context.link;
  const WorkableModell* car = context.mdm.workableModell.get();
  const bool kLine = car && car->communicationProtocolToUse.load() == kProtocolKLine;
  MainDataManager::myLogI(
      "+[FehlerLoeschenECUV clearOBDFaultsStartingProgressValueAt:ofTotalMessagesToSend:]",
      std::string(" -> findOBDfaults using: ") + (kLine ? "KWP" : "CAN"));
  // One entry sends up to two ELM commands in order and then, when progress is non-zero, moves the
  // bar to s + progress.
  struct Step {
    const char* first;
    const char* second;
    int progress;  // added to s; 0: no progress message
  };
  // The sequence resets and sets up the adapter, reads 0100/0120/0101 and the fault modes, sends
  // mode 04 twice, then reads 03, 07 and 0A again; e.g. with s = 10 and t = 40 the bar takes 12,
  // 14 … 28 of 40, and the last entry sends only "0A".
  static constexpr Step kSteps[] = {
      {"ATZ", "ATWS", 2}, {"ATE1", "ATH1", 4}, {"ATRV", "ATSP0", 6}, {"ATDP", "ATDPN", 8},
      {"0100", "0120", 10}, {"0101", "03", 12}, {"07", "0A", 14},   {"04", "04", 16},
      {"03", "07", 18},     {"0A", nullptr, 0},
  };
  for (const Step& step : kSteps) {
    send(link, createCommMessageELM(step.first));
    if (step.second) send(link, createCommMessageELM(step.second));
    if (step.progress) updateProgressBarAtValue(s + step.progress, t, progress);
  }
  return true;
}

void FehlerLoeschenECUV::updateProgressBarAtValue(int32_t v, int32_t t, ProgressSink* progress) {
  // A null sink turns every progress step into a no-op.
  if (!progress) return;
  progress->sendMessage(
      ProgressDialogInfoForUpdate::initWithProgressBarValue(progressPercent(v, t), kMsgClearingStep));
}

}  // namespace torvex
