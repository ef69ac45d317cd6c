#include "core/FaultTextTables.h"

namespace torvex {

namespace {
constexpr ObdTextRow kRows[] = {
    {0x0300, "Zufällige/mehrfache Fehlzündungen erkannt", "Random/multiple cylinder misfire detected"},
};
}  // namespace

const ObdTextRow* obdTextRows(size_t* count) {
  *count = sizeof kRows / sizeof kRows[0];
  return kRows;
}

}  // namespace torvex
