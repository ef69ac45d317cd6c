/*
 * Builds the compiled-in fault text tables: the car-maker texts per language as numbered
 * placeholders, each scrambled with its own number as start position, the OBD-II texts from the
 * plain rows scrambled with their code, and the scrambler's encode and decode tables. The
 * car-maker tables are filled chunk by chunk in ascending order, so a text's index equals its
 * number.
 */
#include "core/FaultTextTables.h"

#include <algorithm>

#include "core/Scrambler.h"

namespace torvex {

// The car-maker fault texts are placeholders that name their number.
std::string plainFehlerTextD(int number) { return "Fehlertext Nr. " + std::to_string(number); }
std::string plainFehlerTextE(int number) { return "Fault text no. " + std::to_string(number); }

namespace {

template <class Text>
void appendChunk(std::vector<std::string>& texts, int chunk, Text plain) {
  // Chunk 24 covers 24000 up to 24771, the only chunk shorter than 1000.
  const int first = chunk * kFehlerTextChunkSize;
  const int last = std::min(first + kFehlerTextChunkSize, kFehlerTextCount);
  for (int n = first; n < last; ++n) texts.push_back(scrambleTextFast(plain(n), n));
}

}  // namespace

MD_AllFehlerTexteD MD_AllFehlerTexteD::init() {
  MD_AllFehlerTexteD t;
  t.initAllFehlertexteD();
  return t;
}

void MD_AllFehlerTexteD::initAllFehlertexteD() {
  allElements.reserve(kFehlerTextCount);
  for (int chunk = 0; chunk < kFehlerTextChunks; ++chunk) initFehlertextD(chunk);
}

void MD_AllFehlerTexteD::initFehlertextD(int chunk) { appendChunk(allElements, chunk, plainFehlerTextD); }

MD_AllFehlerTexteE MD_AllFehlerTexteE::init() {
  MD_AllFehlerTexteE t;
  t.initAllFehlertexteE();
  return t;
}

void MD_AllFehlerTexteE::initAllFehlertexteE() {
  allElements.reserve(kFehlerTextCount);
  for (int chunk = 0; chunk < kFehlerTextChunks; ++chunk) initFehlertextE(chunk);
}

void MD_AllFehlerTexteE::initFehlertextE(int chunk) { appendChunk(allElements, chunk, plainFehlerTextE); }

MD_AllOBDTexte MD_AllOBDTexte::initInLanguage(const std::string& language) {
  MD_AllOBDTexte t;
  // Any language other than "de" takes the English texts.
  const bool german = language == "de";
  size_t count = 0;
  const ObdTextRow* rows = obdTextRows(&count);
  for (size_t i = 0; i < count; ++i) {
    const int code = rows[i].code;
    // The rows ascend by code, so each insert lands at the end; a repeated code keeps its first
    // text. myDecoder hands the text back as it is, so the table stays scrambled.
    t.allElements.emplace_hint(t.allElements.end(), code,
                               myDecoder(scrambleTextFast(german ? rows[i].de : rows[i].en, code), code));
  }
  return t;
}

DummyScreen::DummyScreen() : allElements(makeScramblerEncodeTable()) {}
DDummyScreen::DDummyScreen() : allElements(makeScramblerDecodeTable()) {}

}  // namespace torvex
