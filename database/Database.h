#pragma once

#include <memory>
#include <string>

#include "core/Database.h"

namespace torvex {

// Runs every builder of the compiled-in tables in their fixed order: fault texts, OBD texts,
// display names, ECU categories, live parameters, the two global engine ECUs, ECU variants,
// base vehicles, vehicle series and models, engine references, coding tables.
std::shared_ptr<const Database> buildCompiledInDatabase(const std::string& language);

}  // namespace torvex
