#pragma once

// The rows of the vehicle catalogue as compiled-in tables. Each builder of Catalogue.h walks one
// kind of table with one loop; the tables themselves live in the data files of this folder.

#include <cstddef>
#include <cstdint>
#include <span>

namespace torvex::catalogue {

inline constexpr int kKategorieCount = 18;
inline constexpr int kBaseFahrzeugCount = 28;

// One control unit of a base vehicle: it attaches `count` times the variant `variantId`.
struct ECURow {
  uint8_t address;
  uint8_t kategorie;
  const char* name;
  int16_t variantId;
  uint8_t count;
};

struct BaseFahrzeugTable {
  const char* name;
  std::span<const ECURow> rows;
};

// Base vehicles 1 to 16 share their rows: a shared row is address, category and name, and each
// base vehicle lists the rows it holds (numbered from 1) with the variant each unit attaches.
struct SharedECURow {
  uint8_t address;
  uint8_t kategorie;
  const char* name;
};

struct SharedRowUse {
  uint16_t row;
  int16_t variantId;
  uint8_t count;
};

struct SharedBaseFahrzeugTable {
  const char* name;
  std::span<const SharedRowUse> rows;
};

// One model of a series. baseFahrzeugIndex -1 takes the series' base vehicle.
struct ModellRow {
  const char* name;
  int8_t baseFahrzeugIndex = -1;
  bool withSecondEngineECU = false;
};

// One vehicle series; `modelle` are the models after the automatic engine recognition entry,
// which holds the second engine ECU too where recognitionWithSecondEngineECU says so.
struct SeriesRow {
  const char* name;
  uint8_t baseFahrzeugIndex;
  std::span<const ModellRow> modelle;
  bool recognitionWithSecondEngineECU = false;
};

// One engine reference: 10 upper-case hex digits, the kind first, and its variant.
struct DMERefRow {
  int16_t variantId;
  const char* key;
};

struct EngineNameRow {
  int16_t variantId;
  const char* name;
};

// The tables.
std::span<const ECURow> universalRows();
std::span<const SharedECURow> sharedRows();
std::span<const SharedBaseFahrzeugTable> firstBlock();
std::span<const BaseFahrzeugTable> secondBlock();
std::span<const SeriesRow> seriesRows();
std::span<const DMERefRow> dmeRefRows();
std::span<const EngineNameRow> engineNameRows();

// Compile-time checks of the tables: every unit attaches a variant at least once into a category
// that exists, every shared row number exists, every model names a base vehicle that exists, and
// every reference is 10 upper-case hex digits.
constexpr bool rowsAreValid(std::span<const ECURow> rows) {
  for (const ECURow& r : rows)
    if (r.kategorie >= kKategorieCount || r.count < 1 || r.variantId < 1 || !r.name) return false;
  return true;
}

constexpr bool rowsAreValid(std::span<const BaseFahrzeugTable> tables) {
  for (const BaseFahrzeugTable& t : tables)
    if (!rowsAreValid(t.rows)) return false;
  return true;
}

constexpr bool rowsAreValid(std::span<const SharedBaseFahrzeugTable> tables,
                            size_t sharedRowCount) {
  for (const SharedBaseFahrzeugTable& t : tables)
    for (const SharedRowUse& u : t.rows)
      if (u.row < 1 || u.row > sharedRowCount || u.count < 1 || u.variantId < 1) return false;
  return true;
}

constexpr bool rowsAreValid(std::span<const SharedECURow> rows) {
  for (const SharedECURow& r : rows)
    if (r.kategorie >= kKategorieCount || !r.name) return false;
  return true;
}

constexpr bool rowsAreValid(std::span<const SeriesRow> series) {
  for (const SeriesRow& s : series) {
    if (s.baseFahrzeugIndex >= kBaseFahrzeugCount) return false;
    for (const ModellRow& m : s.modelle)
      if (m.baseFahrzeugIndex >= kBaseFahrzeugCount || !m.name) return false;
  }
  return true;
}

constexpr bool rowsAreValid(std::span<const DMERefRow> rows) {
  for (const DMERefRow& r : rows) {
    int length = 0;
    for (const char* c = r.key; *c; ++c, ++length)
      if (!((*c >= '0' && *c <= '9') || (*c >= 'A' && *c <= 'F'))) return false;
    if (length != 10 || r.variantId < 1) return false;
  }
  return true;
}

}  // namespace torvex::catalogue
