#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/Codes.h"
#include "core/Database.h"
#include "core/FaultTextTables.h"
#include "core/Log.h"
#include "core/RecordStore.h"
#include "core/VariantRecords.h"
#include "core/VehicleRecords.h"
#include "core/WorkableModell.h"
#include "platform/Platform.h"

namespace torvex {

class CodableFahrzeugModell;

// Files in the Documents folder.
inline constexpr const char* kSessionLogFileName = "Log_TorvexQJ.txt";
inline constexpr const char* kEngineLogFileName = "EngineLog_Torvex.txt";
inline constexpr const char* kFaultReportFileName = "iPhone_FaultReport_Torvex.txt";

// User-defaults keys of the vehicle choice.
inline constexpr const char* kKeyKategorieIndex = "ausgewahlteFahrzeugKategorieIndex";
inline constexpr const char* kKeyModellIndex = "ausgewahltesFahrzeugModellIndex";

// The one central object: settings, vehicle choice, the car under diagnosis, the compiled-in
// database, the adapter state and the logs. Made once at start-up on the main thread.
class MainDataManager : public LogSink, public DatabaseCollections {
 public:
  // Builds the object in its fixed order: defaults, network address, run-time values, the
  // database (from the builder; none gives an empty one), the vehicle choice. adapterHost picks
  // the interface of the address check.
  MainDataManager(PlatformServices platform, DatabaseBuilder database, std::string adapterHost = {});
  ~MainDataManager() override;
  MainDataManager(const MainDataManager&) = delete;
  MainDataManager& operator=(const MainDataManager&) = delete;

  // The central object, or nothing before its vehicle choice is being restored.
  static MainDataManager* mainDataManager();

  // The system-wide log call: "name - message", or the name alone for an empty message.
  static void myLogI(const std::string& name, const std::string& string2);
  // Appends the entry with its time stamp, scrambled, to the session log when that file exists,
  // and echoes it to the console.
  void logItToDebugProtocol(const std::string& entry) override;
  // Logs a dump of every byte under "BufferDetail:", as one entry.
  void logBufferDetail(const Bytes& bytes) override;
  // Replaces the session log by a new file that holds only its scrambled header line.
  void prepareLogFile();
  // Sets the scrambler position to 0, removes the session log and shows a notice.
  void deleteSessionLogFile();
  // Creates the engine log empty, replacing an earlier one; answers whether it did.
  bool prepareEngineLog();
  // Logs the line and appends it unchanged to the engine log when it ends with a line feed.
  // Answers false when the engine log could not take the whole line: the file then still ends
  // with its last whole line, and the engine log is switched off.
  bool logItToParameterLog(const std::string& line);
  // Removes the engine log and shows a notice that says whether it is gone; answers that.
  bool deleteEngineParameterLogFile();
  // Writes the content as the whole file of that name in Documents (failures are ignored); the
  // class operation writes through the central object.
  static void writeToFile(const std::string& fileName, const std::string& content);
  // The same through this object; answers whether the file was written.
  bool writeDocument(const std::string& fileName, const std::string& content);
  // Path of a file in the Documents folder (empty for a name that is no plain file name); the
  // mails attach the session log, the engine log and the fault report by these paths.
  std::filesystem::path documentPath(const std::string& fileName) const;

  // The scrambler: scrambling uses and advances ecodeCounter (under the central lock),
  // unscrambling keeps no state and prints "nil" for every code unit it cannot decode.
  std::string encodeTxtWithEcode(const std::string& text);
  std::string decodeTxtWithEcode(const std::string& text, int ecode) const;

  // A new globally unique id text for each call (the fault report's ID lines); replaceable.
  std::function<std::string()> uniqueIdGenerator;
  std::string newUniqueId() const;
  // The WiFi texts of the session-log header and the fault report: the network name and the
  // obscured hardware address of the adapter's network (replaceable, e.g. by tests).
  std::function<std::string()> wifiSSIDText;
  std::function<std::string()> wifiBSSIDText;

  // Network address of the adapter's interface.
  void getIPInfo();
  bool isCorrectlyConnectedToIP();

  bool adapterSupportsEA() const { return supportsEA.load() == 1; }
  bool appModeIsBluetooth() const { return appMode == kAppModeLiveAdapter || appMode == kAppModeSimulation; }
  bool isBluetoothMode() const { return appModeIsBluetooth(); }

  // Position of the first parameter whose pn equals the id, -1 when none does.
  int getECUParameterIndexWithID(const std::string& id) const;
  // The first ECU with that address in any base vehicle, in database order.
  ECU* findECUWithIDinAnyBaseFahrzeug(int address) const;
  // Drops the chosen model and the car under diagnosis and empties the monitoring slots.
  void resetFahrzeugAuswahlAndIdentifiedMotor();

  // Reads the vehicle choice's two indices from the user defaults (-1 for a missing key) and
  // chooses the model they point at, with a new car under diagnosis; construction runs it last.
  void initSharedPreferenceValues();
  // Stores the vehicle choice's two indices in the user defaults and writes them through.
  void saveVehicleChoice();
  // Writes the user defaults through; when that fails the user is told, once until a save
  // succeeds again. Answers whether they were written.
  bool synchronizeUserDefaults();

  const PlatformServices& platform() const { return platform_; }

  // Texts that one thread writes and others read.
  std::string elmVoltage() const;
  void setElmVoltage(const std::string& v);
  std::string elmVersion() const;
  void setElmVersion(const std::string& v);
  std::string ipStr() const;

  // Settings, held in memory only.
  std::atomic<bool> communicationEnhancedDepthFlag{false};
  std::atomic<int> communicationSpeed{1};
  std::atomic<bool> connectionMethodAlternativeOnly{false};
  std::atomic<bool> additionalOBDdiagnosis{false};
  std::atomic<bool> sessionLogFlag{true};
  std::atomic<bool> engineParameterLogFlag{false};

  // Vehicle choice and car under diagnosis.
  int ausgewahlteFahrzeugKategorieIndex = -1;
  int ausgewahltesFahrzeugModellIndex = -1;
  FahrzeugModell* ausgewahltesFahrzeugModell = nullptr;
  std::unique_ptr<WorkableModell> workableModell;
  std::array<int, 6> theIDsOfselectedParametersForMonitoring{-1, -1, -1, -1, -1, -1};
  int theIDofIdentifiedMotorECUVForWhichTheParametersHaveBeenSelected = -1;

  // The compiled-in database's collections (DatabaseCollections: allFehlerTexte, allECUs, ...)
  // are filled during construction and read-only afterwards, like the scrambler's tables.
  ScramblerEncodeTable dummyScreen;
  ScramblerDecodeTable ddummyScreen;

  // Adapter state and application mode.
  std::atomic<int> appMode{kAppModeLiveAdapter};
  std::atomic<int> connectionStatus{kConnectionNever};
  std::atomic<int> lastUsedCommunicationMode{kProtocolUnknown};
  std::atomic<bool> functionDiagnose{false};
  std::atomic<int> functionParameter{kFunctionParameterUnknown};
  std::atomic<int> supportsEA{3};
  // The adapter's class (55, 56 or 35) as the connection test found it: looked up once per
  // test and kept, so that a network lookup failing later changes nothing mid-operation.
  std::atomic<int> connectedAdapterClass{kAdapterClassOther};
  // Set when the first diagnosis of this run starts; the diagnosis screen then offers its
  // results.
  std::atomic<bool> diagnosisHasRun{false};

  // Language, logs and scrambler.
  std::string currentLanguage;
  std::string mLogFileName = "Log_TorvexQJ.txt";
  std::atomic<int> ecodeCounter{0};
  int encryptionCounter = 0;

  // A record store of this object's own, for records made beside the database.
  RecordStore& records() { return records_; }
  // The central lock: recursive, held for one session-log entry or one byte dump.
  std::recursive_mutex& lock() { return lock_; }

 private:
  // Continues the scrambler position at the length of a session log left by an earlier run, so
  // that the whole file stays decodable from position 0.
  void resumeSessionLogPosition();
  // Appends to the file when it exists, whole or not at all; a failure is said on the console
  // once until a write succeeds again.
  DocumentsFolder::Appended appendToExistingFile(const std::string& fileName, const std::string& text,
                                                 bool& reportedFailure);
  void initCHANGEABLES();
  void initUNCHANGEABLES();

  void initDummyScreen();
  void initDDummyScreen();

  PlatformServices platform_;
  std::string adapterHost_;
  DatabaseBuilder databaseBuilder_;
  std::shared_ptr<const Database> database_;  // owns the records of the collections above
  RecordStore records_;
  std::recursive_mutex lock_;
  mutable std::mutex textMutex_;
  std::string elmVoltage_;
  std::string elmVersion_;
  std::string ipStr_;
  bool sessionLogWriteFailureReported_ = false;
  bool engineLogWriteFailureReported_ = false;
  std::atomic<bool> settingsSaveFailureReported_{false};

  static std::atomic<MainDataManager*> instance_;
};

}  // namespace torvex
