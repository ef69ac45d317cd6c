/*
 * Builds the check-byte fix-up a coding parameter needs and runs it. A factory maps the recorded
 * fix-up kind to one of three subclasses. applyCheckByte then finds the parameter's line, picks
 * the index of its check byte, computes the check sum over the remaining data bytes and writes the
 * result back through CodingECUV's value application. Each subclass only decides whether it acts,
 * which end of the line holds the check byte, and whether the sum is complemented.
 */
#include "procedures/CodingExtraFunction.h"

#include "core/MainDataManager.h"
#include "procedures/CodingECUV.h"
#include "procedures/CodingSessionInformation.h"
#include "procedures/ProtocolLogic.h"

namespace torvex {

namespace {

// The first line with these id bytes, or nothing.
const Bytes* firstLineWithId(const CodingSessionInformation& session, const Bytes& lineNumber) {
  // Ids are compared on their first two bytes only, so an id shorter than two bytes matches no
  // line.
  if (lineNumber.size() < 2) return nullptr;
  for (const Bytes& line : session.netData)
    if (line.size() >= 2 && line[0] == lineNumber[0] && line[1] == lineNumber[1]) return &line;
  return nullptr;
}

}  // namespace

namespace {

// Both factories share this one mapping; the kind none, and any kind the switch does not handle,
// give nullptr.
std::unique_ptr<CodingExtraFunction> makeFixUp(CodingExtraFunctionKind kind,
                                               const CodingPossibilityForECU& possibility) {
  switch (kind) {
    case CodingExtraFunctionKind::ExtraCoding_DWA_CS:
      return std::make_unique<ExtraCoding_DWA_CS>(possibility);
    case CodingExtraFunctionKind::ExtraCoding_BC_DIGITAL_V:
      return std::make_unique<ExtraCoding_BC_DIGITAL_V>(possibility);
    case CodingExtraFunctionKind::ExtraCoding_CTM_CS:
      return std::make_unique<ExtraCoding_CTM_CS>(possibility);
    case CodingExtraFunctionKind::none:
      break;
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<CodingExtraFunction> CodingExtraFunction::getExtraCodingFunctionIfAvailable(
    const CodingPossibilityForECU& possibility, const CodableECUCodingIndexVariant& ecuVariant) {
  return makeFixUp(extraCodingFunctionForVariantName(ecuVariant.name), possibility);
}

std::unique_ptr<CodingExtraFunction> CodingExtraFunction::forPossibility(
    const CodingPossibilityForECU& possibility) {
  return makeFixUp(possibility.extraFunction, possibility);
}

std::optional<size_t> CodingExtraFunction::checkByteIndex(const CodingSessionInformation& session,
                                                          const Bytes& line) const {
  // Four bytes are the two id bytes plus two data bytes: the fewest that leave one byte for the
  // check byte to cover.
  if (!acts(session) || line.size() < 4) return std::nullopt;
  // For a 6-byte line, first gives index 2 and last gives index 5.
  switch (checkBytePlace()) {
    case CheckByte::first: return 2;
    case CheckByte::last: return line.size() - 1;
    case CheckByte::none: break;
  }
  return std::nullopt;
}

void CodingExtraFunction::applyCheckByte(CodingSessionInformation& session, bool complement,
                                         const char* internalVariantName,
                                         const char* className) const {
  const std::string op = std::string("-[") + className + " applyExtraCodingToSession:]";
  const std::string idText =
      CodingPossibilityForECU::createLineNumberStrFromByteArray(thePossibility->lineNumber);
  const Bytes* line = firstLineWithId(session, thePossibility->lineNumber);
  if (!line) {
    MainDataManager::myLogI(op, "<CODING-CHECK-BYTE-LINE-" + idText + "-MISSING>");
    return;
  }
  const auto check = checkByteIndex(session, *line);
  if (!check) {
    MainDataManager::myLogI(op, "<CODING-CHECK-BYTE-LINE-" + idText + "-TOO-SHORT>");
    return;
  }
  // The check byte covers every other data byte of the line (there is at least one).
  Bytes covered;
  // Starts past the two id bytes; for a 6-byte line with the check byte at index 5, this covers
  // bytes 2, 3 and 4.
  for (size_t i = 2; i < line->size(); ++i)
    if (i != *check) covered.push_back((*line)[i]);
  uint8_t value = ProtocolLogic::computeDS2CS(covered);
  // Complementing flips every bit, so 0x3C becomes 0xC3.
  if (complement) value = static_cast<uint8_t>(value ^ 0xFF);

  // Written through a one-off parameter of a copy of the variant whose name selects no
  // fix-up, so the write sets off nothing further.
  const CodableECUCodingIndexVariant copy =
      session.currentECUVariant->cloneWithCustomName(internalVariantName);
  // The byte offset counts data bytes only, so line index 5 becomes data byte 3; the 0xFF mask
  // replaces the whole byte.
  const CodingPossibilityForECU checkByte(copy, idText, static_cast<int>(*check) - 2, 0xFF, "", "");
  CodingECUV::applyCodingPossibilityToSessionWithCodingValue(session, checkByte,
                                                             CodingValue::initWithKey("CS", value));
}

bool ExtraCoding_DWA_CS::acts(const CodingSessionInformation& session) const {
  return !(session.currentModellName == "E89" && session.currentECUVariant->codingIndex == 7);
}

void ExtraCoding_DWA_CS::applyExtraCodingToSession(CodingSessionInformation& session) const {
  // checkByteIndex would refuse as well, but only after logging the line as too short; returning
  // here skips that entry for E89 at coding index 7.
  if (!acts(session)) return;
  applyCheckByte(session, false, "DWA_IRS", "ExtraCoding_DWA_CS");
}

void ExtraCoding_BC_DIGITAL_V::applyExtraCodingToSession(CodingSessionInformation& session) const {
  applyCheckByte(session, false, "KOMBI_ST_ANZEIGE_1", "ExtraCoding_BC_DIGITAL_V");
}

void ExtraCoding_CTM_CS::applyExtraCodingToSession(CodingSessionInformation& session) const {
  applyCheckByte(session, true, "CTM_CS", "ExtraCoding_CTM_CS");
}

}  // namespace torvex
