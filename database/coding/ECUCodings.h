#pragma once

#include <map>
#include <string>

#include "core/CodingModel.h"
#include "core/RecordStore.h"

namespace torvex {

namespace coding {
struct CodableModelRow;
struct CodableECURow;
struct CodingVariantRow;
struct CodingPossibilityRow;
}  // namespace coding

// The builder of the coding database: model name -> coding model. It builds the models in
// their fixed order ("E65", "E89", "E60", "E70", "R56", then "default" without units), each
// unit, variant and parameter from the constant tables, one depth-first pass. Its cursors hand
// the object under construction from one step to the next; only allElements is kept.
class MD_AllECUCodings {
 public:
  // Builds the whole database; every record is made in the store.
  static MD_AllECUCodings initAllECUCodings(RecordStore& store);

  // The model for a base-vehicle name: "E84", "E87", "E88", "E82", "E90", "E91", "E92" and
  // "E93" share "E89"; "E60 E61", "E60 E61 M", "E63 E64" and "E63 E64 M" share "E60"; any other
  // name is its own key (exact text). Without an entry the model "default"; nothing when even
  // that is missing.
  static CodableFahrzeugModell* getCodableFahrzeugFromTable(
      const std::map<std::string, CodableFahrzeugModell*>& table, const std::string& modellName);

  std::map<std::string, CodableFahrzeugModell*> allElements;

 private:
  explicit MD_AllECUCodings(RecordStore& store) : store_(&store) {}

  void addAllECUCodings();
  // Model builders: the model in tmpFahrzeug, its units, then stored under its name.
  void initCodableFahrzeugModell(const coding::CodableModelRow& model);
  void initCodableFahrzeugModell_default();
  // Unit builder: the unit appended to tmpFahrzeug, then variant by variant its line ids and
  // parameters; each variant is named after its unit before its parameters are made.
  void initCodableECU(const coding::CodableECURow& unit);
  void initCodingIndexVariant(const coding::CodingVariantRow& variant);
  // Parameter builder: made for tmpECUVariant, appended to it, then its values in order.
  void initPossibility(const coding::CodingPossibilityRow& possibility);

  RecordStore* store_;
  CodableECU* tmpECU = nullptr;
  CodableECUCodingIndexVariant* tmpECUVariant = nullptr;
  CodableFahrzeugModell* tmpFahrzeug = nullptr;
  CodingPossibilityForECU* tmpCodingPossibility = nullptr;
};

}  // namespace torvex
