#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/RecordStore.h"
#include "core/VariantRecords.h"
#include "core/VehicleRecords.h"

namespace torvex {

class CodableFahrzeugModell;

// The collections of the compiled-in database: the central object holds them under these names.
struct DatabaseCollections {
  std::vector<std::string> allFehlerTexte;
  std::map<int, std::string> allOBDFehlerTexte;
  std::vector<ECUKategorie*> allECUKategorien;
  std::vector<std::string> allECUKategorieNamen;
  std::vector<ECUParameter*> allECUVariantParameters;
  std::vector<ECU*> allECUs;
  std::map<int, ECUVariant*> allECUVariants;
  std::vector<BaseFahrzeug*> allBaseFahrzeuge;
  std::vector<FahrzeugKategorie*> allFahrzeugKategorien;
  std::map<std::string, std::string> allDMERefsWithECUVariantNames;
  std::map<std::string, ECUVariant*> allDMERefsWithECUVariantObjects;
  std::map<std::string, CodableFahrzeugModell*> allPossibleECUCodings;
};

// The compiled-in database of one display language: every record in one store and the
// collections over them. Built once, then only read; the central object keeps it alive and
// holds a copy of its collections.
struct Database : DatabaseCollections {
  RecordStore records;
};

// Builds the database for a display language ("de" or any other for English). The composition
// root hands in the compiled-in tables; without a builder the database is empty.
using DatabaseBuilder = std::function<std::shared_ptr<const Database>(const std::string& language)>;

}  // namespace torvex
