/*
 * Builds the catalogue the way MainDataManager does, in order: translations, categories, engine
 * ECUs, optionally one variant per id, base vehicles, then series with their models, all owned by
 * the struct's store. Small helpers then find base vehicles by name and models by position, and
 * flatten a base vehicle's units and a unit's variant ids.
 */
#include "CatalogueTestSupport.h"

#include "database/catalogue/Catalogue.h"

namespace torvex::test {

BuiltCatalogue::BuiltCatalogue(const std::string& language, bool everyVariant) {
  // Built first: the series builder takes no language, so the recognition entry's name follows
  // this table.
  MD_AllTexts::initAllTexts(language);
  auto k = MD_AllECUKategorien::initAllECUKategorien(language, store);
  kategorien = k.allElements;
  kategorieNamen = k.allECUKategorieNamen;
  engineECUs = MD_AllECUs::initAllECUs(kategorien, store).allElements;
  if (everyVariant)
    for (int id = 1; id <= 986; ++id)
      variants.emplace(id, store.make<ECUVariant>(std::to_string(id), id));
  baseFahrzeuge = MD_AllBaseFahrzeuge::initAllBaseFahrzeuge(kategorien, engineECUs, variants, store)
                      .allElements;
  series = MD_AllFahrzeugKategorienAndModelle::initAllFahrzeugKategorienAndModelle(
               engineECUs, baseFahrzeuge, nullptr, store)
               .allElements;
}

// Linear search returning the first base vehicle with exactly this name, or null.
BaseFahrzeug* BuiltCatalogue::base(const std::string& name) const {
  for (BaseFahrzeug* b : baseFahrzeuge)
    if (b->name == name) return b;
  return nullptr;
}

FahrzeugModell* BuiltCatalogue::modell(size_t s, size_t index) const {
  // at() throws std::out_of_range for a series or model index past the end.
  return series.at(s)->fahrzeugModelle.at(index);
}

std::vector<ECU*> unitsOf(const BaseFahrzeug& base) {
  std::vector<ECU*> out;
  for (const ECUKategorie* k : base.ecuKategorien)
    out.insert(out.end(), k->ecus.begin(), k->ecus.end());
  return out;
}

size_t attachmentsOf(const std::vector<BaseFahrzeug*>& bases) {
  size_t n = 0;
  for (const BaseFahrzeug* b : bases)
    for (const ECU* ecu : unitsOf(*b)) n += ecu->ECUVariants.size();
  return n;
}

std::vector<int> variantIdsOf(const ECU& ecu) {
  std::vector<int> ids;
  for (const ECUVariant* v : ecu.ECUVariants) ids.push_back(v->id);
  return ids;
}

}  // namespace torvex::test
