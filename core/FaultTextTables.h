#pragma once

#include <map>
#include <string>
#include <vector>

namespace torvex {

// The scrambler's substitution tables: per plain character its seven alternatives, and the
// inverse per substitute and alternative number.
using ScramblerEncodeTable = std::map<char16_t, std::vector<char16_t>>;
using ScramblerDecodeTable = std::map<char16_t, std::map<int, char16_t>>;

// Car-maker fault texts by fault-text number, stored scrambled.
struct MD_AllFehlerTexteD {
  static MD_AllFehlerTexteD init();
  std::vector<std::string> allElements;
};
struct MD_AllFehlerTexteE {
  static MD_AllFehlerTexteE init();
  std::vector<std::string> allElements;
};

// OBD-II fault texts by 16-bit code, stored scrambled.
struct MD_AllOBDTexte {
  static MD_AllOBDTexte initInLanguage(const std::string& language);
  std::map<int, std::string> allElements;
};

struct DummyScreen {
  DummyScreen();
  ScramblerEncodeTable allElements;
};

struct DDummyScreen {
  DDummyScreen();
  ScramblerDecodeTable allElements;
};

}  // namespace torvex
