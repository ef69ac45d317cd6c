#pragma once

#include <cstdint>
#include <span>

namespace torvex::variants {

// One fault code and the number of its fault text.
struct FaultPair {
  int32_t code;
  int32_t text;
};

// A run of parameter-table rows, both ends included.
struct RowRange {
  int32_t first;
  int32_t last;
};

// An engine reference as its builder passes it: a length byte and four bytes.
struct EngineRef {
  uint8_t len, b1, b2, b3, b4;
};

// Everything one variant builder puts into its variant, in the order the builder applies it:
// create, link to a global engine ECU, engine references, fault pairs, parameter rows,
// engine-speed row, message indexes, store.
struct VariantDef {
  int32_t builder;                       // builder number, the position in the call sequence
  int32_t id;                            // variant id; the name is its decimal text
  int32_t ecuLink;                       // position in the list of global engine ECUs, -1 none
  std::span<const EngineRef> engineRefs;
  std::span<const FaultPair> faults;     // in builder order; a later pair for a code wins
  std::span<const RowRange> parameters;  // ascending rows of the parameter table
  int32_t engineSpeedRow;                // row of the engine-speed parameter, -1 none
  int32_t idMsgIndex, fRMsgIndex, fCMsgIndex;
};

// Fault tables that a builder of another slice repeats pair for pair.
extern const FaultPair kSharedFaults45[905];  // variant 45, repeated by variant 96
extern const FaultPair kSharedFaults71[415];  // variant 71, repeated by variant 307

// The builders, in slices of consecutive builder numbers. A further slice is one more data file
// with its function here, listed in MD_AllECUVariants::allBuilders() after the slices before it.
std::span<const VariantDef> buildersControlUnits00to10();  // builders 0 to 28
std::span<const VariantDef> buildersFirstEngines();        // builders 29 to 50
std::span<const VariantDef> buildersEngines51to79();       // builders 51 to 79
std::span<const VariantDef> buildersEngines80to112();      // builders 80 to 112
std::span<const VariantDef> buildersChassis113to145();     // builders 113 to 145

}  // namespace torvex::variants
