#include "database/parameters/ECUParameters.h"

namespace torvex {

// Filled by the parameter-table work; until then the table is empty.
MD_AllECUParameters MD_AllECUParameters::initAllECUParameters(const std::string&, RecordStore&) {
  return {};
}

}  // namespace torvex
