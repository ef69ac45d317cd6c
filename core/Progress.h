#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace torvex {

// Message IDs of the progress dialog, shared by every long operation.
inline constexpr int kMsgDiagnosisUnitAsked = 1;
inline constexpr int kMsgClearingStep = 2;
inline constexpr int kMsgSearchingCompatibleUnits = 3;
inline constexpr int kMsgDiagnosisDone = 4;
inline constexpr int kMsgClearingDone = 5;
inline constexpr int kMsgCodingCheckDone = 6;
inline constexpr int kMsgBackupFailedOwnAdapter = 8;
inline constexpr int kMsgBackupWritten = 9;
inline constexpr int kMsgCodingWriteFailed = 11;
inline constexpr int kMsgCodingWriteDone = 12;
inline constexpr int kMsgCodingReadOutStarted = 13;
inline constexpr int kMsgCodingStep = 14;
inline constexpr int kMsgBackupFailedIncompatible = 15;
// The connection to the adapter was lost: the operation ended without its result.
inline constexpr int kMsgConnectionLost = 17;
// A coding read-out whose reads of a line did not agree: no backup, the unit is not coded.
inline constexpr int kMsgBackupReadsDisagree = 18;
// The coding data were read whole, but their backup file could not be written to the Documents
// folder: no backup, so no coding.
inline constexpr int kMsgBackupNotWritten = 19;

// One message to the progress dialog.
struct ProgressDialogInfoForUpdate {
  int32_t progressBarValue = 100;  // percent
  int32_t messageID = 0;
  int32_t updatedNumber1 = 0;

  static ProgressDialogInfoForUpdate initWithProgressBarValue(int32_t percent, int32_t messageID,
                                                              int32_t updatedNumber1 = 0) {
    return {percent, messageID, updatedNumber1};
  }
  static ProgressDialogInfoForUpdate initWithMessageID(int32_t messageID) {
    return {100, messageID, 0};
  }
};

// step / total * 100 in single precision, cut to a whole number (0 for an empty total).
inline int32_t progressPercent(int32_t step, int32_t total) {
  if (total <= 0) return 0;
  float ratio = static_cast<float>(step) / static_cast<float>(total);
  float percent = ratio * 100.0f;
  return static_cast<int32_t>(percent);
}

// Where one long operation reports its progress: the dialog that this operation opened, and no
// other. Workers may call it from any thread; the dialog shows the messages on the main thread
// in the order they were sent.
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  virtual void sendMessage(const ProgressDialogInfoForUpdate& info) = 0;
  // The worker has ended (the dialog offers OK only from then on).
  virtual void operationEnded() = 0;
  // The run was told to stop from outside its dialog (the application is quitting): the dialog
  // shows it stopping, as after its own Cancel.
  virtual void stopRequested() {}

  // Step counting of stepwise operations (coding).
  void setNumberOfMsgInTotal(int32_t total) { numberOfMsgInTotal_ = total; }
  int32_t numberOfMsgInTotal() const { return numberOfMsgInTotal_; }
  int32_t numberOfCurrentMsg() const { return numberOfCurrentMsg_; }
  // One step done: counts it (never past the total) and sends the bar value as message 14.
  void updateProgressBarOneStep() {
    int32_t total = numberOfMsgInTotal_;
    int32_t current = numberOfCurrentMsg_ + 1;
    if (current > total) current = total;
    numberOfCurrentMsg_ = current;
    sendMessage(ProgressDialogInfoForUpdate::initWithProgressBarValue(progressPercent(current, total),
                                                                      kMsgCodingStep));
  }

 private:
  std::atomic<int32_t> numberOfMsgInTotal_{0};
  std::atomic<int32_t> numberOfCurrentMsg_{0};
};

}  // namespace torvex
