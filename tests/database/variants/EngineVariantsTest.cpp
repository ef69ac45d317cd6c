// Engine variants: message indexes, engine references, engine-speed rows, links, and the
// relations between fault tables that the engine families are built from.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "VariantTestSupport.h"

namespace torvex {
namespace {

using test::builderDef;
using test::builtBuilders;
using test::VariantFixture;
using Table = std::map<int32_t, int32_t>;

struct EngineFacts {
  int id;
  int idMsg, fRMsg, fCMsg;
  int refs;
  int speedRow;  // -1 none
  int link;      // -1 none, else position in the list of global engine ECUs
};

// clang-format off
const EngineFacts kEngines[] = {
    {299, 3, 151, 151, 0, 1666, 0}, {556, 3, 151, 151, 0, -1, 0}, {46, 3, 151, 151, 3, 687, 0},
    {47, 4, 151, 151, 1, -1, 0}, {48, 3, 151, 151, 2, -1, 0}, {49, 4, 151, 151, 1, -1, 0},
    {300, 3, 151, 151, 0, 1429, -1}, {50, 5, 154, 151, 0, -1, 0}, {51, 3, 151, 151, 1, 831, 0},
    {52, 3, 151, 151, 1, 831, 0}, {53, 3, 151, 151, 1, 831, 0}, {54, 1, 10, 2, 2, 454, 0},
    {55, 1, 101, 101, 10, 505, 0}, {56, 1, 101, 101, 0, -1, 0}, {57, 1, 101, 101, 1, -1, 0},
    {58, 2, 102, 102, 4, 230, 0}, {59, 1, 14, 2, 12, -1, 0}, {60, 1, 15, 2, 7, -1, 0},
    {61, 1, 103, 101, 2, 946, 0}, {62, 1, 103, 101, 5, 946, 0}, {788, 0, 151, 151, 0, 1770, 0},
    {64, 2, 102, 102, 1, 1000, 0}, {65, 2, 102, 102, 0, 1000, 0}, {66, 2, 102, 102, 1, 1000, 0},
    {67, 2, 102, 102, 6, 1000, 0}, {68, 2, 151, 151, 2, 1000, 0}, {69, 2, 151, 151, 3, 1090, 0},
    {70, 2, 151, 151, 2, 1090, 0}, {71, 2, 151, 151, 0, -1, 0},
};
// clang-format on

TEST(EngineVariants, MessageIndexesReferencesEngineSpeedAndLinks) {
  VariantFixture f;
  int references = 0, speedRows = 0;
  for (const EngineFacts& e : kEngines) {
    const ECUVariant* v = f.variant(e.id);
    if (!v) continue;
    SCOPED_TRACE("variant " + std::to_string(e.id));
    EXPECT_EQ(v->idMsgIndex, e.idMsg);
    EXPECT_EQ(v->fRMsgIndex, e.fRMsg);
    EXPECT_EQ(v->fCMsgIndex, e.fCMsg);
    EXPECT_EQ(static_cast<int>(v->DMERefList.size()), e.refs);
    references += e.refs;
    if (e.speedRow < 0) {
      EXPECT_TRUE(v->namedParameterList.empty());
    } else {
      ++speedRows;
      ASSERT_EQ(v->namedParameterList.size(), 1u);
      EXPECT_EQ(v->namedParameterList[0]->indexID, e.speedRow);
      // the engine-speed row is one of the variant's own rows
      EXPECT_NE(std::find(v->parameterList.begin(), v->parameterList.end(), v->namedParameterList[0]),
                v->parameterList.end());
    }
    EXPECT_EQ(v->getGroupID(), e.link < 0 ? -1 : 0x12);
    EXPECT_FALSE(v->isNew);
    EXPECT_FALSE(v->isOld);
  }
  if (builtBuilders() >= 80) {
    EXPECT_EQ(references, 68);
    EXPECT_EQ(speedRows, 19);
  }
}

TEST(EngineVariants, EngineReferencesKeepWhatTheirLengthAllows) {
  VariantFixture f;
  if (!f.variant(67)) GTEST_SKIP();
  const auto& refs67 = f.variant(67)->DMERefList;
  ASSERT_EQ(refs67.size(), 6u);
  EXPECT_EQ(refs67[0].value, (Bytes{0x07, 0x44, 0x64, 0x71, 0x04}));
  EXPECT_EQ(refs67[2].value, (Bytes{0x04, 0x0A, 0x00}));
  const auto& refs59 = f.variant(59)->DMERefList;
  ASSERT_EQ(refs59.size(), 12u);
  EXPECT_EQ(refs59[8].value, (Bytes{0x07, 0x14, 0x29, 0x57, 0x08}));
  for (size_t i = 9; i < 12; ++i) EXPECT_EQ(refs59[i].value, (Bytes{0, 0, 0, 0, 0}));
  const auto& refs46 = f.variant(46)->DMERefList;
  ASSERT_EQ(refs46.size(), 3u);
  EXPECT_EQ(refs46[1].value, (Bytes{0x08, 0x00, 0x40, 0x57, 0x42}));
  const auto& refs55 = f.variant(55)->DMERefList;
  ASSERT_EQ(refs55.size(), 10u);
  EXPECT_EQ(refs55.back().value, (Bytes{0x04, 0x53, 0x16}));
}

const Table& tableOf(const VariantFixture& f, int id) { return f.variant(id)->fehlerEintraege; }

struct Diff {
  std::set<int32_t> onlyA, onlyB, changed;
  int same = 0;
};
Diff diff(const Table& a, const Table& b) {
  Diff d;
  for (const auto& [code, text] : a) {
    auto it = b.find(code);
    if (it == b.end()) d.onlyA.insert(code);
    else if (it->second == text) ++d.same;
    else d.changed.insert(code);
  }
  for (const auto& [code, text] : b)
    if (!a.count(code)) d.onlyB.insert(code);
  return d;
}

TEST(EngineVariants, DieselTablesDeriveFromEachOther) {
  if (builtBuilders() < 80) GTEST_SKIP();
  VariantFixture f;
  // 556 against 299: five codes less, nineteen more, 699 shared
  Diff d = diff(tableOf(f, 299), tableOf(f, 556));
  EXPECT_EQ(d.onlyA, (std::set<int32_t>{0x420B, 0x422A, 0x424A, 0x4CB0, 0x4CB1}));
  EXPECT_EQ(d.onlyB.size(), 19u);
  EXPECT_EQ(d.same + d.changed.size(), 699u);
  EXPECT_TRUE(d.changed.count(0xCD87) && d.changed.count(0x48F2));
  // 48 is 47 but for its first pair
  d = diff(tableOf(f, 47), tableOf(f, 48));
  EXPECT_EQ(d.changed, (std::set<int32_t>{0x2E3B}));
  EXPECT_TRUE(d.onlyA.empty() && d.onlyB.empty());
  // 49 against 47: 31 codes more between 0x41E3 and 0x4D88, four less, 41 changed from 0x467E on
  d = diff(tableOf(f, 47), tableOf(f, 49));
  EXPECT_EQ(d.onlyA, (std::set<int32_t>{0x420B, 0x422A, 0x424A, 0x494F}));
  EXPECT_EQ(d.onlyB.size(), 31u);
  for (int32_t code : d.onlyB) EXPECT_TRUE(code >= 0x41E3 && code <= 0x4D88) << std::hex << code;
  EXPECT_EQ(d.changed.size(), 41u);
  for (int32_t code : d.changed) EXPECT_TRUE(code >= 0x467E && code <= 0xCD87) << std::hex << code;
  // 53 against 300: 1429 shared codes, all but 0x2E3B with the same number
  d = diff(tableOf(f, 300), tableOf(f, 53));
  EXPECT_EQ(d.changed, (std::set<int32_t>{0x2E3B}));
  EXPECT_EQ(d.same, 1428);
  EXPECT_EQ(d.onlyA.size(), 20u);
  for (int32_t code : {0x457C, 0x4651, 0x4652, 0x4653, 0x4655, 0x4657, 0x4658}) EXPECT_TRUE(d.onlyA.count(code));
  EXPECT_EQ(d.onlyB.size(), 73u);
  for (int32_t code : d.onlyB) EXPECT_TRUE(code >= 0x4413 && code <= 0x4CFE) << std::hex << code;
  // 24 against 55: all 58 codes of 55, four with other numbers
  d = diff(tableOf(f, 55), tableOf(f, 24));
  EXPECT_EQ(d.changed, (std::set<int32_t>{0x0000, 0x0100, 0x1A0E, 0x2800}));
  EXPECT_EQ(d.onlyB, (std::set<int32_t>{0x0180, 0x0191, 0x0700, 0x1110}));
  EXPECT_TRUE(d.onlyA.empty());
  // 51: 0x481F given as rows 359 and 360
  const auto faults51 = builderDef(59)->faults;
  EXPECT_EQ(faults51[358].code, 0x481F);
  EXPECT_EQ(faults51[359].code, 0x481F);
  // 58: all codes but three also in 26, with other numbers; rows in order of number but at seven places
  d = diff(tableOf(f, 58), tableOf(f, 26));
  EXPECT_EQ(d.onlyA, (std::set<int32_t>{0x4A80, 0x4B71, 0x0000}));
  EXPECT_EQ(d.same, 0);
  const auto faults58 = builderDef(66)->faults;
  int stepsBack = 0;
  for (size_t i = 2; i < faults58.size(); ++i) stepsBack += faults58[i].text < faults58[i - 1].text;
  EXPECT_EQ(stepsBack, 7);
}

TEST(EngineVariants, PetrolTablesDeriveFromEachOther) {
  if (builtBuilders() < 80) GTEST_SKIP();
  VariantFixture f;
  // 62 is 61 without its first pair, with four codes more
  Diff d = diff(tableOf(f, 61), tableOf(f, 62));
  EXPECT_EQ(d.onlyB, (std::set<int32_t>{0x7A, 0x7F, 0xC9, 0xEC}));
  EXPECT_TRUE(d.onlyA.empty() && d.changed.empty());
  // 788: 71 rows carry a code 0x2710 above a code of 62, with the same number
  int matching = 0;
  for (const auto& [code, text] : tableOf(f, 788)) {
    auto it = tableOf(f, 62).find(code - 0x2710);
    matching += code >= 0x2710 && code < 0x2800 && it != tableOf(f, 62).end() && it->second == text;
  }
  EXPECT_EQ(matching, 71);
  // 65 against 64: nine codes more, 22 with other numbers
  d = diff(tableOf(f, 64), tableOf(f, 65));
  EXPECT_EQ(d.onlyB.size(), 9u);
  EXPECT_EQ(d.changed.size(), 22u);
  EXPECT_TRUE(d.onlyA.empty());
  // 66 and 67 are equal pair for pair
  const auto a = builderDef(74)->faults, b = builderDef(75)->faults;
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(a[i].code == b[i].code && a[i].text == b[i].text);
  // 64: the rows between the first and the last take 5044 to 5349 in order
  const auto faults64 = builderDef(72)->faults;
  for (size_t i = 1; i + 1 < faults64.size(); ++i) EXPECT_EQ(faults64[i].text, 5043 + static_cast<int>(i));
  // 71: 5913 on 44 codes, 2779 on 7, 181 distinct numbers
  std::map<int32_t, int> uses;
  for (const auto& [code, text] : tableOf(f, 71)) ++uses[text];
  EXPECT_EQ(uses[5913], 44);
  EXPECT_EQ(uses[2779], 7);
  EXPECT_EQ(uses.size(), 181u);
  // distinct numbers where every code has its own
  for (int id : {64, 65, 68, 69}) {
    std::set<int32_t> texts;
    for (const auto& [code, text] : tableOf(f, id)) texts.insert(text);
    EXPECT_EQ(texts.size(), tableOf(f, id).size()) << id;
  }
}

TEST(EngineVariants, LaterEngineTablesRepeatOrDeriveFromEarlierOnes) {
  if (builtBuilders() < 113) GTEST_SKIP();
  VariantFixture f;
  auto samePairs = [](int a, int b) {
    const auto x = builderDef(a)->faults, y = builderDef(b)->faults;
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
      if (x[i].code != y[i].code || x[i].text != y[i].text) return false;
    return true;
  };
  EXPECT_TRUE(samePairs(79, 80));   // 307 repeats 71
  EXPECT_TRUE(samePairs(81, 82));   // 308 repeats 72
  EXPECT_TRUE(samePairs(93, 94));   // 80 repeats 79
  EXPECT_TRUE(samePairs(50, 111));  // 96 repeats 45
  Diff d = diff(tableOf(f, 95), tableOf(f, 97));
  EXPECT_EQ(d.changed, (std::set<int32_t>{0x2712}));
  EXPECT_TRUE(d.onlyA.empty() && d.onlyB.empty());
  // 310 is 77 without its all-ones entry and with four other numbers
  d = diff(tableOf(f, 77), tableOf(f, 310));
  EXPECT_EQ(d.onlyA, (std::set<int32_t>{0xFFFF}));
  EXPECT_EQ(d.changed, (std::set<int32_t>{0x278D, 0x279A, 0x279B, 0x279C}));
  // 73 gives 58 codes twice; none of the replaced first numbers is left in the table
  const auto faults73 = builderDef(83)->faults;
  std::map<int32_t, int32_t> firstNumber;
  std::set<int32_t> twice;
  for (const auto& pair : faults73)
    if (!firstNumber.emplace(pair.code, pair.text).second) twice.insert(pair.code);
  EXPECT_EQ(twice.size(), 58u);
  std::set<int32_t> texts73;
  for (const auto& [code, text] : tableOf(f, 73)) texts73.insert(text);
  for (int32_t code : twice) EXPECT_EQ(texts73.count(firstNumber[code]), 0u) << std::hex << code;
  // 79, 80 and 81 hold 78's codes; 89 holds 77's codes
  for (int id : {79, 80, 81}) {
    Diff k = diff(tableOf(f, 78), tableOf(f, id));
    EXPECT_TRUE(k.onlyA.empty() && k.onlyB.empty()) << id;
  }
  d = diff(tableOf(f, 77), tableOf(f, 89));
  EXPECT_TRUE(d.onlyA.empty() && d.onlyB.empty());
  EXPECT_EQ(d.changed.size(), 18u);
  // variants of the second global engine ECU, and the unlinked 87
  ASSERT_EQ(f.engineECUs[1]->ECUVariants.size(), 2u);
  EXPECT_EQ(f.engineECUs[1]->ECUVariants[0]->id, 96);
  EXPECT_EQ(f.engineECUs[1]->ECUVariants[1]->id, 97);
  EXPECT_EQ(f.variant(96)->getGroupID(), 0x13);
  EXPECT_EQ(f.variant(87)->getGroupID(), -1);
  for (const ECU* ecu : f.engineECUs)
    for (const ECUVariant* v : ecu->ECUVariants) EXPECT_NE(v->id, 87);
}

}  // namespace
}  // namespace torvex
