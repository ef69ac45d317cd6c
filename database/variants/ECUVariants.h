#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/RecordStore.h"
#include "core/VariantRecords.h"
#include "core/VehicleRecords.h"

namespace torvex {

// The ECU variant table: variant id -> variant.
struct MD_AllECUVariants {
  static MD_AllECUVariants initAllECUVariants(const std::string& language,
                                              const std::vector<ECU*>& allECUs,
                                              const std::vector<ECUParameter*>& allECUParameters,
                                              RecordStore& store);
  std::map<int, ECUVariant*> allElements;
};

}  // namespace torvex
