#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/RecordStore.h"
#include "core/VariantRecords.h"
#include "core/VehicleRecords.h"

namespace torvex {

// The display-name table: kept by its builder's class for the life of the process.
class MD_AllTexts {
 public:
  // Fills the process-wide table anew, German for "de", English otherwise.
  static MD_AllTexts initAllTexts(const std::string& language);
  // The text of the key in the table's language, or the key itself when the table lacks it (also
  // before any table has been built).
  static std::string getTranslation(const std::string& key);
  // The builder's own list: always empty.
  std::vector<std::string> allElements;
};

// The 18 ECU categories and their display names.
struct MD_AllECUKategorien {
  static MD_AllECUKategorien initAllECUKategorien(const std::string& language, RecordStore& store);
  std::vector<ECUKategorie*> allElements;
  std::vector<std::string> allECUKategorieNamen;
};

// The two global engine ECUs, at 0x12 and 0x13.
struct MD_AllECUs {
  static MD_AllECUs initAllECUs(const std::vector<ECUKategorie*>& allECUKategorien,
                                RecordStore& store);
  std::vector<ECU*> allElements;
};

// The base vehicles with their control units. A variant id that the variant table lacks is not
// attached; one log entry per build names the ids left out.
class MD_AllBaseFahrzeuge {
 public:
  static MD_AllBaseFahrzeuge initAllBaseFahrzeuge(const std::vector<ECUKategorie*>& kategorien,
                                                  const std::vector<ECU*>& allECUX,
                                                  const std::map<int, ECUVariant*>& allECUVariantsX,
                                                  RecordStore& store);
  std::vector<BaseFahrzeug*> allElements;
  BaseFahrzeug* tmpBaseFahrzeug = nullptr;  // the base vehicle being filled, the last one after
  ECU* tmpECU = nullptr;                    // the unit being filled, the last one after

 private:
  struct Build;
  void initUniversalBaseFahrzeug(Build& build);
  void initOnlyBaseFahrzeuge1(Build& build);
  void initOnlyBaseFahrzeuge2(Build& build);
};

// The vehicle series and their models.
struct MD_AllFahrzeugKategorienAndModelle {
  // allTextsX is not read; the model-0 names come from MD_AllTexts.
  static MD_AllFahrzeugKategorienAndModelle initAllFahrzeugKategorienAndModelle(
      const std::vector<ECU*>& allECUs, const std::vector<BaseFahrzeug*>& allBaseFahrzeugeX,
      const void* allTextsX, RecordStore& store);
  std::vector<FahrzeugKategorie*> allElements;
  FahrzeugKategorie* tmpFahrzeugKategorie = nullptr;  // the last series after the build
  FahrzeugModell* tmpFahrzeugModell = nullptr;        // its last model
};

// The engine references: 10 upper-case hex digits -> the engine variant. A variant id that the
// variant table lacks stores nothing; one log entry per build names the ids left out.
struct MD_AllDMERefs {
  static MD_AllDMERefs initAllDMERefs(const std::map<int, ECUVariant*>& allECUVariants);
  std::map<std::string, ECUVariant*> allDMERefsWithECUVariantObjectsX;
  std::map<std::string, std::string> allDMERefsWithECUVariantNamesX;
  ECUVariant* tmpECUVariant = nullptr;  // the variant of the rows at hand; the last one after
};

}  // namespace torvex
