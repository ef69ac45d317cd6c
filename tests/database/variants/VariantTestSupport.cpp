/*
 * Builds a variant fixture from its own data: two engine ECUs and 2956 parameters made in a
 * RecordStore, then handed to MD_AllECUVariants::initAllECUVariants together with that store. The
 * two name functions give each row a display name in German and in English, and the constructor
 * passes both names into every parameter. The free helpers read the static builder list.
 */
#include "VariantTestSupport.h"

#include <cstdio>

namespace torvex::test {

std::string VariantFixture::germanName(int row) {
  // Rows 27 and 28 get the same German name, so the English name is the only thing that tells them
  // apart.
  if (row == 27 || row == 28) return "Ist-Ladedruck";
  // This hits rows 5, 102, 199 and so on.
  if (row % 97 == 5) return "abgaswert " + std::to_string(row);  // lower case sorts after upper
  char buf[32];
  // 7919 and 2956 share no factor, so rows 0 to 2955 map to 0 to 2955 with no repeats. Row 1 gives
  // "Wert 2007" and row 2 gives "Wert 1058".
  std::snprintf(buf, sizeof buf, "Wert %04d", (row * 7919) % 2956);
  return buf;
}

std::string VariantFixture::englishName(int row) {
  if (row == 27) return "Actual boost pressure";
  if (row == 28) return "Actual\u00A0boost pressure";
  if (row % 97 == 5) return "exhaust value " + std::to_string(row);
  char buf[32];
  std::snprintf(buf, sizeof buf, "Value %04d", (row * 7919) % 2956);
  return buf;
}

VariantFixture::VariantFixture(const std::string& language, bool withParameters, bool withECUs) {
  if (withECUs) {
    // The addresses are 0x12 and 0x13, and the third argument is null for both.
    engineECUs.push_back(store.make<ECU>("Engine ECU / Motorsteuerung", 0x12, nullptr));
    engineECUs.push_back(store.make<ECU>("Engine ECU / Motorsteuerung 13", 0x13, nullptr));
  }
  if (withParameters) {
    for (int row = 0; row < 2956; ++row) {
      const char* msg = row >= 1822 ? "0x5896" : "B812F1042C100000";
      parameters.push_back(store.make<ECUParameter>(ECUParameter::initECUParameter(
          row, language, 0, germanName(row).c_str(), englishName(row).c_str(), msg, 0, 0, 0, 0,
          0, 0, 1.0f, 0.0f, "", std::to_string(1000 + row).c_str(), "", 0, 0, "", 0, "", "", 0,
          0.0f)));
    }
  }
  // This runs last so that it sees both vectors, which stay empty when their flag is false.
  table = MD_AllECUVariants::initAllECUVariants(language, engineECUs, parameters, store);
}

const variants::VariantDef* builderDef(int builder) {
  const auto& all = MD_AllECUVariants::allBuilders();
  // A negative index, or one at or past the end, gives nullptr.
  if (builder < 0 || static_cast<size_t>(builder) >= all.size()) return nullptr;
  return all[static_cast<size_t>(builder)];
}

int builtBuilders() { return static_cast<int>(MD_AllECUVariants::allBuilders().size()); }

}  // namespace torvex::test
