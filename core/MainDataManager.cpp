#include "core/MainDataManager.h"

#include <random>

#include "core/AdapterInfo.h"
#include "platform/LocalizedStrings.h"
#include "platform/NICInfo.h"

namespace torvex {

std::atomic<MainDataManager*> MainDataManager::instance_{nullptr};

MainDataManager::MainDataManager(PlatformServices platform, DatabaseBuilder database,
                                 std::string adapterHost)
    : platform_(std::move(platform)),
      adapterHost_(std::move(adapterHost)),
      databaseBuilder_(std::move(database)) {
  // 1. Defaults are the member initialisers. The Documents folder always exists, as on the phone.
  platform_.documents.ensureExists();
  // 2. Network address.
  getIPInfo();
  // 3. Run-time values.
  initCHANGEABLES();
  resumeSessionLogPosition();
  // 4. The database.
  initUNCHANGEABLES();
  // 5. The vehicle choice. From here on the object is reachable, so that a car under
  //    diagnosis built now names its Other category like one built later.
  instance_.store(this);
  Log::install(this);
  wifiSSIDText = [this] { return AdapterInfo::fetchSSIDInfo(*platform_.wifiInfo).value_or(""); };
  wifiBSSIDText = [this] {
    static std::mutex randomMutex;
    static std::mt19937 random(std::random_device{}());
    std::lock_guard guard(randomMutex);
    return AdapterInfo::fetchBSSIDInfo(*platform_.wifiInfo, appMode, random);
  };
  initSharedPreferenceValues();
}

MainDataManager::~MainDataManager() {
  Log::uninstall(this);
  MainDataManager* self = this;
  instance_.compare_exchange_strong(self, nullptr);
}

MainDataManager* MainDataManager::mainDataManager() { return instance_.load(); }

void MainDataManager::initCHANGEABLES() {
  auto languages = platform_.preferredLanguages->languages();
  currentLanguage = languages.empty() ? std::string() : languages.front();
  encryptionCounter = 0;
  setElmVoltage("");
  setElmVersion("");
  supportsEA = 3;
}

void MainDataManager::initUNCHANGEABLES() {
  if (databaseBuilder_) database_ = databaseBuilder_(currentLanguage);
  if (database_) static_cast<DatabaseCollections&>(*this) = *database_;
  initDummyScreen();
  initDDummyScreen();
}

void MainDataManager::initDummyScreen() { dummyScreen = DummyScreen().allElements; }

void MainDataManager::initDDummyScreen() { ddummyScreen = DDummyScreen().allElements; }

void MainDataManager::initSharedPreferenceValues() {
  UserDefaults& defaults = *platform_.userDefaults;
  auto read = [&](const char* key) {
    auto v = defaults.integerForKey(key);
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return -1;
    return static_cast<int>(*v);
  };
  ausgewahltesFahrzeugModellIndex = read(kKeyModellIndex);
  ausgewahlteFahrzeugKategorieIndex = read(kKeyKategorieIndex);

  int k = ausgewahlteFahrzeugKategorieIndex;
  int m = ausgewahltesFahrzeugModellIndex;
  if (k >= 0 && static_cast<size_t>(k) < allFahrzeugKategorien.size()) {
    const auto& modelle = allFahrzeugKategorien[static_cast<size_t>(k)]->fahrzeugModelle;
    if (m >= 0 && static_cast<size_t>(m) < modelle.size()) {
      ausgewahltesFahrzeugModell = modelle[static_cast<size_t>(m)];
      workableModell = std::make_unique<WorkableModell>(*ausgewahltesFahrzeugModell, *this);
    }
  }
}

void MainDataManager::saveVehicleChoice() {
  UserDefaults& defaults = *platform_.userDefaults;
  defaults.setInteger(kKeyModellIndex, ausgewahltesFahrzeugModellIndex);
  defaults.setInteger(kKeyKategorieIndex, ausgewahlteFahrzeugKategorieIndex);
  synchronizeUserDefaults();
}

bool MainDataManager::synchronizeUserDefaults() {
  if (platform_.userDefaults->synchronize()) {
    settingsSaveFailureReported_ = false;
    return true;
  }
  const std::string why = platform_.userDefaults->saveProblem();
  myLogI("-[MainDataManager synchronizeUserDefaults]",
         "settings could not be written" + (why.empty() ? std::string() : ": " + why));
  if (!settingsSaveFailureReported_.exchange(true) && platform_.notices)
    platform_.notices->showNotice(localizedString("Die Einstellungen konnten nicht gespeichert werden."),
                                  NoticePosition::Bottom, std::chrono::milliseconds(3000));
  return false;
}

void MainDataManager::getIPInfo() {
  NICInfoSummary summary(*platform_.networkInterfaces);
  std::string name = adapterInterfaceName(summary.nicInfos(), adapterHost_);
  const NICInfo* nic = name.empty() ? nullptr : summary.findNICInfo(name);
  std::lock_guard guard(textMutex_);
  ipStr_ = nic && !nic->nicIPInfos.empty() ? nic->nicIPInfos.front().ip : std::string();
}

bool MainDataManager::isCorrectlyConnectedToIP() {
  getIPInfo();
  return !ipStr().empty() || appMode == kAppModeSimulation;
}

int MainDataManager::getECUParameterIndexWithID(const std::string& id) const {
  for (size_t i = 0; i < allECUVariantParameters.size(); ++i)
    if (allECUVariantParameters[i]->pn == id) return static_cast<int>(i);
  return -1;
}

ECU* MainDataManager::findECUWithIDinAnyBaseFahrzeug(int address) const {
  for (BaseFahrzeug* base : allBaseFahrzeuge)
    for (ECUKategorie* kategorie : base->ecuKategorien)
      for (ECU* ecu : kategorie->ecus)
        if (ecu->groupID == (address & 0xFF) && address >= 0 && address <= 0xFF) return ecu;
  return nullptr;
}

void MainDataManager::resetFahrzeugAuswahlAndIdentifiedMotor() {
  ausgewahltesFahrzeugModell = nullptr;
  workableModell.reset();
  theIDsOfselectedParametersForMonitoring.fill(-1);
  theIDofIdentifiedMotorECUVForWhichTheParametersHaveBeenSelected = -1;
}

std::string MainDataManager::elmVoltage() const {
  std::lock_guard guard(textMutex_);
  return elmVoltage_;
}

void MainDataManager::setElmVoltage(const std::string& v) {
  std::lock_guard guard(textMutex_);
  elmVoltage_ = v;
}

std::string MainDataManager::elmVersion() const {
  std::lock_guard guard(textMutex_);
  return elmVersion_;
}

void MainDataManager::setElmVersion(const std::string& v) {
  std::lock_guard guard(textMutex_);
  elmVersion_ = v;
}

std::string MainDataManager::ipStr() const {
  std::lock_guard guard(textMutex_);
  return ipStr_;
}

}  // namespace torvex
