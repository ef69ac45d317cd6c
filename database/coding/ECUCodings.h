#pragma once

#include <map>
#include <string>

#include "core/RecordStore.h"

namespace torvex {

class CodableFahrzeugModell;

// The coding database: model name -> codable model.
struct MD_AllECUCodings {
  static MD_AllECUCodings initAllECUCodings(RecordStore& store);
  // The model for a base-vehicle name (related chassis share a model), else "default";
  // nothing when even "default" is missing.
  static CodableFahrzeugModell* getCodableFahrzeugFromTable(
      const std::map<std::string, CodableFahrzeugModell*>& table, const std::string& modellName);
  std::map<std::string, CodableFahrzeugModell*> allElements;
};

}  // namespace torvex
