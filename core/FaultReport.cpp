// The fault report of the last diagnosis: header lines, then every category with its units and
// their faults or answer states; to the report file and the session log, or to the log only.
#include <cstdio>

#include "core/MainDataManager.h"
#include "core/WorkableModell.h"
#include "platform/LocalizedStrings.h"

namespace torvex {

namespace {

// Replaces only the first "%@" with a; a format without one comes back unchanged, and any later
// "%@" stays in the text.
std::string format(const char* fmt, const std::string& a) {
  std::string out = fmt;
  size_t pos = out.find("%@");
  if (pos != std::string::npos) out.replace(pos, 2, a);
  return out;
}

// The value is always passed as long long, so fmt must use %lld; output longer than 63 characters
// is cut off.
std::string formatInt(const char* fmt, long long v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, v);
  return buf;
}

// Check value of an ID line: a position-weighted sum of the characters of both ids.
unsigned checkValue(const std::string& first, const std::string& second) {
  // Weights start at 1 and run on across both ids, so the order matters: first "ab" and second "c"
  // give 97*1 + 98*2 + 99*3 = 590, while swapped ("c", "ab") they give 587.
  unsigned sum = 0;
  unsigned i = 1;
  for (char c : first + second) sum += static_cast<unsigned char>(c) * i++;
  return sum;
}

std::string checkText(const std::string& first, const std::string& second) {
  char buf[24];
  // Lowercase hex after a dash: 590 becomes "-24e".
  std::snprintf(buf, sizeof buf, "-%x", checkValue(first, second));
  return buf;
}

}  // namespace

// A null report means log-only mode and the line is dropped; no newline is added, so each line
// brings its own.
void WorkableModell::writeLineToReportFile(std::string* report, const std::string& lineToWrite) {
  if (report) *report += lineToWrite;
}

// Answers false only when the file was asked for and could not be produced: without a central
// object it answers true in log-only mode and false otherwise.
bool WorkableModell::createReportFileWithAllIdentifiedFaults(int32_t mode) const {
  MainDataManager* mdm = central_;
  if (!mdm) return mode != kReportToFileAndLog;
  const PlatformServices& platform = mdm->platform();
  const bool toFile = mode == kReportToFileAndLog;
  auto log = [](const std::string& line) { MainDataManager::myLogI(line, ""); };

  const std::string version = platform.device.shortVersion + " - " + platform.device.buildVersion;
  const std::string line1 = format("iPhone Fault Report - Torvex - %@\n", version);

  // The file's content is gathered whole and written in one step at the end: a report that
  // cannot be written whole is no report, and the earlier one is left as it was.
  std::string content;
  // Null in log-only mode, so every file write below becomes a no-op while logging goes on.
  std::string* file = toFile ? &content : nullptr;
  writeLineToReportFile(file, line1);
  log(line1);

  // Two fresh ids per report; each ID line carries a check computed with its own id first.
  const std::string id1 = mdm->newUniqueId();
  const std::string id2 = mdm->newUniqueId();
  const std::string line2 =
      " ID1: " + id1 + checkText(id1, id2) + "\n ID2: " + id2 + checkText(id2, id1) + "\n";
  const std::string bssid = mdm->wifiBSSIDText ? mdm->wifiBSSIDText() : std::string();
  const std::string line3 = format("INFO: >%@<\n", bssid);

  std::vector<std::string> header;  // lines 4 to 17
  {
    LocalTime t = toLocalTime(platform.clock->now());
    char buf[64];
    std::snprintf(buf, sizeof buf, " %04d-%02d-%02d %02d:%02d:%02d\n", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    header.push_back(buf);
  }
  const FahrzeugModell* chosen = mdm->ausgewahltesFahrzeugModell;
  header.push_back(format("BASE-MODEL: %@\n", chosen && chosen->baseFahrzeug ? chosen->baseFahrzeug->name : ""));
  header.push_back(format("SELECTED-MODEL: %@\n", chosen ? chosen->name : ""));
  header.push_back(formatInt("FAULTS: %lld\n", getNumberOfAllIdentifiedFaults()));
  header.push_back(formatInt("ECUs: %lld\n", getNumberOfAllECUsThatResponded()));
  const std::string voltage = mdm->elmVoltage();
  // An empty voltage text is shown as the localized no-battery note.
  header.push_back(format("BATTERY: %@\n", voltage.empty() ? localizedString("keine Batterie Info") : voltage));
  header.push_back(format("DEPTH: %@\n", localizedString(mdm->communicationEnhancedDepthFlag
                                                             ? "Verstaerkte Kommunikation"
                                                             : "Normale Kommunikation")));
  const int speed = mdm->communicationSpeed;
  // Speed 0 is slow, 1 is normal and any other value is fast.
  header.push_back(format("SPEED: %@\n", localizedString(speed == 0 ? "langsam" : speed == 1 ? "normal" : "schnell")));
  header.push_back(format("CONNECT: %@\n", localizedString(mdm->connectionMethodAlternativeOnly
                                                               ? "Alternative Verbindung"
                                                               : "Normale Verbindung")));
  header.push_back(format("VERSION: %@\n", platform.device.systemVersion));
  header.push_back("DEVICE: >" + platform.device.model + "< >" + platform.device.systemName + "<\n");
  std::string ssid;
  // The SSID callback wins; otherwise the platform's current network is used, and the text stays
  // empty when neither gives one.
  if (mdm->wifiSSIDText) {
    ssid = mdm->wifiSSIDText();
  } else if (platform.wifiInfo) {
    if (auto network = platform.wifiInfo->currentNetwork()) ssid = network->ssid;
  }
  header.push_back(format("WIFI: >%@<\n", ssid));
  header.push_back(format("ELM: >%@<\n", mdm->elmVersion()));
  // YES when the adapter supports it; of the rest, only supportsEA 2 reads NO, and any other value
  // reads UNKNOWN.
  header.push_back(format("COM+: >%@<\n", mdm->adapterSupportsEA() ? "YES" : mdm->supportsEA == 2 ? "NO" : "UNKNOWN"));
  // Read once, so the header note and the per-unit texts below agree even if the flag changes
  // meanwhile.
  const bool incomplete = diagnosisIncomplete.load();
  if (incomplete) header.push_back(localizedString("FaultReport_Incomplete") + "\n");

  if (file) {
    writeLineToReportFile(file, line2);
    writeLineToReportFile(file, line3);
    for (const auto& line : header) writeLineToReportFile(file, line);
  }
  log(line2);  // the hardware address (line 3) goes to the file only
  for (const auto& line : header) log(line);

  auto emit = [&](const std::string& line) {
    writeLineToReportFile(file, line);
    log(line);
  };
  {  // the car's units, under its lock
    // mutex_ is held over the whole walk, not per unit; categories are numbered from 0 in list
    // order.
    std::lock_guard guard(mutex_);
    int i = 0;
    for (const auto& kategorie : workableECUKategorien) {
      emit("<===========================>\n");
      emit(formatInt("%lld. ", i++) + kategorie->getName() + ":\n");
      for (const auto& unit : kategorie->workableECUs) {
        emit("<--------------------------->\n");
        emit(unit->getName() + ":\n");
        if (!unit->foundFaultCodes.empty()) {
          for (const ECUFehlerCode& fault : unit->foundFaultCodes) {
            // A fault that names its own unit takes its text from that unit, otherwise from the
            // unit it is listed under.
            const WorkableECU* owner = fault.theWECU ? fault.theWECU : unit.get();
            emit(localizedString("- Fehler:") + " " + owner->getFehlerTextForFehlerCode(fault) + "\n");
            emit("- Code: " + fault.toFehlerString() + "\n");
          }
        } else {
          // A unit without faults: a valid answer reads OK; otherwise an incomplete diagnosis says
          // not asked or no answer, and a complete one says not fitted or no answer.
          emit(localizedString(unit->responseType == kResponseValidAnswer
                                   ? "- Steuergeraet OK, kein Fehler Code"
                                   : incomplete ? "FaultReport_NotAskedOrNoAnswer"
                                                : "- Steuergeraet nicht verbaut/keine Antwort") +
               "\n");
        }
      }
    }
  }
  if (!toFile) return true;
  std::string why;
  // The whole content replaces the report file in one call; on failure the reason is logged and
  // false is returned.
  if (mdm->platform().documents.replaceFile(kFaultReportFileName, content, &why)) return true;
  MainDataManager::myLogI("-[WorkableModell createReportFileWithAllIdentifiedFaults:]",
                          "the report file could not be written: " + why);
  return false;
}

}  // namespace torvex
