#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace torvex {

// The scrambler's substitution tables: per plain character its seven alternatives, and the
// inverse per substitute and alternative number.
using ScramblerEncodeTable = std::map<char16_t, std::vector<char16_t>>;
using ScramblerDecodeTable = std::map<char16_t, std::map<int, char16_t>>;

// Number of car-maker fault texts per language (fault-text numbers 0 to 24771).
inline constexpr int kFehlerTextCount = 24772;
inline constexpr int kFehlerTextChunkSize = 1000;
inline constexpr int kFehlerTextChunks = 25;

// Car-maker fault texts by fault-text number, stored scrambled: text n unscrambles with the
// start position n. Filled in 25 chunks of 1000 numbers (the last one 772).
struct MD_AllFehlerTexteD {
  static MD_AllFehlerTexteD init();
  void initAllFehlertexteD();
  void initFehlertextD(int chunk);
  std::vector<std::string> allElements;
};
struct MD_AllFehlerTexteE {
  static MD_AllFehlerTexteE init();
  void initAllFehlertexteE();
  void initFehlertextE(int chunk);
  std::vector<std::string> allElements;
};

// The plain fault text of a number, as the tables store it scrambled.
std::string plainFehlerTextD(int number);
std::string plainFehlerTextE(int number);

// OBD-II fault texts by 16-bit code, stored scrambled: the text of code c unscrambles with the
// start position c.
struct MD_AllOBDTexte {
  static MD_AllOBDTexte initInLanguage(const std::string& language);
  // Hands the stored text on unchanged: the texts stay scrambled in the table.
  static std::string myDecoder(const std::string& text, int ecode) { (void)ecode; return text; }
  std::map<int, std::string> allElements;
};

// One plain row of the OBD-II texts: the 16-bit code (two bits letter P/C/B/U, two bits first
// digit, twelve bits the rest) and the German and English description.
struct ObdTextRow {
  uint16_t code;
  const char* de;
  const char* en;
};
// The plain rows, ascending by code.
const ObdTextRow* obdTextRows(size_t* count);

struct DummyScreen {
  DummyScreen();
  ScramblerEncodeTable allElements;
};

struct DDummyScreen {
  DDummyScreen();
  ScramblerDecodeTable allElements;
};

}  // namespace torvex
