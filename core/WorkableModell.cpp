#include "core/WorkableModell.h"

#include "core/MainDataManager.h"

namespace torvex {

WorkableECU::WorkableECU(ECU* ecu) : ecuGroup(ecu ? ecu->groupID : 0) {
  if (ecu) theECUs.push_back(ecu);
}

std::string WorkableECU::getName() const {
  if ((ecuGroup & 0xFE) == 0x12) return "Engine / Motor";
  if (theECUs.empty()) return "N/A";
  return theECUs.front()->name;
}

std::string WorkableECUKategorie::getName() const { return ECUKategorie(nameIndex).getName(); }

WorkableECU* WorkableECUKategorie::getWorkableECUwithGroupID(uint8_t groupID) const {
  for (const auto& unit : workableECUs)
    if (unit->getGroupID() == groupID) return unit.get();
  return nullptr;
}

namespace {
const std::vector<ECUKategorie*>& centralCategories() {
  static const std::vector<ECUKategorie*> none;
  MainDataManager* mdm = MainDataManager::mainDataManager();
  return mdm ? mdm->allECUKategorien : none;
}
}  // namespace

WorkableModell::WorkableModell(const FahrzeugModell& modell)
    : WorkableModell(modell, centralCategories()) {}

WorkableModell::WorkableModell(const FahrzeugModell& modell,
                               const std::vector<ECUKategorie*>& allECUKategorien)
    : name(modell.name) {
  for (const ECUKategorie* kategorie : modell.getAllPossibleECUKategories()) {
    auto wk = std::make_unique<WorkableECUKategorie>(kategorie->nameIndex);
    for (ECU* ecu : kategorie->ecus) {
      if (WorkableECU* unit = wk->getWorkableECUwithGroupID(ecu->groupID))
        unit->theECUs.push_back(ecu);
      else
        wk->workableECUs.push_back(std::make_unique<WorkableECU>(ecu));
    }
    workableECUKategorien.push_back(std::move(wk));
  }
  // The Other category collects units that answer although the model does not list them.
  if (!allECUKategorien.empty())
    workableECUKategorien.push_back(
        std::make_unique<WorkableECUKategorie>(allECUKategorien.back()->nameIndex));
}

int32_t WorkableModell::getCommunicationProtocolIDToUse() const {
  return communicationProtocolToUse == kProtocolUnknown ? kProtocolKLine
                                                        : communicationProtocolToUse;
}

int32_t WorkableModell::getNumberOfAllWorkableECUs() const {
  int32_t n = 0;
  for (const auto& k : workableECUKategorien) n += static_cast<int32_t>(k->workableECUs.size());
  return n;
}

}  // namespace torvex
