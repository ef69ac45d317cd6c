#include "database/variants/ECUVariants.h"

namespace torvex {

// Filled by the variant-table work; until then the table is empty.
MD_AllECUVariants MD_AllECUVariants::initAllECUVariants(const std::string&,
                                                        const std::vector<ECU*>&,
                                                        const std::vector<ECUParameter*>&,
                                                        RecordStore&) {
  return {};
}

}  // namespace torvex
