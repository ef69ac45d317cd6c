#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/RecordStore.h"
#include "core/VariantRecords.h"
#include "core/VehicleRecords.h"

namespace torvex::test {

// The catalogue built the way the central object builds it, in a store of its own. The variant
// map is made here: with `everyVariant` it holds a variant for every id from 1 to 986, so that it
// holds every id the catalogue names; otherwise it starts empty.
struct BuiltCatalogue {
  explicit BuiltCatalogue(const std::string& language = "en", bool everyVariant = true);

  BaseFahrzeug* base(const std::string& name) const;
  FahrzeugModell* modell(size_t series, size_t index) const;

  RecordStore store;
  std::vector<std::string> kategorieNamen;
  std::vector<ECUKategorie*> kategorien;
  std::vector<ECU*> engineECUs;
  std::map<int, ECUVariant*> variants;
  std::vector<BaseFahrzeug*> baseFahrzeuge;
  std::vector<FahrzeugKategorie*> series;
};

// Every unit of a base vehicle: categories in order, units in list order.
std::vector<ECU*> unitsOf(const BaseFahrzeug& base);
// The number of variant entries over all units of the base vehicles.
size_t attachmentsOf(const std::vector<BaseFahrzeug*>& bases);
// The ids of the variant entries of one unit, in order.
std::vector<int> variantIdsOf(const ECU& ecu);

}  // namespace torvex::test
