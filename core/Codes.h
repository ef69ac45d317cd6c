#pragma once

#include <cstdint>

// The small integer codes that travel between the layers: what a request is, which protocol it
// speaks, what became of its answer, which adapter answered, how far a connection test got.
// They stay plain integers because the stored settings, the logs and the screens use the values.
namespace torvex {

// Application modes.
inline constexpr int kAppModeLiveAdapter = 11;
inline constexpr int kAppModeSimulation = 13;

// Connection status.
inline constexpr int kConnectionNever = 0;
inline constexpr int kConnectionUp = 1;
inline constexpr int kConnectionFailed = 2;

// Protocol numbers.
inline constexpr int kProtocolKLine = 7;
inline constexpr int kProtocolCAN = 38;
inline constexpr int kProtocolOBD = 39;
inline constexpr int kProtocolUnknown = 8;

// Response types shared by answers and units.
inline constexpr int kResponseNoValidAnswer = 20;
inline constexpr int kResponseValidAnswer = 21;
inline constexpr int kResponseNotYetAsked = 22;
inline constexpr int kResponseRawAnswer = 23;

// Message IDs: what a request is.
inline constexpr int MSG_ID_IDENTIFICATION = 15;
inline constexpr int MSG_ID_READ_DTC_KWP = 20;
inline constexpr int MSG_ID_ELM_COMMAND = 22;
inline constexpr int MSG_ID_PARAMETER_REQUEST = 24;
inline constexpr int MSG_ID_CLEAR_DTC_KWP = 28;
inline constexpr int MSG_ID_READ_CODING_INDEX = 39;
inline constexpr int MSG_ID_READ_DATA_BY_ID = 40;
inline constexpr int MSG_ID_WRITE_CODING_LINE = 41;
inline constexpr int MSG_ID_ECU_RESET = 42;
inline constexpr int MSG_ID_START_SESSION = 43;
inline constexpr int MSG_ID_MWB_PREPARE = 55;
inline constexpr int MSG_ID_MWB_CLEAR = 56;
inline constexpr int MSG_ID_MWB_DEFINE = 57;
inline constexpr int MSG_ID_MWB_READ = 58;
inline constexpr int MSG_ID_READ_F150 = 101;
inline constexpr int MSG_ID_READ_DTC_UDS = 102;
inline constexpr int MSG_ID_CLEAR_DTC_UDS = 103;

// Protocol id of every telegram and adapter command.
inline constexpr int kProtIDDefault = 10;
// The tester's address on the K-line.
inline constexpr uint8_t kTesterAddress = 0xF1;

// Communication modes under their protocol-layer names.
inline constexpr int COMM_PROT_ID_WIFI_KWP = kProtocolKLine;
inline constexpr int COMM_PROT_ID_WIFI_CAN = kProtocolCAN;
inline constexpr int COMM_PROT_ID_WIFI_OBD = kProtocolOBD;
inline constexpr int COMM_PROT_ID_NONE = kProtocolUnknown;

// Adapter classes: the system's own two adapter models, or any other adapter.
inline constexpr int kAdapterClassOwnOld = 55;
inline constexpr int kAdapterClassOwnNew = 56;
inline constexpr int kAdapterClassOther = 35;

// Connection-test stages shown by the connection-test dialog.
inline constexpr int kConnectionTestStageNoConnection = 0;
inline constexpr int kStageNoConnection = kConnectionTestStageNoConnection;
inline constexpr int kStageEngineIdentified = 1;
inline constexpr int kStageNoEngineAnswer = 2;
inline constexpr int kStageProgress = 3;
inline constexpr int kStageCanWithoutExtendedAddress = 4;
inline constexpr int kStageCanWithoutExtendedAddressNoEngine = 5;
// The stages that end a connection test (the dialog then shows its outcome and buttons).
inline constexpr bool isConnectionTestOutcome(int stage) {
  return stage == kStageNoConnection || stage == kStageEngineIdentified ||
         stage == kStageNoEngineAnswer || stage == kStageCanWithoutExtendedAddressNoEngine;
}

// Live-value availability (functionParameter).
inline constexpr int kFunctionParameterUnknown = -1;
inline constexpr int kFunctionParameterNone = 101;
inline constexpr int kFunctionParameterAvailable = 102;
inline constexpr int kFunctionParameterOwnAdapterOnly = 103;

}  // namespace torvex
