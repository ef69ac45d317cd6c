/*
 * Runs the diagnosis and clearing loops against the car under diagnosis and starts them on
 * long-operation threads. Each loop ties the link to the continue flag, reconnects, sets the
 * protocol mode and then walks its units, checking before each step whether the link was lost or
 * the flag cleared. Progress goes to the dialog's sink as percent, message id and number. The done
 * message goes out only when the loop reaches its end, and the worker tells the sink
 * operationEnded() after each return of the loop, early or not.
 */
#include "procedures/FaultMemoryRuns.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "core/MainDataManager.h"
#include "core/Progress.h"
#include "link/InterBT.h"
#include "procedures/FehlerLesenECUV.h"
#include "procedures/FehlerLoeschenECUV.h"
#include "procedures/LongOperation.h"
#include "procedures/ProtocolLogic.h"

namespace torvex {

namespace {

const char* const kDiagnosisLog = "-[Diagnosis_Screen performDiagnosisThread]";
const char* const kClearingLog = "-[KategorySummary_Screen performClearingThread]";

// Each address as hexByteText followed by one blank, the last blank included; an empty list gives
// an empty string.
std::string addressList(const std::vector<int>& addresses) {
  std::string out;
  for (int a : addresses) out += hexByteText(a) + " ";
  return out;
}

// Every progress message of both loops goes through here, so each carries a bar value; the done
// and connection-lost messages are sent without one.
void message(ProgressSink& progress, int32_t percent, int32_t id, int32_t number) {
  progress.sendMessage(ProgressDialogInfoForUpdate::initWithProgressBarValue(percent, id, number));
}

// A run whose link was lost ends at once and says so: no done message, no report, so that the
// units not asked never pass for units that did not answer.
bool endedByLostConnection(const InterBT& link, ProgressSink& progress, const char* logName) {
  if (!link.hasLostConnection()) return false;
  MainDataManager::myLogI(logName, " -> CONNECTION LOST");
  progress.sendMessage(ProgressDialogInfoForUpdate::initWithMessageID(kMsgConnectionLost));
  return true;
}

// Whether the run ends here: a lost link ends it saying so (also after a stop: the run did not
// end as asked), a stop ends it quietly.
bool runEnds(const InterBT& link, ProgressSink& progress, const std::atomic<bool>& canContinue,
             const char* logName, const char* interrupted) {
  if (endedByLostConnection(link, progress, logName)) return true;
  if (canContinue.load()) return false;
  MainDataManager::myLogI(logName, interrupted);
  return true;
}

// The units of the car in list order (categories in order, their units in order).
template <class F>
void forEachUnit(WorkableModell& car, F&& f) {
  // The car's mutex is held for the whole walk, so callers only collect here and do their reads
  // after the lock is released.
  std::lock_guard guard(car.mutex());
  for (const auto& k : car.workableECUKategorien)
    for (const auto& unit : k->workableECUs) f(*unit);
}

}  // namespace

void FaultMemoryRuns::performDiagnosis(const ProcedureContext& context, ProgressSink& progress,
                                       const std::atomic<bool>& canContinue) {
  MainDataManager::myLogI(kDiagnosisLog, " -> ");
  MainDataManager& mdm = context.mdm;
  WorkableModell* car = mdm.workableModell.get();
  const std::shared_ptr<InterBT>& link = context.link;
  if (!car || !link) {
    MainDataManager::myLogI(kDiagnosisLog, " -> no car or no adapter interface");
    return;
  }
  // P is the protocol for every unit read; S and A decide whether functional discovery runs.
  const int32_t P = car->getCommunicationProtocolIDToUse();
  const int32_t S = car->getNumberOfSelectedWorkableECUsForDiagnosis();
  const int32_t A = car->getNumberOfAllWorkableECUs();
  // Each early return below leaves this flag set; only the full run clears it.
  car->diagnosisIncomplete = true;  // until the run reaches its end
  // A stop abandons the request in progress and sends nothing more.
  InterBT::StoppableRun stoppable(link.get(), [&canContinue] { return canContinue.load(); });
  auto ends = [&] {
    return runEnds(*link, progress, canContinue, kDiagnosisLog, " -> Diagnosis INTERRUPTED");
  };
  ProtocolLogic::reconnect(*link);
  if (ends()) return;
  message(progress, 10, kMsgDiagnosisUnitAsked, 0);
  ProtocolLogic::setCommunicationToMode(*link, P);
  if (ends()) return;

  std::vector<int> selected;
  std::set<int> selectedSet;
  forEachUnit(*car, [&](WorkableECU& u) {
    // The set drops a group ID that a second unit shares, so each address is asked once; the
    // vector keeps list order for the log only.
    if (u.selectedForDiagnosis.load() && selectedSet.insert(u.getGroupID()).second)
      selected.push_back(u.getGroupID());
  });
  MainDataManager::myLogI(kDiagnosisLog, " -> allECUIDsFromDBStr " +
                                             std::to_string(selected.size()) + ": " +
                                             addressList(selected));
  // Functional discovery runs only when every unit is selected; a partial selection asks the
  // selected addresses alone.
  const bool all = S == A;
  MainDataManager::myLogI(kDiagnosisLog,
                          std::string(" -> ") +
                              (all ? "do functional request ECUs selected/all: "
                                   : "DONT DO functional request ECUs selected/all: ") +
                              " " + std::to_string(S) + "/" + std::to_string(A));
  // A communication speed of 0 gets the adapter's long timeout before any unit is asked.
  if (mdm.communicationSpeed.load() == 0) ProtocolLogic::setElmTimeoutLong(*link);

  std::set<int> toDiagnose = selectedSet;
  if (all) {
    message(progress, 20, kMsgDiagnosisUnitAsked, 0);
    const std::set<int> responding =
        FehlerLesenECUV::getAllECUsRespondingToFunctionalRequest_BT(context, P);
    if (ends()) return;
    message(progress, 40, kMsgDiagnosisUnitAsked, 0);
    std::vector<int> respondingList(responding.begin(), responding.end());
    // Addresses that answered but were not selected; they are only logged, since the union below
    // adds them anyway.
    std::vector<int> fresh;
    for (int a : responding)
      if (!selectedSet.count(a)) fresh.push_back(a);
    MainDataManager::myLogI(kDiagnosisLog, " -> allECUsRespondingToFunctionalRequestStr " +
                                               std::to_string(respondingList.size()) + ": " +
                                               addressList(respondingList));
    MainDataManager::myLogI(kDiagnosisLog, " -> allNewECUsFromFunctionalRequest_sorted_Str " +
                                               std::to_string(fresh.size()) + ": " +
                                               addressList(fresh));
    toDiagnose.insert(responding.begin(), responding.end());
  }
  // The set yields ascending order, so units are asked by address and not in list order.
  const std::vector<int> addresses(toDiagnose.begin(), toDiagnose.end());  // ascending
  const int32_t N = static_cast<int32_t>(addresses.size());
  const bool X = mdm.additionalOBDdiagnosis.load();
  MainDataManager::myLogI(kDiagnosisLog, std::string(" -> OBD: ") + (X ? "YES" : "NO") +
                                             ", allECUsIDsToBeDiagnosedStr " + std::to_string(N) +
                                             ": " + addressList(addresses));
  // The OBD read adds 10 shares to the bar's total: with 5 addresses and the OBD setting, T is 15
  // and the last unit reports 5 of 15 until the done message sets 100.
  const int32_t T = X ? N + 10 : N;
  // This runs before the loop below can create any unit in the Other category.
  car->resetOtherKategorie();

  for (int32_t k = 0; k < N; ++k) {
    const int a = addresses[static_cast<size_t>(k)];
    // An address the model does not list gets a new unit in Other; if none can be made, the
    // display name is empty, the bar still advances and no read is made.
    WorkableECU* unit = car->findFirstWorkableECUWithID(a);
    std::string display;
    if (unit) {
      display = unit->identifiedVariant ? unit->identifiedVariant->name
                                        : "ECU " + hexByteText(a) + " in DB, but none identified";
    } else {
      unit = car->createNewWECUinOtherKategorieWithECUID(a);
      display = unit ? unit->getName() : std::string();
    }
    // Named in the log only when it is asked.
    if (ends()) return;
    MainDataManager::myLogI(kDiagnosisLog, " -> diagnosing: " + std::to_string(k) + " ECUID=" +
                                               hexByteText(a) + " >" + display + "<");
    // The number is the 1-based count of units asked so far.
    message(progress, progressPercent(k + 1, T), kMsgDiagnosisUnitAsked, k + 1);
    if (unit) FehlerLesenECUV::findFaultsForWECU(context, *unit, P);
  }

  // The setting is read again here, not taken from X.
  if (mdm.additionalOBDdiagnosis.load()) {
    if (ends()) return;
    ProtocolLogic::setCommunicationToMode(*link, kProtocolOBD);
    FehlerLesenECUV::findOBDfaults(context);
  }
  // A link lost during the last read still holds back the done message and the report.
  if (!ends()) {
    car->diagnosisIncomplete = false;
    // The done message carries N, the number of addresses asked.
    message(progress, 100, kMsgDiagnosisDone, N);
    car->createReportFileWithAllIdentifiedFaults(kReportToLogOnly);
  }
}

void FaultMemoryRuns::performClearing(const ProcedureContext& context, ProgressSink& progress,
                                      const std::atomic<bool>& canContinue) {
  MainDataManager& mdm = context.mdm;
  WorkableModell* car = mdm.workableModell.get();
  const std::shared_ptr<InterBT>& link = context.link;
  if (!car || !link) {
    MainDataManager::myLogI(kClearingLog, " -> no car or no adapter interface");
    return;
  }
  const int32_t P = car->getCommunicationProtocolIDToUse();
  const int32_t N = car->getNumberOfSelectedWorkableECUsForClearing();
  MainDataManager::myLogI(kClearingLog, " ->  number of ECUs to clear: " + std::to_string(N));
  MainDataManager::myLogI(kClearingLog, " ->  lastUsedCommunicationMode: " +
                                            std::to_string(mdm.lastUsedCommunicationMode.load()) +
                                            "   communicationProtocolToUse: " + std::to_string(P) +
                                            " ");
  // A stop abandons the request in progress and sends nothing more.
  InterBT::StoppableRun stoppable(link.get(), [&canContinue] { return canContinue.load(); });
  auto ends = [&] {
    return runEnds(*link, progress, canContinue, kClearingLog, " -> CLEARING INTERRUPTED");
  };
  ProtocolLogic::reconnect(*link);
  if (ends()) return;
  ProtocolLogic::setCommunicationToMode(*link, P);
  if (mdm.communicationSpeed.load() == 0) ProtocolLogic::setElmTimeoutLong(*link);
  if (ends()) return;
  // Ten shares per unit plus 20 for the OBD clearing: with 2 units and the OBD setting, T is 40.
  const int32_t T = 10 * N + (mdm.additionalOBDdiagnosis.load() ? 20 : 0);

  // The units selected now, in list order; the list itself may grow while the reads run.
  std::vector<WorkableECU*> units;
  forEachUnit(*car, [&](WorkableECU& u) {
    if (u.selectedForClearing.load()) units.push_back(&u);
  });
  bool engineSelected = false;
  for (size_t i = 0; i < units.size(); ++i) {
    WorkableECU& unit = *units[i];
    const int32_t k = static_cast<int32_t>(i);
    // Address 0x12 is the engine unit; only its selection lets the OBD clearing run.
    if (unit.getGroupID() == 0x12) engineSelected = true;
    const std::string display =
        unit.identifiedVariant ? unit.identifiedVariant->name : std::string("None identified");
    MainDataManager::myLogI(kClearingLog, std::string(" -> OBD: ") +
                                              (mdm.additionalOBDdiagnosis.load() ? "YES" : "NO") +
                                              ", clearing: " + std::to_string(k) +
                                              "  ECU: " + display);
    if (ends()) return;
    // Two reads come before the first clear, and every clear is followed by a read.
    FehlerLesenECUV::findFaultsForWECU(context, unit, P);
    FehlerLesenECUV::findFaultsForWECU(context, unit, P);
    for (int32_t pass = 1; pass <= 4; ++pass) {
      if (ends()) return;
      // Unit k reports 10k+2, +4, +6 and +8: with T of 40, the second unit (k=1) reports 12, 14,
      // 16 and 18 of 40. Unlike the diagnosis, the number sent is the 0-based index.
      message(progress, progressPercent(10 * k + 2 * pass, T), kMsgClearingStep, k);
      FehlerLoeschenECUV::clearFaultsForWECU(context, unit, P);
      FehlerLesenECUV::findFaultsForWECU(context, unit, P);
    }
  }
  if (mdm.additionalOBDdiagnosis.load() && engineSelected) {
    if (ends()) return;
    ProtocolLogic::setCommunicationToMode(*link, kProtocolOBD);
    // The OBD clearing continues the bar from 10N, the share the units used, up to T.
    FehlerLoeschenECUV::clearOBDFaultsStartingProgressValueAt(context, 10 * N, T, &progress);
  }
  // A lost link or a stop at this last check sends no done message.
  if (!ends()) progress.sendMessage(ProgressDialogInfoForUpdate::initWithMessageID(kMsgClearingDone));
}

namespace {

template <class Loop>
bool startWorker(const char* name, const ProcedureContext& context,
                 std::shared_ptr<ProgressSink> progress,
                 std::shared_ptr<std::atomic<bool>> canContinue, Loop loop) {
  // With no sink or flag nothing is started and nothing is told.
  if (!progress || !canContinue) return false;
  return LongOperation::start(
      name,
      [context, progress, canContinue, loop] {
        loop(context, *progress, *canContinue);
        // This is reached after each return of the loop, so the dialog always hears the end.
        progress->operationEnded();
      },
      // A stop from outside the dialog (quitting): the dialog shows the run stopping.
      [canContinue, progress] {
        progress->stopRequested();
        canContinue->store(false);
      });
}

}  // namespace

bool FaultMemoryRuns::startDiagnosisWorker(const ProcedureContext& context,
                                           std::shared_ptr<ProgressSink> progress,
                                           std::shared_ptr<std::atomic<bool>> canContinue) {
  // The static member function is passed as the loop and called with the context, the sink and the
  // flag.
  return startWorker("performDiagnosisThread", context, std::move(progress),
                     std::move(canContinue), &FaultMemoryRuns::performDiagnosis);
}

bool FaultMemoryRuns::startClearingWorker(const ProcedureContext& context,
                                          std::shared_ptr<ProgressSink> progress,
                                          std::shared_ptr<std::atomic<bool>> canContinue) {
  return startWorker("performClearingThread", context, std::move(progress),
                     std::move(canContinue), &FaultMemoryRuns::performClearing);
}

}  // namespace torvex
