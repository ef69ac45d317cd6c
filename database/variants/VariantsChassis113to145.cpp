// Variant builders 113 to 145: not yet part of the table.
#include "database/variants/VariantData.h"

namespace torvex::variants {

std::span<const VariantDef> buildersChassis113to145() { return {}; }

}  // namespace torvex::variants
