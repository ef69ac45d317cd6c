// Variant builders 80 to 112: not yet part of the table.
#include "database/variants/VariantData.h"

namespace torvex::variants {

std::span<const VariantDef> buildersEngines80to112() { return {}; }

}  // namespace torvex::variants
