/*
 * Builds the ECU variant table from the constant VariantDef data. allBuilders() gathers the
 * builders once, in builder order; initAllECUVariants runs each through initECUVariant, which
 * creates the variant, links it with its engine ECU both ways, adds engine references, fault
 * pairs, parameter rows and message indexes, and stores it under its id. Parameter lists are
 * sorted only after every builder has run, and unservable rows and links are counted and logged
 * once.
 */
#include "database/variants/ECUVariants.h"

#include <string>

#include "core/Log.h"
#include "database/variants/VariantData2.h"

namespace torvex {

using variants::VariantDef;

const std::vector<const VariantDef*>& MD_AllECUVariants::allBuilders() {
  // Built by the lambda on the first call only; every later call returns the same vector, which
  // holds pointers to the elements of the spans the slice functions return.
  static const std::vector<const VariantDef*> builders = [] {
    std::vector<const VariantDef*> all;
    for (auto slice : {variants::buildersControlUnits00to10(), variants::buildersFirstEngines(),
                       variants::buildersEngines51to79(), variants::buildersEngines80to112(),
                       variants::buildersChassis113to145(), variants::buildersVariants146to187(),
                       variants::buildersVariants188to219(), variants::buildersVariants220to256(),
                       variants::buildersVariants257to276(), variants::buildersVariants277to303(),
                       variants::buildersVariants304to332(), variants::buildersVariants333to369()})
      for (const VariantDef& def : slice) {
        // Builders run in ascending number without a gap: a slice whose predecessors are not yet
        // part of the table is left out, so no builder ever runs out of its place.
        if (def.builder != static_cast<int32_t>(all.size())) break;
        // If the slices so far hold builders 0 to 50, all.size() is 51 here; a slice beginning
        // with 146 breaks at its first entry, and so does every slice after it.
        all.push_back(&def);
      }
    return all;
  }();
  return builders;
}

MD_AllECUVariants MD_AllECUVariants::initAllECUVariants(
    const std::string& language, const std::vector<ECU*>& allECUs,
    const std::vector<ECUParameter*>& allECUParameters, RecordStore& store) {
  MD_AllECUVariants table;
  table.initAllECUVariantsX(language, allECUs, allECUParameters, store);
  table.sortParameterOfAllECUVariant();
  if (table.skippedRows_ > 0 || table.skippedLinks_ > 0) {
    Log::myLogI(
        "-[MD_AllECUVariants initAllECUVariants]",
        "skipped " + std::to_string(table.skippedRows_) + " parameter rows beyond the " +
            std::to_string(allECUParameters.size()) + " rows of the parameter table and " +
            std::to_string(table.skippedLinks_) + " links to missing engine ECUs (" +
            std::to_string(allECUs.size()) + " given)");
  }
  return table;
}

void MD_AllECUVariants::initAllECUVariantsX(const std::string& /*language*/,
                                            const std::vector<ECU*>& allECUs,
                                            const std::vector<ECUParameter*>& allECUParameters,
                                            RecordStore& store) {
  for (const VariantDef* def : allBuilders()) initECUVariant(*def, allECUs, allECUParameters, store);
}

void MD_AllECUVariants::initECUVariant(const VariantDef& def, const std::vector<ECU*>& allECUs,
                                       const std::vector<ECUParameter*>& allECUParameters,
                                       RecordStore& store) {
  ECUVariant* variant = store.make<ECUVariant>(std::to_string(def.id), def.id);
  tmpECUVariant = variant;

  if (def.ecuLink >= 0) {
    // An out-of-range position or an empty slot only counts as a skipped link; the variant is
    // still filled and stored without an ECU, and tmpECU keeps the ECU of the previous link.
    if (static_cast<size_t>(def.ecuLink) < allECUs.size() && allECUs[def.ecuLink] != nullptr) {
      tmpECU = allECUs[static_cast<size_t>(def.ecuLink)];
      variant->setEcu(tmpECU);
      tmpECU->addECUVariant(variant);
    } else {
      ++skippedLinks_;
    }
  }

  for (const auto& ref : def.engineRefs) variant->addDMERef(ref.len, ref.b1, ref.b2, ref.b3, ref.b4);
  for (const auto& pair : def.faults) variant->addFehler(pair.code, pair.text);

  // Bounds check for every row reference, counting each miss: with 2956 rows given, a range from
  // 2950 to 2960 adds rows 2950 to 2955 and counts 5 skipped.
  auto rowAt = [&](int32_t row) -> ECUParameter* {
    if (row < 0 || static_cast<size_t>(row) >= allECUParameters.size()) {
      ++skippedRows_;
      return nullptr;
    }
    return allECUParameters[static_cast<size_t>(row)];
  };
  for (const auto& range : def.parameters)
    for (int32_t row = range.first; row <= range.last; ++row)
      if (ECUParameter* parameter = rowAt(row)) variant->addParameter(parameter);
  if (def.engineSpeedRow >= 0)
    if (ECUParameter* parameter = rowAt(def.engineSpeedRow)) variant->addNamedParameter(parameter);

  // The three indexes are set together, and only when at least one is non-zero; an all-zero def
  // leaves the variant's own values untouched.
  if (def.idMsgIndex || def.fRMsgIndex || def.fCMsgIndex) {
    variant->setIdMsgIndex(def.idMsgIndex);
    variant->setFRMsgIndex(def.fRMsgIndex);
    variant->setFCMsgIndex(def.fCMsgIndex);
  }

  // A later builder with the same id replaces the entry, and the earlier variant is then no longer
  // reachable through allElements.
  allElements.insert_or_assign(def.id, variant);
}

void MD_AllECUVariants::sortParameterOfAllECUVariant() {
  for (auto& [id, variant] : allElements) {
    sortParametersByName(variant->parameterList);
    sortParametersByName(variant->parameterListOnlyForMultiframeCapableConnection);
  }
}

}  // namespace torvex
