#pragma once

#include <string>
#include <vector>

#include "core/RecordStore.h"
#include "core/VariantRecords.h"

namespace torvex {

// The live-parameter table: row k has indexID k.
struct MD_AllECUParameters {
  static MD_AllECUParameters initAllECUParameters(const std::string& language, RecordStore& store);
  std::vector<ECUParameter*> allElements;
};

}  // namespace torvex
