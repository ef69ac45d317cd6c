#pragma once

#include <span>

#include "database/coding/CodingTables.h"

namespace torvex::coding {

// The units of the chassis E60, E70 and R56, in the order their models hold them; the largest
// units are kept in files of their own.
std::span<const CodableECURow> e60Units();
std::span<const CodingVariantRow> e60LmaVariants();
std::span<const CodableECURow> e70Units();
std::span<const CodingVariantRow> e70FrmVariants();
std::span<const CodableECURow> r56Units();
std::span<const CodingVariantRow> r56FrmVariants();

}  // namespace torvex::coding
