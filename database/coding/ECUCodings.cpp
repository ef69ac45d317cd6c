#include "database/coding/ECUCodings.h"

namespace torvex {

// Filled by the coding-table work; until then the database is empty.
MD_AllECUCodings MD_AllECUCodings::initAllECUCodings(RecordStore&) { return {}; }

CodableFahrzeugModell* MD_AllECUCodings::getCodableFahrzeugFromTable(
    const std::map<std::string, CodableFahrzeugModell*>& table, const std::string& modellName) {
  static const std::map<std::string, std::string> shared = {
      {"E84", "E89"},     {"E87", "E89"},       {"E88", "E89"},     {"E82", "E89"},
      {"E90", "E89"},     {"E91", "E89"},       {"E92", "E89"},     {"E93", "E89"},
      {"E60 E61", "E60"}, {"E60 E61 M", "E60"}, {"E63 E64", "E60"}, {"E63 E64 M", "E60"},
  };
  auto alias = shared.find(modellName);
  const std::string& key = alias == shared.end() ? modellName : alias->second;
  auto it = table.find(key);
  if (it != table.end()) return it->second;
  it = table.find("default");
  return it == table.end() ? nullptr : it->second;
}

}  // namespace torvex
