// Coding data of the E60 unit LMA.
// Per unit its coding-index variants with the ids of their coding lines (in read-out order)
// and their parameters (in display order). Values are field values, not shifted into the
// mask's place; a two-byte value names the byte at the position first, the next byte second.
#include "database/coding/CodingTables2.h"

namespace torvex::coding {

namespace {

// Value lists.
constexpr CodingValueRow kAktiv1_NichtAktiv0[] = {one("aktiv", 1), one("nicht_aktiv", 0)};
// Inverted pair aimed at a two-bit field: "aktiv" stores 0 and "nicht_aktiv" stores 3. Under mask
// 0x30 (COMFORT_ACCESS_SL_ABSCH), 0 clears both bits, and 3 placed under the mask sets both,
// giving 0x30 in the byte.
constexpr CodingValueRow kAktiv0_NichtAktiv3[] = {one("aktiv", 0), one("nicht_aktiv", 3)};
// Three-bit counts 1, 3 and 5, used under mask 0x1C. Because the values are field values, 3 lands
// in the byte as 0x0C and 5 as 0x14. Any value added here must fit the three bits, so it can be at
// most 7.
constexpr CodingValueRow kMindAnzZyklTippBlkValues[] = {
    one("1", 1),
    one("3", 3),
    one("5", 5),
};
// Two-bit choice for DRL_V_GEDIMMT under mask 0x03. That mask starts at bit 0, so 0, 1 and 2 go
// into the byte unchanged. The fourth pattern, 3, is not offered.
constexpr CodingValueRow kNichtAktiv0_BlkGedimmt1_FlGedimmt2[] = {
    one("nicht_aktiv", 0),
    one("blk_gedimmt", 1),
    one("fl_gedimmt", 2),
};
// Values for DRL_WERT_DIMMUNG, whose mask is 0xFF, so each number is the full content of the byte
// and has to stay within 0 to 255.
constexpr CodingValueRow kNiedrig143_Mittel164_Hell179[] = {
    one("niedrig", 143),
    one("mittel", 164),
    one("hell", 179),
};
// Whole-byte durations for the HEIMLEUCHTEN fields (mask 0xFF). The stored number equals the
// seconds in the label, from 0 for "aus" up to 240, which still fits one byte.
constexpr CodingValueRow kAus0_40S40_90S90_150S150_240S240[] = {
    one("aus", 0), one("40_s", 40), one("90_s", 90), one("150_s", 150), one("240_s", 240),
};
// Serves both BLINKIMPULS fields, which share one byte. Under mask 0x03, "standard" (1) becomes
// 0x01 and "doppel_impuls" (3) becomes 0x03. Under 0x0C the same numbers become 0x04 and 0x0C, so
// the two fields never touch each other's bits.
constexpr CodingValueRow kStandard1_DoppelImpuls3[] = {one("standard", 1), one("doppel_impuls", 3)};
// Two-byte values: each pair gives the byte at the parameter's position first and the following
// byte second. PWM_PIN_11_63 sits at position 8, so "niedrig" writes 73 to byte 8 and 11 to byte
// 9. Only the 0x32 parameters use this short list; 0x33 to 0x35 take the six-step list further
// down.
constexpr CodingValueRow kPwmPin1163Values[] = {
    two("aus", 0, 16),
    two("niedrig", 73, 11),
    two("hell", 187, 11),
};
// Six-step two-byte list for PWM_AN_SL_V_AL_1 in the 0x32 and 0x33 parameters. The parameter's
// position differs between them (8 against 6), so the same pair lands on bytes 8 and 9 in one and
// on bytes 6 and 7 in the other.
constexpr CodingValueRow kPwmAnSlVAl1Values[] = {
    two("aus", 0, 16),     two("sehr_niedrig", 85, 5), two("niedrig_standard", 102, 6),
    two("mittel", 73, 11), two("hell", 141, 11),       two("sehr_hell", 187, 11),
};
// Two-byte values for PWM_SIDEMARKER_BLK_V at position 4 of line "34 10", so each pair fills bytes
// 4 and 5. Every parameter table from 0x32 to 0x35 shares this list.
constexpr CodingValueRow kPwmSidemarkerBlkVValues[] = {
    two("aus", 0, 16),
    two("niedrig", 73, 7),
    two("mittel", 45, 8),
    two("hell", 16, 9),
};
// VERHALTEN_DRL_TFL uses mask 0x0F, the low nibble, so 0 to 4 are stored unchanged. The high
// nibble of that byte is not part of this field.
constexpr CodingValueRow kDrlTflOff0_DrlS1_DrlH2_DrlL3_TflS4[] = {
    one("drl_tfl_off", 0), one("drl_s", 1), one("drl_h", 2), one("drl_l", 3), one("tfl_s", 4),
};
// Whole-byte welcome-light durations for WL_DAUER (mask 0xFF); the stored number equals the
// seconds in the label.
constexpr CodingValueRow kAus0_5S5_10S10_20S20_40S40_90S90[] = {
    one("aus", 0),   one("5_s", 5),   one("10_s", 10),
    one("20_s", 20), one("40_s", 40), one("90_s", 90),
};
// Two-bit mode for the WL_* fields, whose masks are 0x03, 0x0C, 0x30 or 0xC0. For example,
// "hart_einschalten" (2) under 0xC0 becomes 0x80 in the byte, and "soft_einschalten" (1) under
// 0x0C becomes 0x04.
constexpr CodingValueRow kNichtAktiv0_SoftEinschalten1_HartEinschalten2[] = {
    one("nicht_aktiv", 0),
    one("soft_einschalten", 1),
    one("hart_einschalten", 2),
};
// Single-entry list, so a parameter using it can only be set to 0. The 0x32 parameters give it to
// WL_BLK_V, WL_BLK_H, WL_FL, WL_NSW and WL_NSL.
constexpr CodingValueRow kNichtAktiv0[] = {one("nicht_aktiv", 0)};
// Restricted mode list that offers soft switching but not hard. The 0x32 parameters use it for
// WL_KZL, WL_POL and WL_SL_1.
constexpr CodingValueRow kNichtAktiv0_SoftEinschalten1[] = {one("nicht_aktiv", 0),
                                                            one("soft_einschalten", 1)};
// Restricted mode list that skips 1. Only WL_SL_2 in the 0x32 parameters uses it, where mask 0x0C
// places 2 at 0x08.
constexpr CodingValueRow kNichtAktiv0_HartEinschalten2[] = {one("nicht_aktiv", 0),
                                                            one("hart_einschalten", 2)};
// Six-step two-byte list for PWM_PIN_11_63 in 0x33 to 0x35. At position 8, "sehr_hell" writes 255
// to byte 8 and 31 to byte 9.
constexpr CodingValueRow kPwmPin1163Values2[] = {
    two("aus", 0, 16),      two("sehr_niedrig_standard", 215, 10),
    two("niedrig", 73, 11), two("mittel", 141, 11),
    two("hell", 187, 11),   two("sehr_hell", 255, 31),
};
// Two-byte values for PWM_FL_FKT_DRL_33 at position 0 of line "34 10", so each pair fills bytes 0
// and 1. Unlike the other PWM lists, it has no "aus" entry.
constexpr CodingValueRow kPwmFlFktDrl33Values[] = {
    two("sehr_niedrig", 85, 5),
    two("niedrig", 153, 5),
    two("mittel", 170, 6),
    two("hell", 73, 11),
};
// Seven-step list for PWM_AN_SL_V_AL_1 in 0x34 and 0x35, at position 6 (bytes 6 and 7). Some pairs
// also occur in the six-step list under another label: 102/6 is "sehr_niedrig_standard" here but
// "niedrig_standard" there.
constexpr CodingValueRow kPwmAnSlVAl1Values2[] = {
    two("aus", 0, 16),          two("sehr_niedrig_standard", 102, 6),
    two("niedrig", 124, 6),     two("mittel_niedrig", 215, 6),
    two("mittel_hell", 73, 11), two("hell", 141, 11),
    two("sehr_hell", 187, 11),
};
// WL_DAUER list for the 0x34 parameters only. It holds the six durations of the plain list plus
// "wert_01" with value 3, placed last and so out of numeric order.
constexpr CodingValueRow kWlDauerValues[] = {
    one("aus", 0),   one("5_s", 5),   one("10_s", 10),   one("20_s", 20),
    one("40_s", 40), one("90_s", 90), one("wert_01", 3),
};

// ------------------------------------------------------------------------------------------------
// E60 LMA (light module), address 0x70, coding indexes 0x20, 0x21, 0x0B, 0x0C, 0x0D, 0x0E, 0x32,
// 0x33, 0x34, 0x35.

constexpr std::string_view kE60LmaLines20[] = {
    "30 00", "30 04", "30 05", "30 06", "30 07", "30 12", "30 13", "31 00", "31 01",
    "31 02", "31 03", "31 04", "34 00", "34 01", "34 02", "34 03", "34 04", "34 05",
    "34 06", "34 07", "34 08", "34 09", "34 0E", "34 0F", "34 10", "34 11",
};

// Parameters shared by coding indexes 0x20, 0x21 and 0x0E. Each row gives the name, line id, byte
// position, mask and value list. Every row sits on "34 03", "34 04" or "34 05", and all three
// lines appear in both kE60LmaLines20 and kE60LmaLines0E. The single-bit HEIMLEUCHTEN_* flags at
// "34 03" position 1 take bits 0x02 to 0x10. "34 04" position 3 holds COMFORT_ACCESS_LICHT (0x08)
// beside the two-bit COMFORT_ACCESS_SL_ABSCH (0x30), so a new field there must avoid those bits.
constexpr CodingPossibilityRow kE60LmaV20[] = {
    {"BI_XENON_BEI_LH", "34 04", 4, 0x04, kAktiv1_NichtAktiv0},
    {"FL_UND_NSW_NICHT_GLEICHZ", "34 04", 0, 0x02, kAktiv1_NichtAktiv0},
    {"LICHT_AN_WARNUNG", "34 04", 3, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN", "34 05", 6, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN", "34 05", 6, 0x02, kAktiv1_NichtAktiv0},
    {"COMFORT_ACCESS_LICHT", "34 04", 3, 0x08, kAktiv1_NichtAktiv0},
    {"COMFORT_ACCESS_SL_ABSCH", "34 04", 3, 0x30, kAktiv0_NichtAktiv3},
    {"MIND_ANZ_ZYKL_TIPP_BLK", "34 05", 6, 0x1C, kMindAnzZyklTippBlkValues},
    {"SIDEMARKER_US", "34 04", 0, 0x04, kAktiv1_NichtAktiv0},
    {"DRL_V_GEDIMMT", "34 04", 1, 0x03, kNichtAktiv0_BlkGedimmt1_FlGedimmt2},
    {"DRL_WERT_DIMMUNG", "34 04", 2, 0xFF, kNiedrig143_Mittel164_Hell179},
    {"HEIMLEUCHTEN", "34 05", 5, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_FUNKSCHL", "34 03", 1, 0x02, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_ABBRUCH", "34 03", 1, 0x04, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_VERLAENG", "34 03", 1, 0x08, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_KL58G", "34 03", 1, 0x10, kAktiv1_NichtAktiv0},
    {"BLINKIMPULS_WARNBLK", "34 05", 0, 0x03, kStandard1_DoppelImpuls3},
    {"BLINKIMPULS_CRASHBLK", "34 05", 0, 0x0C, kStandard1_DoppelImpuls3},
};
// Read-out lines for index 0x0B: only group 30 and group 31 ids, ending at "31 12". The list used
// by 0x0C and 0x0D matches it up to "31 0A".
constexpr std::string_view kE60LmaLines0B[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06", "30 07", "30 08",
    "30 09", "30 10", "30 11", "30 12", "30 13", "30 14", "30 15", "30 16", "31 00",
    "31 01", "31 02", "31 03", "31 04", "31 05", "31 06", "31 07", "31 08", "31 09",
    "31 0A", "31 0B", "31 0C", "31 0D", "31 0E", "31 0F", "31 10", "31 11", "31 12",
};

// Parameters for 0x0B and 0x0C. At "30 03", every bit of positions 1 and 2 belongs to a single-bit
// HEIMLEUCHTEN flag: AL 0x01 through BL 0x80 at position 1, BLK_V 0x01 through VERLAENG 0x80 at
// position 2. No further flag fits in those two bytes. FUNKSCHL, ABBRUCH, VERLAENG and KL58G sit
// at position 2 here but at position 1 in kE60LmaV0D, so an edit to one table does not carry over
// to the other.
constexpr CodingPossibilityRow kE60LmaV0B[] = {
    {"BI_XENON_BEI_LH", "30 04", 4, 0x04, kAktiv1_NichtAktiv0},
    {"FL_UND_NSW_NICHT_GLEICHZ", "30 04", 0, 0x02, kAktiv1_NichtAktiv0},
    {"LICHT_AN_WARNUNG", "30 04", 3, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN", "30 05", 6, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN", "30 05", 6, 0x02, kAktiv1_NichtAktiv0},
    {"COMFORT_ACCESS_LICHT", "30 04", 3, 0x08, kAktiv1_NichtAktiv0},
    {"COMFORT_ACCESS_SL_ABSCH", "30 04", 3, 0x30, kAktiv0_NichtAktiv3},
    {"MIND_ANZ_ZYKL_TIPP_BLK", "30 05", 6, 0x1C, kMindAnzZyklTippBlkValues},
    {"SIDEMARKER_US", "30 04", 0, 0x04, kAktiv1_NichtAktiv0},
    {"DRL_V_GEDIMMT", "30 04", 1, 0x03, kNichtAktiv0_BlkGedimmt1_FlGedimmt2},
    {"DRL_WERT_DIMMUNG", "30 04", 2, 0xFF, kNiedrig143_Mittel164_Hell179},
    {"HEIMLEUCHTEN", "30 05", 5, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_FUNKSCHL", "30 03", 2, 0x20, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_ABBRUCH", "30 03", 2, 0x40, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_VERLAENG", "30 03", 2, 0x80, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_KL58G", "30 03", 2, 0x10, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_AL", "30 03", 1, 0x01, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_BL", "30 03", 1, 0x80, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_BLK_H", "30 03", 2, 0x02, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_BLK_V", "30 03", 2, 0x01, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_FL", "30 03", 1, 0x04, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_KZL", "30 03", 2, 0x08, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_NSL", "30 03", 1, 0x40, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_NSW", "30 03", 1, 0x20, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_RFS", "30 03", 1, 0x08, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_RL", "30 03", 1, 0x02, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_RL_I", "30 03", 2, 0x04, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_SL", "30 03", 1, 0x10, kAktiv1_NichtAktiv0},
    {"BLINKIMPULS_WARNBLK", "30 05", 0, 0x03, kStandard1_DoppelImpuls3},
    {"BLINKIMPULS_CRASHBLK", "30 05", 0, 0x0C, kStandard1_DoppelImpuls3},
};
// Read-out lines shared by 0x0C and 0x0D; they are the same ids as kE60LmaLines0B up to and
// including "31 0A".
constexpr std::string_view kE60LmaLines0C[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06", "30 07", "30 08", "30 09",
    "30 10", "30 11", "30 12", "30 13", "30 14", "30 15", "30 16", "31 00", "31 01", "31 02",
    "31 03", "31 04", "31 05", "31 06", "31 07", "31 08", "31 09", "31 0A",
};

// Parameters for 0x0D. They have the same rows, positions, masks and value lists as kE60LmaV20,
// but on lines "30 03" to "30 05" instead of "34 03" to "34 05".
constexpr CodingPossibilityRow kE60LmaV0D[] = {
    {"BI_XENON_BEI_LH", "30 04", 4, 0x04, kAktiv1_NichtAktiv0},
    {"FL_UND_NSW_NICHT_GLEICHZ", "30 04", 0, 0x02, kAktiv1_NichtAktiv0},
    {"LICHT_AN_WARNUNG", "30 04", 3, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN", "30 05", 6, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN", "30 05", 6, 0x02, kAktiv1_NichtAktiv0},
    {"COMFORT_ACCESS_LICHT", "30 04", 3, 0x08, kAktiv1_NichtAktiv0},
    {"COMFORT_ACCESS_SL_ABSCH", "30 04", 3, 0x30, kAktiv0_NichtAktiv3},
    {"MIND_ANZ_ZYKL_TIPP_BLK", "30 05", 6, 0x1C, kMindAnzZyklTippBlkValues},
    {"SIDEMARKER_US", "30 04", 0, 0x04, kAktiv1_NichtAktiv0},
    {"DRL_V_GEDIMMT", "30 04", 1, 0x03, kNichtAktiv0_BlkGedimmt1_FlGedimmt2},
    {"DRL_WERT_DIMMUNG", "30 04", 2, 0xFF, kNiedrig143_Mittel164_Hell179},
    {"HEIMLEUCHTEN", "30 05", 5, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_FUNKSCHL", "30 03", 1, 0x02, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_ABBRUCH", "30 03", 1, 0x04, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_VERLAENG", "30 03", 1, 0x08, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_KL58G", "30 03", 1, 0x10, kAktiv1_NichtAktiv0},
    {"BLINKIMPULS_WARNBLK", "30 05", 0, 0x03, kStandard1_DoppelImpuls3},
    {"BLINKIMPULS_CRASHBLK", "30 05", 0, 0x0C, kStandard1_DoppelImpuls3},
};
// Read-out lines for 0x0E: no group 30 ids, only groups 31 and 34. They include the "34 03" to "34
// 05" lines that kE60LmaV20 needs.
constexpr std::string_view kE60LmaLines0E[] = {
    "31 00", "31 01", "31 02", "31 03", "31 04", "34 00", "34 01", "34 02",
    "34 03", "34 04", "34 05", "34 06", "34 07", "34 08", "34 09", "34 0A",
    "34 0B", "34 0C", "34 0D", "34 0E", "34 0F", "34 10", "34 11",
};
// Read-out lines for 0x32. The list contains every line that kE60LmaV32 names: "34 01", "34 03" to
// "34 05", "34 07", "34 09", "34 10", "34 15" and "34 16".
constexpr std::string_view kE60LmaLines32[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06", "30 07",
    "30 08", "30 12", "30 13", "34 00", "34 01", "34 02", "34 03", "34 04",
    "34 05", "34 06", "34 07", "34 08", "34 09", "34 0A", "34 0B", "34 0E",
    "34 0F", "34 10", "34 11", "34 12", "34 13", "34 14", "34 15", "34 16",
};

// Parameters for 0x32. On "34 15" the numbered groups step by two bytes. Suffix n (none for n = 0)
// puts QUITT_BLK_*, MIND_ANZ_ZYKL_TIPP_BLK and TAGFAHRLICHT_ECE at position 5 + 2n, and
// HEIMLEUCHTEN at 4 + 2n, so _3 uses 11 and 10. WELCOMELIGHT_CKM_0 to _3 follow the same 5, 7, 9,
// 11 steps on "34 16". On "34 05", four two-bit WL_* masks fill each of positions 11 and 12.
// Several WL_* rows take the restricted lists.
constexpr CodingPossibilityRow kE60LmaV32[] = {
    {"BI_XENON_BEI_LH", "34 04", 4, 0x04, kAktiv1_NichtAktiv0},
    {"FL_UND_NSW_NICHT_GLEICHZ", "34 04", 0, 0x02, kAktiv1_NichtAktiv0},
    {"LH_UND_NSW_NICHT_GLEICHZ", "34 04", 0, 0x20, kAktiv1_NichtAktiv0},
    {"LICHT_AN_WARNUNG", "34 01", 4, 0x10, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN", "34 15", 5, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN_1", "34 15", 7, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN_2", "34 15", 9, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN_3", "34 15", 11, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN", "34 15", 5, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN_1", "34 15", 7, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN_2", "34 15", 9, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN_3", "34 15", 11, 0x02, kAktiv1_NichtAktiv0},
    {"COMFORT_ACCESS_LICHT", "34 04", 3, 0x08, kAktiv1_NichtAktiv0},
    {"COMFORT_ACCESS_SL_ABSCH", "34 04", 3, 0x30, kAktiv0_NichtAktiv3},
    {"MIND_ANZ_ZYKL_TIPP_BLK", "34 15", 5, 0x1C, kMindAnzZyklTippBlkValues},
    {"MIND_ANZ_ZYKL_TIPP_BLK_1", "34 15", 7, 0x1C, kMindAnzZyklTippBlkValues},
    {"MIND_ANZ_ZYKL_TIPP_BLK_2", "34 15", 9, 0x1C, kMindAnzZyklTippBlkValues},
    {"MIND_ANZ_ZYKL_TIPP_BLK_3", "34 15", 11, 0x1C, kMindAnzZyklTippBlkValues},
    {"TAGFAHRLICHT_ECE", "34 15", 5, 0x20, kAktiv1_NichtAktiv0},
    {"TAGFAHRLICHT_ECE_1", "34 15", 7, 0x20, kAktiv1_NichtAktiv0},
    {"TAGFAHRLICHT_ECE_2", "34 15", 9, 0x20, kAktiv1_NichtAktiv0},
    {"TAGFAHRLICHT_ECE_3", "34 15", 11, 0x20, kAktiv1_NichtAktiv0},
    {"PWM_PIN_11_63", "34 07", 8, 0xFF, kPwmPin1163Values},
    {"PWM_AN_SL_V_AL_1", "34 09", 8, 0xFF, kPwmAnSlVAl1Values},
    {"SIDEMARKER_US", "34 04", 0, 0x04, kAktiv1_NichtAktiv0},
    {"PWM_SIDEMARKER_BLK_V", "34 10", 4, 0xFF, kPwmSidemarkerBlkVValues},
    {"DRL_TFL_BLK_V_GED", "34 10", 15, 0x20, kAktiv1_NichtAktiv0},
    {"VERHALTEN_DRL_TFL", "34 10", 14, 0x0F, kDrlTflOff0_DrlS1_DrlH2_DrlL3_TflS4},
    {"UNP_TAGFAHRLICHT_ECE_CKM", "34 15", 3, 0x20, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_ENABLE", "34 03", 0, 0x01, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN", "34 15", 4, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_1", "34 15", 6, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_2", "34 15", 8, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_3", "34 15", 10, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_FUNKSCHL", "34 03", 0, 0x02, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_ABBRUCH", "34 03", 0, 0x04, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_VERLAENG", "34 03", 0, 0x08, kAktiv1_NichtAktiv0},
    {"WELCOME_LIGHT_ACTIVE", "34 05", 10, 0x01, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_0", "34 16", 5, 0x02, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_1", "34 16", 7, 0x02, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_2", "34 16", 9, 0x02, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_3", "34 16", 11, 0x02, kAktiv1_NichtAktiv0},
    {"WL_DAUER", "34 05", 8, 0xFF, kAus0_5S5_10S10_20S20_40S40_90S90},
    {"WL_AL", "34 05", 10, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_BLK_V", "34 05", 11, 0x30, kNichtAktiv0},
    {"WL_BLK_H", "34 05", 11, 0xC0, kNichtAktiv0},
    {"WL_FL", "34 05", 10, 0x30, kNichtAktiv0},
    {"WL_KZL", "34 05", 12, 0x30, kNichtAktiv0_SoftEinschalten1},
    {"WL_NSW", "34 05", 11, 0x0C, kNichtAktiv0},
    {"WL_NSL", "34 05", 12, 0xC0, kNichtAktiv0},
    {"WL_POL", "34 05", 11, 0x03, kNichtAktiv0_SoftEinschalten1},
    {"WL_SL_1", "34 05", 12, 0x03, kNichtAktiv0_SoftEinschalten1},
    {"WL_SL_2", "34 05", 12, 0x0C, kNichtAktiv0_HartEinschalten2},
    {"BLINKIMPULS_WARNBLK", "34 05", 0, 0x03, kStandard1_DoppelImpuls3},
    {"BLINKIMPULS_CRASHBLK", "34 05", 0, 0x0C, kStandard1_DoppelImpuls3},
};
// Read-out lines for 0x33: the 0x32 list plus "31 00", "31 01", "34 0C", "34 17" and "34 18".
constexpr std::string_view kE60LmaLines33[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06", "30 07", "30 08", "30 12",
    "30 13", "31 00", "31 01", "34 00", "34 01", "34 02", "34 03", "34 04", "34 05", "34 06",
    "34 07", "34 08", "34 09", "34 0A", "34 0B", "34 0C", "34 0E", "34 0F", "34 10", "34 11",
    "34 12", "34 13", "34 14", "34 15", "34 16", "34 17", "34 18",
};

// Parameters for 0x33. Compared with 0x32, PWM_PIN_11_63 takes the six-step list and
// PWM_AN_SL_V_AL_1 moves from position 8 to 6. PWM_FL_FKT_DRL_33 is added, and every WL_* mode
// takes the full three-value list. WL_BL and WL_SM add two-bit fields at position 13 of "34 05"
// (masks 0x03 and 0x0C).
constexpr CodingPossibilityRow kE60LmaV33[] = {
    {"BI_XENON_BEI_LH", "34 04", 4, 0x04, kAktiv1_NichtAktiv0},
    {"FL_UND_NSW_NICHT_GLEICHZ", "34 04", 0, 0x02, kAktiv1_NichtAktiv0},
    {"LH_UND_NSW_NICHT_GLEICHZ", "34 04", 0, 0x20, kAktiv1_NichtAktiv0},
    {"LICHT_AN_WARNUNG", "34 01", 4, 0x10, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN", "34 15", 5, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN_1", "34 15", 7, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN_2", "34 15", 9, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN_3", "34 15", 11, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN", "34 15", 5, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN_1", "34 15", 7, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN_2", "34 15", 9, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN_3", "34 15", 11, 0x02, kAktiv1_NichtAktiv0},
    {"COMFORT_ACCESS_LICHT", "34 04", 3, 0x08, kAktiv1_NichtAktiv0},
    {"COMFORT_ACCESS_SL_ABSCH", "34 04", 3, 0x30, kAktiv0_NichtAktiv3},
    {"MIND_ANZ_ZYKL_TIPP_BLK", "34 15", 5, 0x1C, kMindAnzZyklTippBlkValues},
    {"MIND_ANZ_ZYKL_TIPP_BLK_1", "34 15", 7, 0x1C, kMindAnzZyklTippBlkValues},
    {"MIND_ANZ_ZYKL_TIPP_BLK_2", "34 15", 9, 0x1C, kMindAnzZyklTippBlkValues},
    {"MIND_ANZ_ZYKL_TIPP_BLK_3", "34 15", 11, 0x1C, kMindAnzZyklTippBlkValues},
    {"TAGFAHRLICHT_ECE", "34 15", 5, 0x20, kAktiv1_NichtAktiv0},
    {"TAGFAHRLICHT_ECE_1", "34 15", 7, 0x20, kAktiv1_NichtAktiv0},
    {"TAGFAHRLICHT_ECE_2", "34 15", 9, 0x20, kAktiv1_NichtAktiv0},
    {"TAGFAHRLICHT_ECE_3", "34 15", 11, 0x20, kAktiv1_NichtAktiv0},
    {"PWM_PIN_11_63", "34 07", 8, 0xFF, kPwmPin1163Values2},
    {"PWM_AN_SL_V_AL_1", "34 09", 6, 0xFF, kPwmAnSlVAl1Values},
    {"SIDEMARKER_US", "34 04", 0, 0x04, kAktiv1_NichtAktiv0},
    {"PWM_SIDEMARKER_BLK_V", "34 10", 4, 0xFF, kPwmSidemarkerBlkVValues},
    {"DRL_TFL_BLK_V_GED", "34 10", 15, 0x20, kAktiv1_NichtAktiv0},
    {"VERHALTEN_DRL_TFL", "34 10", 14, 0x0F, kDrlTflOff0_DrlS1_DrlH2_DrlL3_TflS4},
    {"UNP_TAGFAHRLICHT_ECE_CKM", "34 15", 3, 0x20, kAktiv1_NichtAktiv0},
    {"PWM_FL_FKT_DRL_33", "34 10", 0, 0xFF, kPwmFlFktDrl33Values},
    {"HEIMLEUCHTEN_ENABLE", "34 03", 0, 0x01, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN", "34 15", 4, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_1", "34 15", 6, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_2", "34 15", 8, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_3", "34 15", 10, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_FUNKSCHL", "34 03", 0, 0x02, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_ABBRUCH", "34 03", 0, 0x04, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_VERLAENG", "34 03", 0, 0x08, kAktiv1_NichtAktiv0},
    {"WELCOME_LIGHT_ACTIVE", "34 05", 10, 0x01, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_0", "34 16", 5, 0x02, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_1", "34 16", 7, 0x02, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_2", "34 16", 9, 0x02, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_3", "34 16", 11, 0x02, kAktiv1_NichtAktiv0},
    {"WL_DAUER", "34 05", 8, 0xFF, kAus0_5S5_10S10_20S20_40S40_90S90},
    {"WL_AL", "34 05", 10, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_BL", "34 05", 13, 0x03, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_BLK_V", "34 05", 11, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_BLK_H", "34 05", 11, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_FL", "34 05", 10, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_KZL", "34 05", 12, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_NSW", "34 05", 11, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_NSL", "34 05", 12, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_POL", "34 05", 11, 0x03, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_SL_1", "34 05", 12, 0x03, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_SL_2", "34 05", 12, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_SM", "34 05", 13, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"BLINKIMPULS_WARNBLK", "34 05", 0, 0x03, kStandard1_DoppelImpuls3},
    {"BLINKIMPULS_CRASHBLK", "34 05", 0, 0x0C, kStandard1_DoppelImpuls3},
};
// Read-out lines shared by 0x34 and 0x35: the 0x33 list plus "30 09", "30 10" and "30 11".
constexpr std::string_view kE60LmaLines34[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06", "30 07", "30 08", "30 09",
    "30 10", "30 11", "30 12", "30 13", "31 00", "31 01", "34 00", "34 01", "34 02", "34 03",
    "34 04", "34 05", "34 06", "34 07", "34 08", "34 09", "34 0A", "34 0B", "34 0C", "34 0E",
    "34 0F", "34 10", "34 11", "34 12", "34 13", "34 14", "34 15", "34 16", "34 17", "34 18",
};

// Parameters for 0x34. They match 0x33 except that PWM_AN_SL_V_AL_1 takes the seven-step
// kPwmAnSlVAl1Values2 and WL_DAUER takes kWlDauerValues with its extra entry.
constexpr CodingPossibilityRow kE60LmaV34[] = {
    {"BI_XENON_BEI_LH", "34 04", 4, 0x04, kAktiv1_NichtAktiv0},
    {"FL_UND_NSW_NICHT_GLEICHZ", "34 04", 0, 0x02, kAktiv1_NichtAktiv0},
    {"LH_UND_NSW_NICHT_GLEICHZ", "34 04", 0, 0x20, kAktiv1_NichtAktiv0},
    {"LICHT_AN_WARNUNG", "34 01", 4, 0x10, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN", "34 15", 5, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN_1", "34 15", 7, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN_2", "34 15", 9, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN_3", "34 15", 11, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN", "34 15", 5, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN_1", "34 15", 7, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN_2", "34 15", 9, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN_3", "34 15", 11, 0x02, kAktiv1_NichtAktiv0},
    {"COMFORT_ACCESS_LICHT", "34 04", 3, 0x08, kAktiv1_NichtAktiv0},
    {"COMFORT_ACCESS_SL_ABSCH", "34 04", 3, 0x30, kAktiv0_NichtAktiv3},
    {"MIND_ANZ_ZYKL_TIPP_BLK", "34 15", 5, 0x1C, kMindAnzZyklTippBlkValues},
    {"MIND_ANZ_ZYKL_TIPP_BLK_1", "34 15", 7, 0x1C, kMindAnzZyklTippBlkValues},
    {"MIND_ANZ_ZYKL_TIPP_BLK_2", "34 15", 9, 0x1C, kMindAnzZyklTippBlkValues},
    {"MIND_ANZ_ZYKL_TIPP_BLK_3", "34 15", 11, 0x1C, kMindAnzZyklTippBlkValues},
    {"TAGFAHRLICHT_ECE", "34 15", 5, 0x20, kAktiv1_NichtAktiv0},
    {"TAGFAHRLICHT_ECE_1", "34 15", 7, 0x20, kAktiv1_NichtAktiv0},
    {"TAGFAHRLICHT_ECE_2", "34 15", 9, 0x20, kAktiv1_NichtAktiv0},
    {"TAGFAHRLICHT_ECE_3", "34 15", 11, 0x20, kAktiv1_NichtAktiv0},
    {"PWM_PIN_11_63", "34 07", 8, 0xFF, kPwmPin1163Values2},
    {"PWM_AN_SL_V_AL_1", "34 09", 6, 0xFF, kPwmAnSlVAl1Values2},
    {"SIDEMARKER_US", "34 04", 0, 0x04, kAktiv1_NichtAktiv0},
    {"PWM_SIDEMARKER_BLK_V", "34 10", 4, 0xFF, kPwmSidemarkerBlkVValues},
    {"DRL_TFL_BLK_V_GED", "34 10", 15, 0x20, kAktiv1_NichtAktiv0},
    {"VERHALTEN_DRL_TFL", "34 10", 14, 0x0F, kDrlTflOff0_DrlS1_DrlH2_DrlL3_TflS4},
    {"UNP_TAGFAHRLICHT_ECE_CKM", "34 15", 3, 0x20, kAktiv1_NichtAktiv0},
    {"PWM_FL_FKT_DRL_33", "34 10", 0, 0xFF, kPwmFlFktDrl33Values},
    {"HEIMLEUCHTEN_ENABLE", "34 03", 0, 0x01, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN", "34 15", 4, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_1", "34 15", 6, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_2", "34 15", 8, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_3", "34 15", 10, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_FUNKSCHL", "34 03", 0, 0x02, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_ABBRUCH", "34 03", 0, 0x04, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_VERLAENG", "34 03", 0, 0x08, kAktiv1_NichtAktiv0},
    {"WELCOME_LIGHT_ACTIVE", "34 05", 10, 0x01, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_0", "34 16", 5, 0x02, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_1", "34 16", 7, 0x02, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_2", "34 16", 9, 0x02, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_3", "34 16", 11, 0x02, kAktiv1_NichtAktiv0},
    {"WL_DAUER", "34 05", 8, 0xFF, kWlDauerValues},
    {"WL_AL", "34 05", 10, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_BL", "34 05", 13, 0x03, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_BLK_V", "34 05", 11, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_BLK_H", "34 05", 11, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_FL", "34 05", 10, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_KZL", "34 05", 12, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_NSW", "34 05", 11, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_NSL", "34 05", 12, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_POL", "34 05", 11, 0x03, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_SL_1", "34 05", 12, 0x03, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_SL_2", "34 05", 12, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_SM", "34 05", 13, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"BLINKIMPULS_WARNBLK", "34 05", 0, 0x03, kStandard1_DoppelImpuls3},
    {"BLINKIMPULS_CRASHBLK", "34 05", 0, 0x0C, kStandard1_DoppelImpuls3},
};

// Parameters for 0x35. They are the same rows as kE60LmaV34 except WL_DAUER, which uses the
// six-value duration list without "wert_01". A change to any other row has to be made in both
// tables.
constexpr CodingPossibilityRow kE60LmaV35[] = {
    {"BI_XENON_BEI_LH", "34 04", 4, 0x04, kAktiv1_NichtAktiv0},
    {"FL_UND_NSW_NICHT_GLEICHZ", "34 04", 0, 0x02, kAktiv1_NichtAktiv0},
    {"LH_UND_NSW_NICHT_GLEICHZ", "34 04", 0, 0x20, kAktiv1_NichtAktiv0},
    {"LICHT_AN_WARNUNG", "34 01", 4, 0x10, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN", "34 15", 5, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN_1", "34 15", 7, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN_2", "34 15", 9, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN_3", "34 15", 11, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN", "34 15", 5, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN_1", "34 15", 7, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN_2", "34 15", 9, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN_3", "34 15", 11, 0x02, kAktiv1_NichtAktiv0},
    {"COMFORT_ACCESS_LICHT", "34 04", 3, 0x08, kAktiv1_NichtAktiv0},
    {"COMFORT_ACCESS_SL_ABSCH", "34 04", 3, 0x30, kAktiv0_NichtAktiv3},
    {"MIND_ANZ_ZYKL_TIPP_BLK", "34 15", 5, 0x1C, kMindAnzZyklTippBlkValues},
    {"MIND_ANZ_ZYKL_TIPP_BLK_1", "34 15", 7, 0x1C, kMindAnzZyklTippBlkValues},
    {"MIND_ANZ_ZYKL_TIPP_BLK_2", "34 15", 9, 0x1C, kMindAnzZyklTippBlkValues},
    {"MIND_ANZ_ZYKL_TIPP_BLK_3", "34 15", 11, 0x1C, kMindAnzZyklTippBlkValues},
    {"TAGFAHRLICHT_ECE", "34 15", 5, 0x20, kAktiv1_NichtAktiv0},
    {"TAGFAHRLICHT_ECE_1", "34 15", 7, 0x20, kAktiv1_NichtAktiv0},
    {"TAGFAHRLICHT_ECE_2", "34 15", 9, 0x20, kAktiv1_NichtAktiv0},
    {"TAGFAHRLICHT_ECE_3", "34 15", 11, 0x20, kAktiv1_NichtAktiv0},
    {"PWM_PIN_11_63", "34 07", 8, 0xFF, kPwmPin1163Values2},
    {"PWM_AN_SL_V_AL_1", "34 09", 6, 0xFF, kPwmAnSlVAl1Values2},
    {"SIDEMARKER_US", "34 04", 0, 0x04, kAktiv1_NichtAktiv0},
    {"PWM_SIDEMARKER_BLK_V", "34 10", 4, 0xFF, kPwmSidemarkerBlkVValues},
    {"DRL_TFL_BLK_V_GED", "34 10", 15, 0x20, kAktiv1_NichtAktiv0},
    {"VERHALTEN_DRL_TFL", "34 10", 14, 0x0F, kDrlTflOff0_DrlS1_DrlH2_DrlL3_TflS4},
    {"UNP_TAGFAHRLICHT_ECE_CKM", "34 15", 3, 0x20, kAktiv1_NichtAktiv0},
    {"PWM_FL_FKT_DRL_33", "34 10", 0, 0xFF, kPwmFlFktDrl33Values},
    {"HEIMLEUCHTEN_ENABLE", "34 03", 0, 0x01, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN", "34 15", 4, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_1", "34 15", 6, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_2", "34 15", 8, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_3", "34 15", 10, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_FUNKSCHL", "34 03", 0, 0x02, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_ABBRUCH", "34 03", 0, 0x04, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_VERLAENG", "34 03", 0, 0x08, kAktiv1_NichtAktiv0},
    {"WELCOME_LIGHT_ACTIVE", "34 05", 10, 0x01, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_0", "34 16", 5, 0x02, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_1", "34 16", 7, 0x02, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_2", "34 16", 9, 0x02, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_3", "34 16", 11, 0x02, kAktiv1_NichtAktiv0},
    {"WL_DAUER", "34 05", 8, 0xFF, kAus0_5S5_10S10_20S20_40S40_90S90},
    {"WL_AL", "34 05", 10, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_BL", "34 05", 13, 0x03, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_BLK_V", "34 05", 11, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_BLK_H", "34 05", 11, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_FL", "34 05", 10, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_KZL", "34 05", 12, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_NSW", "34 05", 11, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_NSL", "34 05", 12, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_POL", "34 05", 11, 0x03, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_SL_1", "34 05", 12, 0x03, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_SL_2", "34 05", 12, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_SM", "34 05", 13, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"BLINKIMPULS_WARNBLK", "34 05", 0, 0x03, kStandard1_DoppelImpuls3},
    {"BLINKIMPULS_CRASHBLK", "34 05", 0, 0x0C, kStandard1_DoppelImpuls3},
};

// Ties each coding index to its read-out lines and its parameters, reusing tables where indexes
// match. 0x21 repeats 0x20, and 0x0C pairs its own lines with the 0x0B parameters. 0x0E pairs its
// own lines with the 0x20 parameters, and 0x35 reads the 0x34 lines. The rows are not in numeric
// index order.
constexpr CodingVariantRow kE60LmaVariants[] = {
    {0x20, kE60LmaLines20, kE60LmaV20}, {0x21, kE60LmaLines20, kE60LmaV20},
    {0x0B, kE60LmaLines0B, kE60LmaV0B}, {0x0C, kE60LmaLines0C, kE60LmaV0B},
    {0x0D, kE60LmaLines0C, kE60LmaV0D}, {0x0E, kE60LmaLines0E, kE60LmaV20},
    {0x32, kE60LmaLines32, kE60LmaV32}, {0x33, kE60LmaLines33, kE60LmaV33},
    {0x34, kE60LmaLines34, kE60LmaV34}, {0x35, kE60LmaLines34, kE60LmaV35},
};

}  // namespace

// Returns a span over the static variant array, so callers read the table in place for the life of
// the program.
std::span<const CodingVariantRow> e60LmaVariants() { return kE60LmaVariants; }

}  // namespace torvex::coding
