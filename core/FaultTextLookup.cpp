// Fault texts of a control unit: the identified variant's text, then the texts that the other
// variants of the same address give for the code. Nothing is cached.
#include <algorithm>
#include <cctype>
#include <set>

#include "core/MainDataManager.h"
#include "core/WorkableModell.h"

namespace torvex {

namespace {

// Texts returned when nothing better is found: a table number outside the table, an unknown DTC,
// an unknown OBD code.
constexpr const char* kNoExplanation = "> sorry, there is no explanation available for this Fault Code";
constexpr const char* kUnknownDTC = "sorry, unknown DTC fault";
constexpr const char* kUnknownOBD = "sorry, unknown OBD fault";

std::string lowered(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Letter case is ignored for ASCII letters and the German umlauts.
std::string folded(const std::string& s) {
  // After the per-byte lowering, uppercase umlauts are replaced by their lowercase forms as whole
  // UTF-8 sequences.
  std::string out = lowered(s);
  static const std::pair<const char*, const char*> kUmlauts[] = {
      {"\u00C4", "\u00E4"}, {"\u00D6", "\u00F6"}, {"\u00DC", "\u00FC"}};
  for (const auto& [upper, lower] : kUmlauts)
    for (size_t pos = out.find(upper); pos != std::string::npos; pos = out.find(upper, pos))
      out.replace(pos, std::string_view(upper).size(), lower);
  return out;
}

// Rejects negative numbers and numbers past the end of the text table.
bool insideTable(const MainDataManager& mdm, int32_t k) {
  return k >= 0 && static_cast<size_t>(k) < mdm.allFehlerTexte.size();
}

}  // namespace

// Answers nothing without a central object, an identified variant, an entry for the code or a
// non-empty decoded text; a number outside the table gives "-" followed by the no-explanation
// text.
std::optional<std::string> WorkableECU::getPrimaryFehlerTextForFehlerCode(int32_t code) const {
  const MainDataManager* mdm = central_;
  ECUVariant* variant = identifiedVariant;
  if (!mdm || !variant) return std::nullopt;
  auto entry = variant->fehlerEintraege.find(code);
  if (entry == variant->fehlerEintraege.end()) return std::nullopt;
  const int32_t k = entry->second;
  if (!insideTable(*mdm, k)) return std::string("-") + kNoExplanation;
  std::string text = mdm->decodeTxtWithEcode(mdm->allFehlerTexte[static_cast<size_t>(k)], k);
  if (text.empty()) return std::nullopt;
  return text;
}

// Collects the text numbers of every variant in the same group, drops the identified variant's own
// number and decodes the rest in ascending order; numbers outside the table are skipped, so the
// list can be empty. Example: own 5 and group numbers {7, 5, 3} give the texts of 3 and 7.
std::optional<std::vector<std::string>> WorkableECU::getAllSecondaryFehlerTexteForFehlerCode(
    int32_t code) const {
  const MainDataManager* mdm = central_;
  if (!mdm) return std::nullopt;
  std::optional<int32_t> own;
  if (ECUVariant* variant = identifiedVariant) {
    auto entry = variant->fehlerEintraege.find(code);
    if (entry != variant->fehlerEintraege.end()) own = entry->second;
  }
  std::set<int32_t> numbers;  // walked in ascending order
  for (const auto& [id, variant] : mdm->allECUVariants) {
    if (variant->getGroupID() != ecuGroup) continue;
    auto entry = variant->fehlerEintraege.find(code);
    if (entry != variant->fehlerEintraege.end()) numbers.insert(entry->second);
  }
  if (own) numbers.erase(*own);
  if (numbers.empty()) return std::nullopt;
  std::vector<std::string> texts;
  for (int32_t k : numbers)
    if (insideTable(*mdm, k))
      texts.push_back(mdm->decodeTxtWithEcode(mdm->allFehlerTexte[static_cast<size_t>(k)], k));
  return texts;
}

std::string WorkableECU::getFehlerTextForDTCFehlerCode(int32_t code) const {
  std::string text = getPrimaryFehlerTextForFehlerCode(code).value_or("");
  if (auto secondary = getAllSecondaryFehlerTexteForFehlerCode(code)) {
    for (const std::string& t : *secondary) {
      // A secondary text already contained in the gathered text, ignoring case, is skipped:
      // "Sensor" then "sensor" adds nothing, while "Wiring" gives "Sensor / Wiring"; with no
      // primary text the first one gets a leading colon.
      if (folded(text).find(folded(t)) != std::string::npos) continue;
      text = text.empty() ? ":" + t : text + " / " + t;
    }
  }
  return text.empty() ? kUnknownDTC : text;
}

std::string WorkableECU::getOBDFehlerText(int32_t code) const {
  const MainDataManager* mdm = central_;
  if (!mdm) return kUnknownOBD;
  auto entry = mdm->allOBDFehlerTexte.find(code);
  if (entry == mdm->allOBDFehlerTexte.end()) return kUnknownOBD;
  return mdm->decodeTxtWithEcode(entry->second, code);
}

std::string WorkableECU::getFehlerTextForFehlerCode(const ECUFehlerCode& fault) const {
  // Car-maker faults go through the variant tables, and any other type goes through the OBD table.
  if (fault.fehlerType == kFaultTypeCarMaker) return getFehlerTextForDTCFehlerCode(fault.fehlerCode);
  return getOBDFehlerText(fault.fehlerCode);
}

}  // namespace torvex
