/*
 * Models the coding choices of a vehicle's units. A model holds units, a unit holds index
 * variants, and a variant holds coding possibilities. Each possibility names a two-byte line, a
 * position, a mask and its values. SessionCodingValues holds, per possibility, values added during
 * a session for a current setting that no database value matches. Its entries are keyed by the
 * possibility's address, so a possibility must not move while a session refers to it.
 */
#include "core/CodingModel.h"

#include <cstdio>
#include <stdexcept>

#include "platform/LocalizedStrings.h"

namespace torvex {

namespace {

bool isWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The first two tokens of the text split at single blanks ("" for a missing token).
std::array<std::string_view, 2> firstTwoTokens(std::string_view text) {
  // Splits at every single blank, so "3A  05" gives "3A" and an empty second token, which
  // hexStringToByte reads as 0.
  std::array<std::string_view, 2> tokens{};
  for (size_t i = 0; i < tokens.size(); ++i) {
    size_t blank = text.find(' ');
    tokens[i] = text.substr(0, blank);
    if (blank == std::string_view::npos) break;
    text.remove_prefix(blank + 1);
  }
  return tokens;
}

const std::vector<CodingValue>& noValues() {
  // A function-local static, so the reference returned for a possibility without entries stays
  // valid.
  static const std::vector<CodingValue> empty;
  return empty;
}

}  // namespace

CodingExtraFunctionKind extraCodingFunctionForVariantName(const std::string& variantName) {
  // Only exact, case-sensitive matches count; any other name gets no extra function.
  if (variantName == "DWA") return CodingExtraFunctionKind::ExtraCoding_DWA_CS;
  if (variantName == "KOMBI") return CodingExtraFunctionKind::ExtraCoding_BC_DIGITAL_V;
  if (variantName == "CTM") return CodingExtraFunctionKind::ExtraCoding_CTM_CS;
  return CodingExtraFunctionKind::none;
}

// ---------------------------------------------------------------------------- CodingValue

CodingValue CodingValue::initWithKey(std::string key, uint8_t value) {
  CodingValue v;
  v.key = std::move(key);
  v.value = value;
  return v;
}

CodingValue CodingValue::initWithKey(std::string key, uint8_t value, uint8_t value2) {
  CodingValue v;
  v.key = std::move(key);
  v.value = value;
  v.value2 = value2;
  v.isDoubleWordValue = true;
  return v;
}

bool CodingValue::matches(const CodingFieldValue& current) const {
  // value2 counts only when this value is a double one; otherwise the current field's value2 is
  // ignored.
  return value == current.value && (!isDoubleWordValue || value2 == current.value2);
}

// -------------------------------------------------------------------- SessionCodingValues

const std::vector<CodingValue>& SessionCodingValues::addedValuesFor(
    const CodingPossibilityForECU& possibility) const {
  auto it = added_.find(&possibility);
  return it == added_.end() ? noValues() : it->second;
}

std::vector<const CodingValue*> SessionCodingValues::valuesFor(
    const CodingPossibilityForECU& possibility) const {
  std::vector<const CodingValue*> values;
  // Database values come first, then session values. The pointers point into both vectors, so
  // adding a value to either can invalidate them.
  for (const auto& v : possibility.possibleCodingValues) values.push_back(&v);
  for (const auto& v : addedValuesFor(possibility)) values.push_back(&v);
  return values;
}

size_t SessionCodingValues::size() const {
  size_t n = 0;
  for (const auto& [possibility, values] : added_) n += values.size();
  return n;
}

// ---------------------------------------------------------------- CodingPossibilityForECU

CodingPossibilityForECU::CodingPossibilityForECU(const CodableECUCodingIndexVariant& variant,
                                                 std::string_view lineNumberStr, int positionInLine,
                                                 int mask, std::string name,
                                                 std::string description)
    : name(std::move(name)),
      description(std::move(description)),
      positionInLine(positionInLine),
      mask(static_cast<uint8_t>(mask & 0xFF)),
      extraFunction(extraCodingFunctionForVariantName(variant.name)) {
  // Example: "  3A 05 " trims to "3A 05" and gives lineNumber {0x3A, 0x05}. A missing second token
  // gives 0.
  auto tokens = firstTwoTokens(trimmed(lineNumberStr));
  lineNumber = Bytes{hexStringToByte(tokens[0]), hexStringToByte(tokens[1])};
}

void CodingPossibilityForECU::addCodingValue(std::string text, int value) {
  possibleCodingValues.push_back(
      CodingValue::initWithKey(std::move(text), static_cast<uint8_t>(value & 0xFF)));
}

void CodingPossibilityForECU::addCodingValue(std::string text, int value, int value2) {
  possibleCodingValues.push_back(CodingValue::initWithKey(
      std::move(text), static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>(value2 & 0xFF)));
}

bool CodingPossibilityForECU::isDoubleWordPossibility() const {
  // The first value decides the form of the whole possibility; one without values counts as
  // single.
  return !possibleCodingValues.empty() && possibleCodingValues.front().isDoubleWordValue;
}

const CodingValue* CodingPossibilityForECU::findCodingValue(const CodingFieldValue& current) const {
  for (const auto& v : possibleCodingValues)
    if (v.matches(current)) return &v;
  return nullptr;
}

bool CodingPossibilityForECU::correctCodingValuesForSessionIfNecessary(
    const std::optional<CodingFieldValue>& current, SessionCodingValues& sessionValues) const {
  if (!current) return false;
  // Nothing is added when a database or earlier session value already matches. So repeated calls
  // with the same current value add it only once, and the result is true only when something was
  // added.
  if (findCodingValue(*current)) return false;
  for (const auto& v : sessionValues.addedValuesFor(*this))
    if (v.matches(*current)) return false;
  const std::string text = localizedString("CodingStrings_Value_currentValue");
  auto& entries = sessionValues.added_.try_emplace(this).first->second;
  // The added value takes the possibility's form, so a single possibility keeps only the current
  // value byte, labelled with the localized current-value text.
  entries.push_back(isDoubleWordPossibility()
                        ? CodingValue::initWithKey(text, current->value, current->value2)
                        : CodingValue::initWithKey(text, current->value));
  return true;
}

std::string CodingPossibilityForECU::createLineNumberStrFromByteArray(const Bytes& bytes) {
  if (bytes.size() < 2) throw std::out_of_range("a line id needs two bytes");
  char text[8];
  // The inverse of the constructor's parsing: {0x3A, 0x05} gives "3A 05", five characters that fit
  // the buffer with the terminator.
  std::snprintf(text, sizeof text, "%02X %02X", bytes[0], bytes[1]);
  return text;
}

// ----------------------------------------------------------- CodableECUCodingIndexVariant

const CodableECUCodingIndexVariant& CodableECUCodingIndexVariant::none() {
  static const CodableECUCodingIndexVariant empty;
  return empty;
}

std::array<Bytes, 2> CodableECUCodingIndexVariant::getLineNumberArrays() const {
  // The two arrays are parallel: index i holds line i's first byte in one and its second byte in
  // the other. Example: {"3A 05", "3B 01"} gives {3A, 3B} and {05, 01}.
  std::array<Bytes, 2> arrays;
  for (const auto& id : lineNumbers) {
    auto tokens = firstTwoTokens(trimmed(id));
    arrays[0].push_back(hexStringToByte(tokens[0]));
    arrays[1].push_back(hexStringToByte(tokens[1]));
  }
  return arrays;
}

CodableECUCodingIndexVariant CodableECUCodingIndexVariant::cloneWithCustomName(
    std::string customName) const {
  CodableECUCodingIndexVariant clone;
  clone.codingIndex = codingIndex;
  clone.name = std::move(customName);
  clone.lineNumbers = lineNumbers;
  // Copies the possibility pointers, so the clone shares the possibilities with the original. That
  // includes their session values and their extraFunction, which still comes from the original
  // variant's name.
  clone.possibleECUCodings = possibleECUCodings;
  return clone;
}

bool CodableECUCodingIndexVariant::lineIsEssentialForCoding(uint8_t lineNumber1,
                                                            uint8_t lineNumber2) const {
  // Possibilities whose line id has fewer than two bytes never match.
  for (const auto* p : possibleECUCodings)
    if (p->lineNumber.size() >= 2 && p->lineNumber[0] == lineNumber1 &&
        p->lineNumber[1] == lineNumber2)
      return true;
  return false;
}

// ----------------------------------------------------------------------------- CodableECU

const CodableECUCodingIndexVariant* CodableECU::getCodableECUVariantForECU(
    uint8_t codingIndex) const {
  for (const auto* variant : possibleCodingIndexVariants)
    if (variant->codingIndex == codingIndex) return variant;
  // Falls back to a shared empty variant, so a lookup that finds nothing still returns a valid
  // pointer.
  return &CodableECUCodingIndexVariant::none();
}

// ------------------------------------------------------------------ CodableFahrzeugModell

CodableECU* CodableFahrzeugModell::getCodableECUForFahrzeug(int address) const {
  // The first unit with the address wins; the result is nullptr when none has it.
  for (auto* unit : codableECUsForFahrzeug)
    if (unit->ecuID == address) return unit;
  return nullptr;
}

bool CodableFahrzeugModell::contains(const std::string& unitName) const {
  return getCodableECU(unitName) != nullptr;
}

CodableECU* CodableFahrzeugModell::getCodableECU(const std::string& unitName) const {
  for (auto* unit : codableECUsForFahrzeug)
    if (unit->name == unitName) return unit;
  return nullptr;
}

}  // namespace torvex
