/*
 * Builds the shared database of compiled-in tables for one language. Each builder stores its
 * records in db->records and returns element lists that later builders take as input, so the order
 * of calls follows these dependencies.
 */
#include "database/Database.h"

#include "core/FaultTextTables.h"
#include "database/catalogue/Catalogue.h"
#include "database/coding/ECUCodings.h"
#include "database/parameters/ECUParameters.h"
#include "database/variants/ECUVariants.h"

namespace torvex {

std::shared_ptr<const Database> buildCompiledInDatabase(const std::string& language) {
  auto db = std::make_shared<Database>();
  RecordStore& store = db->records;
  // "de" selects the D fault-text table; any other language, including an empty one, selects E.
  db->allFehlerTexte = language == "de" ? MD_AllFehlerTexteD::init().allElements
                                        : MD_AllFehlerTexteE::init().allElements;
  db->allOBDFehlerTexte = MD_AllOBDTexte::initInLanguage(language).allElements;
  MD_AllTexts::initAllTexts(language);  // the builder keeps its table itself
  {
    auto kategorien = MD_AllECUKategorien::initAllECUKategorien(language, store);
    db->allECUKategorien = std::move(kategorien.allElements);
    db->allECUKategorieNamen = std::move(kategorien.allECUKategorieNamen);
  }
  db->allECUVariantParameters = MD_AllECUParameters::initAllECUParameters(language, store).allElements;
  // ECUs need the categories. Variants need ECUs and parameters, and base vehicles need
  // categories, ECUs and variants.
  db->allECUs = MD_AllECUs::initAllECUs(db->allECUKategorien, store).allElements;
  db->allECUVariants =
      MD_AllECUVariants::initAllECUVariants(language, db->allECUs, db->allECUVariantParameters, store)
          .allElements;
  db->allBaseFahrzeuge = MD_AllBaseFahrzeuge::initAllBaseFahrzeuge(
                             db->allECUKategorien, db->allECUs, db->allECUVariants, store)
                             .allElements;
  // nullptr is passed as the third argument.
  db->allFahrzeugKategorien = MD_AllFahrzeugKategorienAndModelle::initAllFahrzeugKategorienAndModelle(
                                  db->allECUs, db->allBaseFahrzeuge, nullptr, store)
                                  .allElements;
  {
    // The engine references are built from the finished variant list, so this step must run after
    // the variants.
    auto refs = MD_AllDMERefs::initAllDMERefs(db->allECUVariants);
    db->allDMERefsWithECUVariantNames = std::move(refs.allDMERefsWithECUVariantNamesX);
    db->allDMERefsWithECUVariantObjects = std::move(refs.allDMERefsWithECUVariantObjectsX);
  }
  db->allPossibleECUCodings = MD_AllECUCodings::initAllECUCodings(store).allElements;
  // Callers receive a const view. Every record in db->records lives as long as the last shared_ptr
  // to this database.
  return db;
}

}  // namespace torvex
