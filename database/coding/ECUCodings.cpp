/*
 * Builds the in-memory coding model from the static coding tables. allModels() lists the chassis
 * tables, and MD_AllECUCodings walks them model by unit by variant by parameter by value, creating
 * each object through the RecordStore. It tracks the current parent in the tmp* members, so each
 * init method relies on its caller having set the level above it. After all models it adds an
 * empty "default" model. getCodableFahrzeugFromTable resolves chassis names through an alias table
 * and falls back to that default.
 */
#include "database/coding/ECUCodings.h"

#include <string>

#include "database/coding/CodingTables.h"
#include "database/coding/CodingTables2.h"
#include "platform/LocalizedStrings.h"

namespace torvex {

namespace coding {

// The chassis models in build order.
std::span<const CodableModelRow> allModels() {
  // Each *Units() call runs on the first call of allModels(), which fills the function-local
  // static array.
  static const CodableModelRow models[] = {
      {"E65", e65Units()}, {"E89", e89Units()}, {"E60", e60Units()},
      {"E70", e70Units()}, {"R56", r56Units()},
  };
  return models;
}

}  // namespace coding

namespace {
// Builds a localization key by appending name to prefix. For example, "CodingStrings_Value_" plus
// "aktiv" looks up "CodingStrings_Value_aktiv".
std::string text(std::string_view prefix, std::string_view name) {
  std::string key(prefix);
  key.append(name);
  return localizedString(key);
}
}  // namespace

MD_AllECUCodings MD_AllECUCodings::initAllECUCodings(RecordStore& store) {
  MD_AllECUCodings builder(store);
  builder.addAllECUCodings();
  return builder;
}

void MD_AllECUCodings::addAllECUCodings() {
  // The empty "default" model is inserted last. It can displace only a model that is itself named
  // "default".
  for (const auto& model : coding::allModels()) initCodableFahrzeugModell(model);
  initCodableFahrzeugModell_default();
}

void MD_AllECUCodings::initCodableFahrzeugModell(const coding::CodableModelRow& model) {
  // Must be set before the units are walked, because initCodableECU appends to tmpFahrzeug.
  tmpFahrzeug = store_->make<CodableFahrzeugModell>();
  tmpFahrzeug->name = std::string(model.name);
  for (const auto& unit : model.units) initCodableECU(unit);
  // insert_or_assign lets a later model with the same name replace this map entry.
  allElements.insert_or_assign(tmpFahrzeug->name, tmpFahrzeug);
}

void MD_AllECUCodings::initCodableFahrzeugModell_default() {
  tmpFahrzeug = store_->make<CodableFahrzeugModell>();
  tmpFahrzeug->name = "default";
  allElements.insert_or_assign(tmpFahrzeug->name, tmpFahrzeug);
}

void MD_AllECUCodings::initCodableECU(const coding::CodableECURow& unit) {
  tmpECU = store_->make<CodableECU>();
  tmpECU->name = std::string(unit.name);
  tmpECU->ecuID = unit.ecuID;
  // The unit is attached to the model first, then initCodingIndexVariant fills its variants
  // through tmpECU.
  tmpFahrzeug->codableECUsForFahrzeug.push_back(tmpECU);
  for (const auto& variant : unit.variants) initCodingIndexVariant(variant);
}

void MD_AllECUCodings::initCodingIndexVariant(const coding::CodingVariantRow& variant) {
  tmpECUVariant = store_->make<CodableECUCodingIndexVariant>();
  tmpECUVariant->name = tmpECU->name;  // before the parameters: it chooses their fix-up
  tmpECU->possibleCodingIndexVariants.push_back(tmpECUVariant);
  tmpECUVariant->codingIndex = variant.codingIndex;
  for (auto id : variant.lineIds) tmpECUVariant->lineNumbers.push_back(std::string(id));
  for (const auto& possibility : variant.possibilities) initPossibility(possibility);
}

void MD_AllECUCodings::initPossibility(const coding::CodingPossibilityRow& row) {
  // Name and description come from the same row name under two prefixes.
  std::string name = text("CodingStrings_PossibilityName_", row.name);
  std::string description = text("CodingStrings_PossibilityDesc_", row.name);
  // The parameter is built with a reference to the current variant, so tmpECUVariant must already
  // be set.
  tmpCodingPossibility = store_->make<CodingPossibilityForECU>(
      *tmpECUVariant, row.lineId, row.position, row.mask, std::move(name), std::move(description));
  tmpECUVariant->possibleECUCodings.push_back(tmpCodingPossibility);
  for (const auto& value : row.values) {
    std::string valueText = text("CodingStrings_Value_", value.name);
    // isDoubleWord picks the two-byte overload. value is the byte at the position and value2 the
    // next byte.
    if (value.isDoubleWord)
      tmpCodingPossibility->addCodingValue(std::move(valueText), value.value, value.value2);
    else
      tmpCodingPossibility->addCodingValue(std::move(valueText), value.value);
  }
}

CodableFahrzeugModell* MD_AllECUCodings::getCodableFahrzeugFromTable(
    const std::map<std::string, CodableFahrzeugModell*>& table, const std::string& modellName) {
  // Maps chassis names onto the table built for another model. For example, "E90" is looked up as
  // "E89".
  static const std::map<std::string, std::string> shared = {
      {"E84", "E89"},     {"E87", "E89"},       {"E88", "E89"},     {"E82", "E89"},
      {"E90", "E89"},     {"E91", "E89"},       {"E92", "E89"},     {"E93", "E89"},
      {"E60 E61", "E60"}, {"E60 E61 M", "E60"}, {"E63 E64", "E60"}, {"E63 E64 M", "E60"},
  };
  auto alias = shared.find(modellName);
  const std::string& key = alias == shared.end() ? modellName : alias->second;
  auto it = table.find(key);
  if (it != table.end()) return it->second;
  // Unknown names fall back to "default". nullptr comes back only when the table has no "default"
  // entry either.
  it = table.find("default");
  return it == table.end() ? nullptr : it->second;
}

}  // namespace torvex
