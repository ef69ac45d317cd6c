#pragma once

#include "database/variants/VariantData.h"

namespace torvex::variants {

// The builders after 145, in slices of consecutive builder numbers.
std::span<const VariantDef> buildersVariants146to187();  // builders 146 to 187
std::span<const VariantDef> buildersVariants188to219();  // builders 188 to 219
std::span<const VariantDef> buildersVariants220to256();  // builders 220 to 256
std::span<const VariantDef> buildersVariants257to276();  // builders 257 to 276
std::span<const VariantDef> buildersVariants277to303();  // builders 277 to 303
std::span<const VariantDef> buildersVariants304to332();  // builders 304 to 332
std::span<const VariantDef> buildersVariants333to369();  // builders 333 to 369

}  // namespace torvex::variants
