// The fault tables of the variant builders against the facts they are built from: counts,
// code widths, first and last pairs, blocks of new text numbers, given pairs and derivations.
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
using Pairs = std::vector<variants::FaultPair>;

// Marker for "no value": a frame row whose builder brings no new numbers, a member row with no
// all-ones entry, and a given row whose code must be absent. Every text number listed in these
// tables is 0 or above.
constexpr int kNone = -1;

// One row of kFrames for each of builders 0 to 79, read by EachBuilderMatchesItsFrame. Each field
// is compared either with the builder's own pair list from builderDef or with the table of the
// variant that VariantFixture returns for the row's id.
struct Frame {
  // builder is the index passed to builderDef and must equal the row's position, counting from 0
  // with no gaps; id is the variant that builder fills, checked against the definition before the
  // variant is looked up.
  int builder, id;
  // pairs counts the builder's given pairs and entries the variant's table. entries is smaller
  // when a code repeats, because the table keeps one text per code: builder 59 gives 1119 pairs
  // and 1118 entries. width is 1, 2 or 3, derived from the widest code that is not all-ones.
  int pairs, entries, width;
  // First and last follow the builder's own pair order, not sorted order: builder 24 starts at
  // code 0x88 and ends at 0x07.
  int firstCode, firstText, lastCode, lastText;
  int newLo, newHi;  // block of first-used numbers, kNone when the builder brings none
  // Sizes of the variant's parameterList and parameterListOnlyForMultiframeCapableConnection.
  // Every frame row expects no multiframe rows.
  int regularRows, multiframeRows;
};

// clang-format off
const Frame kFrames[] = {
    {0, 952, 367, 367, 3, 0x020000, 0, 0xFFFFFF, 366, 0, 366, 0, 0},
    {1, 1, 78, 78, 2, 0x9C5E, 361, 0xFFFF, 366, 367, 434, 0, 0},
    {2, 2, 57, 57, 2, 0x9C5E, 361, 0xFFFF, 366, 435, 483, 0, 0},
    {3, 3, 48, 48, 2, 0xC904, 361, 0xFFFF, 366, 484, 528, 0, 0},
    {4, 295, 46, 46, 2, 0xA128, 529, 0xFFFF, 366, 529, 551, 0, 0},
    {5, 4, 9, 9, 2, 0x9328, 552, 0xFFFF, 560, 552, 560, 0, 0},
    {6, 5, 87, 87, 1, 0x00, 561, 0xFFFF, 560, 561, 646, 0, 0},
    {7, 6, 152, 152, 2, 0x93A8, 361, 0xFFFF, 366, 647, 791, 0, 0},
    {8, 919, 555, 555, 3, 0x020100, 792, 0xFFFFFF, 366, 792, 1333, 0, 0},
    {9, 7, 117, 117, 2, 0x93A8, 361, 0xFFFF, 366, 1334, 1415, 0, 0},
    {10, 8, 85, 85, 2, 0x93A8, 361, 0xFFFF, 560, 1416, 1496, 0, 0},
    {11, 9, 98, 98, 2, 0x93A8, 1497, 0xFFFF, 560, 1497, 1592, 0, 0},
    {12, 10, 58, 58, 2, 0x93A8, 1497, 0xFFFF, 560, 1593, 1638, 0, 0},
    {13, 11, 102, 102, 2, 0x94A8, 1497, 0xFFFF, 366, 1639, 1724, 0, 0},
    {14, 963, 69, 69, 3, 0x020200, 0, 0xFFFFFF, 366, 1725, 1789, 0, 0},
    {15, 297, 16, 16, 2, 0x9E28, 1790, 0xFFFF, 366, 1790, 1800, 0, 0},
    {16, 12, 100, 100, 2, 0x9528, 1497, 0xFFFF, 366, 1801, 1837, 0, 0},
    {17, 13, 100, 100, 2, 0x95A8, 1497, 0xFFFF, 366, 1838, 1839, 0, 0},
    {18, 967, 38, 38, 3, 0x800800, 1840, 0xFFFFFF, 366, 1840, 1870, 0, 0},
    {19, 14, 78, 78, 2, 0x9628, 1497, 0xFFFF, 366, 1871, 1881, 0, 0},
    {20, 15, 78, 78, 2, 0x96A8, 1497, 0xFFFF, 366, 1882, 1884, 0, 0},
    {21, 983, 106, 106, 3, 0x020600, 0, 0xFFFFFF, 366, 1885, 1985, 0, 0},
    {22, 965, 82, 82, 3, 0x020600, 0, 0xFFFFFF, 366, 1986, 2035, 0, 0},
    {23, 16, 75, 75, 2, 0x9728, 1497, 0xFFFF, 366, 2036, 2043, 0, 0},
    {24, 17, 13, 13, 1, 0x88, 2044, 0x07, 2055, 2044, 2055, 0, 0},
    {25, 18, 5, 5, 1, 0x01, 568, 0x05, 2059, 2056, 2059, 0, 0},
    {26, 19, 82, 82, 2, 0x97A8, 1497, 0xFFFF, 366, 2060, 2069, 0, 0},
    {27, 20, 71, 71, 2, 0x9828, 1497, 0xFFFF, 366, kNone, kNone, 0, 0},
    {28, 971, 52, 52, 3, 0x021000, 0, 0xFFFFFF, 366, 2070, 2119, 0, 0},
    {29, 21, 40, 40, 1, 0x00, 361, 0xFFFF, 366, 2120, 2155, 0, 0},
    {30, 22, 50, 50, 1, 0x64, 361, 0xFFFF, 366, 2156, 2203, 0, 0},
    {31, 23, 63, 63, 1, 0x64, 361, 0xFFFF, 366, 2204, 2216, 0, 0},
    {32, 24, 62, 62, 2, 0x0100, 2217, 0x0000, 2274, 2217, 2274, 77, 0},
    {33, 26, 400, 400, 2, 0x3E90, 361, 0xFFFF, 2274, 2275, 2450, 83, 0},
    {34, 27, 532, 532, 2, 0x3E90, 361, 0x0000, 2692, 2451, 2692, 72, 0},
    {35, 28, 550, 550, 2, 0x3E90, 361, 0xFFFF, 2274, 2693, 2839, 72, 0},
    {36, 29, 493, 493, 2, 0x3E90, 361, 0xFFFF, 2274, 2840, 2866, 72, 0},
    {37, 30, 487, 487, 2, 0x3E90, 361, 0xFFFF, 2274, 2867, 2867, 73, 0},
    {38, 31, 549, 549, 2, 0x3E90, 361, 0xFFFF, 2274, kNone, kNone, 72, 0},
    {39, 32, 558, 558, 2, 0x3E90, 361, 0xFFFF, 2274, 2868, 2879, 72, 0},
    {40, 33, 628, 628, 2, 0x3E90, 361, 0xFFFF, 2274, 2880, 3067, 75, 0},
    {41, 34, 648, 648, 2, 0x3E90, 361, 0xFFFF, 2274, 3068, 3088, 70, 0},
    {42, 35, 550, 550, 2, 0x3E90, 361, 0xFFFF, 2274, kNone, kNone, 72, 0},
    {43, 36, 601, 601, 2, 0x3E90, 361, 0xFFFF, 2274, 3089, 3137, 71, 0},
    {44, 37, 601, 601, 2, 0x3E90, 361, 0xFFFF, 2274, kNone, kNone, 0, 0},
    {45, 38, 672, 672, 2, 0x3E90, 361, 0xFFFF, 2274, 3138, 3272, 92, 0},
    {46, 39, 861, 861, 2, 0x3E90, 361, 0xFFFF, 2274, 3273, 3342, 69, 0},
    {47, 40, 738, 738, 2, 0x3E90, 361, 0xFFFF, 2274, 3343, 3409, 65, 0},
    {48, 43, 1028, 1028, 2, 0x3E90, 361, 0xFFFF, 2274, 3410, 3458, 87, 0},
    {49, 44, 803, 803, 2, 0x3E90, 3459, 0xFFFF, 2274, 3459, 3488, 65, 0},
    {50, 45, 905, 905, 2, 0x3E90, 361, 0xFFFF, 2274, 3489, 3563, 63, 0},
    {51, 299, 704, 704, 2, 0x2E3B, 3564, 0xCD87, 3649, 3564, 3781, 137, 0},
    {52, 556, 718, 718, 2, 0x2E3B, 3564, 0xCD87, 3786, 3782, 3821, 172, 0},
    {53, 46, 878, 878, 2, 0x3E90, 361, 0xFFFF, 366, 3822, 3824, 137, 0},
    {54, 47, 711, 711, 2, 0x2E3B, 361, 0xFFFF, 2274, 3825, 3858, 137, 0},
    {55, 48, 711, 711, 2, 0x2E3B, 3564, 0xFFFF, 2274, kNone, kNone, 137, 0},
    {56, 49, 738, 738, 2, 0x2E3B, 361, 0xFFFF, 2274, 3859, 3862, 137, 0},
    {57, 300, 1449, 1449, 2, 0x2E3B, 3564, 0xCD87, 4138, 3863, 4270, 200, 0},
    {58, 50, 1, 1, 2, 0x02FF, 4271, 0x02FF, 4271, 4271, 4271, 0, 0},
    {59, 51, 1119, 1118, 2, 0x2E3B, 3564, 0xFFFF, 2274, 4272, 4310, 151, 0},
    {60, 52, 1300, 1300, 2, 0x2E3B, 361, 0xFFFF, 2274, 4311, 4341, 151, 0},
    {61, 53, 1502, 1502, 2, 0x2E3B, 361, 0xCD87, 4138, 4342, 4350, 151, 0},
    {62, 54, 48, 48, 1, 0x00, 361, 0xFFFF, 366, 4351, 4372, 25, 0},
    {63, 55, 58, 58, 2, 0x0100, 361, 0x0000, 366, kNone, kNone, 81, 0},
    {64, 56, 33, 33, 2, 0x0101, 361, 0x0000, 366, 4373, 4382, 0, 0},
    {65, 57, 56, 56, 2, 0x0110, 361, 0x0000, 366, 4383, 4392, 0, 0},
    {66, 58, 372, 372, 2, 0x4100, 361, 0x0000, 4591, 4393, 4591, 75, 0},
    {67, 59, 122, 122, 1, 0x00, 361, 0xFFFF, 366, 4592, 4700, 0, 0},
    {68, 60, 104, 104, 1, 0x00, 361, 0xFFFF, 366, 4701, 4755, 0, 0},
    {69, 61, 129, 128, 1, 0xFFFF, 4756, 0xFFFF, 366, 4756, 4852, 42, 0},
    {70, 62, 132, 132, 1, 0x01, 4757, 0xFFFF, 366, 4853, 4855, 38, 0},
    {71, 788, 274, 273, 2, 0x2712, 4856, 0xFFFF, 366, 4856, 5043, 58, 0},
    {72, 64, 308, 308, 2, 0x2711, 361, 0xFFFF, 366, 5044, 5349, 28, 0},
    {73, 65, 317, 317, 2, 0x2711, 361, 0xFFFF, 366, 5350, 5380, 28, 0},
    {74, 66, 326, 326, 2, 0x2711, 361, 0xFFFF, 366, 5381, 5477, 52, 0},
    {75, 67, 326, 326, 2, 0x2711, 361, 0xFFFF, 366, kNone, kNone, 52, 0},
    {76, 68, 185, 185, 2, 0x29CC, 361, 0xFFFF, 560, 5478, 5657, 52, 0},
    {77, 69, 251, 251, 2, 0x2712, 361, 0xFFFF, 366, 5658, 5752, 60, 0},
    {78, 70, 272, 271, 2, 0x0000, 361, 0xFFFF, 366, 5753, 6016, 59, 0},
    {79, 71, 415, 415, 2, 0x2710, 5791, 0x30BB, 6131, 6017, 6131, 0, 0},
};
// clang-format on

bool isAllOnes(int32_t code) { return code == 0xFFFF || code == 0xFFFFFF; }

// Rows past builtBuilders() are skipped, so the test can run while only some of the builders
// exist. seen and highest persist across builders, so text numbers must be introduced
// consecutively from 0 over the whole builder sequence, not only within one builder.
TEST(VariantFaultTables, EachBuilderMatchesItsFrame) {
  VariantFixture f;
  // seen collects every text number used by earlier builders. highest is the last newly introduced
  // number and starts at -1, so builder 0's first new number must be 0.
  std::set<int> seen;
  int highest = -1;
  // next is the builder number the next checked row must carry.
  int next = 0;
  for (const Frame& fr : kFrames) {
    // Skipping without advancing next is harmless because rows are in builder order. Once one row
    // is past the built count, every later row is too.
    if (fr.builder >= builtBuilders()) continue;
    SCOPED_TRACE("builder " + std::to_string(fr.builder));
    // Fails fast on a missing or misplaced row, since every later comparison would otherwise be
    // made against the wrong frame.
    ASSERT_EQ(fr.builder, next++);
    const auto* def = builderDef(fr.builder);
    // Confirms the row's id belongs to this builder before the variant is fetched by that id.
    ASSERT_EQ(def->id, fr.id);
    // Copies the builder's faults into a vector so that front() and back() can be read. The size
    // assertion that follows stops the test before those reads if the count is off, and every row
    // lists at least one pair.
    const Pairs pairs(def->faults.begin(), def->faults.end());
    ASSERT_EQ(static_cast<int>(pairs.size()), fr.pairs);
    const ECUVariant* v = f.variant(fr.id);
    // Counted on the built variant rather than on the pair list, so repeated codes collapse here.
    EXPECT_EQ(static_cast<int>(v->fehlerEintraege.size()), fr.entries);
    // The first and last pairs check the order in which the builder gives them, which the
    // variant's table alone would not keep.
    EXPECT_EQ(pairs.front().code, fr.firstCode);
    EXPECT_EQ(pairs.front().text, fr.firstText);
    EXPECT_EQ(pairs.back().code, fr.lastCode);
    EXPECT_EQ(pairs.back().text, fr.lastText);
    // Width is the byte count of the widest code, with 0xFFFF and 0xFFFFFF left out. That is why
    // builder 6, whose codes start at 0x00 and whose last pair is 0xFFFF, still counts as width 1.
    // A widest code up to 0xFF gives 1, up to 0xFFFF gives 2, and anything larger gives 3.
    int32_t widest = 0;
    for (const auto& [code, text] : v->fehlerEintraege)
      if (!isAllOnes(code)) widest = std::max(widest, code);
    EXPECT_EQ(widest <= 0xFF ? 1 : widest <= 0xFFFF ? 2 : 3, fr.width);
    // the block of new numbers, in order of first use
    int lo = kNone, hi = kNone;
    // Walks the pairs in builder order. insert().second is true only for a number that no earlier
    // pair of any checked builder used, and each such number must be exactly one above the
    // previous new one. Example: builder 0 introduces 0 to 366, so builder 1's first unseen number
    // must be 367, and its block ends at 434.
    for (const auto& pair : pairs)
      if (seen.insert(pair.text).second) {
        EXPECT_EQ(pair.text, highest + 1);
        highest = pair.text;
        // lo takes the first new number and hi the last. Both stay kNone when every number was
        // already seen, as in the row for builder 27 (id 20).
        if (lo == kNone) lo = pair.text;
        hi = pair.text;
      }
    EXPECT_EQ(lo, fr.newLo);
    EXPECT_EQ(hi, fr.newHi);
    // Parameter row counts are read from the built variant, not from the builder definition.
    EXPECT_EQ(static_cast<int>(v->parameterList.size()), fr.regularRows);
    EXPECT_EQ(static_cast<int>(v->parameterListOnlyForMultiframeCapableConnection.size()), fr.multiframeRows);
  }
}

// The member tables of builders 80 on: entries (and pairs given), code width, lowest and highest
// code other than the all-ones code, lowest and highest text number among those codes, the
// all-ones entry, the block of new numbers and the parameter rows by list.
struct Member {
  // Same roles as in Frame. Rows start at builder 80 and must stay contiguous from there.
  int builder, id;
  // Unlike Frame, entries comes before pairs here. pairs exceeds entries when codes repeat: row 83
  // lists 1268 pairs but 1210 entries.
  int entries, pairs, width;
  // codeLo and codeHi span the codes other than 0xFFFF and 0xFFFFFF. textLo and textHi span the
  // texts of those same codes, so the all-ones entry's text is left out of the range.
  int codeLo, codeHi, textLo, textHi;
  int allOnesCode, allOnesText;  // kNone: no all-ones entry
  // Block of numbers first used by this builder, counted after every number of builders 0 to 79
  // has been marked as seen.
  int newLo, newHi;
  // Sizes of parameterList and parameterListOnlyForMultiframeCapableConnection. Rows 100, 101 and
  // 106 expect multiframe rows.
  int regularRows, multiframeRows;
  // Compared with the builder definition's ecuLink, not with the variant.
  int link;  // -1 none, 0 or 1: position in the list of global engine ECUs
};

// clang-format off
const Member kMembers[] = {
    {80, 307, 415, 415, 2, 0x2710, 0x30BB, 565, 6131, kNone, kNone, kNone, kNone, 0, 0, 0},
    {81, 72, 454, 454, 2, 0x2710, 0x30BB, 6132, 6585, kNone, kNone, 6132, 6585, 0, 0, 0},
    {82, 308, 454, 454, 2, 0x2710, 0x30BB, 6132, 6585, kNone, kNone, kNone, kNone, 0, 0, 0},
    {83, 73, 1210, 1268, 2, 0x2710, 0xCDAC, 361, 7706, 0xFFFF, 366, 6586, 7706, 0, 0, 0},
    {84, 74, 535, 536, 2, 0x2712, 0xCDAC, 361, 7840, 0xFFFF, 560, 7707, 7840, 59, 0, 0},
    {85, 75, 205, 205, 2, 0x29CC, 0xCDAC, 5269, 7843, 0xFFFF, 560, 7841, 7843, 61, 0, 0},
    {86, 309, 690, 690, 2, 0x0000, 0xCDBD, 7844, 8508, kNone, kNone, 7844, 8508, 0, 0, 0},
    {87, 790, 675, 675, 2, 0x0000, 0xCDBD, 7844, 8572, kNone, kNone, 8509, 8572, 0, 0, 0},
    {88, 791, 761, 761, 2, 0x0000, 0xCDBA, 7844, 8634, kNone, kNone, 8573, 8634, 0, 0, 0},
    {89, 76, 321, 321, 2, 0x2710, 0xCDC3, 560, 8933, 0xFFFF, 560, 8635, 8933, 0, 0, 0},
    {90, 77, 353, 353, 2, 0x2710, 0xCDC3, 0, 9245, 0xFFFF, 366, 8934, 9245, 0, 0, 0},
    {91, 310, 352, 352, 2, 0x2710, 0xCDC3, 0, 9248, kNone, kNone, 9246, 9248, 0, 0, 0},
    {92, 78, 97, 97, 1, 0x00, 0xFF, 4271, 9340, 0xFFFF, 560, 9249, 9340, 0, 0, 0},
    {93, 79, 97, 97, 1, 0x00, 0xFF, 4271, 9343, 0xFFFF, 560, 9341, 9343, 0, 0, 0},
    {94, 80, 97, 97, 1, 0x00, 0xFF, 4271, 9343, 0xFFFF, 560, kNone, kNone, 0, 0, 0},
    {95, 81, 97, 97, 1, 0x00, 0xFF, 4271, 9351, 0xFFFF, 560, 9344, 9351, 0, 0, 0},
    {96, 82, 104, 104, 1, 0x00, 0xFF, 2122, 9433, 0xFFFF, 366, 9352, 9433, 0, 0, 0},
    {97, 83, 149, 149, 1, 0x00, 0xFA, 2492, 9579, 0xFFFF, 560, 9434, 9579, 0, 0, 0},
    {98, 84, 170, 170, 1, 0x00, 0xFA, 361, 9713, 0xFFFF, 560, 9580, 9713, 59, 0, 0},
    {99, 85, 319, 319, 2, 0x0000, 0xCDA9, 1567, 9975, kNone, kNone, 9714, 9975, 59, 0, 0},
    {100, 86, 347, 347, 2, 0x0000, 0xCDD7, 167, 10158, 0xFFFF, 366, 9976, 10158, 89, 387, 0},
    {101, 87, 320, 320, 2, 0x0000, 0xCE04, 2120, 10260, kNone, kNone, 10159, 10260, 0, 369, -1},
    {102, 312, 563, 563, 2, 0x0000, 0xCDC3, 2120, 10443, kNone, kNone, 10261, 10443, 0, 0, 0},
    {103, 88, 226, 226, 1, 0x01, 0xE9, 3160, 10656, 0xFFFF, 560, 10444, 10656, 60, 0, 0},
    {104, 89, 353, 353, 2, 0x2710, 0xCDC3, 0, 10671, 0xFFFF, 366, 10657, 10671, 0, 0, 0},
    {105, 90, 232, 232, 2, 0x0000, 0xCD8F, 565, 10693, 0xFFFF, 366, 10672, 10693, 0, 0, 0},
    {106, 91, 306, 306, 2, 0x0000, 0xCDAF, 167, 10858, 0xFFFF, 560, 10694, 10858, 84, 427, 0},
    {107, 92, 399, 399, 2, 0x0000, 0xCDC3, 361, 11255, 0xFFFF, 366, 10859, 11255, 31, 420, 0},
    {108, 93, 306, 306, 2, 0x0000, 0xEA74, 5147, 11306, 0xFFFF, 366, 11256, 11306, 62, 0, 0},
    {109, 94, 277, 277, 2, 0x0000, 0xCDFA, 361, 11333, 0xFFFF, 366, 11307, 11333, 61, 0, 0},
    {110, 95, 284, 284, 2, 0x2712, 0xCDCB, 5052, 11466, 0xFFFF, 366, 11334, 11466, 63, 0, 0},
    {111, 96, 905, 905, 2, 0x3E90, 0xCD8F, 157, 3563, 0xFFFF, 2274, kNone, kNone, 0, 0, 1},
    {112, 97, 284, 284, 2, 0x2712, 0xCDCB, 361, 11466, 0xFFFF, 366, kNone, kNone, 0, 0, 1},
    {113, 98, 63, 63, 2, 0x612C, 0xCEA3, 361, 11513, 0xFFFF, 366, 11467, 11513, 0, 0, -1},
    {114, 99, 56, 56, 2, 0x612C, 0xCEA3, 361, 11542, 0xFFFF, 366, 11514, 11542, 0, 0, -1},
    {115, 100, 61, 61, 2, 0x612C, 0xCEA3, 361, 11562, 0xFFFF, 366, 11543, 11562, 0, 0, -1},
    {116, 922, 43, 43, 3, 0x021600, 0xCE9404, 0, 11595, 0xFFFFFF, 366, 11563, 11595, 0, 0, -1},
    {117, 927, 34, 34, 3, 0x021700, 0xCED400, 0, 11622, 0xFFFFFF, 366, 11596, 11622, 0, 0, -1},
    {118, 101, 19, 19, 2, 0x6291, 0xCED4, 361, 11639, 0xFFFF, 366, 11623, 11639, 0, 0, -1},
    {119, 918, 361, 361, 3, 0x021800, 0xCF3501, 11640, 11997, 0xFFFFFF, 366, 11640, 11997, 0, 0, -1},
    {120, 102, 75, 75, 2, 0x4E20, 0xCF07, 361, 12067, 0xFFFF, 366, 11998, 12067, 0, 0, -1},
    {121, 322, 94, 94, 2, 0x4E20, 0xCF44, 232, 12088, kNone, kNone, 12068, 12088, 0, 0, -1},
    {122, 103, 127, 127, 2, 0x4F00, 0xCF38, 9151, 12212, 0xFFFF, 366, 12089, 12212, 0, 0, -1},
    {123, 104, 57, 57, 2, 0x5208, 0xCF60, 552, 12267, 0xFFFF, 366, 12213, 12267, 0, 0, -1},
    {124, 323, 16, 16, 2, 0x604D, 0xD13E, 0, 12280, 0xFFFF, 366, 12268, 12280, 0, 0, -1},
    {125, 105, 18, 18, 2, 0x604C, 0xD13E, 12281, 12297, 0xFFFF, 560, 12281, 12297, 0, 0, -1},
    {126, 106, 18, 18, 2, 0x5D0C, 0xD182, 361, 12313, 0xFFFF, 366, 12298, 12313, 0, 0, -1},
    {127, 107, 21, 21, 2, 0x5D0C, 0xD181, 361, 12318, 0xFFFF, 366, 12314, 12318, 0, 0, -1},
    {128, 108, 17, 17, 2, 0xA588, 0xD187, 0, 12332, 0xFFFF, 366, 12319, 12332, 0, 0, -1},
    {129, 109, 82, 82, 2, 0x5D4C, 0xD1F2, 552, 12411, kNone, kNone, 12333, 12411, 0, 0, -1},
    {130, 110, 93, 93, 2, 0x5D4C, 0xD1FF, 361, 12497, 0xFFFF, 366, 12412, 12497, 0, 0, -1},
    {131, 111, 66, 66, 2, 0x5D4C, 0xD1ED, 361, 12516, kNone, kNone, 12498, 12516, 0, 0, -1},
    {132, 112, 36, 36, 2, 0xA688, 0xD209, 0, 12549, kNone, kNone, 12517, 12549, 0, 0, -1},
    {133, 961, 40, 40, 3, 0x022600, 0xD28BFF, 0, 12584, 0xFFFFFF, 366, 12550, 12584, 0, 0, -1},
    {134, 113, 105, 105, 2, 0xA068, 0xD302, 0, 12685, 0xFFFF, 366, 12585, 12685, 0, 0, -1},
    {135, 114, 103, 103, 2, 0xA068, 0xD303, 468, 12783, 0xFFFF, 560, 12686, 12783, 0, 0, -1},
    {136, 932, 704, 704, 3, 0x022900, 0xD36D58, 12784, 13475, 0xFFFFFF, 366, 12784, 13475, 0, 0, -1},
    {137, 325, 208, 208, 2, 0x5D8C, 0xD370, 361, 13677, 0xFFFF, 366, 13476, 13677, 0, 0, -1},
    {138, 115, 357, 357, 2, 0x5D8C, 0xD369, 361, 14021, 0xFFFF, 366, 13678, 14021, 0, 0, -1},
    {139, 116, 234, 234, 2, 0x5D8E, 0xF14A, 361, 14250, 0xFFFF, 366, 14022, 14250, 0, 0, -1},
    {140, 117, 94, 94, 2, 0x5E90, 0xD347, 22, 14337, 0xFFFF, 366, 14251, 14337, 0, 0, -1},
    {141, 118, 74, 74, 2, 0x5D8C, 0x5E5F, 361, 14363, 0xFFFF, 366, 14338, 14363, 0, 0, -1},
    {142, 119, 687, 688, 2, 0x5D8C, 0xD383, 361, 15048, 0xFFFF, 366, 14364, 15048, 0, 0, -1},
    {143, 120, 492, 492, 2, 0x5D8C, 0xD383, 361, 15522, 0xFFFF, 366, 15049, 15522, 0, 0, -1},
    {144, 121, 327, 328, 2, 0x5D8C, 0xD35F, 361, 15561, 0xFFFF, 366, 15523, 15561, 0, 0, -1},
    {145, 122, 568, 568, 2, 0x5D8C, 0xD383, 361, 15956, 0xFFFF, 366, 15562, 15956, 0, 0, -1},
};
// clang-format on

TEST(VariantFaultTables, EachLaterBuilderMatchesItsMemberTableRow) {
  // Checks builders 80 to 145 against kMembers. Unlike the frame test, it reads ranges over the
  // variant's table instead of first and last pairs, because these rows state lowest and highest
  // codes and texts.
  VariantFixture f;
  // seen and highest are first filled from every pair of builders 0 to 79, or of fewer if fewer
  // are built. This lets builder 80's new-number check continue where the frame test ends. highest
  // is taken as a plain maximum here, which equals the last introduced number when those builders
  // introduced theirs consecutively.
  std::set<int> seen;
  int highest = -1;
  for (int n = 0; n < std::min(80, builtBuilders()); ++n)
    for (const auto& pair : builderDef(n)->faults) {
      seen.insert(pair.text);
      highest = std::max(highest, pair.text);
    }
  // As in the frame test, rows must carry consecutive builder numbers from 80; skipped rows past
  // the built count leave next unchanged.
  int next = 80;
  for (const Member& m : kMembers) {
    if (m.builder >= builtBuilders()) continue;
    SCOPED_TRACE("builder " + std::to_string(m.builder));
    ASSERT_EQ(m.builder, next++);
    const auto* def = builderDef(m.builder);
    ASSERT_EQ(def->id, m.id);
    // ecuLink is read from the definition: -1, 0 or 1 as the member row's comment describes.
    EXPECT_EQ(def->ecuLink, m.link);
    // Counts def->faults directly, so repeated codes still count here while the entries check
    // below sees them merged.
    EXPECT_EQ(static_cast<int>(def->faults.size()), m.pairs);
    const ECUVariant* v = f.variant(m.id);
    EXPECT_EQ(static_cast<int>(v->fehlerEintraege.size()), m.entries);
    // Sentinels: 1 << 30 lies above every code and text in these rows, and -1 below them, so the
    // first ordinary entry sets all four bounds. allOnes and allOnesText stay kNone when the table
    // has no all-ones code.
    int codeLo = 1 << 30, codeHi = -1, textLo = 1 << 30, textHi = -1, allOnes = kNone, allOnesText = kNone;
    for (const auto& [code, text] : v->fehlerEintraege) {
      // An all-ones code is recorded and kept out of the ranges. If both 0xFFFF and 0xFFFFFF were
      // present, the one visited last would be kept.
      if (isAllOnes(code)) {
        allOnes = code;
        allOnesText = text;
        continue;
      }
      codeLo = std::min(codeLo, code);
      codeHi = std::max(codeHi, code);
      textLo = std::min(textLo, text);
      textHi = std::max(textHi, text);
    }
    // Width comes from codeHi, which already excludes all-ones codes. Row 92's codes run 0x00 to
    // 0xFF, so it has width 1 even though its table also holds 0xFFFF.
    EXPECT_EQ(codeHi <= 0xFF ? 1 : codeHi <= 0xFFFF ? 2 : 3, m.width);
    EXPECT_EQ(codeLo, m.codeLo);
    EXPECT_EQ(codeHi, m.codeHi);
    EXPECT_EQ(textLo, m.textLo);
    EXPECT_EQ(textHi, m.textHi);
    EXPECT_EQ(allOnes, m.allOnesCode);
    EXPECT_EQ(allOnesText, m.allOnesText);
    // Same first-use walk as the frame test, over def->faults in builder order. Each unseen number
    // must follow highest by one, and lo and hi bound this builder's block or stay kNone.
    int lo = kNone, hi = kNone;
    for (const auto& pair : def->faults)
      if (seen.insert(pair.text).second) {
        EXPECT_EQ(pair.text, highest + 1);
        highest = pair.text;
        if (lo == kNone) lo = pair.text;
        hi = pair.text;
      }
    EXPECT_EQ(lo, m.newLo);
    EXPECT_EQ(hi, m.newHi);
    // Rows 100 and 106 expect both lists to be filled, and row 101 only the multiframe list.
    EXPECT_EQ(static_cast<int>(v->parameterList.size()), m.regularRows);
    EXPECT_EQ(static_cast<int>(v->parameterListOnlyForMultiframeCapableConnection.size()), m.multiframeRows);
  }
}

// One expected lookup: the table of variant id, keyed by code, must map to text, or must lack the
// code when text is kNone.
struct Row {
  int id;
  int32_t code;
  int text;  // kNone: the table has no entry for the code
};

// clang-format off
const Row kGivenRows[] = {
    {952, 0x020000, 0}, {952, 0x02FF00, 1}, {952, 0xFFFFFF, 366},
    {919, 0x020100, 792}, {919, 0x02FF01, 793}, {919, 0x930900, 794}, {919, 0x930A1D, 1079},
    {963, 0x020200, 0}, {963, 0x02FF02, 1725}, {983, 0x020600, 0}, {983, 0x02FF06, 1885},
    {971, 0x021000, 0}, {971, 0x02FF10, 2070}, {967, 0x020400, 0}, {967, 0x02FF04, 1725},
    {965, 0x020600, 0}, {965, 0x02FF06, kNone},
    {1, 0xA6E7, 0}, {2, 0xA6E7, 0}, {295, 0xA6E7, 0}, {3, 0x93E7, 0}, {17, 0x0E, 0},
    {3, 0x93A8, 488}, {3, 0x93D0, 528},
    {4, 0xFFFF, 560}, {17, 0xFF, kNone}, {17, 0xFFFF, kNone}, {17, 0x07, 2055},
    {18, 0x01, 568}, {18, 0x02, 2056}, {18, 0x03, 2057}, {18, 0x04, 2058}, {18, 0x05, 2059},
    {18, 0x06, kNone}, {18, 0x00, kNone},
    {21, 0x00, 361}, {21, 0xFFFF, 366}, {21, 0x25, 2133}, {21, 0x46, 2133},
    {27, 0x0000, 2692}, {27, 0xFFFF, kNone}, {24, 0xFFFF, kNone}, {24, 0x0000, 2274},
    {24, 0x0180, 2222}, {24, 0x0191, 2224}, {24, 0x0700, 2240}, {24, 0x1110, 2242},
    {24, 0x0100, 2217}, {24, 0x1A0E, 2253}, {24, 0x2800, 1168},
    {31, 0x3FA0, 2300}, {31, 0x3FA3, 2300}, {32, 0x3FA0, 2300}, {32, 0x3FA3, 2300},
    {45, 0x3E95, 3089}, {45, 0x3E97, 3089}, {45, 0x4660, 157}, {45, 0x4661, 157},
    {45, 0x3EC7, 2695}, {45, 0x3FB6, 2695}, {45, 0x4DF8, 3563},
    {45, 0xCD87, 2839}, {45, 0xCD8B, 2429}, {45, 0xCD8F, 2889},
    {299, 0x2E3C, 3564}, {299, 0x2E3D, 3565}, {299, 0x4E1E, 3780}, {299, 0x4E1F, 3781}, {299, 0x48F2, 3649},
    {299, 0x482A, 0}, {299, 0x482B, 0}, {299, 0x482C, 0}, {299, 0x4660, 157}, {299, 0x4661, 157},
    {299, 0x40E0, 565}, {299, 0x4A9C, 565}, {299, 0x420B, 3594}, {299, 0x422A, 3594}, {299, 0x424A, 3597},
    {299, 0x4CB0, 3752}, {299, 0x4CB1, 3752}, {299, 0x41E3, kNone}, {299, 0x2E3A, kNone}, {299, 0x4E20, kNone},
    {556, 0x48F2, 3786}, {556, 0x420B, kNone}, {556, 0x422A, kNone}, {556, 0x424A, kNone}, {556, 0x4CB0, kNone},
    {556, 0x4CB1, kNone}, {556, 0x41E3, 3590}, {556, 0x45A1, 3782}, {556, 0x4875, 3784}, {556, 0x4878, 3785},
    {556, 0x4905, 3787}, {556, 0x4932, 3785}, {556, 0x4933, 3785}, {556, 0x4938, 3788}, {556, 0x493A, 3789},
    {556, 0x493B, 3790}, {556, 0x4941, 3791}, {556, 0x4945, 3792}, {556, 0x4946, 3793}, {556, 0x49A5, 3796},
    {556, 0x49A6, 3796}, {556, 0x4C1D, 3809}, {556, 0x4C25, 3809}, {556, 0x4C63, 2323}, {556, 0x4C88, 3817},
    {556, 0x482B, 0}, {556, 0x4E1F, 3781},
    {46, 0xCD87, 3300}, {46, 0x3E91, 2693}, {46, 0x3EB0, 2275}, {46, 0x3E92, kNone}, {46, 0x4907, 3824},
    {46, 0x4DF3, 2866}, {46, 0x482A, 0}, {46, 0x482C, 0}, {46, 0x3E8F, kNone},
    {47, 0xCD87, 3649}, {47, 0x3E90, 3568}, {47, 0x2E3E, kNone}, {47, 0x4CF4, 3858}, {47, 0x2E3C, 3564},
    {47, 0x2E3D, 3565}, {47, 0x4E1F, 3781}, {47, 0x482A, 0},
    {48, 0xCD87, 3649}, {48, 0x41E3, kNone}, {48, 0x420B, 3594}, {48, 0x2E3E, kNone},
    {49, 0xCD87, 3786}, {49, 0x41E3, 3590}, {49, 0x420B, kNone}, {49, 0x4A71, 3862}, {49, 0x4E1F, 3781},
    {300, 0x2E3C, 3564}, {300, 0x2E3D, 3565}, {300, 0x4E1E, 3780}, {300, 0x4E1F, 3781}, {300, 0x2E3E, kNone},
    {300, 0x482A, 0}, {300, 0xFFFF, kNone}, {300, 0x0000, kNone},
    {50, 0x0000, kNone}, {50, 0xFFFF, kNone},
    {51, 0x481F, 4118}, {51, 0xCD87, 3786}, {51, 0x482A, 0}, {51, 0x2E3E, kNone}, {51, 0x2E48, kNone},
    {51, 0x3E8F, kNone}, {51, 0x4E20, kNone},
    {52, 0xCD87, 4138}, {52, 0x482C, 0}, {52, 0x2E3E, kNone},
    {53, 0x2E3C, 3564}, {53, 0x2E3D, 3565}, {53, 0x4E1E, 3780}, {53, 0x4E1F, 3781}, {53, 0x2E3E, kNone},
    {53, 0x482B, 0},
    {54, 0x77, 2254}, {54, 0x02, kNone}, {54, 0x78, kNone}, {54, 0x10, 157}, {54, 0x12, 505},
    {55, 0x0400, 2235}, {55, 0x0404, 2235}, {55, 0x0180, kNone}, {55, 0x0191, kNone}, {55, 0x0700, kNone},
    {55, 0x1110, kNone}, {55, 0x1A0E, 2319}, {55, 0x2800, 157},
    {56, 0x020B, 3114}, {56, 0x3595, 2267}, {57, 0x0201, 3116}, {57, 0x3620, 4392},
    {58, 0x4101, 4393}, {58, 0x4102, 4393}, {58, 0x40B0, 4394}, {58, 0x40B3, 4394}, {58, 0xCD87, 4527},
    {58, 0x3F62, 4589}, {58, 0x4723, 4590}, {58, 0x42B2, 4478}, {58, 0x4B20, 4455}, {58, 0x4AB0, 4404},
    {58, 0x3FD8, 4401}, 
    {59, 0x04, 4592}, {59, 0x05, 4593}, {59, 0xEC, 4699}, {59, 0xED, 4700}, {59, 0x22, 4606}, {59, 0xE9, 4697},
    {59, 0xFF, kNone}, {59, 0x01, kNone},
    {60, 0x01, 4701}, {60, 0x02, 4702}, {60, 0xEC, 4699}, {60, 0xED, 4697}, {60, 0x1B, 4608}, {60, 0x1C, 4608},
    {60, 0x24, 4608}, {60, 0x04, 4704}, {60, 0x0E, 4704}, {60, 0x00, 361}, {60, 0xFF, kNone},
    {61, 0xFFFF, 366}, {61, 0x01, 4757}, {61, 0x02, 4758}, {61, 0xEA, 4754}, {61, 0xED, 4697}, {61, 0x52, 4641},
    {61, 0x55, 4641}, {61, 0x04, 4759}, {61, 0x0E, 4759}, {61, 0x05, 4760}, {61, 0x0D, 4760}, {61, 0x7A, kNone},
    {61, 0x00, kNone}, {62, 0x7A, 2254}, {62, 0x7F, 4853}, {62, 0xC9, 4854}, {62, 0xEC, 4855}, {62, 0x03, 4736},
    {788, 0x2713, 4736}, {788, 0x2714, 4759}, {788, 0x271E, 4759}, {788, 0x2715, 4760}, {788, 0x271D, 4760},
    {788, 0x290A, 5027}, {788, 0x27CD, 4839}, {788, 0x27CE, 4936}, {788, 0x2981, 4950}, {788, 0x27FB, 4950},
    {788, 0x299B, 5035}, {788, 0x278E, 4899}, {788, 0x287C, 4899}, {788, 0x2832, 4976}, {788, 0x2843, 4976},
    {788, 0x2833, 4977}, {788, 0x2844, 4977}, {788, 0x2834, 4978}, {788, 0x2849, 4978}, {788, 0x2836, 4980},
    {788, 0x284C, 4980}, {788, 0xCDA7, 2031}, {788, 0xCDAA, 5043}, {788, 0x27FD, 4697}, {788, 0x0000, kNone},
    {64, 0x27CD, 5223}, {64, 0x27CE, 5222}, {64, 0x2712, 5044}, {64, 0x2713, 5045}, {64, 0x2733, 5075},
    {64, 0x28D4, 5348}, {64, 0x28D5, 5349}, {64, 0x27DA, kNone}, {64, 0x2723, kNone},
    {65, 0x2733, 5350}, {65, 0x282E, 5375}, {65, 0x27DA, 5368}, {65, 0x28DC, 5380}, {65, 0x2712, 5044},
    {65, 0x27CD, 5223},
    {66, 0x2712, 5381}, {66, 0x2713, 5045}, {66, 0x271A, 5052}, {66, 0x271B, 5052}, {66, 0x2870, 5323},
    {66, 0x2907, 5323}, {66, 0x2972, 5477}, {66, 0x27CE, 5222}, {66, 0x2723, kNone}, {67, 0x2712, 5381},
    {68, 0x29CD, 5478}, {68, 0x29CE, 5479}, {68, 0x2D0F, 5568}, {68, 0x2D10, 5565}, {68, 0x2D12, 5567},
    {68, 0x2D19, 5569}, {68, 0x2B99, 5377}, {68, 0xCD87, 5296}, {68, 0xCD8B, 5269}, {68, 0xCDAC, 5657},
    {68, 0x2712, kNone}, {68, 0x0000, kNone},
    {69, 0x2712, 361}, {69, 0x2713, 5045}, {69, 0x2714, 5046}, {69, 0x2723, 5659}, {69, 0xCDA7, 5751},
    {69, 0xCDAA, 5752}, {69, 0x27CD, 5223}, {69, 0x27CE, 5222},
    {70, 0x2D0F, 5905}, {70, 0x29CC, 5753}, {70, 0x29CD, 5754}, {70, 0x29DD, 5158}, {70, 0x2B80, 5230},
    {70, 0x2E95, 5376}, {70, 0x2E97, 5368}, {70, 0x2F5A, 5263}, {70, 0x2F8A, 5147}, {70, 0xCD87, 6002},
    {70, 0xCDAA, 6009}, {70, 0xEA60, 6010}, {70, 0xEA71, 6016}, {70, 0x2712, kNone},
    {71, 0xFFFF, kNone}, {71, 0x2711, 5791}, {71, 0x2718, 6017}, {71, 0x30B9, 6129}, {71, 0x30BA, 6130},
    {71, 0x2A6C, 5913}, {71, 0x2A6F, 5913}, {71, 0x2D72, 5913}, {71, 0x2B1D, 2779}, {71, 0x2B43, 2779},
    {71, 0x2E30, 565}, {71, 0x2E33, 565}, {71, 0x2733, 6021}, {71, 0x2736, 6021}, {71, 0x2712, kNone},
    {307, 0x2710, 5791}, {307, 0x2711, 5791}, {307, 0x2718, 6017}, {307, 0x30BB, 6131}, {307, 0x2A6C, 5913},
    {307, 0xFFFF, kNone},
    {72, 0x2710, 6132}, {72, 0x2711, 6133}, {72, 0x2718, 6134}, {72, 0x30BB, 6585}, {72, 0xFFFF, kNone},
    {308, 0x2718, 6134}, {308, 0x30BB, 6585},
    {73, 0x2710, 361}, {73, 0x2711, 6586}, {73, 0x2FA8, 6132}, {73, 0x30EF, 7628}, {73, 0x30F1, 6449},
    {73, 0x29CC, 7629}, {73, 0xCDAC, 7706}, {73, 0xFFFF, 366}, {73, 0x2BC6, 7346}, {73, 0x30B6, 6825},
    {73, 0x28F1, 6825}, {73, 0x30B8, 6828}, {73, 0x28F4, 6828}, {73, 0x2E97, 5616}, {73, 0x2F50, 5721},
    {74, 0x2F0D, 7766}, {74, 0x27FB, 7766}, {74, 0x2981, 7766}, {74, 0x27CD, 7755}, {74, 0x27CE, 5576},
    {74, 0x2D0F, 5568}, {74, 0x2D12, 5567}, {74, 0xFFFF, 560}, {74, 0x2712, 361}, {74, 0x29CC, 7720},
    {74, 0x274E, 7720}, {74, 0x2729, 5484}, {74, 0x29E6, 5484}, {74, 0x29E5, 7709}, {74, 0x2A12, 7836},
    {74, 0x2B9D, 7840}, {74, 0x2B70, 7650}, {74, 0x281E, 7650}, {74, 0x28D8, 5377}, {74, 0x281D, kNone},
    {74, 0x2BB6, kNone}, {74, 0x2FB2, kNone},
    {75, 0x2D0F, 5568}, {75, 0x2D12, 7841}, {75, 0x2D32, 7842}, {75, 0x2D78, 7843}, {75, 0xFFFF, 560},
    {309, 0x0000, 7844}, {309, 0x2710, 7845}, {309, 0x278E, 7851}, {309, 0x2779, 7851}, {309, 0x278F, 7850},
    {309, 0x2778, 7850}, {309, 0xCD85, 8441}, {309, 0x3BC8, 8441}, {309, 0xCD86, 8440}, {309, 0x3BC7, 8440},
    {309, 0xCDBD, 8508}, {309, 0xFFFF, kNone}, {309, 0x303E, 8155}, {309, 0x3844, 8385}, {309, 0x3858, 8388},
    {309, 0x3219, 8195},
    {790, 0x0000, 7844}, {790, 0x303E, 8556}, {790, 0x3394, 8557}, {790, 0x3399, 8560}, {790, 0x38A8, 8566},
    {790, 0x38AB, 8569}, {790, 0x277B, 8509}, {790, 0x38D6, 8570}, {790, 0x38D8, 8572}, {790, 0x3842, 8385},
    {790, 0x3846, 8388}, {790, 0xFFFF, kNone},
    {791, 0x0000, 7844}, {791, 0x2710, 7845}, {791, 0x3442, 8617}, {791, 0x344A, 8617}, {791, 0x3443, 8618},
    {791, 0x344B, 8618}, {791, 0x3139, 8195}, {791, 0x3219, 8195}, {791, 0xFFFF, kNone},
    {76, 0xCD87, 8663}, {76, 0x2710, 560}, {76, 0x2AF8, 560}, {76, 0x27B3, 562}, {76, 0x2B54, 8650},
    {76, 0x2720, 8650}, {76, 0x272D, 8662}, {76, 0x2737, 8672}, {76, 0x2B05, 8824}, {76, 0xFFFF, 560},
    {76, 0x2B66, 8916}, {76, 0x2B77, 8933}, {76, 0x0000, kNone},
    {77, 0x27B3, 0}, {77, 0x2B55, 9077}, {77, 0x27A8, 9077}, {77, 0x2779, 9036}, {77, 0x27C3, 9036},
    {77, 0xFFFF, 366}, {77, 0x2B66, 8916}, {77, 0x2711, 2315}, {77, 0x2B62, 2709}, {77, 0x0000, kNone},
    {310, 0x27B3, 0}, {310, 0x278D, 5472}, {310, 0x279A, 9246}, {310, 0x279C, 9248}, {310, 0xFFFF, kNone},
    {78, 0xFF, 9340}, {78, 0xFFFF, 560}, {78, 0x00, 4271}, {78, 0x01, 9249}, {78, 0xFE, 9339}, {78, 0x39, 5606},
    {78, 0x3E, 5499}, {78, 0x44, 5504}, {78, 0x2E, 9273}, {78, 0x12, 9260}, {78, 0x3B, 9281},
    {79, 0x2E, 9341}, {79, 0xE9, 9342}, {79, 0xEA, 9343}, {80, 0xEA, 9343}, {81, 0x2E, 9344}, {81, 0xD3, 9345},
    {81, 0xF3, 9351}, {81, 0xFF, 9340},
    {82, 0xFF, 9433}, {82, 0xFFFF, 366}, {82, 0x0B, kNone}, {82, 0x17, 4673}, {82, 0x64, 2195}, {82, 0x00, 4271},
    {83, 0xFB, kNone}, {83, 0xFF, kNone}, {83, 0xFFFF, 560}, {83, 0x26, 2492}, {83, 0x0B, 9441}, {83, 0xFA, 9579},
    {84, 0x00, 361}, {84, 0xFB, kNone}, {84, 0x76, 9647}, {84, 0x77, 9647}, {84, 0xD1, 9260}, {84, 0x24, 9597},
    {84, 0xF7, 5502}, {84, 0xFFFF, 560},
    {85, 0x0000, 9975}, {85, 0x271C, 9721}, {85, 0x29A1, 9721}, {85, 0x3C1D, 9860}, {85, 0x2895, 9860},
    {85, 0xCD87, 9848}, {85, 0x282F, 9848}, {85, 0xFFFF, kNone}, {85, 0x28D0, 1567}, {85, 0x2712, 9714},
    {85, 0xCDA9, 9974},
    {86, 0x0000, 361}, {86, 0xFFFF, 366}, {86, 0x2C6F, 6880}, {86, 0x2C79, 6880}, {86, 0x2C70, 10033},
    {86, 0x2C7C, 10033}, {86, 0x2C2B, 10024}, {86, 0x2C2C, 10025}, {86, 0x29CC, 5753}, {86, 0x2D5F, 167},
    {87, 0x0000, 7844}, {87, 0xFFFF, kNone}, {87, 0x2C73, 6880}, {87, 0x2C74, kNone}, {87, 0x2EF5, 5976},
    {87, 0x2EF8, 5976}, {87, 0xCE04, 10260}, {87, 0x2A9E, 10172},
    {312, 0x0000, 7844}, {312, 0x2EA4, 10379}, {312, 0x2F2A, 10379}, {312, 0x2F7E, 3672}, {312, 0x2B16, 5754},
    {312, 0x2B22, 5753}, {312, 0x2A9E, 10002}, {312, 0x2ACA, 10288}, {312, 0xFFFF, kNone}, {312, 0xCDC3, 10443},
    {88, 0xBA, kNone}, {88, 0xC1, kNone}, {88, 0xFF, kNone}, {88, 0xFFFF, 560}, {88, 0x41, 10502},
    {88, 0x77, 10502}, {88, 0x6B, 10542}, {88, 0xE4, 10542}, {88, 0x02, 10444}, {88, 0x14, 10461},
    {88, 0xC2, 10618}, {88, 0xE9, 10656}, {88, 0x01, 9284},
    {89, 0x27B3, 0}, {89, 0x27C7, 9103}, {89, 0x27C6, 9103}, {89, 0x2B64, 2709}, {89, 0x27D4, 10657},
    {89, 0x2B63, 10671},
    {90, 0x0000, 7844}, {90, 0x2C73, 6880}, {90, 0x2C74, 10033}, {90, 0xCD87, 6002}, {90, 0xCD8F, 6002},
    {90, 0x29E0, 10672}, {90, 0x2FDB, 10693}, {90, 0x2A03, 5779}, {90, 0x2E97, 565}, {90, 0x2E9F, 3685},
    {91, 0x0000, 10694}, {91, 0x2A31, 10716}, {91, 0x2A37, 10716}, {91, 0x2C27, 10756}, {91, 0x2C3F, 10764},
    {91, 0x29CC, 9745}, {91, 0xCD96, 9956}, {91, 0x2E97, 565}, {91, 0x2E98, 565}, {91, 0x2E9F, 3685},
    {91, 0xFFFF, 560},
    {92, 0x0000, 361}, {92, 0x29CC, 10859}, {92, 0xCDC3, 11255}, {92, 0xFFFF, 366},
    {93, 0xEA60, 6010}, {93, 0x0000, 7844}, {93, 0x2D0F, 5904}, {93, 0x29D9, 11256}, {93, 0x2A8A, 11259},
    {93, 0x2A91, 11266}, {93, 0xEA74, 11306}, {93, 0x2E86, 7686}, {93, 0x2EF6, 7695}, {93, 0x29CC, 5753},
    {93, 0x2E8C, 11279}, {93, 0x2EE1, 5973},
    {94, 0xEA60, kNone}, {94, 0x0000, 361}, {94, 0x29FA, 11307}, {94, 0x2E8C, 11314}, {94, 0x2ECC, 11316},
    {94, 0x2EE1, 11324}, {94, 0xCDFA, 11333},
    {95, 0x2712, 5381}, {95, 0x283D, 11386}, {95, 0xCD87, 11386}, {95, 0xCDC7, 11386}, {95, 0xCD8B, 5269},
    {95, 0xCDCB, 5269}, {95, 0x27B0, 5850}, {95, 0x27B1, 5849}, {95, 0x0000, kNone}, {95, 0x2713, 11334},
    {95, 0x29AE, 11466}, {95, 0x274E, 7629},
    {96, 0x3E90, 361}, {96, 0xFFFF, 2274}, {96, 0xCD87, 2839}, {96, 0x4660, 157}, {96, 0x0000, kNone},
    {97, 0x2712, 361}, {97, 0x283D, 11386},
    {98, 0x612C, 361}, {98, 0x612F, 1181}, {98, 0xCE8B, 6002}, {98, 0x612D, 11467}, {98, 0xCE84, 11495},
    {98, 0xCE92, 11495}, {98, 0xCE87, 11496}, {98, 0xCEA3, 11513}, {98, 0x6143, 11487}, {98, 0x6135, kNone},
    {98, 0x6148, kNone}, {99, 0x612D, kNone}, {99, 0x612E, 11468}, {99, 0x6142, 11486}, {99, 0xCE87, 11496},
    {99, 0xCEA3, 11513}, {99, 0x6130, 11514}, {99, 0xCEA2, 11542}, {99, 0x6143, 11523}, {99, 0x6147, 11526},
    {99, 0xCE8F, 11495}, {99, 0xCE93, kNone}, {100, 0x6143, 11523}, {100, 0x612D, 11543}, {100, 0x613A, 11548},
    {100, 0xCE93, 11549}, {100, 0xCEA3, 11562}, {100, 0xCE92, 11495}, {100, 0xCEA2, kNone},
    {922, 0x021600, 0}, {922, 0x02FF16, 11563}, {922, 0x480200, 11564}, {922, 0x48021F, 11587},
    {922, 0x480201, 2108}, {922, 0x480205, 11526}, {922, 0x480209, 11568}, {922, 0x480207, 11568},
    {922, 0xCE8BFF, 11590}, {922, 0xCE9404, 11595}, {922, 0xFFFF, kNone},
    {927, 0x021700, 0}, {927, 0x02FF17, 1725}, {927, 0x481B06, 8309}, {927, 0xCEC40A, 11621}, {927, 0xCEC486, 11621},
    {927, 0xCECBFF, 189}, {927, 0xCED400, 11622},
    {101, 0x6291, 361}, {101, 0xCEC7, 11639}, {101, 0xCED4, 11638}, {101, 0x62A0, 11637},
    {918, 0x021800, 11640}, {918, 0x02FF18, 11641}, {918, 0x400001, 11642}, {918, 0x400069, 11691},
    {918, 0x401293, 11771}, {918, 0x400941, 11771}, {918, 0xCF0400, 11851}, {918, 0xCF0BFF, 11856},
    {918, 0xCF1413, 11862}, {918, 0xCF31C1, 11997}, {918, 0xCF3501, 11988}, {918, 0xCF2E01, 11988},
    {102, 0x4E20, 361}, {102, 0x5014, 2141}, {102, 0x5141, 5730}, {102, 0x4F4B, 12022}, {102, 0x4F4C, 12014},
    {102, 0x4F53, 12021}, {102, 0xCF07, 552},
    {322, 0x4E84, 361}, {322, 0x4FB1, 232}, {322, 0x4FB3, 504}, {322, 0x5100, 552}, {322, 0xCF44, 552},
    {322, 0x4E22, 12071}, {322, 0x4E54, 12076}, {322, 0x4F97, 12084}, {322, 0x4F53, 12088}, {322, 0xFFFF, kNone},
    {103, 0x5104, 9151}, {103, 0x520C, 12125}, {103, 0x5102, 12125}, {103, 0xCF0B, 12183}, {103, 0xCF12, 12181},
    {103, 0x4F00, 12089}, {103, 0xCF38, 12212}, {103, 0x5205, kNone},
    {104, 0x55C1, 12263}, {104, 0x54C9, 12266}, {104, 0x539E, 12267}, {104, 0xCF4B, 552}, {104, 0x5208, 12213},
    {323, 0x604D, 11564}, {323, 0x605A, 0}, {323, 0xD13E, 12280}, {105, 0x604D, 12282}, {105, 0xFFFF, 560},
    {105, 0x605A, kNone},
    {106, 0x5D10, 12300}, {106, 0xCD39, 12313}, {107, 0x5D10, 12314}, {107, 0xD182, kNone}, {107, 0xCD42, 12318},
    {108, 0xA58E, 0}, {108, 0xD187, 12332},
    {109, 0xD1C7, 552}, {109, 0x5D60, 5648}, {109, 0x5D73, 12358}, {109, 0x5D6E, 12358}, {109, 0x5D62, 12350},
    {109, 0xFFFF, kNone},
    {110, 0xD1C7, 553}, {110, 0x5D62, 12350}, {110, 0xD1F1, 10146}, {110, 0x5D72, 12440}, {110, 0x5D71, 12440},
    {110, 0x5D8D, 12496}, {110, 0x626F, 12497}, {110, 0x5D6C, 12435},
    {111, 0xD1C7, 552}, {111, 0xD1C8, 12503}, {111, 0xD1DB, 12503}, {111, 0x5D63, 12435}, {111, 0x5D56, 675},
    {111, 0x5D66, 8852}, {111, 0xD1ED, 12409}, {111, 0xFFFF, kNone},
    {112, 0xA6A7, 0}, {112, 0xA6A4, 12549}, {112, 0xA6A3, 1181}, {112, 0xA6A5, kNone},
    {961, 0x022600, 0}, {961, 0x02FF26, 12583}, {961, 0xB7FC1F, 1916}, {961, 0xD28440, 2108}, {961, 0xD28BFF, 12584},
    {113, 0xD2C4, 12585}, {113, 0xD2C5, 12585}, {113, 0xD2C7, 2055}, {113, 0xA068, 12594}, {113, 0xA0C7, 12685},
    {113, 0xA0C8, 0},
    {114, 0xD2C4, 468}, {114, 0xD2C5, 469}, {114, 0xD2C6, 12586}, {114, 0xD303, 12693}, {114, 0xA06C, kNone},
    {114, 0xFFFF, 560},
    {932, 0x022900, 12784}, {932, 0x02FF29, 12785}, {932, 0x480685, 12791}, {932, 0x4806FF, 12878},
    {932, 0x480A09, 12851}, {932, 0x480A55, 12944}, {932, 0xD3441F, 13157}, {932, 0xD34BFF, 13159},
    {932, 0xD36D58, 13475}, {932, 0xFFFF, kNone},
    {325, 0x5D8C, 361}, {325, 0x5DE2, 8391}, {325, 0x5DB7, 13627}, {325, 0x5E4F, 13627}, {325, 0x5E5B, 13637},
    {325, 0x5E5D, 13640}, {325, 0x5DBC, 13677},
    {115, 0x5DFE, 13737}, {115, 0x5E02, 13741}, {115, 0x5E21, 13745}, {115, 0x5E8B, 13843}, {115, 0x60AE, 14021},
    {116, 0x5D8C, kNone}, {116, 0x5D8D, kNone}, {116, 0x5D8E, 361}, {116, 0x5E09, 14097}, {116, 0xF14A, 14097},
    {116, 0x5E5E, 14183}, {116, 0xD368, 14250}, {116, 0x94C5, 14218},
    {117, 0x5D8C, kNone}, {117, 0x5EE5, 22}, {117, 0x5EFA, 539}, {117, 0x5F23, 13049}, {117, 0x5EA1, 14085},
    {117, 0xD347, 14273}, {117, 0x5F0F, 14337},
    {118, 0x5E5E, 14097}, {118, 0x5E59, 14105}, {118, 0x5DF0, 4836}, {118, 0x5E15, 5586}, {118, 0x5E2F, 12081},
    {118, 0x5D8F, 14022}, {118, 0x5D8E, 14338}, {118, 0x5E5F, 14363},
    {119, 0x6EBC, 14676}, {119, 0x5F2C, 14676}, {119, 0x5D8C, 14833}, {119, 0x5D8F, 361}, {119, 0x5D90, 14364},
    {119, 0x6ED6, 15048},
    {120, 0x5D8C, 361}, {120, 0x5D8F, 15051}, {120, 0xD375, 15514}, {120, 0xD37C, 15521}, {120, 0xD383, 15522},
    {120, 0x5E95, 15247}, {120, 0x6E44, 15256}, {120, 0x5D90, 14364}, {120, 0x5F4F, 14411},
    {121, 0x5DEC, 15548}, {121, 0x5D93, 15523}, {121, 0x60B0, 15561}, {121, 0x5F16, 15477}, {121, 0xD35A, 15496},
    {121, 0x5D90, 14364},
    {122, 0xD375, 15514}, {122, 0xD378, 15514}, {122, 0xD379, 15518}, {122, 0xD37C, 15518}, {122, 0x5D9B, 14373},
    {122, 0x6DF6, 14832}, {122, 0x6E58, 15956}, {122, 0x5D99, 15574},
};
// clang-format on

TEST(VariantFaultTables, GivenRowsAndAbsentCodes) {
  // Rows may repeat a code across different ids to show that tables agree or disagree on it; each
  // row is checked on its own.
  VariantFixture f;
  for (const Row& r : kGivenRows) {
    const ECUVariant* v = f.variant(r.id);
    if (!v) continue;  // builder not in the table yet
    // The variant's table is searched by code; the text is compared only once the code is found.
    auto it = v->fehlerEintraege.find(r.code);
    // An absence row fails if the code is present at all, whatever its text. For example, {965,
    // 0x02FF06, kNone} requires variant 965 to lack a code that variant 983 maps to 1885.
    if (r.text == kNone) {
      EXPECT_EQ(it, v->fehlerEintraege.end()) << r.id << " " << std::hex << r.code;
    } else {
      // ASSERT rather than EXPECT, so the test stops before it->second is read from an end
      // iterator.
      ASSERT_NE(it, v->fehlerEintraege.end()) << r.id << " " << std::hex << r.code;
      // The streamed id and hex code name the failing row, since many rows share an id.
      EXPECT_EQ(it->second, r.text) << r.id << " " << std::hex << r.code;
    }
  }
}

// Copies a builder's faults into a vector in the builder's order, keeping repeated codes that the
// variant's table would merge.
Pairs pairsOf(int builder) {
  const auto* def = builderDef(builder);
  return Pairs(def->faults.begin(), def->faults.end());
}
// Order-sensitive: true only for equal lengths with the same code and text at every position. Two
// lists holding the same pairs in a different order compare unequal.
bool samePairs(const Pairs& a, const Pairs& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](auto& x, auto& y) {
           return x.code == y.code && x.text == y.text;
         });
}

// Rules over the control-unit builders 0 to 28, so at least 29 must be built; unlike the frame
// test, it does not skip.
TEST(VariantFaultTables, ControlUnitTablesFollowTheirRules) {
  ASSERT_GE(builtBuilders(), 29);
  // all-ones codes end a table and stand nowhere else; text 0 on exactly one ordinary code in 19
  int withZero = 0;
  // For each builder, an all-ones code may stand only at the last position, so a list holds at
  // most one, and its text must not be 361. Zeros counts pairs with text 0 on ordinary codes only.
  for (int n = 0; n <= 28; ++n) {
    Pairs p = pairsOf(n);
    int zeros = 0;
    for (size_t i = 0; i < p.size(); ++i) {
      if (isAllOnes(p[i].code)) {
        EXPECT_EQ(i + 1, p.size()) << "builder " << n;
        EXPECT_NE(p[i].text, 361) << "builder " << n;
      }
      if (p[i].text == 0 && !isAllOnes(p[i].code)) ++zeros;
    }
    // At most one ordinary code per builder carries text 0, and across builders 0 to 28 there are
    // exactly 19 such codes, one in each of 19 builders.
    EXPECT_LE(zeros, 1) << "builder " << n;
    withZero += zeros;
  }
  EXPECT_EQ(withZero, 19);
  // satellite bands: the first 52 codes of each band carry the same texts
  const int satellites[][2] = {{16, 0x03}, {17, 0x04}, {19, 0x05}, {20, 0x06}, {23, 0x07}, {26, 0x08}, {27, 0x09}};
  // Builder 16's list is the reference. Its positions 0 to 51 give the expected texts for every
  // band, its own included.
  const Pairs head12 = pairsOf(16);
  for (const auto& [builder, address] : satellites) {
    Pairs p = pairsOf(builder);
    int32_t base = 0x9528 + 0x80 * (address - 0x03);
    // The first 52 pairs must be base, base + 1 through base + 51, in order. Each satellite lists
    // at least 71 pairs in kFrames, so p[k] stays in range.
    for (int k = 0; k < 52; ++k) {
      EXPECT_EQ(p[k].code, base + k);
      // Offset 36 is the one place where the bands differ: builder 16 has 1802 there and the
      // others 1662. Every other offset takes builder 16's text.
      int expected = k == 36 ? (builder == 16 ? 1802 : 1662) : head12[k].text;
      EXPECT_EQ(p[k].text, expected) << "builder " << builder << " offset " << k;
    }
    // Every ordinary code of a satellite lies in its own 128-code band. Only the all-ones code
    // falls outside it.
    for (const auto& pair : p) {
      if (!isAllOnes(pair.code)) {
        EXPECT_TRUE(pair.code >= base && pair.code < base + 128);
      }
    }
  }
  // Pins a few reference texts so the band comparison above cannot pass against a wrong reference
  // list.
  EXPECT_EQ(head12[0].text, 1497);
  EXPECT_EQ(head12[23].text, 1801);
  EXPECT_EQ(head12[51].text, 1677);
  // the codes of these tables go down at least once
  for (int n : {1, 2, 3, 6, 8, 10, 16, 18, 22, 24}) {
    Pairs p = pairsOf(n);
    bool down = false;
    // down stays false for a list of zero or one pair, which would fail the check.
    for (size_t i = 1; i < p.size(); ++i) down |= p[i].code < p[i - 1].code;
    EXPECT_TRUE(down) << "builder " << n;
  }
}

// Needs builders 0 to 50. Ids used below are variant numbers, not builder numbers: variant 22 is
// builder 30 and variant 23 is builder 31.
TEST(VariantFaultTables, FirstEngineTablesFollowTheirRules) {
  ASSERT_GE(builtBuilders(), 51);
  VariantFixture f;
  // variant 23 holds variant 22's pairs and 13 codes more
  const auto& t22 = f.variant(22)->fehlerEintraege;
  const auto& t23 = f.variant(23)->fehlerEintraege;
  // Every code of variant 22 must appear in variant 23 with the same text. at() throws for a
  // missing code, which gtest reports as a failure of the test.
  for (const auto& [code, text] : t22) EXPECT_EQ(t23.at(code), text);
  for (int32_t code : {0x97, 0x98, 0x9B, 0x9C, 0x9D, 0x9E, 0x9F, 0xA0, 0xA5, 0xA6, 0xA9, 0xAA, 0xAB})
  {
    EXPECT_EQ(t22.count(code), 0u);
    EXPECT_EQ(t23.count(code), 1u);
  }
  // copies: 35 of 28, 37 of 36
  EXPECT_TRUE(samePairs(pairsOf(42), pairsOf(35)));
  EXPECT_TRUE(samePairs(pairsOf(44), pairsOf(43)));
  // Variants 35 and 28 must also have the same number of regular parameter rows, 72 in both frame
  // rows.
  EXPECT_EQ(f.variant(35)->parameterList.size(), f.variant(28)->parameterList.size());
  // frame of the 18 tables of variants 26 to 45
  std::map<int32_t, std::set<int>> textsOfCommonCode;
  std::map<int32_t, int> tablesWithCode;
  // Highest ordinary code for the variants that differ from the common 0x4DF3.
  const std::map<int, int32_t> highestOrdinary = {{26, 0x4B90}, {28, 0x4D73}, {30, 0x4D73}, {31, 0x4D73},
                                                   {35, 0x4D73}, {45, 0x4DF8}};
  // Builders 33 to 50 fill variants 26 to 40 and 43 to 45, 18 tables in all.
  for (int n = 33; n <= 50; ++n) {
    Pairs p = pairsOf(n);
    int id = builderDef(n)->id;
    const auto& table = f.variant(id)->fehlerEintraege;
    int32_t high = 0;
    // From the second pair on, an ordinary code (below 0xCD00 and not 0) must exceed the previous
    // pair's code, whatever kind that code was. So no ordinary code may follow a code at 0xCD00 or
    // above. high ends as the last ordinary code, and text 2274 may stand only on 0xFFFF.
    for (size_t i = 1; i < p.size(); ++i) {
      if (p[i].code < 0xCD00 && p[i].code != 0) {
        EXPECT_GT(p[i].code, p[i - 1].code) << id;
        high = p[i].code;
      }
      if (p[i].text == 2274) {
        EXPECT_EQ(p[i].code, 0xFFFF);
      }
    }
    auto it = highestOrdinary.find(id);
    // Example: variant 45 expects 0x4DF8 from the map, while variant 33, not listed, expects
    // 0x4DF3.
    EXPECT_EQ(high, it == highestOrdinary.end() ? 0x4DF3 : it->second) << id;
    EXPECT_EQ(table.count(0xCD87), 1u);
    // 0xCD87 is in all 18 tables. 0xCD8B is in all but variants 26, 39 and 43. 0xCD8F is only in
    // 33, 34, 38, 44 and 45.
    EXPECT_EQ(table.count(0xCD8B), id == 26 || id == 39 || id == 43 ? 0u : 1u) << id;
    EXPECT_EQ(table.count(0xCD8F), id == 33 || id == 34 || id == 38 || id == 44 || id == 45 ? 1u : 0u) << id;
    // 0x40E0 maps to 565 in every one of the 18 tables.
    EXPECT_EQ(table.at(0x40E0), 565);
    for (const auto& [code, text] : table) {
      ++tablesWithCode[code];
      textsOfCommonCode[code].insert(text);
    }
  }
  // 285 codes appear in all 18 tables. Each of them except 0x40E0 takes at least two distinct
  // texts across the tables, so a shared code does not mean a shared text.
  int common = 0;
  for (const auto& [code, count] : tablesWithCode)
    if (count == 18) {
      ++common;
      if (code != 0x40E0) {
        EXPECT_GT(textsOfCommonCode[code].size(), 1u) << std::hex << code;
      }
    }
  EXPECT_EQ(common, 285);
  // variant 45's numbers
  const auto& t45 = f.variant(45)->fehlerEintraege;
  // on2695 counts codes of variant 45 mapped to 2695. lowest is the smallest text, with the 0xFFFF
  // entry's text left out.
  int on2695 = 0, lowest = 1 << 30;
  for (const auto& [code, text] : t45) {
    on2695 += text == 2695;
    if (code != 0xFFFF) lowest = std::min(lowest, text);
  }
  EXPECT_EQ(on2695, 18);
  EXPECT_EQ(lowest, 157);
}

}  // namespace
}  // namespace torvex

namespace torvex {
namespace {

// Collects only the keys of a variant's table.
std::set<int32_t> codesOf(const ECUVariant* v) {
  std::set<int32_t> out;
  for (const auto& [code, text] : v->fehlerEintraege) out.insert(code);
  return out;
}
// Directional: counts codes of a that b maps to the same text. Codes only in b are never counted,
// so swapping the arguments can change the result.
int samePairsCount(const ECUVariant* a, const ECUVariant* b) {
  int n = 0;
  for (const auto& [code, text] : a->fehlerEintraege) {
    auto it = b->fehlerEintraege.find(code);
    n += it != b->fehlerEintraege.end() && it->second == text;
  }
  return n;
}
// Counts codes of a that b also holds, whatever their texts. sharedCodes minus samePairsCount
// gives the shared codes whose texts differ.
int sharedCodes(const ECUVariant* a, const ECUVariant* b) {
  int n = 0;
  for (const auto& [code, text] : a->fehlerEintraege) n += b->fehlerEintraege.count(code) > 0;
  return n;
}

// Skips unless all 146 builders exist, since the ids below span the chassis range and the final
// loop reaches builder 145.
TEST(VariantFaultTables, ChassisTablesShareWhatTheyAreSaidToShare) {
  if (builtBuilders() < 146) GTEST_SKIP();
  VariantFixture f;
  auto v = [&](int id) { return f.variant(id); };
  // Variant 99 has 27 pairs that variant 98 holds with the same text.
  EXPECT_EQ(samePairsCount(v(99), v(98)), 27);
  EXPECT_EQ(samePairsCount(v(100), v(98)), 40);
  // Variants 105 and 323 share 15 codes, but none of them carries the same text in both.
  EXPECT_EQ(sharedCodes(v(105), v(323)), 15);
  EXPECT_EQ(samePairsCount(v(105), v(323)), 0);
  EXPECT_EQ(samePairsCount(v(107), v(106)), 16);
  EXPECT_EQ(sharedCodes(v(109), v(110)), 73);
  // 109 and 110 share 73 codes but agree on the text of only one; 113 and 114 share 102 and agree
  // on two.
  EXPECT_EQ(samePairsCount(v(109), v(110)), 1);
  EXPECT_EQ(sharedCodes(v(113), v(114)), 102);
  EXPECT_EQ(samePairsCount(v(113), v(114)), 2);
  // 271 pairs with numbers of 120's own block, and 0x5D90 (119's), 0x5D8C and 0xFFFF
  EXPECT_EQ(samePairsCount(v(121), v(120)), 271 + 3);
  // 41 pairs with numbers of 116's own block, and 0xFFFF
  EXPECT_EQ(samePairsCount(v(118), v(116)), 41 + 1);
  // the repeat families share one number in 115, 120 and 121, and not in 119 and 122
  const std::pair<int32_t, int32_t> family[] = {{0x5DEF, 0x5DFE}, {0x5DF3, 0x5E02}, {0x5DF8, 0x5E21}, {0x5DFA, 0x5E11},
                                                {0x5DFB, 0x5E14}, {0x5DFC, 0x5E13}};
  // Each family pair must map to one text. at() throws when a code is absent, so all 12 family
  // codes must exist in 115, 120 and 121.
  for (int id : {115, 120, 121})
    for (const auto& [a, b] : family) EXPECT_EQ(v(id)->fehlerEintraege.at(a), v(id)->fehlerEintraege.at(b)) << id;
  // In 119 and 122, family codes may be absent. Only pairs with both codes present are compared,
  // and their texts must differ.
  for (int id : {119, 122})
    for (const auto& [a, b] : family) {
      auto ia = v(id)->fehlerEintraege.find(a), ib = v(id)->fehlerEintraege.find(b);
      if (ia != v(id)->fehlerEintraege.end() && ib != v(id)->fehlerEintraege.end()) {
        EXPECT_NE(ia->second, ib->second) << id;
      }
    }
  // the three-byte tables hold 0x020000 + 0x100 A, 0x02FF00 + A and 0xC90BFF + 0x4000 A
  const std::pair<int, int> threeByte[] = {{922, 0x16}, {927, 0x17}, {918, 0x18}, {961, 0x26}, {932, 0x29}};
  // Worked example for A = 0x16 (variant 922): 0x020000 + 0x1600 = 0x021600, 0x02FF00 + 0x16 =
  // 0x02FF16, and 0xC90BFF + 0x58000 = 0xCE8BFF. All three appear among the given rows for 922.
  for (const auto& [id, a] : threeByte) {
    const auto codes = codesOf(v(id));
    EXPECT_TRUE(codes.count(0x020000 + 0x100 * a) && codes.count(0x02FF00 + a) && codes.count(0xC90BFF + 0x4000 * a)) << id;
  }
  // no table of the chassis builders equals another table
  for (int n = 113; n <= 145; ++n)
    for (int m = 0; m < builtBuilders(); ++m)
      if (m != n) {
        EXPECT_NE(v(builderDef(n)->id)->fehlerEintraege, v(builderDef(m)->id)->fehlerEintraege) << n << " " << m;
      }
}

}  // namespace
}  // namespace torvex

namespace torvex {
namespace {

// Tables whose builders give their codes in strictly ascending order (a terminal all-ones code,
// being the highest code, included).
TEST(VariantFaultTables, AscendingTablesAscend) {
  // Builder numbers, not variant ids. Their pairs must strictly ascend by code, and numbers at or
  // past the built count are skipped.
  const int ascending[] = {0, 4, 5, 7, 9, 11, 12, 13, 14, 15, 17, 19, 20, 21, 23, 25, 26, 27, 28,
                           51, 52, 53, 54, 55, 56, 57, 60, 61, 62, 67, 68, 79, 80, 81, 82, 86, 87, 88,
                           92, 93, 94, 95, 96, 97, 98, 100, 101, 102, 108, 109, 110, 111, 112, 129};
  for (int n : ascending) {
    if (n >= builtBuilders()) continue;
    // ASSERT ends the whole test at the first pair out of order, so builders later in the list go
    // unchecked once one fails.
    const auto faults = builderDef(n)->faults;
    for (size_t i = 1; i < faults.size(); ++i)
      ASSERT_GT(faults[i].code, faults[i - 1].code) << "builder " << n << " pair " << i;
  }
}

}  // namespace
}  // namespace torvex
