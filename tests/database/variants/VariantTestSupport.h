#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/RecordStore.h"
#include "core/VariantRecords.h"
#include "core/VehicleRecords.h"
#include "database/variants/ECUVariants.h"

namespace torvex::test {

// The two global engine ECUs and a full-length parameter table made by the test itself: rows
// 1822 to 2955 request with 6-character identifiers, all others with 16 characters. Display
// names are scrambled so that the sort has work to do; rows 27 and 28 share their German name and
// differ in English only by a no-break space.
struct VariantFixture {
  RecordStore store;
  std::vector<ECU*> engineECUs;
  std::vector<ECUParameter*> parameters;
  MD_AllECUVariants table;

  explicit VariantFixture(const std::string& language = "en", bool withParameters = true,
                          bool withECUs = true);

  static std::string germanName(int row);
  static std::string englishName(int row);

  ECUVariant* variant(int id) const {
    auto it = table.allElements.find(id);
    return it == table.allElements.end() ? nullptr : it->second;
  }
};

// The raw builder data of one builder, nullptr when the table does not hold that builder yet.
const variants::VariantDef* builderDef(int builder);

// Number of builders in the table so far.
int builtBuilders();

}  // namespace torvex::test
