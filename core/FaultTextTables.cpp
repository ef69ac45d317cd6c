#include "core/FaultTextTables.h"

namespace torvex {

// The tables are filled by the fault-text work; until then they are empty.
MD_AllFehlerTexteD MD_AllFehlerTexteD::init() { return {}; }
MD_AllFehlerTexteE MD_AllFehlerTexteE::init() { return {}; }
MD_AllOBDTexte MD_AllOBDTexte::initInLanguage(const std::string&) { return {}; }
DummyScreen::DummyScreen() = default;
DDummyScreen::DDummyScreen() = default;

}  // namespace torvex
