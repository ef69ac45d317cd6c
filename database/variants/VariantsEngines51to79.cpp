// Variant builders 51 to 79: not yet part of the table.
#include "database/variants/VariantData.h"

namespace torvex::variants {

std::span<const VariantDef> buildersEngines51to79() { return {}; }

}  // namespace torvex::variants
