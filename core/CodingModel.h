#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Bytes.h"

namespace torvex {

// The coding model: per chassis the codable control units, per unit one entry per coding
// index it may report (with the ids of its coding lines), per coding index the codable
// parameters, and per parameter the values a user can choose. Built once at start-up by the
// coding database and read-only afterwards; the records are owned by the record store and the
// lists hold non-owning pointers.

class CodableECU;
class CodableECUCodingIndexVariant;
class CodingPossibilityForECU;

// An ordered list that copies share: a copy refers to the very same elements, so an element
// appended through one copy is seen through every other. A variant and its clones hold their
// line ids and parameters this way.
template <class T>
class SharedList {
 public:
  SharedList() : items_(std::make_shared<std::vector<T>>()) {}
  SharedList(const SharedList&) = default;  // shares; there is no move, so no empty list
  SharedList& operator=(const SharedList&) = default;

  void push_back(T item) { items_->push_back(std::move(item)); }
  size_t size() const { return items_->size(); }
  bool empty() const { return items_->empty(); }
  const T& operator[](size_t i) const { return (*items_)[i]; }
  const T& at(size_t i) const { return items_->at(i); }
  const T& front() const { return items_->front(); }
  const T& back() const { return items_->back(); }
  typename std::vector<T>::const_iterator begin() const { return items_->begin(); }
  typename std::vector<T>::const_iterator end() const { return items_->end(); }
  const std::vector<T>& items() const { return *items_; }
  // Whether both refer to the same list.
  bool sharesWith(const SharedList& other) const { return items_ == other.items_; }

 private:
  std::shared_ptr<std::vector<T>> items_;
};

// The check-byte fix-up that runs after a parameter changed a byte of its line. Chosen by the
// name of the variant the parameter is made for; the fix-ups themselves belong to the coding
// procedures, which run the one named here with the parameter it belongs to.
enum class CodingExtraFunctionKind : uint8_t {
  none,
  ExtraCoding_DWA_CS,        // "DWA": last data byte = XOR of the data bytes before it
  ExtraCoding_BC_DIGITAL_V,  // "KOMBI": first data byte = XOR of the data bytes after it
  ExtraCoding_CTM_CS,        // "CTM": last data byte = complement of the XOR before it
};

// The fix-up for parameters of a variant of this name (exact text), none for any other.
CodingExtraFunctionKind extraCodingFunctionForVariantName(const std::string& variantName);

// The number in a parameter's field as a unit holds it: the masked bits moved down to bit 0,
// and for a two-byte parameter the same of the next data byte.
struct CodingFieldValue {
  uint8_t value = 0;
  uint8_t value2 = 0;
};

// One selectable value of a parameter.
class CodingValue {
 public:
  CodingValue() = default;
  // initWithKey:value: a one-byte value.
  static CodingValue initWithKey(std::string key, uint8_t value);
  // initWithKey:value:value2: a two-byte value.
  static CodingValue initWithKey(std::string key, uint8_t value, uint8_t value2);

  // Whether a unit holding this field value holds this value: the value must be equal and,
  // for a two-byte value, the second value too.
  bool matches(const CodingFieldValue& current) const;

  std::string key;  // display text, shown as stored
  uint8_t value = 0;
  uint8_t value2 = 0;
  bool isDoubleWordValue = false;
};

// The current values one coding session adds to the parameters of its variant: a unit's field
// value that none of a parameter's values matches. They live with the session (and are copied
// with it), so the shared coding database never changes after start-up.
class SessionCodingValues {
 public:
  // The entries this session added to the parameter, in the order added.
  const std::vector<CodingValue>& addedValuesFor(const CodingPossibilityForECU& possibility) const;
  // The parameter's own values followed by the entries this session added.
  std::vector<const CodingValue*> valuesFor(const CodingPossibilityForECU& possibility) const;
  // Number of entries over all parameters.
  size_t size() const;

 private:
  friend class CodingPossibilityForECU;
  std::map<const CodingPossibilityForECU*, std::vector<CodingValue>> added_;
};

// One codable parameter: a bit field in one data byte (or a whole byte pair) of one coding
// line.
class CodingPossibilityForECU {
 public:
  CodingPossibilityForECU() = default;
  // initWithECUVariant:lineNumberStr:positionInLine:mask:name:description: the line id text is
  // trimmed and split at single blanks, its first two tokens read as hex bytes (a missing
  // token reads 0); the mask keeps its low 8 bits; the fix-up is chosen by the variant's name.
  // The parameter is not added to the variant.
  CodingPossibilityForECU(const CodableECUCodingIndexVariant& variant,
                          std::string_view lineNumberStr, int positionInLine, int mask,
                          std::string name, std::string description);

  // addCodingValue:value: appends a one-byte value (low 8 bits).
  void addCodingValue(std::string text, int value);
  // addCodingValue:value:value2: appends a two-byte value (low 8 bits each).
  void addCodingValue(std::string text, int value, int value2);

  // Whether the parameter takes two-byte values: the kind of its first value (no for none).
  bool isDoubleWordPossibility() const;

  // The first of the parameter's own values that the field value matches, or nothing.
  const CodingValue* findCodingValue(const CodingFieldValue& current) const;

  // Adds the unit's current field value to the session's own entries for this parameter when
  // neither the parameter's values nor the entries the session already added match it, with the
  // localized text of "CodingStrings_Value_currentValue" as its display text (two-byte when the
  // parameter is). Nothing is done without a current value (the session has no such line).
  // Answers whether an entry was added. The parameter itself is left unchanged.
  bool correctCodingValuesForSessionIfNecessary(const std::optional<CodingFieldValue>& current,
                                                SessionCodingValues& sessionValues) const;

  // The line id text of the first two bytes: "30 02". Throws std::out_of_range for fewer.
  static std::string createLineNumberStrFromByteArray(const Bytes& bytes);

  std::string name;
  std::string description;
  Bytes lineNumber{0, 0};  // the two id bytes of the line
  int positionInLine = 0;  // data byte index; line byte positionInLine + 2
  uint8_t mask = 0;
  std::vector<CodingValue> possibleCodingValues;
  CodingExtraFunctionKind extraFunction = CodingExtraFunctionKind::none;
};

// The coding data layout of one unit at one coding index.
class CodableECUCodingIndexVariant {
 public:
  CodableECUCodingIndexVariant() = default;  // init: coding index 255, no name, empty lists
  CodableECUCodingIndexVariant(CodableECUCodingIndexVariant&&) = default;
  CodableECUCodingIndexVariant& operator=(CodableECUCodingIndexVariant&&) = default;
  // Lists are shared only through cloneWithCustomName.
  CodableECUCodingIndexVariant(const CodableECUCodingIndexVariant&) = delete;
  CodableECUCodingIndexVariant& operator=(const CodableECUCodingIndexVariant&) = delete;

  // The empty variant (coding index 255, no name, no lines, no parameters) that the lookup by
  // coding index answers when a unit has no variant for the index. It belongs to no unit.
  static const CodableECUCodingIndexVariant& none();

  // Two buffers as long as lineNumbers: the first and the second id bytes of each line (each
  // half of a line id read as hex, low 8 bits).
  std::array<Bytes, 2> getLineNumberArrays() const;

  // A new variant with this coding index, the given name and the very same lists.
  CodableECUCodingIndexVariant cloneWithCustomName(std::string customName) const;

  // Whether at least one parameter lies on exactly this line.
  bool lineIsEssentialForCoding(uint8_t lineNumber1, uint8_t lineNumber2) const;

  uint8_t codingIndex = 255;                                // 255: none, not usable for coding
  std::string name;                                         // the unit's name
  SharedList<std::string> lineNumbers;                      // "30 02", in read-out order
  SharedList<CodingPossibilityForECU*> possibleECUCodings;  // in display order
};

// One codable control unit of a coding model.
class CodableECU {
 public:
  CodableECU() = default;  // init: address 0, no name, no variants

  // The first variant with this coding index, or the empty variant none() when there is none.
  const CodableECUCodingIndexVariant* getCodableECUVariantForECU(uint8_t codingIndex) const;

  int ecuID = 0;  // diagnostic address
  std::string name;
  std::vector<CodableECUCodingIndexVariant*> possibleCodingIndexVariants;
};

// The coding model of one chassis.
class CodableFahrzeugModell {
 public:
  CodableFahrzeugModell() = default;  // init: no name, no units

  // The first unit at this address, or nothing.
  CodableECU* getCodableECUForFahrzeug(int address) const;
  // Whether a unit has exactly this name.
  bool contains(const std::string& unitName) const;
  // The first unit with exactly this name, or nothing.
  CodableECU* getCodableECU(const std::string& unitName) const;

  std::string name;
  std::vector<CodableECU*> codableECUsForFahrzeug;
};

}  // namespace torvex
