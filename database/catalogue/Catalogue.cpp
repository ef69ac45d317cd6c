#include "database/catalogue/Catalogue.h"

namespace torvex {

// The catalogue's tables are filled by the catalogue work; until then every builder hands over
// an empty collection.

MD_AllTexts MD_AllTexts::initAllTexts(const std::string&) { return {}; }

MD_AllECUKategorien MD_AllECUKategorien::initAllECUKategorien(const std::string&, RecordStore&) {
  return {};
}

MD_AllECUs MD_AllECUs::initAllECUs(const std::vector<ECUKategorie*>&, RecordStore&) { return {}; }

MD_AllBaseFahrzeuge MD_AllBaseFahrzeuge::initAllBaseFahrzeuge(const std::vector<ECUKategorie*>&,
                                                              const std::vector<ECU*>&,
                                                              const std::map<int, ECUVariant*>&,
                                                              RecordStore&) {
  return {};
}

MD_AllFahrzeugKategorienAndModelle
MD_AllFahrzeugKategorienAndModelle::initAllFahrzeugKategorienAndModelle(
    const std::vector<ECU*>&, const std::vector<BaseFahrzeug*>&, const void*, RecordStore&) {
  return {};
}

MD_AllDMERefs MD_AllDMERefs::initAllDMERefs(const std::map<int, ECUVariant*>&) { return {}; }

}  // namespace torvex
