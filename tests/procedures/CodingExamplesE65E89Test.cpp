// Worked examples of the E65 and E89 coding tables, run through the compiled-in parameters and
// the coding procedures: values placed in their lines, current values read back (and the
// unit's unlisted values added to the session), and the check bytes that the instrument
// cluster, alarm system and convertible-top fix-ups write afterwards.
#include <map>

#include "platform/LocalizedStrings.h"
#include "procedures/CodingTestSupport.h"

namespace torvex {
namespace {

// A coding line: its two id bytes (0x3002 for "30 02"), then `size` data bytes of `fill` with
// the given data bytes set.
Bytes line(uint16_t id, size_t size, const std::map<size_t, uint8_t>& at = {}, uint8_t fill = 0) {
  // The id goes high byte first, so 0x3002 gives 30 02. Data byte i then sits at index 2 + i:
  // line(0x3002, 29, {{2, 0xF0}}) is 31 bytes long with 0xF0 at index 4.
  Bytes l{static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id & 0xFF)};
  // Only the data bytes after the two id bytes take the fill.
  l.resize(2 + size, fill);
  for (auto [i, b] : at) l.at(2 + i) = b;
  return l;
}

// One step on a session: choose a value, or check what a parameter reads.
struct Step {
  // choose applies a named value, reads and readsNone look at the field the session holds now, and
  // addsCurrent completes the session and checks the single value it added.
  enum Kind { choose, reads, readsNone, addsCurrent } kind;
  const char* parameter;
  const char* value = nullptr;  // the value's name (choose, reads)
  int field = 0;                // the field as read (readsNone, addsCurrent)
};
// Applies the value named v of parameter p to the session's lines.
Step choose(const char* p, const char* v) { return {Step::choose, p, v}; }
// The parameter's current field is this value of its own (two-byte values: both bytes).
Step reads(const char* p, const char* v) { return {Step::reads, p, v}; }
// The parameter's current field holds a number none of its values has.
Step readsNone(const char* p, int field) { return {Step::readsNone, p, nullptr, field}; }
// Completing the session's parameters adds the unit's current field to this one.
Step addsCurrent(const char* p, int field) { return {Step::addsCurrent, p, nullptr, field}; }

// One worked case. Vehicle, unit and coding index pick the variant, the steps run in order on one
// session, and the session's lines are compared at the end.
struct Example {
  const char* what;
  const char* vehicle;  // base vehicle of the chosen car, which picks the coding model
  const char* unit;
  int codingIndex;
  std::vector<Bytes> lines;  // as read from the unit
  std::vector<Step> steps;
  std::vector<Bytes> after;  // the session's lines afterwards; empty: as read
};

class CodingExamplesE65E89Test : public test::CodingFixture {
 protected:
  // Builds a fresh session for each example, so no lines carry over from one example to the next.
  // SCOPED_TRACE tags any failure with the example's text.
  void run(const Example& c) {
    SCOPED_TRACE(c.what);
    chooseVehicle(c.vehicle);
    CodingSessionInformation s;  // the coding model of the chosen vehicle
    ASSERT_NE(s.currentModell, nullptr);
    const CodableECU* unit = s.currentModell->getCodableECU(c.unit);
    ASSERT_NE(unit, nullptr);
    s.currentECUName = c.unit;
    s.currentECUIDtoBeUsedForCoding = unit->ecuID;
    // The lookup takes the index as a byte. The assertion after it fails if the returned variant
    // has another index than the one asked for.
    s.currentECUVariant = unit->getCodableECUVariantForECU(static_cast<uint8_t>(c.codingIndex));
    ASSERT_EQ(s.currentECUVariant->codingIndex, c.codingIndex);
    // The session starts from the lines as read. Every choose step edits them in place, and the
    // final comparison checks them.
    s.netData = c.lines;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(std::string(step.parameter) + (step.value ? std::string(" ") + step.value : ""));
      const CodingPossibilityForECU& p = possibility(*s.currentECUVariant, step.parameter);
      switch (step.kind) {
        case Step::choose:
          // value() finds the value by its name among the parameter's own values.
          CodingECUV::applyCodingPossibilityToSessionWithCodingValue(s, p, value(p, step.value));
          break;
        case Step::reads: {
          // The current field comes back as theValue and theValue2, and both go into the lookup. A
          // two-byte value such as 73/11 therefore matches only when both bytes do.
          auto current = CodingECUV::getCurrentByteFromSessionForCodingPossibility(s, p);
          ASSERT_TRUE(current);
          const CodingValue* found = p.findCodingValue({current->theValue, current->theValue2});
          ASSERT_NE(found, nullptr) << int(current->theValue) << "/" << int(current->theValue2);
          // Keys carry the prefix CodingStrings_Value_, so reads(p, "aktiv") expects the key
          // CodingStrings_Value_aktiv.
          EXPECT_EQ(found->key, "CodingStrings_Value_" + std::string(step.value));
          break;
        }
        case Step::readsNone: {
          auto current = CodingECUV::getCurrentByteFromSessionForCodingPossibility(s, p);
          ASSERT_TRUE(current);
          // Only theValue is compared with the expected field. The lookup must then find no listed
          // value for the pair.
          EXPECT_EQ(current->theValue, step.field);
          EXPECT_EQ(p.findCodingValue({current->theValue, current->theValue2}), nullptr);
          break;
        }
        case Step::addsCurrent: {
          // Completion runs over all of the session's parameters. Afterwards exactly one value
          // must be added for this one, holding the unit's field under the localized current-value
          // name.
          s.correctAllPossibilitiesForSessionIfNecessary();
          const auto& added = s.sessionCodingValues.addedValuesFor(p);
          ASSERT_EQ(added.size(), 1u);
          EXPECT_EQ(added[0].value, step.field);
          EXPECT_EQ(added[0].key, localizedString("CodingStrings_Value_currentValue"));
          // The shared parameter keeps its own values.
          for (const auto& v : p.possibleCodingValues) EXPECT_NE(v.key, added[0].key);
          break;
        }
      }
    }
    // An empty after means every line must stay exactly as read, as when the chosen value is the
    // one the field already holds.
    EXPECT_EQ(s.netData, c.after.empty() ? c.lines : c.after);
  }
};

// ---------------------------------------------------------------- E65

TEST_F(CodingExamplesE65E89Test, E65CasIhkaAndKombi) {
  // In the first CAS example, nicht_aktiv of KOMFORTOEFFNUNG turns byte 2 of 30 02 from 0xF0 into
  // 0xF4, so that option is active while bit 0x04 is clear; in the second, aktiv turns 0xFF into
  // 0xFB. In the first KOMBI example, setting bit 0x08 of byte 1 of 30 04 makes byte 0 the XOR of
  // the data bytes after it: 0x09 ^ 0x02 ^ 0x40 = 0x4B.
  const Example cases[] = {
      {"E65 CAS: a comfort option is active with its bit clear; whole-byte timers",
       "E65",
       "CAS",
       0x05,
       {line(0x3001, 16), line(0x3002, 29, {{2, 0xF0}})},
       {choose("KOMFORTOEFFNUNG", "nicht_aktiv"), reads("KOMFORTOEFFNUNG", "nicht_aktiv"),
        reads("KOMFORTSCHLIESSUNG", "aktiv"), choose("SLEEPTIMER_FH_KLRAUS", "15_min"),
        choose("ZEIT_AUTO_ZV_VR", "15_min"), reads("ZEIT_AUTO_ZV_VR", "15_min")},
       {line(0x3001, 16, {{8, 180}}), line(0x3002, 29, {{2, 0xF4}, {28, 150}})}},
      {"E65 CAS: aktiv clears the bit; arming by lock and remote leaves VR_KLR",
       "E65",
       "CAS",
       0x02,
       {line(0x3001, 16, {{1, 0x02}, {2, 0x02}}), line(0x3002, 29, {{2, 0xFF}})},
       {reads("SCHAERFEN_ENTSCHAERFEN", "nur_mit_fernbedienung"),
        choose("KOMFORTOEFFNUNG", "aktiv"),
        choose("SCHAERFEN_ENTSCHAERFEN", "schloss_und_fernbedienung"),
        reads("SCHAERFEN_ENTSCHAERFEN", "schloss_und_fernbedienung"), reads("VR_KLR", "aktiv")},
       {line(0x3001, 16, {{1, 0x02}}), line(0x3002, 29, {{2, 0xFB}})}},
      {"E65 IHKA: one bit of a shared byte changes, its neighbour keeps",
       "E65",
       "IHKA",
       0x04,
       {line(0x3000, 11, {{1, 0x06}, {2, 0x00}, {7, 0x03}, {8, 0x03}, {9, 0x03}, {10, 0x03}},
             0x5A)},
       {choose("AUTO_B_ZUEND_EIN_1", "nicht_aktiv"), reads("KLIMABETR_BEI_ZUEND_EIN_1", "aktiv"),
        choose("AUTO_B_ZUEND_EIN_4", "nicht_aktiv"), reads("KLIMABETR_BEI_ZUEND_EIN_4", "aktiv"),
        choose("UMLUFT_MEMORY", "nicht_aktiv"), reads("OFF_MEMORY", "aktiv"),
        choose("LDA_B_KLIMABEREITSCHAFT", "aktiv")},
       {line(0x3000, 11, {{1, 0x04}, {2, 0x04}, {7, 0x01}, {8, 0x03}, {9, 0x03}, {10, 0x01}},
             0x5A)}},
      {"E65 KOMBI: BC_V_KORREKTUR sets its bit and rewrites byte 0; an unchanged value rewrites "
       "nothing",
       "E65",
       "KOMBI",
       0x04,
       {{0x30, 0x04, 0xEE, 0x01, 0x02, 0x40}, line(0x301A, 14, {{0, 0x00}, {12, 0x81}}, 0x10)},
       {choose("BC_V_KORREKTUR", "aktiv"), reads("BC_V_KORREKTUR", "aktiv"),
        choose("BC_DIGITAL_V", "nicht_aktiv"), reads("BC_DIGITAL_V", "nicht_aktiv")},
       {{0x30, 0x04, 0x4B, 0x09, 0x02, 0x40}, line(0x301A, 14, {{0, 0x00}, {12, 0x81}}, 0x10)}},
      {"E65 KOMBI: BC_DIGITAL_V aktiv clears bit 0x01 of byte 12 and rewrites byte 0 of 30 1A only",
       "E65",
       "KOMBI",
       0x06,
       {{0x30, 0x04, 0xEE, 0x01, 0x02, 0x40},
        {0x30, 0x1A, 0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0x90, 0xA0, 0xB0, 0x81,
         0x0F}},
       {choose("BC_DIGITAL_V", "aktiv"), reads("BC_DIGITAL_V", "aktiv")},
       {{0x30, 0x04, 0xEE, 0x01, 0x02, 0x40},
        {0x30, 0x1A, 0x8F, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0x90, 0xA0, 0xB0, 0x80,
         0x0F}}},
  };
  for (const Example& c : cases) run(c);
}

// Light-module fields are shifted to the mask's lowest bit. Under mask 0x30, value 3 turns 0x00
// into 0x30 (variant 0x0D) and value 0 turns 0xFF into 0xCF (0x0E). Under 0x0E,
// MIND_ANZ_ZYKL_TIPP_BLK 5 is 0x0A, so byte 1 of 30 05 goes from 0xF1 (bits 0x0E cleared: 0xF1) to
// 0xFB in variant 0x05.
TEST_F(CodingExamplesE65E89Test, E65LightModule) {
  // Two-byte values go as a pair into neighbouring bytes. PWM_PIN_11_63 is niedrig 73/11 (0x49,
  // 0x0B), aus 0/16 and sehr_hell 255/31 at bytes 8 and 9 of 34 07. PWM_AN_SL_V_AL_1 uses bytes 8
  // and 9 of 34 09 under 0x32 but bytes 6 and 7 under 0x33.
  const Example cases[] = {
      {"LMA 0x21: two-bit, three-bit and whole-byte fields on 34 03 to 34 05",
       "E65",
       "LMA",
       0x21,
       {line(0x3403, 2), line(0x3404, 5), line(0x3405, 7, {{0, 0x05}, {6, 0xE7}})},
       {choose("COMFORT_ACCESS_SL_ABSCH", "nicht_aktiv"),
        reads("COMFORT_ACCESS_SL_ABSCH", "nicht_aktiv"),
        reads("COMFORT_ACCESS_LICHT", "nicht_aktiv"), reads("MIND_ANZ_ZYKL_TIPP_BLK", "1"),
        choose("MIND_ANZ_ZYKL_TIPP_BLK", "5"), reads("QUITT_BLK_ENTSICHERN", "aktiv"),
        reads("QUITT_BLK_SICHERN", "aktiv"), reads("BLINKIMPULS_CRASHBLK", "standard"),
        choose("BLINKIMPULS_CRASHBLK", "doppel_impuls"), reads("BLINKIMPULS_WARNBLK", "standard"),
        choose("DRL_WERT_DIMMUNG", "hell"), choose("HEIMLEUCHTEN", "90_s"),
        choose("HEIMLEUCHTEN_KL58G", "aktiv")},
       {line(0x3403, 2, {{1, 0x10}}), line(0x3404, 5, {{2, 0xB3}, {3, 0x30}}),
        line(0x3405, 7, {{0, 0x0D}, {5, 0x5A}, {6, 0xF7}})}},
      {"LMA 0x0B: one of the two bits of mask 0x30 matches neither value",
       "E65",
       "LMA",
       0x0B,
       {line(0x3004, 5, {{3, 0x18}}), line(0x3005, 7, {{6, 0xB5}})},
       {readsNone("COMFORT_ACCESS_SL_ABSCH", 1), choose("COMFORT_ACCESS_SL_ABSCH", "aktiv"),
        reads("COMFORT_ACCESS_SL_ABSCH", "aktiv"), reads("COMFORT_ACCESS_LICHT", "aktiv"),
        reads("MIND_ANZ_ZYKL_TIPP_BLK", "5")},
       {line(0x3004, 5, {{3, 0x08}}), line(0x3005, 7, {{6, 0xB5}})}},
      {"LMA 0x0C: the field values land at the mask's lowest bit",
       "E65",
       "LMA",
       0x0C,
       {line(0x3004, 5), line(0x3005, 7)},
       {choose("MIND_ANZ_ZYKL_TIPP_BLK", "1"), reads("MIND_ANZ_ZYKL_TIPP_BLK", "1"),
        choose("BLINKIMPULS_CRASHBLK", "standard"), choose("DRL_WERT_DIMMUNG", "niedrig"),
        choose("HEIMLEUCHTEN", "240_s")},
       {line(0x3004, 5, {{2, 0x8F}}), line(0x3005, 7, {{0, 0x04}, {5, 0xF0}, {6, 0x04}})}},
      {"LMA 0x0A: every home-lighting bit of 30 03 set",
       "E65",
       "LMA",
       0x0A,
       {line(0x3003, 3)},
       {choose("HEIMLEUCHTEN_AL", "aktiv"), choose("HEIMLEUCHTEN_RL", "aktiv"),
        choose("HEIMLEUCHTEN_FL", "aktiv"), choose("HEIMLEUCHTEN_RFS", "aktiv"),
        choose("HEIMLEUCHTEN_SL", "aktiv"), choose("HEIMLEUCHTEN_NSW", "aktiv"),
        choose("HEIMLEUCHTEN_NSL", "aktiv"), choose("HEIMLEUCHTEN_BL", "aktiv"),
        choose("HEIMLEUCHTEN_BLK_V", "aktiv"), choose("HEIMLEUCHTEN_BLK_H", "aktiv"),
        choose("HEIMLEUCHTEN_RL_I", "aktiv"), choose("HEIMLEUCHTEN_KZL", "aktiv"),
        choose("HEIMLEUCHTEN_KL58G", "aktiv"), choose("HEIMLEUCHTEN_FUNKSCHL", "aktiv"),
        choose("HEIMLEUCHTEN_ABBRUCH", "aktiv"), choose("HEIMLEUCHTEN_VERLAENG", "aktiv")},
       {line(0x3003, 3, {{1, 0xFF}, {2, 0xFF}})}},
      {"LMA 0x0D: mask 0x30 value 3 into 0x00; flash pulses; 240 s into byte 5 of 30 05",
       "E65",
       "LMA",
       0x0D,
       {line(0x3004, 5), line(0x3005, 7, {{0, 0x02}})},
       {choose("COMFORT_ACCESS_SL_ABSCH", "nicht_aktiv"),
        reads("COMFORT_ACCESS_LICHT", "nicht_aktiv"), readsNone("BLINKIMPULS_CRASHBLK", 0),
        readsNone("BLINKIMPULS_WARNBLK", 2), choose("BLINKIMPULS_CRASHBLK", "doppel_impuls"),
        choose("BLINKIMPULS_CRASHBLK", "standard"), reads("BLINKIMPULS_CRASHBLK", "standard"),
        choose("MIND_ANZ_ZYKL_TIPP_BLK", "5"), choose("HEIMLEUCHTEN", "240_s")},
       {line(0x3004, 5, {{3, 0x30}}), line(0x3005, 7, {{0, 0x06}, {5, 0xF0}, {6, 0x14}})}},
      {"LMA 0x0E: mask 0x30 value 0 turns 0xFF into 0xCF; the same fields on 34 04 and 34 05",
       "E65",
       "LMA",
       0x0E,
       {line(0x3404, 5, {}, 0xFF), line(0x3405, 7, {}, 0xFF)},
       {choose("COMFORT_ACCESS_SL_ABSCH", "aktiv"), reads("COMFORT_ACCESS_LICHT", "aktiv"),
        choose("MIND_ANZ_ZYKL_TIPP_BLK", "5"), choose("HEIMLEUCHTEN", "240_s"),
        choose("BLINKIMPULS_CRASHBLK", "doppel_impuls"),
        reads("BLINKIMPULS_WARNBLK", "doppel_impuls")},
       {line(0x3404, 5, {{3, 0xCF}}, 0xFF), line(0x3405, 7, {{5, 0xF0}, {6, 0xF7}}, 0xFF)}},
      {"LMA 0x05: MIND_ANZ 5 is 0x0A under 0x0E; home lighting fills byte 0 and byte 1 of 30 03",
       "E65",
       "LMA",
       0x05,
       {line(0x3003, 3), line(0x3005, 7, {{1, 0xF1}})},
       {choose("MIND_ANZ_ZYKL_TIPP_BLK", "5"), reads("MIND_ANZ_ZYKL_TIPP_BLK", "5"),
        choose("HEIMLEUCHTEN", "240_s"), choose("HEIMLEUCHTEN_AL", "aktiv"),
        choose("HEIMLEUCHTEN_RL", "aktiv"), choose("HEIMLEUCHTEN_FL", "aktiv"),
        choose("HEIMLEUCHTEN_RFS", "aktiv"), choose("HEIMLEUCHTEN_SL", "aktiv"),
        choose("HEIMLEUCHTEN_NSW", "aktiv"), choose("HEIMLEUCHTEN_NSL", "aktiv"),
        choose("HEIMLEUCHTEN_BL", "aktiv")},
       {line(0x3003, 3, {{0, 0xF0}, {1, 0xFF}}), line(0x3005, 7, {{1, 0xFB}})}},
      {"LMA 0x06: as 0x05",
       "E65",
       "LMA",
       0x06,
       {line(0x3003, 3), line(0x3005, 7)},
       {choose("MIND_ANZ_ZYKL_TIPP_BLK", "5"), choose("HEIMLEUCHTEN", "240_s")},
       {line(0x3003, 3, {{0, 0xF0}}), line(0x3005, 7, {{1, 0x0A}})}},
      {"LMA 0x32: two-byte values, 73/11 at position 8; PWM_AN_SL_V_AL_1 on bytes 8 and 9",
       "E65",
       "LMA",
       0x32,
       {line(0x3407, 10), line(0x3409, 10, {}, 0xEE), line(0x3405, 14)},
       {choose("PWM_PIN_11_63", "niedrig"), reads("PWM_PIN_11_63", "niedrig"),
        choose("PWM_AN_SL_V_AL_1", "sehr_hell"), reads("PWM_AN_SL_V_AL_1", "sehr_hell"),
        choose("WL_POL", "soft_einschalten")},
       {line(0x3407, 10, {{8, 0x49}, {9, 0x0B}}), line(0x3409, 10, {{8, 187}, {9, 11}}, 0xEE),
        line(0x3405, 14, {{11, 0x01}})}},
      {"LMA 0x33: PWM_PIN_11_63 sehr_hell then aus; PWM_AN_SL_V_AL_1 on bytes 6 and 7",
       "E65",
       "LMA",
       0x33,
       {line(0x3407, 10), line(0x3409, 10, {}, 0xEE), line(0x3404, 5, {{3, 0x08}}),
        line(0x3405, 14), line(0x3415, 12, {{5, 0xE3}})},
       {choose("PWM_PIN_11_63", "sehr_hell"), reads("PWM_PIN_11_63", "sehr_hell"),
        choose("PWM_PIN_11_63", "aus"), reads("PWM_PIN_11_63", "aus"),
        choose("PWM_AN_SL_V_AL_1", "hell"), choose("MIND_ANZ_ZYKL_TIPP_BLK", "5"),
        reads("TAGFAHRLICHT_ECE", "aktiv"), choose("COMFORT_ACCESS_SL_ABSCH", "nicht_aktiv"),
        reads("COMFORT_ACCESS_LICHT", "aktiv"), choose("WL_POL", "aktiv")},
       {line(0x3407, 10, {{8, 0}, {9, 16}}), line(0x3409, 10, {{6, 141}, {7, 11}}, 0xEE),
        line(0x3404, 5, {{3, 0x38}}), line(0x3405, 14, {{11, 0x01}}),
        line(0x3415, 12, {{5, 0xF7}})}},
      {"LMA 0x35: PWM_PIN_11_63 sehr_hell as under 0x33",
       "E65",
       "LMA",
       0x35,
       {line(0x3407, 10)},
       {choose("PWM_PIN_11_63", "sehr_hell")},
       {line(0x3407, 10, {{8, 255}, {9, 31}})}},
  };
  // In variant 0x0B, byte 3 of 30 04 is 0x18, whose bits under 0x30 give the field 1, which no
  // value has. aktiv writes 0 there and leaves 0x08.
  for (const Example& c : cases) run(c);
}

// The check byte of 30 00 is the XOR of the data bytes before it, without the id bytes. After
// QUIT_OPT_ENTSCH sets 0x04 in byte 6, 0x12 ^ 0x34 ^ 0x56 ^ 0x78 ^ 0x9A ^ 0xBC ^ 0x04 ^ 0xDE gives
// 0xF4.
TEST_F(CodingExamplesE65E89Test, E65AlarmCheckByte) {
  // In variant 0x04, QUIT_OPT_ENTSCH sets 0x04 in byte 0 of 30 02, whose last byte becomes the
  // same 0x04. 30 00 keeps its 0x55 because nothing in it changed.
  const Example cases[] = {
      {"DWA 0x03: QUIT_OPT_ENTSCH on byte 6; the last byte of 30 00 becomes the XOR before it",
       "E65",
       "DWA",
       0x03,
       {{0x30, 0x00, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0x00, 0xDE, 0xAB},
        {0x30, 0x01, 0x01, 0x02, 0x03}},
       {choose("QUIT_OPT_ENTSCH", "aktiv"), reads("QUIT_OPT_ENTSCH", "aktiv"),
        choose("PANIK_ALARM", "nicht_aktiv")},
       {{0x30, 0x00, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0x04, 0xDE, 0xF4},
        {0x30, 0x01, 0x01, 0x02, 0x03}}},
      {"DWA 0x04: the switches on byte 0 of 30 02; its last byte follows, 30 00 keeps",
       "E65",
       "DWA",
       0x04,
       {{0x30, 0x00, 0x01, 0x02, 0x03, 0x04, 0x55},
        {0x30, 0x01, 0x07},
        {0x30, 0x02, 0x00, 0x99},
        {0x30, 0x03, 0x08, 0x09}},
       {choose("QUIT_OPT_ENTSCH", "aktiv")},
       {{0x30, 0x00, 0x01, 0x02, 0x03, 0x04, 0x55},
        {0x30, 0x01, 0x07},
        {0x30, 0x02, 0x04, 0x04},
        {0x30, 0x03, 0x08, 0x09}}},
      {"DWA 0x05: the held value changes nothing, a cleared panic bit recomputes 30 00",
       "E65",
       "DWA",
       0x05,
       {{0x30, 0x00, 0x01, 0x02, 0x23, 0x04, 0x00}, {0x30, 0x02, 0x04, 0x99}},
       {choose("QUIT_OPT_ENTSCH", "aktiv"), choose("PANIK_ALARM", "nicht_aktiv")},
       {{0x30, 0x00, 0x01, 0x02, 0x03, 0x04, 0x04}, {0x30, 0x02, 0x04, 0x99}}},
  };
  // In variant 0x05, clearing panic bit 0x20 turns 0x23 into 0x03, and the check byte becomes 0x01
  // ^ 0x02 ^ 0x03 ^ 0x04 = 0x04. QUIT_OPT_ENTSCH already holds aktiv, so 30 02 keeps 0x99.
  for (const Example& c : cases) run(c);
}

// ---------------------------------------------------------------- E89 CAS, IHKA, KOMBI

TEST_F(CodingExamplesE65E89Test, E89CasIhkaAndKombi) {
  // In CAS 0x06, field 1 under mask 0x20 is 0x20, so 0x0D becomes 0x2D. In the IHKA examples,
  // UMLUFT_MEMORY aktiv turns 0xA1 into 0xA5 under 0x01 but into 0xA3 under 0x02, where OFF_MEMORY
  // reads aktiv from the bit 0x01 that 0xA1 already has.
  const Example cases[] = {
      {"CAS 0x06: 0x0D with value 1 under mask 0x20 is 0x2D; inverted and whole-byte options",
       "E89",
       "CAS",
       0x06,
       {line(0x3001, 16, {{1, 0x0D}}), line(0x3002, 18, {{2, 0x0F}}), line(0x3003, 1)},
       {choose("ER_TANKKLAPPE_SER", "aktiv"), reads("ER_TANKKLAPPE_SER", "aktiv"),
        reads("VR_KLR", "nicht_aktiv"), reads("KOMFORTOEFFNUNG_FB", "nicht_aktiv"),
        choose("KOMFORTOEFFNUNG_FB", "aktiv"), choose("FH_KOMFORTF_MIT_SUBST", "aktiv"),
        choose("KMFRT_SCHLIESSEN", "1500ms"), choose("SLEEPTIMER_FH_KLRAUS", "10_min"),
        choose("VERRIEGELUNGSSCHWELLE", "30_km_h"), choose("ZEIT_AUTO_ZV_VR", "1_min"),
        choose("SONDERTASTE_INNENLICHT", "innenlicht_ein"),
        choose("SONDERTASTE_PANIKALARM", "panikalarm")},
       {line(0x3001, 16, {{1, 0x2D}, {6, 30}, {8, 12}}),
        line(0x3002, 18, {{2, 0x0E}, {3, 0x80}, {12, 15}, {17, 100}}),
        line(0x3003, 1, {{0, 0x06}})}},
      {"IHKA 0x01: UMLUFT_MEMORY is bit 0x04 of byte 0",
       "E89",
       "IHKA",
       0x01,
       {line(0x3000, 16, {{0, 0xA1}})},
       {choose("UMLUFT_MEMORY", "aktiv"), reads("OFF_MEMORY", "nicht_aktiv"),
        choose("UMLUFT_MEMORY", "nicht_aktiv"), choose("UMLUFT_MEMORY", "aktiv")},
       {line(0x3000, 16, {{0, 0xA5}})}},
      {"IHKA 0x02: UMLUFT_MEMORY is bit 0x02, OFF_MEMORY bit 0x01",
       "E89",
       "IHKA",
       0x02,
       {line(0x3000, 16, {{0, 0xA1}})},
       {choose("UMLUFT_MEMORY", "aktiv"), reads("OFF_MEMORY", "aktiv"),
        choose("REST_TASTE_VERBAUT", "aktiv"), choose("MSA_MEMORY", "aktiv")},
       {line(0x3000, 16, {{0, 0xA3}, {2, 0x02}, {15, 0x80}})}},
      {"KOMBI 0x08: cruise-control time, speed warning and daylight field, each line's byte 0 "
       "rewritten",
       "E89",
       "KOMBI",
       0x08,
       {{0x30, 0x00, 0x00, 0, 0, 0, 0, 0, 0x00, 0x00},
        {0x30, 0x07, 0x00, 0x01, 0x02, 0x03, 0x04, 0xA0, 0x06},
        line(0x3050, 9, {{7, 0x10}})},
       {choose("TEMPOMAT_SETZ_ANZ_DAUER", "3_s"), reads("TEMPOMAT_SETZ_ANZ_DAUER", "3_s"),
        choose("TEMPOMAT_SETZ_ANZ_DAUER", "6_s"), choose("WARNUNG_GESCHW_LIMIT", "120_km_h"),
        readsNone("TAG_LICHT_AN_UND_AUS", 1), choose("TAG_LICHT_AN_UND_AUS", "aktiv"),
        reads("TAG_LICHT_AN_UND_AUS", "aktiv")},
       {{0x30, 0x00, 0x78, 0, 0, 0, 0, 0, 0x78, 0x00},
        {0x30, 0x07, 0xAE, 0x01, 0x02, 0x03, 0x04, 0xAC, 0x06},
        line(0x3050, 9, {{0, 0x30}, {7, 0x30}})}},
      {"KOMBI 0x09: GPS_UHR turns byte 0 into 0x43; a change in 3B 02 rewrites its byte 0 alone",
       "E89",
       "KOMBI",
       0x09,
       {{0x30, 0x00, 0x00, 0x00, 0x02, 0x40},
        {0x30, 0x03, 0x99, 0x00, 0x00},
        {0x3B, 0x02, 0x00, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
       {choose("GPS_UHR", "aktiv"), choose("GPS_UHR", "aktiv"), choose("SP_ANZEIGE_2", "aktiv")},
       {{0x30, 0x00, 0x43, 0x01, 0x02, 0x40},
        {0x30, 0x03, 0x99, 0x00, 0x00},
        {0x3B, 0x02, 0x01, 1, 2, 3, 4, 5, 7, 7, 8, 9, 10, 11, 12, 13, 14, 15}}},
      {"KOMBI 0x05: choosing the value the field holds leaves a mismatching byte 0",
       "E89",
       "KOMBI",
       0x05,
       {{0x30, 0x00, 0x55, 0x01, 0x02, 0x40}},
       {choose("GPS_UHR", "aktiv")},
       {}},
  };
  // Each changed KOMBI line gets byte 0 as the XOR of its later bytes. For 30 07 that is 0x01 ^
  // 0x02 ^ 0x03 ^ 0x04 ^ 0xAC ^ 0x06 = 0xAE. For 3B 02 the bytes 1 to 15 XOR to 0, and byte 6
  // going from 6 to 7 makes it 0x01. For 30 00 the 0x78 written into byte 6 is also the whole XOR.
  for (const Example& c : cases) run(c);
}

// ---------------------------------------------------------------- E89 FRM

TEST_F(CodingExamplesE65E89Test, E89FootwellModule) {
  // TUERAUF_STOP_MAUT is active with bit 0x04 of byte 2 of 34 14 clear. aktiv turns 0xFF into 0xFB
  // here and in the doubled line of 0x10, and nicht_aktiv turns 0x00 into 0x04 in 0x20.
  const Example cases[] = {
      {"FRM 0x09: pairs in the order given; inverted stop; fields at the mask's lowest bit",
       "E89",
       "FRM",
       0x09,
       {line(0x3400, 8), line(0x3405, 14), line(0x3406, 6, {}, 0xFF),
        line(0x3410, 16, {{14, 0xF3}}), line(0x3414, 11, {}, 0xFF), line(0x3415, 12, {}, 0x63)},
       {choose("PWM_SL_V", "aus"), reads("PWM_SL_V", "aus"), choose("PWM_SL_V", "sehr_niedrig"),
        reads("PWM_SL_V", "sehr_niedrig"), choose("TUERAUF_STOP_MAUT", "aktiv"),
        reads("TUERAUF_STOP_MAUT", "aktiv"), readsNone("VERHALTEN_DRL_TFL", 3),
        choose("VERHALTEN_DRL_TFL", "tfl_s"), reads("VERHALTEN_DRL_TFL", "tfl_s"),
        choose("MIND_ANZ_ZYKL_TIPP_BLK", "5"), choose("HEIMLEUCHTEN_2", "90_s"),
        choose("BLINKIMPULS_CRASHBLK", "doppel_impuls"), choose("BLINKIMPULS_WARNBLK", "standard"),
        choose("WL_AL", "soft_einschalten"), choose("WL_AL", "hart_einschalten"),
        choose("KALTUEBERWACHUNG_RL_BL", "aktiv"), reads("WARMUEBERWACHUNG_RL_BL", "nicht_aktiv")},
       {line(0x3400, 8, {{2, 0x1E}}), line(0x3405, 14, {{0, 0x0D}, {10, 0x80}}),
        line(0x3406, 6, {{4, 0x8E}, {5, 0x03}}, 0xFF), line(0x3410, 16, {{14, 0xF4}}),
        line(0x3414, 11, {{2, 0xFB}}, 0xFF), line(0x3415, 12, {{5, 0x77}, {8, 90}}, 0x63)}},
      {"FRM 0x31: the single pair of LICHT_AN_WARNUNG; pairs with aus (16, 0)",
       "E89",
       "FRM",
       0x31,
       {line(0x3400, 8, {{7, 0x20}}), line(0x3401, 6), line(0x3404, 5), line(0x3406, 8, {}, 0xFF),
        line(0x3408, 11, {}, 0xFF), line(0x3410, 5), line(0x341D, 2, {}, 0xFF)},
       {choose("LICHT_AN_WARNUNG", "aktiv"), reads("LICHT_AN_WARNUNG", "aktiv"),
        choose("PWM_RL_BL_1_FKT_BL", "aus"), reads("PWM_RL_BL_1_FKT_BL", "aus"),
        choose("PWM_RL_BL_1_FKT_BL", "sehr_niedrig"), choose("PWM_FL_FKT_DRL", "mittel"),
        choose("KALTUEBERWACHUNG_SML", "aktiv"), choose("WARMUEBERWACHUNG_SML", "aktiv"),
        choose("TUERAUF_STOP_MAUT", "aktiv"), choose("VERHALTEN_DRL_TFL", "drl_l"),
        choose("BLINKIMPULS_CRASHBLK", "standard"), choose("WL_SL_2", "hart_einschalten")},
       {line(0x3400, 8, {{1, 0x30}, {7, 0x10}}), line(0x3401, 6, {{5, 0x10}}),
        line(0x3404, 5, {{2, 7}, {3, 255}}), line(0x3406, 8, {{4, 3}, {5, 142}}, 0xFF),
        line(0x3408, 11, {{7, 0xF3}, {10, 0xFD}}, 0xFF), line(0x3410, 5, {{4, 0x80}}),
        line(0x341D, 2, {{0, 0}, {1, 113}})}},
      {"FRM 0x32: the side-marker pairs of row 31",
       "E89",
       "FRM",
       0x32,
       {line(0x3405, 10)},
       {choose("PWM_BLK_V_FKT_SIDEMARKER", "aus"), reads("PWM_BLK_V_FKT_SIDEMARKER", "aus"),
        choose("PWM_BLK_V_FKT_SIDEMARKER", "mittel"), reads("PWM_BLK_V_FKT_SIDEMARKER", "mittel"),
        choose("PWM_BLK_V_FKT_SIDEMARKER", "mittel_hell"),
        reads("PWM_BLK_V_FKT_SIDEMARKER", "mittel_hell"),
        choose("PWM_BLK_V_FKT_SIDEMARKER", "sehr_hell")},
       {line(0x3405, 10, {{8, 9}, {9, 16}})}},
      {"FRM 0x07: PWM_SL_V_AL on bytes 6 and 7 of 34 09, PWM_SL_V_FL on 8 and 9; mirror-fold bits",
       "E89",
       "FRM",
       0x07,
       {line(0x3409, 10, {}, 0xFF), line(0x3410, 6), line(0x3414, 11, {{8, 0x8C}})},
       {choose("PWM_SL_V_AL", "aus"), choose("PWM_SL_V_FL", "hell"),
        choose("PWM_BLK_V_FKT_SIDEMARKER", "mittel"), reads("PWM_BLK_V_FKT_SIDEMARKER", "mittel"),
        choose("PWM_BLK_V_FKT_SIDEMARKER", "hell"), reads("PWM_BLK_V_FKT_SIDEMARKER", "hell"),
        choose("ASP_EINKLAPPEN", "aktiv"), reads("ASP_MEMORY", "aktiv"),
        reads("ASP_BORDSTEIN_AUTOM", "aktiv"), reads("ASP_KOMFORT_EINKLAPP", "aktiv")},
       {line(0x3409, 10, {{6, 0}, {7, 16}, {8, 5}, {9, 11}}, 0xFF),
        line(0x3410, 6, {{4, 73}, {5, 7}}), line(0x3414, 11, {{8, 0x9C}})}},
      {"FRM 0x10: PWM_SL_V_AL on bytes 8 and 9, PWM_SL_V_FL on 6 and 7; pairs and fields",
       "E89",
       "FRM",
       0x10,
       {line(0x3400, 8), line(0x3403, 5), line(0x3404, 5, {{3, 0x08}}), line(0x3405, 1),
        line(0x3406, 6, {}, 0xFF), line(0x3409, 10, {}, 0xFF), line(0x3410, 2), line(0x3414, 3)},
       {choose("PWM_SL_V_AL", "aus"), choose("PWM_SL_V_FL", "hell"), choose("PWM_SL_V", "aus"),
        choose("DRL_WERT_DIMMUNG", "hell"), reads("DRL_WERT_DIMMUNG", "hell"),
        choose("OPTIONEN_SL_ABSCH", "nicht_aktiv"), reads("COMFORT_ACCESS_LICHT", "aktiv"),
        choose("HEIMLEUCHTEN", "150_s"), choose("HEIMLEUCHTEN_ENABLE", "aktiv"),
        choose("HEIMLEUCHTEN_VERLAENG", "aktiv"), choose("MIND_ANZ_ZYKL_TIPP_BLK", "3"),
        choose("BLINKIMPULS_CRASHBLK", "doppel_impuls"), choose("BLINKIMPULS_WARNBLK", "standard"),
        choose("ENABLE_GURTBRINGER", "aktiv"), choose("KALTUEBERWACHUNG_NSW", "aktiv"),
        choose("WARMUEBERWACHUNG_BL", "aktiv"), choose("WARMUEBERWACHUNG_RL_BL", "aktiv")},
       {line(0x3400, 8, {{0, 0xC0}, {5, 0xC0}, {6, 0x1E}}),
        line(0x3403, 5, {{0, 0x09}, {3, 150}, {4, 0x0C}}), line(0x3404, 5, {{3, 0x38}}),
        line(0x3405, 1, {{0, 0x0D}}), line(0x3406, 6, {{4, 0}, {5, 16}}, 0xFF),
        line(0x3409, 10, {{6, 5}, {7, 11}, {8, 0}, {9, 16}}, 0xFF),
        line(0x3410, 2, {{0, 141}, {1, 11}}), line(0x3414, 3, {{0, 0x40}})}},
      {"FRM 0x10: a line held twice takes the value in the first and reads from the last",
       "E89",
       "FRM",
       0x10,
       {line(0x3414, 3, {}, 0xFF), line(0x3414, 3, {}, 0xFF)},
       {choose("TUERAUF_STOP_MAUT", "aktiv"), reads("TUERAUF_STOP_MAUT", "nicht_aktiv")},
       {line(0x3414, 3, {{2, 0xFB}}, 0xFF), line(0x3414, 3, {}, 0xFF)}},
      {"FRM 0x11 and 0x12 place the two like 0x10",
       "E89",
       "FRM",
       0x11,
       {line(0x3409, 10, {}, 0xFF)},
       {choose("PWM_SL_V_AL", "aus")},
       {line(0x3409, 10, {{8, 0}, {9, 16}}, 0xFF)}},
      {"FRM 0x12",
       "E89",
       "FRM",
       0x12,
       {line(0x3409, 10, {}, 0xFF)},
       {choose("PWM_SL_V_FL", "aus")},
       {line(0x3409, 10, {{6, 0}, {7, 16}}, 0xFF)}},
      {"FRM 0x20: a mirror-fold bit among three; inverted options; the sidemarker pairs",
       "E89",
       "FRM",
       0x20,
       {line(0x3403, 5), line(0x3404, 5, {{3, 0x30}}), line(0x3405, 13), line(0x3406, 6),
        line(0x3410, 6), line(0x3414, 12, {{2, 0x00}, {8, 0x8C}})},
       {choose("ASP_EINKLAPPEN", "aktiv"), choose("ASP_EINKLAPPEN", "nicht_aktiv"),
        reads("ASP_EINKLAPPEN", "nicht_aktiv"), choose("MIND_ANZ_ZYKL_TIPP_BLK", "5"),
        choose("TUERAUF_STOP_MAUT", "nicht_aktiv"), reads("OPTIONEN_SL_ABSCH", "nicht_aktiv"),
        choose("OPTIONEN_SL_ABSCH", "aktiv"), choose("PWM_SL_V", "sehr_niedrig"),
        choose("PWM_BLK_V_FKT_SIDEMARKER", "niedrig"), reads("PWM_BLK_V_FKT_SIDEMARKER", "niedrig"),
        choose("DRL_WERT_DIMMUNG", "mittel"), choose("DRL_V_GEDIMMT", "fl_gedimmt"),
        choose("ENABLE_GURTBRINGER_FA", "aktiv"), choose("ENABLE_GURTBRINGER_BF", "aktiv"),
        choose("WL_BLK_H", "hart_einschalten"), choose("WL_SL_2", "soft_einschalten")},
       {line(0x3403, 5, {{4, 0x14}}), line(0x3404, 5, {{1, 0x02}}),
        line(0x3405, 13, {{11, 0x80}, {12, 0x04}}), line(0x3406, 6, {{4, 142}, {5, 3}}),
        line(0x3410, 6, {{0, 227}, {1, 8}, {4, 85}, {5, 5}}),
        line(0x3414, 12, {{2, 0x04}, {8, 0x8C}, {11, 0x60}})}},
      {"FRM 0x21: LH_UND_NSW_NICHT_GLEICHZ shares bit 0x01 with DRL_V_GEDIMMT",
       "E89",
       "FRM",
       0x21,
       {line(0x3404, 5), line(0x3410, 6)},
       {choose("DRL_V_GEDIMMT", "blk_gedimmt"), reads("LH_UND_NSW_NICHT_GLEICHZ", "aktiv"),
        choose("DRL_V_GEDIMMT", "nicht_aktiv"), reads("LH_UND_NSW_NICHT_GLEICHZ", "nicht_aktiv"),
        choose("DRL_V_GEDIMMT", "fl_gedimmt"), reads("LH_UND_NSW_NICHT_GLEICHZ", "nicht_aktiv"),
        choose("DRL_V_GEDIMMT", "blk_gedimmt"), choose("LH_UND_NSW_NICHT_GLEICHZ", "nicht_aktiv"),
        reads("DRL_V_GEDIMMT", "nicht_aktiv"), choose("DRL_V_GEDIMMT", "fl_gedimmt"),
        choose("LH_UND_NSW_NICHT_GLEICHZ", "aktiv"), readsNone("DRL_V_GEDIMMT", 3),
        choose("PWM_BLK_V_FKT_SIDEMARKER", "niedrig")},
       {line(0x3404, 5, {{1, 0x03}}), line(0x3410, 6, {{4, 130}, {5, 5}})}},
  };
  // In 0x21, DRL_V_GEDIMMT reads 1 for blk_gedimmt, 2 for fl_gedimmt and 0 for nicht_aktiv.
  // Clearing the shared bit 0x01 from blk_gedimmt leaves nicht_aktiv, and setting it over
  // fl_gedimmt gives 3, which none of its values has. The doubled 34 14 line takes the change in
  // its first copy while reads use the last.
  for (const Example& c : cases) run(c);
}

// ---------------------------------------------------------------- E89 JBBF, CSM, DWA, CTM

TEST_F(CodingExamplesE65E89Test, E89JbbfAndCsm) {
  // INTERVAL_HECKWISCHER is a field under 0x0E. In variant 4, 6_s is 5, so 0x33 loses its 0x0E
  // bits (0x31) and gains 0x0A (0x3B); nicht_aktiv leaves 0x31. In variant 3, 0x0A gives field 5,
  // which no value of that variant has. DAUER_SPRITZIMPULSE 500ms is 2 under 0x60, so 0xFF becomes
  // 0xDF.
  const Example cases[] = {
      {"JBBF 4: 6_s puts 5 into bits 1 to 3 of byte 2, nicht_aktiv clears them",
       "E89",
       "JBBF",
       4,
       {line(0x3000, 9, {{2, 0x33}})},
       {choose("INTERVAL_HECKWISCHER", "6_s"), reads("INTERVAL_HECKWISCHER", "6_s"),
        choose("INTERVAL_HECKWISCHER", "nicht_aktiv")},
       {line(0x3000, 9, {{2, 0x31}})}},
      {"JBBF 6: 6_s leaves ANZAHL_NACHWISCHZ_HECK in the same byte",
       "E89",
       "JBBF",
       6,
       {line(0x3000, 10, {{2, 0x33}})},
       {choose("INTERVAL_HECKWISCHER", "6_s"), reads("ANZAHL_NACHWISCHZ_HECK", "4")},
       {line(0x3000, 10, {{2, 0x3B}})}},
      {"JBBF 9: 500ms writes 2 into bits 5 and 6 of byte 8",
       "E89",
       "JBBF",
       9,
       {line(0x3000, 10, {{8, 0xFF}})},
       {choose("DAUER_SPRITZIMPULSE", "500ms")},
       {line(0x3000, 10, {{8, 0xDF}})}},
      {"JBBF 64: the same choice changes byte 5 and leaves byte 8",
       "E89",
       "JBBF",
       64,
       {line(0x3000, 10, {{5, 0xFF}, {8, 0xFF}})},
       {choose("DAUER_SPRITZIMPULSE", "500ms")},
       {line(0x3000, 10, {{5, 0xDF}, {8, 0xFF}})}},
      {"JBBF 64: headlight cleaning is bit 0 of byte 5",
       "E89",
       "JBBF",
       64,
       {line(0x3000, 10, {{5, 0x5A}, {8, 0x5A}})},
       {choose("SCHEINWERFERREINIGUNG", "aktiv")},
       {line(0x3000, 10, {{5, 0x5B}, {8, 0x5A}})}},
      {"JBBF 3: headlight cleaning is bit 0 of byte 8; an unlisted interval is added as current",
       "E89",
       "JBBF",
       3,
       {line(0x3000, 9, {{2, 0x0A}, {8, 0x01}})},
       {readsNone("INTERVAL_HECKWISCHER", 5), addsCurrent("INTERVAL_HECKWISCHER", 5),
        choose("SCHEINWERFERREINIGUNG", "nicht_aktiv")},
       {line(0x3000, 9, {{2, 0x0A}})}},
      {"JBBF 2: two options in byte 0 only",
       "E89",
       "JBBF",
       2,
       {line(0x3000, 1)},
       {choose("WISHENINTERVALL_STILL", "3_sec"), choose("WISCHER_VOLLEND_KLR_AUS", "aktiv")},
       {line(0x3000, 1, {{0, 0x44}})}},
      {"CSM 5: 0x1C reads three times aktiv; SBR_FAHRER off makes it 0x14",
       "E89",
       "CSM",
       5,
       {line(0x3000, 8, {{6, 0x1C}}, 0xA5)},
       {reads("CC_GURTWARNUNG", "aktiv"), reads("SBR_FAHRER", "aktiv"),
        reads("SBR_BEIFAHRER", "aktiv"), choose("SBR_FAHRER", "nicht_aktiv"),
        reads("CC_GURTWARNUNG", "aktiv"), reads("SBR_BEIFAHRER", "aktiv")},
       {line(0x3000, 8, {{6, 0x14}}, 0xA5)}},
      {"CSM 33: belt warning on 0x00 gives 0x04, again 0x04",
       "E89",
       "CSM",
       33,
       {line(0x3000, 8)},
       {choose("CC_GURTWARNUNG", "aktiv"), choose("CC_GURTWARNUNG", "aktiv")},
       {line(0x3000, 8, {{6, 0x04}})}},
  };
  // In CSM 5, SBR_FAHRER nicht_aktiv clears 0x08, so 0x1C becomes 0x14, and the two other
  // parameters still read aktiv. In CSM 33, the second identical choice changes nothing more.
  for (const Example& c : cases) run(c);
}

// E89 alarm and top lines: 0x21 | 0x08 = 0x29, and 0x29 ^ 0x10 = 0x39 is the new last byte of 30
// 02. In 30 00, the cleared 0x20 leaves 0x01, and 0x08 ^ 0x20 ^ 0x01 = 0x29.
TEST_F(CodingExamplesE65E89Test, E89AlarmAndConvertibleTopCheckBytes) {
  // The same variant 7 lines behave differently by base vehicle: E89 keeps 0x5A, while E90 writes
  // 0x10 ^ 0x20 ^ 0x30 ^ 0x40 ^ 0x01 ^ 0x50 ^ 0x60 = 0x71.
  const Example cases[] = {
      {"DWA 4: 30 02 21 10 31 becomes 30 02 29 10 39",
       "E89",
       "DWA",
       4,
       {{0x30, 0x02, 0x21, 0x10, 0x31}},
       {reads("QUIT_OPT_SCHAERF", "aktiv"), reads("QUIT_OPT_ENTSCH", "nicht_aktiv"),
        reads("QUIT_AKUST_SCHAERF", "nicht_aktiv"), reads("QUIT_AKUST_ENTSCH", "aktiv"),
        choose("QUIT_AKUST_SCHAERF", "aktiv"), choose("QUIT_AKUST_SCHAERF", "aktiv")},
       {{0x30, 0x02, 0x29, 0x10, 0x39}}},
      {"DWA 4: 30 00 with 08 20 01 gets 29 as its last byte",
       "E89",
       "DWA",
       4,
       {{0x30, 0x00, 0x08, 0x20, 0x21, 0x00}},
       {choose("PANIK_ALARM", "nicht_aktiv")},
       {{0x30, 0x00, 0x08, 0x20, 0x01, 0x29}}},
      {"DWA 7 of the base vehicle E89: the panic bit changes, the last byte stays",
       "E89",
       "DWA",
       7,
       {{0x30, 0x00, 0x10, 0x20, 0x30, 0x40, 0x03, 0x50, 0x60, 0x5A}},
       {reads("PANIK_ALARM", "aktiv"), choose("PANIK_ALARM", "nicht_aktiv")},
       {{0x30, 0x00, 0x10, 0x20, 0x30, 0x40, 0x01, 0x50, 0x60, 0x5A}}},
      {"DWA 7 of the base vehicle E90 gets its check byte",
       "E90",
       "DWA",
       7,
       {{0x30, 0x00, 0x10, 0x20, 0x30, 0x40, 0x03, 0x50, 0x60, 0x5A}},
       {choose("PANIK_ALARM", "nicht_aktiv")},
       {{0x30, 0x00, 0x10, 0x20, 0x30, 0x40, 0x01, 0x50, 0x60, 0x71}}},
      {"DWA 5: QUIT_OPT_SCHAERF set is an added current value; nicht_aktiv clears it",
       "E89",
       "DWA",
       5,
       {{0x30, 0x02, 0x01, 0x10, 0x00}},
       {readsNone("QUIT_OPT_SCHAERF", 1), addsCurrent("QUIT_OPT_SCHAERF", 1),
        choose("QUIT_OPT_SCHAERF", "nicht_aktiv"), reads("QUIT_OPT_SCHAERF", "nicht_aktiv")},
       {{0x30, 0x02, 0x00, 0x10, 0x10}}},
      {"CTM 1: 30 03 32 05 C8 becomes 30 03 1E 05 E4",
       "E89",
       "CTM",
       1,
       {{0x30, 0x03, 0x32, 0x05, 0xC8}},
       {reads("GESCHWINDIGKEIT", "50_km_h"), choose("GESCHWINDIGKEIT", "30_km_h"),
        reads("GESCHWINDIGKEIT", "30_km_h")},
       {{0x30, 0x03, 0x1E, 0x05, 0xE4}}},
      {"CTM 3: the held 50 km/h changes nothing",
       "E89",
       "CTM",
       3,
       {{0x30, 0x03, 0x32, 0x05, 0xC8}},
       {choose("GESCHWINDIGKEIT", "50_km_h")},
       {}},
      {"CTM 4: 32 10 gets DD",
       "E89",
       "CTM",
       4,
       {{0x30, 0x03, 0x1E, 0x10, 0x00}},
       {choose("GESCHWINDIGKEIT", "50_km_h")},
       {{0x30, 0x03, 0x32, 0x10, 0xDD}}},
      {"CTM 2: 40 km/h is added as current; 30 km/h replaces the whole byte",
       "E89",
       "CTM",
       2,
       {{0x30, 0x03, 0x28, 0x05, 0x00}},
       {readsNone("GESCHWINDIGKEIT", 40), addsCurrent("GESCHWINDIGKEIT", 40),
        choose("GESCHWINDIGKEIT", "30_km_h")},
       {{0x30, 0x03, 0x1E, 0x05, 0xE4}}},
  };
  // The CTM check byte makes the data bytes XOR to 0xFF. 0x1E ^ 0x05 = 0x1B, inverted, gives 0xE4,
  // and 0x32 ^ 0x10 = 0x22 gives 0xDD. The read 0x32 0x05 0xC8 already XORs to 0xFF and stays. The
  // speed byte holds km/h as a number: 0x32 is 50, 0x28 is 40, 0x1E is 30.
  for (const Example& c : cases) run(c);
}

// The shifts of the masks the tables use: the number of zero bits below the lowest set bit.
TEST_F(CodingExamplesE65E89Test, MaskShifts) {
  // 0x60 is 0110 0000: five zero bits lie below its lowest set bit, so 5. A mask with bit 0 set,
  // such as 0x03 or 0xFF, needs no shift.
  const std::pair<uint8_t, int> cases[] = {{0x01, 0}, {0x03, 0}, {0xFF, 0}, {0x0F, 0}, {0x0E, 1},
                                           {0x1E, 1}, {0x06, 1}, {0x0C, 2}, {0x1C, 2}, {0x30, 4},
                                           {0x20, 5}, {0x60, 5}, {0xC0, 6}, {0x80, 7}};
  // A failure prints the mask as a number, since a uint8_t would print as a character.
  for (auto [mask, shift] : cases)
    EXPECT_EQ(CodingECUV::numberOfShiftsForMask(mask), shift) << int(mask);
}

}  // namespace
}  // namespace torvex
