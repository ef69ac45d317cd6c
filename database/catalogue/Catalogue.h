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

// The base vehicles with their control units.
class MD_AllBaseFahrzeuge {
 public:
  static MD_AllBaseFahrzeuge initAllBaseFahrzeuge(const std::vector<ECUKategorie*>& kategorien,
                                                  const std::vector<ECU*>& allECUX,
                                                  const std::map<int, ECUVariant*>& allECUVariantsX,
                                                  RecordStore& store);
  std::vector<BaseFahrzeug*> allElements;
};

// The vehicle series and their models.
struct MD_AllFahrzeugKategorienAndModelle {
  static MD_AllFahrzeugKategorienAndModelle initAllFahrzeugKategorienAndModelle(
      const std::vector<ECU*>& allECUs, const std::vector<BaseFahrzeug*>& allBaseFahrzeugeX,
      const void* allTextsX, RecordStore& store);
  std::vector<FahrzeugKategorie*> allElements;
};

// The engine references: 10 upper-case hex digits -> the engine variant.
struct MD_AllDMERefs {
  static MD_AllDMERefs initAllDMERefs(const std::map<int, ECUVariant*>& allECUVariants);
  std::map<std::string, ECUVariant*> allDMERefsWithECUVariantObjectsX;
  std::map<std::string, std::string> allDMERefsWithECUVariantNamesX;
};

}  // namespace torvex
