#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "core/CodingModel.h"

namespace torvex {

class CodingSessionInformation;

// The check-byte fix-up of a coding parameter: after a value changed a byte of the parameter's
// line, the line's check byte is computed again over its other data bytes and written into the
// line through the value application. The parameter records which fix-up it takes
// (CodingPossibilityForECU::extraFunction, chosen by its variant's name); the objects here run it.
//
// Every fix-up finds its line by the parameter's line id. A session without that line, a line
// with fewer than two data bytes, and a parameter whose own byte is the check byte are left
// unchanged, with a log entry.
class CodingExtraFunction {
 public:
  explicit CodingExtraFunction(const CodingPossibilityForECU& possibility)  // initWithPossibility:
      : thePossibility(&possibility) {}
  virtual ~CodingExtraFunction() = default;

  // The fix-up for a parameter of a variant of this name ("DWA", "KOMBI", "CTM"), or nothing.
  static std::unique_ptr<CodingExtraFunction> getExtraCodingFunctionIfAvailable(
      const CodingPossibilityForECU& possibility, const CodableECUCodingIndexVariant& ecuVariant);
  // The fix-up the parameter records, bound to it, or nothing.
  static std::unique_ptr<CodingExtraFunction> forPossibility(
      const CodingPossibilityForECU& possibility);

  // Recomputes the check byte of the parameter's line in the session; the base does nothing.
  virtual void applyExtraCodingToSession(CodingSessionInformation& session) const {}

  // Whether the fix-up computes a check byte in this session (the base never does).
  virtual bool acts(const CodingSessionInformation& session) const { return false; }
  // The index in the line (id bytes included) of its check byte, or nothing when the fix-up
  // does not act or the line has fewer than two data bytes.
  std::optional<size_t> checkByteIndex(const CodingSessionInformation& session,
                                       const Bytes& line) const;

  const CodingPossibilityForECU* thePossibility;  // not owned

 protected:
  enum class CheckByte { none, first, last };
  virtual CheckByte checkBytePlace() const { return CheckByte::none; }
  // The common part: the check byte at the given end of the line, computed over all other
  // data bytes, complemented when asked, written through a one-off parameter of a copy of the
  // session's variant with the given name (a name that selects no fix-up).
  void applyCheckByte(CodingSessionInformation& session, bool complement,
                      const char* internalVariantName, const char* className) const;
};

// The alarm system ("DWA"): last data byte = XOR of the data bytes before it. Not for the base
// vehicle "E89" at coding index 7.
class ExtraCoding_DWA_CS : public CodingExtraFunction {
 public:
  using CodingExtraFunction::CodingExtraFunction;
  void applyExtraCodingToSession(CodingSessionInformation& session) const override;
  bool acts(const CodingSessionInformation& session) const override;

 protected:
  CheckByte checkBytePlace() const override { return CheckByte::last; }
};

// The instrument cluster ("KOMBI"): first data byte = XOR of the data bytes after it.
class ExtraCoding_BC_DIGITAL_V : public CodingExtraFunction {
 public:
  using CodingExtraFunction::CodingExtraFunction;
  void applyExtraCodingToSession(CodingSessionInformation& session) const override;
  bool acts(const CodingSessionInformation&) const override { return true; }

 protected:
  CheckByte checkBytePlace() const override { return CheckByte::first; }
};

// The convertible-top module ("CTM"): last data byte = complement of the XOR before it.
class ExtraCoding_CTM_CS : public CodingExtraFunction {
 public:
  using CodingExtraFunction::CodingExtraFunction;
  void applyExtraCodingToSession(CodingSessionInformation& session) const override;
  bool acts(const CodingSessionInformation&) const override { return true; }

 protected:
  CheckByte checkBytePlace() const override { return CheckByte::last; }
};

}  // namespace torvex
