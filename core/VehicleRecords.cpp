/*
 * Holds the static vehicle records and their lookups. Each base vehicle gets new, empty copies of
 * the global categories, and each model adds an engine category of its own at the front of its
 * list. The chassis tests search the base vehicle's name for code substrings; isFModel also checks
 * the central object's current selection.
 */
#include "core/VehicleRecords.h"

#include "core/Bytes.h"
#include "core/MainDataManager.h"
#include "core/VariantRecords.h"

namespace torvex {

std::string ECUKategorie::getName() const {
  MainDataManager* mdm = MainDataManager::mainDataManager();
  // Returns an empty name in three cases: there is no central object, the index is negative, or
  // the index is at or past the end of the name list.
  if (!mdm || nameIndex < 0 || static_cast<size_t>(nameIndex) >= mdm->allECUKategorieNamen.size())
    return {};
  return mdm->allECUKategorieNamen[static_cast<size_t>(nameIndex)];
}

void ECU::addECUVariant(ECUVariant* variant) {
  // Duplicates are not checked, so adding the same variant twice lists it twice.
  ECUVariants.push_back(variant);
  variant->setEcu(this);
}

BaseFahrzeug::BaseFahrzeug(std::string name, const std::vector<ECUKategorie*>& kategorien,
                           RecordStore& store)
    : name(std::move(name)) {
  // Every entry of kategorien must be non-null, because each one is dereferenced below.
  ecuKategorien.reserve(kategorien.size());
  // Only nameIndex is copied. Each base vehicle gets its own empty ecus list, so filling it never
  // changes the global category or another vehicle.
  for (const ECUKategorie* k : kategorien)
    ecuKategorien.push_back(store.make<ECUKategorie>(k->nameIndex));
}

// allBaseFahrzeuge.at() throws std::out_of_range for a bad baseFahrzeugIndex, so no model is built
// with a dangling base vehicle.
FahrzeugModell::FahrzeugModell(std::string name, int32_t shortNameLength, int baseFahrzeugIndex,
                               const std::vector<BaseFahrzeug*>& allBaseFahrzeuge,
                               RecordStore& store)
    : name(std::move(name)),
      shortNameLength(shortNameLength),
      baseFahrzeug(allBaseFahrzeuge.at(static_cast<size_t>(baseFahrzeugIndex))) {
  // addECUToEngineKategory relies on this category being first.
  ecuKategorien.push_back(store.make<ECUKategorie>(0));
}

void FahrzeugModell::addECUToEngineKategory(int index, const std::vector<ECU*>& allECUs) {
  // at() throws for an index outside allECUs.
  ecuKategorien.front()->ecus.push_back(allECUs.at(static_cast<size_t>(index)));
}

// Categories with no ECUs are skipped. A model whose engine category is still empty yields only
// the base vehicle's filled categories.
std::vector<ECUKategorie*> FahrzeugModell::getAllPossibleECUKategories() const {
  std::vector<ECUKategorie*> out;
  for (ECUKategorie* k : ecuKategorien)
    if (!k->ecus.empty()) out.push_back(k);
  if (baseFahrzeug)
    for (ECUKategorie* k : baseFahrzeug->ecuKategorien)
      if (!k->ecus.empty()) out.push_back(k);
  return out;
}

bool FahrzeugModell::isDS3Compatible() const {
  // Binding the temporary to a const reference keeps it alive for the function. With no base
  // vehicle the name is empty, no substring matches, and the answer is true.
  const std::string& base = baseFahrzeug ? baseFahrzeug->name : std::string();
  // This is a substring test, so a name such as "E60 E61" matches both "E60" and "E61".
  for (const char* chassis : {"E46", "E53", "E83", "E85", "R50"})
    if (contains(base, chassis)) return false;
  return true;
}

bool FahrzeugModell::isFModel() const {
  const std::string& base = baseFahrzeug ? baseFahrzeug->name : std::string();
  for (const char* chassis : {"F01", "F07", "F10", "F20", "F25", "F30"})
    if (contains(base, chassis)) return true;
  // The automatic engine recognition entry of the first series also speaks the F services.
  MainDataManager* mdm = MainDataManager::mainDataManager();
  // This returns true even for a chassis not listed above, as long as series 0 and model 1 are the
  // current selection.
  return mdm && mdm->ausgewahlteFahrzeugKategorieIndex == 0 &&
         mdm->ausgewahltesFahrzeugModellIndex == 1;
}

}  // namespace torvex
