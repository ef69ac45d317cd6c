#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/RecordStore.h"
#include "core/VariantRecords.h"
#include "core/VehicleRecords.h"
#include "database/variants/VariantData.h"

namespace torvex {

// The ECU variant table: variant id -> variant.
struct MD_AllECUVariants {
  // The driver: runs every variant builder in builder order, then sorts both parameter lists of
  // every variant by display name. The parameter lists hold the rows of allECUParameters
  // themselves; a linked engine variant is appended to allECUs[position].
  static MD_AllECUVariants initAllECUVariants(const std::string& language,
                                              const std::vector<ECU*>& allECUs,
                                              const std::vector<ECUParameter*>& allECUParameters,
                                              RecordStore& store);

  // All builders in builder order.
  static const std::vector<const variants::VariantDef*>& allBuilders();

  // The call sequence: every builder once, in ascending builder number.
  void initAllECUVariantsX(const std::string& language, const std::vector<ECU*>& allECUs,
                           const std::vector<ECUParameter*>& allECUParameters,
                           RecordStore& store);
  // One builder: creates its variant, fills it and stores it under its id.
  void initECUVariant(const variants::VariantDef& def, const std::vector<ECU*>& allECUs,
                      const std::vector<ECUParameter*>& allECUParameters, RecordStore& store);
  // Orders parameterList and parameterListOnlyForMultiframeCapableConnection of every variant
  // by display name (stable, plain byte comparison).
  void sortParameterOfAllECUVariant();

  std::map<int, ECUVariant*> allElements;
  ECUVariant* tmpECUVariant = nullptr;  // the variant the running builder fills
  ECU* tmpECU = nullptr;                // the global engine ECU of the latest link

 private:
  // Rows and links that the given lists cannot serve; summarised in one log entry per run.
  int skippedRows_ = 0;
  int skippedLinks_ = 0;
};

}  // namespace torvex
