#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/RecordStore.h"

namespace torvex {

class ECU;
class ECUVariant;
class BaseFahrzeug;

// One ECU category: an index into the central object's category names, and its units.
class ECUKategorie {
 public:
  explicit ECUKategorie(int32_t nameIndex) : nameIndex(nameIndex) {}  // initWithNameIndex:

  // The display name: entry nameIndex of the central object's allECUKategorieNamen
  // ("" when the central object or the entry is missing).
  std::string getName() const;

  int32_t nameIndex;
  std::vector<ECU*> ecus;  // not owned: the record store owns every ECU
};

// One control unit at one diagnostic address, with its software variants.
class ECU {
 public:
  // initWithName:groupID:ecuKategorie: keeps the address's low 8 bits.
  ECU(std::string name, int groupID, ECUKategorie* ecuKategorie)
      : groupID(static_cast<uint8_t>(groupID & 0xFF)), name(std::move(name)),
        ecuKategorie(ecuKategorie) {}

  // Appends the variant (also when it is already listed) and makes this ECU its owner.
  void addECUVariant(ECUVariant* variant);

  uint8_t groupID;
  std::string name;
  std::vector<ECUVariant*> ECUVariants;
  ECUKategorie* ecuKategorie;  // one of the global categories; read by nothing
};

// One chassis with its control units grouped by category.
class BaseFahrzeug {
 public:
  // initWithName:kategorien: one new, empty category per given category, same name index.
  // The new categories are made in the given store.
  BaseFahrzeug(std::string name, const std::vector<ECUKategorie*>& kategorien,
               RecordStore& store);

  std::string name;
  std::vector<ECUKategorie*> ecuKategorien;
};

// One selectable model of the vehicle choice.
class FahrzeugModell {
 public:
  // initWithName:shortNameLength:baseFahrzeugIndex:allBaseFahrzeuge: the model's own engine
  // category (name index 0) is made in the given store; the index must lie inside the list.
  FahrzeugModell(std::string name, int32_t shortNameLength, int baseFahrzeugIndex,
                 const std::vector<BaseFahrzeug*>& allBaseFahrzeuge, RecordStore& store);

  // Appends allECUs[index] to the model's engine category.
  void addECUToEngineKategory(int index, const std::vector<ECU*>& allECUs);
  // The model's own non-empty categories, then the base vehicle's non-empty ones.
  std::vector<ECUKategorie*> getAllPossibleECUKategories() const;
  bool isDS3Compatible() const;
  bool isFModel() const;

  std::string name;
  int32_t shortNameLength;
  std::vector<ECUKategorie*> ecuKategorien;
  BaseFahrzeug* baseFahrzeug;
};

// One vehicle series of the vehicle choice.
class FahrzeugKategorie {
 public:
  explicit FahrzeugKategorie(std::string name) : name(std::move(name)) {}  // initWithName:

  std::string name;
  std::vector<FahrzeugModell*> fahrzeugModelle;
};

}  // namespace torvex
