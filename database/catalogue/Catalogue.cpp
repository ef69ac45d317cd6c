/*
 * Builds the in-memory vehicle catalogue from compiled-in tables: display names, the ECU
 * categories, two global engine ECUs, base vehicles with their control units, vehicle series with
 * their models, and engine references. Each builder walks its tables once, creates records through
 * the caller's RecordStore and returns a value that holds pointers to them. Later builders take
 * earlier results: base vehicles take the category list, and series take the global ECUs and the
 * base vehicles. The first model name of each series comes from the process-wide text table, so
 * the key itself becomes that name unless initAllTexts ran first. Base vehicles and engine
 * references skip variant ids missing from the variant map and log one summary per build.
 */
#include "database/catalogue/Catalogue.h"

#include <mutex>
#include <optional>
#include <set>

#include "core/AnswerText.h"
#include "core/Log.h"
#include "database/catalogue/CatalogueTables.h"

namespace torvex {

namespace {

using catalogue::kKategorieCount;

// The ECU categories: index = name index, German for "de", English otherwise.
struct KategorieNameRow {
  const char* german;
  const char* english;
};

// Position i names the category record that initAllECUKategorien creates with index i, so row
// order fixes each category's index.
constexpr KategorieNameRow kKategorieNamen[kKategorieCount] = {
    {"Motorsteuerung", "Motor Control"},
    {"ABS/DSC/Bremse", "ABS / DSC / Brake"},
    {"Airbag", "Airbag"},
    {"Getriebesteuerung", "Transmission Control"},
    {"Instrumentierung", "Instrumentation"},
    {"Licht-/Regensteuerung", "Light/Rain Control"},
    {"Heizung/Klima", "Heating / AC"},
    {"Wegfahrsperre", "Immobilizer System"},
    {"Einparkhilfe/PDC", "Park distance control / PDC"},
    {"Geschw.-/Abstandsregelung", "Cruise Control"},
    {"Schiebedach / Verdeck", "Sunroof / Roof"},
    {"Audio/Navi/Kommunikation", "Audio / Navigation / Communication"},
    {"Sitze", "Seats"},
    {"Systeme", "Systems"},
    {"DiebstahlWarnanlage", "Anti-theft alarm system"},
    {"Fahrwerk", "Chassis"},
    {"Body", "Body"},
    {"Andere", "Other"},
};

// The global engine ECUs, by position.
struct EngineECURow {
  const char* name;
  uint8_t address;
};

// The series builder passes positions 0 and 1 of the ECU list built from these rows to
// addECUToEngineKategory.
constexpr EngineECURow kEngineECUs[] = {
    {"Engine ECU / Motorsteuerung", 0x12},
    {"Engine ECU / Motorsteuerung 13", 0x13},
};

// The display-name table. Only the name of the automatic engine recognition entry is looked up.
struct TextRow {
  const char* key;
  const char* german;
  const char* english;
};

// Shared by kTexts and the series builder, which looks up the name of each series' first model
// under this key.
constexpr const char* kAutomaticEngineRecognitionKey = "all/alle";

constexpr TextRow kTexts[] = {
    {kAutomaticEngineRecognitionKey, "Automatische Motorerkennung", "Automatic engine recognition"},
};

// The process-wide display-name table; absent until the first build.
std::mutex& textsMutex() {
  static std::mutex m;
  return m;
}

// Empty until initAllTexts runs, which lets getTranslation tell "never built" from "key missing".
// Reads and writes go through textsMutex.
std::optional<std::map<std::string, std::string>>& texts() {
  static std::optional<std::map<std::string, std::string>> table;
  return table;
}

// Counts what a build leaves out because the variant table lacks the variant, and writes one
// log entry about it at the end of the build.
class SkippedVariants {
 public:
  // Counts attachments that were made, toward the total only.
  void attached(int count) { total_ += count; }
  // A unit was built but its variant id was not in the map. The id is recorded for the log line.
  void skipped(int variantId, int count) {
    total_ += count;
    skipped_ += count;
    ids_.insert(variantId);
  }
  // The category index was out of range, so neither the unit nor its attachments exist. No id is
  // recorded.
  void skippedUnit(int attachments) {
    total_ += attachments;
    skipped_ += attachments;
    ++units_;
  }

  // Silent when nothing was skipped. For example, 3 skipped of 10 with ids {7} gives "3 of 10
  // variant attachments skipped; variant ids not in the variant table: 7". Ids appear in ascending
  // order because they are kept in a set.
  void log(const std::string& name, const char* what) const {
    if (skipped_ == 0) return;
    std::string message =
        std::to_string(skipped_) + " of " + std::to_string(total_) + " " + what + " skipped";
    if (!ids_.empty()) {
      message += "; variant ids not in the variant table:";
      const char* separator = " ";
      for (int id : ids_) {
        message += separator + std::to_string(id);
        separator = ", ";
      }
    }
    if (units_ > 0)
      message += "; " + std::to_string(units_) + " units not built, category not in the list";
    Log::myLogI(name, message);
  }

 private:
  int total_ = 0;
  int skipped_ = 0;
  int units_ = 0;
  std::set<int> ids_;
};

ECUVariant* findVariant(const std::map<int, ECUVariant*>& variants, int id) {
  auto it = variants.find(id);
  return it == variants.end() ? nullptr : it->second;
}

// A pair of the table's own upper-case hex digits.
int hexPair(const char* text) { return hexPairValue(std::string_view(text, 2)).value_or(0); }

}  // namespace

// ---- Display names

MD_AllTexts MD_AllTexts::initAllTexts(const std::string& language) {
  const bool german = language == "de";
  std::lock_guard guard(textsMutex());
  // emplace replaces any earlier table, so a second call with another language discards every
  // earlier entry.
  auto& table = texts().emplace();
  for (const TextRow& row : kTexts)
    table.insert_or_assign(row.key, german ? row.german : row.english);
  // The returned builder's allElements stays empty; the table lives only in the static.
  return {};
}

std::string MD_AllTexts::getTranslation(const std::string& key) {
  std::lock_guard guard(textsMutex());
  const auto& table = texts();
  // Before any build, every key comes back unchanged.
  if (!table) return key;
  auto it = table->find(key);
  return it == table->end() ? key : it->second;
}

// ---- Categories and the global engine ECUs

MD_AllECUKategorien MD_AllECUKategorien::initAllECUKategorien(const std::string& language,
                                                              RecordStore& store) {
  const bool german = language == "de";
  MD_AllECUKategorien builder;
  for (const KategorieNameRow& row : kKategorieNamen)
    builder.allECUKategorieNamen.emplace_back(german ? row.german : row.english);
  // One category record per name, each constructed with its index.
  for (size_t i = 0; i < builder.allECUKategorieNamen.size(); ++i)
    builder.allElements.push_back(store.make<ECUKategorie>(static_cast<int32_t>(i)));
  return builder;
}

MD_AllECUs MD_AllECUs::initAllECUs(const std::vector<ECUKategorie*>& allECUKategorien,
                                   RecordStore& store) {
  MD_AllECUs builder;
  // The engine ECUs go into the first category, or get a null category when the list is empty.
  ECUKategorie* engine = allECUKategorien.empty() ? nullptr : allECUKategorien.front();
  for (const EngineECURow& row : kEngineECUs)
    builder.allElements.push_back(store.make<ECU>(row.name, row.address, engine));
  return builder;
}

// ---- Base vehicles

struct MD_AllBaseFahrzeuge::Build {
  MD_AllBaseFahrzeuge& builder;
  const std::vector<ECUKategorie*>& kategorien;
  const std::map<int, ECUVariant*>& variants;
  RecordStore& store;
  SkippedVariants skipped;

  void addBaseFahrzeug(const char* name) {
    builder.tmpBaseFahrzeug = store.make<BaseFahrzeug>(name, kategorien, store);
    builder.allElements.push_back(builder.tmpBaseFahrzeug);
  }

  // One unit in the category of that index, given the variant `count` times.
  void addECU(uint8_t address, uint8_t kategorie, const char* name, int variantId, int count) {
    // Checked against the runtime category list. An out-of-range unit is not created at all.
    if (kategorie >= kategorien.size()) {
      skipped.skippedUnit(count);
      return;
    }
    builder.tmpECU = store.make<ECU>(name, address, kategorien[kategorie]);
    // The unit joins the base vehicle even when its variant is missing below; only the attachment
    // is skipped. This needs addBaseFahrzeug to have set tmpBaseFahrzeug first.
    builder.tmpBaseFahrzeug->ecuKategorien[kategorie]->ecus.push_back(builder.tmpECU);
    ECUVariant* variant = findVariant(variants, variantId);
    if (!variant) {
      skipped.skipped(variantId, count);
      return;
    }
    // The same variant is attached count times to one unit.
    for (int i = 0; i < count; ++i) builder.tmpECU->addECUVariant(variant);
    skipped.attached(count);
  }
};

MD_AllBaseFahrzeuge MD_AllBaseFahrzeuge::initAllBaseFahrzeuge(
    const std::vector<ECUKategorie*>& kategorien, const std::vector<ECU*>& /*allECUX*/,
    const std::map<int, ECUVariant*>& allECUVariantsX, RecordStore& store) {
  MD_AllBaseFahrzeuge builder;
  // One SkippedVariants spans all three blocks, so a single log line covers the whole build.
  Build build{builder, kategorien, allECUVariantsX, store, {}};
  // This order fixes the positions in allElements: Universal first, then the first block, then the
  // second.
  builder.initUniversalBaseFahrzeug(build);
  builder.initOnlyBaseFahrzeuge1(build);
  builder.initOnlyBaseFahrzeuge2(build);
  build.skipped.log("-[MD_AllBaseFahrzeuge initAllBaseFahrzeuge:allECUX:allECUVariantsX:]",
                    "variant attachments");
  return builder;
}

void MD_AllBaseFahrzeuge::initUniversalBaseFahrzeug(Build& build) {
  build.addBaseFahrzeug("Universal");
  for (const catalogue::ECURow& row : catalogue::universalRows())
    build.addECU(row.address, row.kategorie, row.name, row.variantId, row.count);
}

void MD_AllBaseFahrzeuge::initOnlyBaseFahrzeuge1(Build& build) {
  const auto shared = catalogue::sharedRows();
  for (const catalogue::SharedBaseFahrzeugTable& table : catalogue::firstBlock()) {
    build.addBaseFahrzeug(table.name);
    for (const catalogue::SharedRowUse& use : table.rows) {
      // Row numbers start at 1, so row 1 is shared[0]. Address, category and name come from the
      // shared row; the variant and count come from this base vehicle's use.
      const catalogue::SharedECURow& row = shared[use.row - 1];
      build.addECU(row.address, row.kategorie, row.name, use.variantId, use.count);
    }
  }
}

void MD_AllBaseFahrzeuge::initOnlyBaseFahrzeuge2(Build& build) {
  for (const catalogue::BaseFahrzeugTable& table : catalogue::secondBlock()) {
    build.addBaseFahrzeug(table.name);
    for (const catalogue::ECURow& row : table.rows)
      build.addECU(row.address, row.kategorie, row.name, row.variantId, row.count);
  }
}

// ---- Series and models

MD_AllFahrzeugKategorienAndModelle
MD_AllFahrzeugKategorienAndModelle::initAllFahrzeugKategorienAndModelle(
    const std::vector<ECU*>& allECUs, const std::vector<BaseFahrzeug*>& allBaseFahrzeugeX,
    const void* /*allTextsX*/, RecordStore& store) {
  MD_AllFahrzeugKategorienAndModelle builder;
  auto addModell = [&](const std::string& name, int baseFahrzeugIndex, bool withSecondEngineECU) {
    builder.tmpFahrzeugModell =
        store.make<FahrzeugModell>(name, 0, baseFahrzeugIndex, allBaseFahrzeugeX, store);
    // Every model gets the first global engine ECU; the second only when its flag is set.
    builder.tmpFahrzeugModell->addECUToEngineKategory(0, allECUs);
    if (withSecondEngineECU) builder.tmpFahrzeugModell->addECUToEngineKategory(1, allECUs);
    builder.tmpFahrzeugKategorie->fahrzeugModelle.push_back(builder.tmpFahrzeugModell);
  };
  for (const catalogue::SeriesRow& series : catalogue::seriesRows()) {
    builder.tmpFahrzeugKategorie = store.make<FahrzeugKategorie>(series.name);
    builder.allElements.push_back(builder.tmpFahrzeugKategorie);
    // The first model of each series is the automatic engine recognition entry, named from the
    // text table.
    addModell(MD_AllTexts::getTranslation(kAutomaticEngineRecognitionKey), series.baseFahrzeugIndex,
              series.recognitionWithSecondEngineECU);
    for (const catalogue::ModellRow& modell : series.modelle)
      addModell(modell.name,
                modell.baseFahrzeugIndex >= 0 ? modell.baseFahrzeugIndex : series.baseFahrzeugIndex,
                modell.withSecondEngineECU);
  }
  return builder;
}

// ---- Engine references

MD_AllDMERefs MD_AllDMERefs::initAllDMERefs(const std::map<int, ECUVariant*>& allECUVariants) {
  MD_AllDMERefs builder;
  std::map<int, std::string> engineNames;
  // emplace keeps the first name when a variant id repeats.
  for (const catalogue::EngineNameRow& row : catalogue::engineNameRows())
    engineNames.emplace(row.variantId, row.name);

  SkippedVariants skipped;
  int currentId = 0;
  for (const catalogue::DMERefRow& row : catalogue::dmeRefRows()) {
    auto name = engineNames.find(row.variantId);
    // The name map is filled even when the variant is missing. Without a name row, the decimal id
    // is used, so id 42 becomes "42".
    builder.allDMERefsWithECUVariantNamesX.insert_or_assign(
        row.key, name != engineNames.end() ? name->second : std::to_string(row.variantId));
    // The lookup runs only when the id changes. Table ids are at least 1, so the first row always
    // triggers it from currentId 0. If rows of one variant were scattered, results would be the
    // same with more lookups.
    if (row.variantId != currentId) {  // the rows of one variant stand together
      currentId = row.variantId;
      builder.tmpECUVariant = findVariant(allECUVariants, currentId);
    }
    ECUVariant* variant = builder.tmpECUVariant;
    if (!variant) {
      skipped.skipped(row.variantId, 1);
      continue;
    }
    skipped.attached(1);
    builder.allDMERefsWithECUVariantObjectsX.insert_or_assign(row.key, variant);
    // The key splits into five pairs at offsets 0, 2, 4, 6 and 8. A pair that does not parse reads
    // as 0.
    const int kind = hexPair(row.key);
    variant->addDMERef(kind, hexPair(row.key + 2), hexPair(row.key + 4), hexPair(row.key + 6),
                       hexPair(row.key + 8));
    // The first pair decides the flag: a key starting "08" marks the variant new; any other kind
    // marks it old.
    if (kind == 8)
      variant->setIsNew(true);
    else
      variant->setIsOld(true);
  }
  skipped.log("-[MD_AllDMERefs initAllDMERefs:]", "engine references");
  return builder;
}

}  // namespace torvex
