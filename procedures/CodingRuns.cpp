#include "procedures/CodingRuns.h"

#include "core/MainDataManager.h"
#include "core/Progress.h"
#include "link/InterBT.h"
#include "procedures/CodingECUV.h"
#include "procedures/LongOperation.h"
#include "procedures/ProtocolLogic.h"

namespace torvex {

namespace {

const char* const kCheckLog = "-[Coding_Screen performCheckCodingCompatibilityThread]";
const char* const kReadOutLog = "-[Coding_Screen performCheckCommunicationQualityAndstartNewSessionAndWriteBackupThread]";
const char* const kWriteLog = "-[Coding_Screen writeToCarAndCheckIfWritingWasSuccessfulThread]";

// The steps of a full fill of the coding index (the voltage, two "1A 9B" and three
// identification reads) and of the vehicle-order read.
constexpr int32_t kFullFillSteps = 6;
constexpr int32_t kVehicleOrderSteps = 2;

int protocolToUse(const MainDataManager& mdm) {
  const WorkableModell* car = mdm.workableModell.get();
  return car ? car->getCommunicationProtocolIDToUse() : kProtocolKLine;
}

// The bar where the counted steps have brought it.
int32_t currentPercent(const ProgressSink& progress) {
  return progressPercent(progress.numberOfCurrentMsg(), progress.numberOfMsgInTotal());
}

void sendEnd(ProgressSink& progress, int32_t messageID) {
  progress.sendMessage(ProgressDialogInfoForUpdate::initWithMessageID(messageID));
}

// The adapter made ready for the car's protocol, as the check and the write do first (the
// read-out follows a check and speaks with the adapter as that left it).
void prepareLink(const ProcedureContext& context) {
  if (!context.link) return;
  ProtocolLogic::reconnect(*context.link);
  ProtocolLogic::setCommunicationToMode(*context.link, protocolToUse(context.mdm));
}

template <class Body>
bool startRun(const char* name, std::shared_ptr<ProgressSink> progress, Body body) {
  if (!progress) return false;
  return LongOperation::start(name, [progress, body] {
    body(*progress);
    progress->operationEnded();
  });
}

}  // namespace

const std::array<const char*, 9>& CodingRuns::namesOfCodableECUs() {
  static const std::array<const char*, 9> names = {"CAS", "IHKA", "KOMBI", "LMA", "FRM",
                                                   "DWA", "JBBF", "CSM",  "CTM"};
  return names;
}

int32_t CodingRuns::checkStepsInTotal(const CodableFahrzeugModell& model) {
  int32_t units = 0;
  for (const char* name : namesOfCodableECUs())
    if (model.contains(name)) ++units;
  return kFullFillSteps * units + kVehicleOrderSteps;
}

int32_t CodingRuns::readOutStepsInTotal(const CodableECUCodingIndexVariant& variant) {
  return kReadOutStepsBeforeLinesAreKnown +
         CodingECUV::kReadsOfALineAtMost * static_cast<int32_t>(variant.lineNumbers.size());
}

void CodingRuns::performCheckCodingCompatibility(const ProcedureContext& context,
                                                 ProgressSink& progress, CodingCompatibility& found) {
  MainDataManager::myLogI(kCheckLog, " -> ");
  MainDataManager& mdm = context.mdm;
  WorkableModell* car = mdm.workableModell.get();
  found = CodingCompatibility{};
  // A check replaces what an earlier one found.
  if (car) car->clearCodableECUs();
  prepareLink(context);
  if (context.link && mdm.communicationSpeed.load() == 0) ProtocolLogic::setElmTimeoutLong(*context.link);

  CodingECUV::getFGAndFAAndLogIt(context, progress);

  // Once the link is lost no unit answers any more: a unit asked then is not known to be
  // incompatible, and no further unit is asked.
  auto lost = [&] { return context.link && context.link->hasLostConnection(); };
  for (const char* name : namesOfCodableECUs()) {
    if (lost()) break;
    CodingSessionInformation session(context);
    session.currentECUName = name;
    const CodableECU* unit = session.currentModell ? session.currentModell->getCodableECU(name) : nullptr;
    if (!unit) continue;  // no request, no step
    session.currentECUIDtoBeUsedForCoding = unit->ecuID;
    CodingECUV::fillCurrentSessionWithCodingIndexVariantForECU(session, progress, false);
    if (lost()) break;
    found.allFoundECUs.push_back(name);
    if (!session.isValid) continue;
    found.allCompatibleECUs.push_back(name);
    if (!car) continue;
    for (CodableECUCodingIndexVariant* variant : unit->possibleCodingIndexVariants)
      if (variant == session.currentECUVariant) {
        car->addCodableECU(variant);
        break;
      }
  }

  if (lost()) {
    MainDataManager::myLogI(kCheckLog, " -> CONNECTION LOST");
    sendEnd(progress, kMsgConnectionLost);
    return;
  }
  progress.sendMessage(ProgressDialogInfoForUpdate::initWithProgressBarValue(
      100, kMsgCodingCheckDone, static_cast<int32_t>(found.allCompatibleECUs.size())));
  MainDataManager::myLogI(kCheckLog, "<-CODING-CHECK-FINISHED->");
  MainDataManager::myLogI(kCheckLog, " <-CODING-CHECK-NUMBER-OF-ECUS- " +
                                         std::to_string(found.allFoundECUs.size()) + " ->");
  for (const std::string& name : found.allCompatibleECUs)
    MainDataManager::myLogI(kCheckLog, " <-CODING-CHECK-SUCCESS- " + name + " ->");
}

CodingSessionInformation CodingRuns::initializeSessionForECU(const ProcedureContext& context,
                                                             const std::string& unitName,
                                                             ProgressSink& progress) {
  CodingSessionInformation session(context);
  session.currentECUName = unitName;
  const CodableECU* unit = session.currentModell ? session.currentModell->getCodableECU(unitName) : nullptr;
  if (!unit) {
    // Not a unit of the chosen vehicle's coding model: nothing to ask.
    session.isValid = false;
    return session;
  }
  session.currentECUIDtoBeUsedForCoding = unit->ecuID;
  CodingECUV::fillCurrentSessionWithCodingIndexVariantForECU(session, progress, true);
  progress.sendMessage(ProgressDialogInfoForUpdate::initWithProgressBarValue(currentPercent(progress),
                                                                             kMsgCodingReadOutStarted));
  return session;
}

CodingSessionInformation CodingRuns::performCheckCommunicationQualityAndStartNewSessionAndWriteBackup(
    const ProcedureContext& context, ProgressSink& progress, const std::string& unitName) {
  MainDataManager::myLogI(kReadOutLog, " -> CODING-CHECK-COMM-QUALITY-FOR- >" + unitName + "<");
  CodingSessionInformation session = initializeSessionForECU(context, unitName, progress);
  if (!session.isValid) {
    // The coding index could not be read: no read-out, and the dialog says that no backup was
    // made (it would otherwise wait for an end that never comes).
    MainDataManager::myLogI(kReadOutLog, " -> CODING-NO-SESSION-FOR- >" + unitName + "<");
    sendEnd(progress, ProtocolLogic::endMessage(context.link.get(), kMsgBackupFailedOwnAdapter));
    return session;
  }
  MainDataManager::myLogI(kReadOutLog, " -> CODING-NEW-SESSION_STARTED-FOR- >" + unitName + "<");
  progress.setNumberOfMsgInTotal(readOutStepsInTotal(*session.currentECUVariant));
  CodingECUV::backupDataBeforeCodingAndUpdateProgress(session, progress);
  return session;
}

void CodingRuns::writeToCarAndCheckIfWritingWasSuccessful(const ProcedureContext& context,
                                                          ProgressSink& progress,
                                                          CodingSessionInformation& session) {
  MainDataManager::myLogI(kWriteLog, " -> ");
  // Nothing goes to the unit from a session that is not good to be written, that has nothing to
  // write (the write would still reset the unit), or over the K-line.
  const char* refused = !session.isValid                        ? "<CODING-WRITE-REFUSED-SESSION-INVALID>"
                        : session.linesToWrite.empty()          ? "<CODING-WRITE-REFUSED-NOTHING-TO-WRITE>"
                        : protocolToUse(context.mdm) != kProtocolCAN ? "<CODING-WRITE-REFUSED-NOT-CAN>"
                                                                : nullptr;
  if (refused) {
    MainDataManager::myLogI(kWriteLog, refused);
    session.isValid = false;
    sendEnd(progress, kMsgCodingWriteFailed);
    return;
  }
  prepareLink(context);
  if (context.link) CodingECUV::getVoltageAndSaveInMainDataManager(*context.link);
  CodingECUV::writeSessionToCarAndUpdateProgressBar(session, progress);
}

bool CodingRuns::startCheckWorker(const ProcedureContext& context, std::shared_ptr<ProgressSink> progress,
                                  std::shared_ptr<CodingCompatibility> found) {
  if (!found) return false;
  return startRun("performCheckCodingCompatibilityThread", std::move(progress),
                  [context, found](ProgressSink& p) { performCheckCodingCompatibility(context, p, *found); });
}

bool CodingRuns::startReadOutWorker(const ProcedureContext& context, std::shared_ptr<ProgressSink> progress,
                                    std::string unitName,
                                    std::shared_ptr<CodingSessionInformation> result) {
  if (!result) return false;
  return startRun("performCheckCommunicationQualityAndstartNewSessionAndWriteBackupThread",
                  std::move(progress), [context, unitName, result](ProgressSink& p) {
                    *result = performCheckCommunicationQualityAndStartNewSessionAndWriteBackup(context, p, unitName);
                  });
}

bool CodingRuns::startWriteWorker(const ProcedureContext& context, std::shared_ptr<ProgressSink> progress,
                                  std::shared_ptr<CodingSessionInformation> session) {
  if (!session) return false;
  return startRun("writeToCarAndCheckIfWritingWasSuccessfulThread", std::move(progress),
                  [context, session](ProgressSink& p) {
                    writeToCarAndCheckIfWritingWasSuccessful(context, p, *session);
                  });
}

}  // namespace torvex
