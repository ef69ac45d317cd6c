/*
 * Builds the process's context from its central object and the interface singleton, or none
 * without a central object.
 */
#include "procedures/ProcedureContext.h"

#include "core/MainDataManager.h"
#include "link/InterBT.h"

namespace torvex {

std::optional<ProcedureContext> ProcedureContext::current() {
  MainDataManager* mdm = MainDataManager::mainDataManager();
  if (!mdm) return std::nullopt;
  return ProcedureContext{*mdm, InterBT::getSingleton()};
}

}  // namespace torvex
