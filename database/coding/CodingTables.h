#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace torvex::coding {

// The rows of the coding database, as plain constant data that one builder walks. Names are
// the words behind the text keys: a parameter's display name and description are the texts of
// "CodingStrings_PossibilityName_<name>" and "CodingStrings_PossibilityDesc_<name>", a value's
// text that of "CodingStrings_Value_<name>".

// One value: the field value (not shifted into the mask's place), for a two-byte value also
// the value of the next data byte.
struct CodingValueRow {
  std::string_view name;
  uint8_t value;
  uint8_t value2;
  bool isDoubleWord;
};

constexpr CodingValueRow one(std::string_view name, uint8_t value) {
  return {name, value, 0, false};
}
constexpr CodingValueRow two(std::string_view name, uint8_t value, uint8_t value2) {
  return {name, value, value2, true};
}

// One parameter of one coding-index variant: line id ("30 02"), data byte, mask, values.
struct CodingPossibilityRow {
  std::string_view name;
  std::string_view lineId;
  uint8_t position;
  uint8_t mask;
  std::span<const CodingValueRow> values;
};

// One coding-index variant: its line ids in read-out order and its parameters in display order.
struct CodingVariantRow {
  uint8_t codingIndex;
  std::span<const std::string_view> lineIds;
  std::span<const CodingPossibilityRow> possibilities;
};

// One codable unit with its variants in lookup order.
struct CodableECURow {
  std::string_view name;
  int ecuID;
  std::span<const CodingVariantRow> variants;
};

// One coding model with its units in order.
struct CodableModelRow {
  std::string_view name;
  std::span<const CodableECURow> units;
};

// The units of each chassis, in the order the model holds them.
std::span<const CodableECURow> e65Units();
std::span<const CodableECURow> e89Units();
std::span<const CodingVariantRow> e89FrmVariants();  // the E89 FRM, kept apart for its size

// The chassis models of the database in build order; the builder adds "default" after them.
std::span<const CodableModelRow> allModels();

}  // namespace torvex::coding
