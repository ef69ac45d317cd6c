// Coding data of the E70 unit FRM.
// Per unit its coding-index variants with the ids of their coding lines (in read-out order)
// and their parameters (in display order). Values are field values, not shifted into the
// mask's place; a two-byte value names the byte at the position first, the next byte second.
#include "database/coding/CodingTables2.h"

namespace torvex::coding {

namespace {

// Value lists.
constexpr CodingValueRow kAktiv1_NichtAktiv0[] = {one("aktiv", 1), one("nicht_aktiv", 0)};
// The counts 1, 3 and 5 are stored as themselves in the three-bit mask 0x1C; the field's largest
// code, 7, is not listed.
constexpr CodingValueRow kMindAnzZyklTippBlkValues[] = {
    one("1", 1),
    one("3", 3),
    one("5", 5),
};
// Inverted polarity: "aktiv" clears the bit. These lists sit in this file's unnamed namespace, so
// names repeated from E70Codings.cpp refer to separate arrays.
constexpr CodingValueRow kAktiv0_NichtAktiv1[] = {one("aktiv", 0), one("nicht_aktiv", 1)};
// Two-byte values: the first number goes into the byte at the parameter's position and the second
// into the next byte. For PWM_RL_BL_1_FKT_BL at position 2 of "34 09", "mittel" writes 136 to byte
// 2 and 8 to byte 3. Labels run from "aus" to "sehr_hell" in display order.
constexpr CodingValueRow kPwmRlBl1FktBlValues[] = {
    two("aus", 0, 16),     two("sehr_niedrig", 142, 3),
    two("niedrig", 10, 6), two("mittel_niedrig", 73, 7),
    two("mittel", 136, 8), two("mittel_hell", 198, 9),
    two("hell", 5, 11),    two("sehr_hell", 67, 12),
};
// Used for both the _SL and the _PARKL parameter. It shares the "aus" and "sehr_niedrig" pairs
// with the list above but has six steps with different pairs in between.
constexpr CodingValueRow kPwmRlBl1FktSlValues[] = {
    two("aus", 0, 16),     two("sehr_niedrig", 142, 3), two("niedrig", 85, 5),
    two("mittel", 102, 6), two("hell", 187, 7),         two("sehr_hell", 244, 9),
};
// Four steps for PWM_BLK_V_FKT_SIDEMARKER. In indexes 0x08 and 0x09 this pair is written at
// position 4 of "34 10", so it occupies bytes 4 and 5.
constexpr CodingValueRow kPwmBlkVFktSidemarkerValues[] = {
    two("aus", 0, 16),
    two("niedrig", 130, 5),
    two("mittel", 73, 7),
    two("hell", 45, 8),
};
// Codes 0 to 4 in order, written into the low four bits (mask 0x0F) of byte 14 of "34 10".
constexpr CodingValueRow kDrlTflOff0_DrlS1_DrlH2_DrlL3_TflS4[] = {
    one("drl_tfl_off", 0), one("drl_s", 1), one("drl_h", 2), one("drl_l", 3), one("tfl_s", 4),
};
// This list has no "aus" entry. Written at position 0 of "34 10", these pairs occupy bytes 0 and
// 1, ahead of the side-marker pair at bytes 4 and 5.
constexpr CodingValueRow kPwmFlFktDrlValues[] = {
    two("niedrig", 102, 6),
    two("mittel", 227, 8),
    two("hell", 141, 11),
};
// Each stored value is the number of seconds in its label, up to 240, as one whole byte. The list
// is used at the even bytes 4, 6, 8 and 10 of "34 15".
constexpr CodingValueRow kAus0_40S40_90S90_150S150_240S240[] = {
    one("aus", 0), one("40_s", 40), one("90_s", 90), one("150_s", 150), one("240_s", 240),
};
// Seconds are stored directly, from 0 to 90, as one byte.
constexpr CodingValueRow kAus0_5S5_10S10_20S20_40S40_90S90[] = {
    one("aus", 0),   one("5_s", 5),   one("10_s", 10),
    one("20_s", 20), one("40_s", 40), one("90_s", 90),
};
// Three codes for two-bit fields. In indexes 0x08 and 0x09, bytes 11 and 12 of "34 05" are each
// filled completely by four such fields (0x03, 0x0C, 0x30, 0xC0), so each WL_ parameter may change
// only its own two bits.
constexpr CodingValueRow kNichtAktiv0_SoftEinschalten1_HartEinschalten2[] = {
    one("nicht_aktiv", 0),
    one("soft_einschalten", 1),
    one("hart_einschalten", 2),
};
// Codes 1 and 3 in a two-bit field; codes 0 and 2 are not offered.
constexpr CodingValueRow kStandard1_DoppelImpuls3[] = {one("standard", 1), one("doppel_impuls", 3)};
// A one-entry list: the parameter using it offers only "nicht_aktiv" (0), so none of its options
// sets the bit.
constexpr CodingValueRow kNichtAktiv0[] = {one("nicht_aktiv", 0)};
// The byte-swapped twin of kPwmRlBl1FktBlValues, with each pair reversed: "mittel" is 8, 136 here
// instead of 136, 8. Indexes 0x31 and 0x32 thus store the same pair with the other byte first, and
// mixing up the two lists would swap the bytes written.
constexpr CodingValueRow kPwmRlBl1FktBlValues2[] = {
    two("aus", 16, 0),     two("sehr_niedrig", 3, 142),
    two("niedrig", 6, 10), two("mittel_niedrig", 7, 73),
    two("mittel", 8, 136), two("mittel_hell", 9, 198),
    two("hell", 11, 5),    two("sehr_hell", 12, 67),
};
// Byte-swapped twin of kPwmRlBl1FktSlValues, used by indexes 0x31 and 0x32 for both the _SL and
// the _PARKL pair.
constexpr CodingValueRow kPwmRlBl1FktSlValues2[] = {
    two("aus", 16, 0),     two("sehr_niedrig", 3, 142), two("niedrig", 5, 85),
    two("mittel", 6, 102), two("hell", 7, 187),         two("sehr_hell", 9, 244),
};
// Byte-swapped twin of kPwmBlkVFktSidemarkerValues, written to bytes 8 and 9 of "34 05" in indexes
// 0x31 and 0x32.
constexpr CodingValueRow kPwmBlkVFktSidemarkerValues2[] = {
    two("aus", 16, 0),
    two("niedrig", 5, 130),
    two("mittel", 7, 73),
    two("hell", 8, 45),
};
// Same codes as kDrlTflOff0_DrlS1_DrlH2_DrlL3_TflS4 but without "drl_l" (3), so indexes 0x31 and
// 0x32 offer one step fewer; "tfl_s" keeps code 4.
constexpr CodingValueRow kDrlTflOff0_DrlS1_DrlH2_TflS4[] = {
    one("drl_tfl_off", 0),
    one("drl_s", 1),
    one("drl_h", 2),
    one("tfl_s", 4),
};
// Byte-swapped twin of kPwmFlFktDrlValues, written to bytes 2 and 3 of "34 04" for indexes 0x31
// and 0x32.
constexpr CodingValueRow kPwmFlFktDrlValues2[] = {
    two("niedrig", 6, 102),
    two("mittel", 8, 227),
    two("hell", 11, 141),
};

// ------------------------------------------------------------------------------------------------
// E70 FRM (footwell module), address 0x72, coding indexes 0x08, 0x09, 0x31, 0x32.

constexpr std::string_view kE70FrmLines08[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06", "30 07", "30 08",
    "30 12", "30 13", "34 00", "34 01", "34 02", "34 03", "34 04", "34 05", "34 06",
    "34 07", "34 08", "34 09", "34 0A", "34 0B", "34 0C", "34 0D", "34 0E", "34 0F",
    "34 10", "34 11", "34 12", "34 14", "34 15", "34 16", "34 17", "34 18", "35 00",
    "35 01", "35 02", "35 03", "35 04", "35 05", "35 06", "35 07", "35 08", "35 09",
    "35 0A", "35 0B", "35 0C", "35 0D", "35 0E", "35 0F",
};

// Every line id referenced here appears in kE70FrmLines08. "34 15" repeats one byte pair four
// times. The even bytes 4, 6, 8 and 10 each hold a whole-byte HEIMLEUCHTEN value. The odd bytes 5,
// 7, 9 and 11 hold the base, _1, _2 and _3 copies of QUITT_BLK (0x01, 0x02),
// MIND_ANZ_ZYKL_TIPP_BLK (0x1C) and TAGFAHRLICHT_ECE (0x20); together these masks cover 0x3F
// without overlap. A new copy must follow this stride of two bytes.
constexpr CodingPossibilityRow kE70FrmV08[] = {
    {"BI_XENON_BEI_LH", "34 04", 4, 0x04, kAktiv1_NichtAktiv0},
    {"FL_UND_NSW_NICHT_GLEICHZ", "34 04", 0, 0x02, kAktiv1_NichtAktiv0},
    {"LH_UND_NSW_NICHT_GLEICHZ", "34 04", 0, 0x20, kAktiv1_NichtAktiv0},
    {"IB_2MIN_OPTION", "34 14", 0, 0x04, kAktiv1_NichtAktiv0},
    {"IB_SOFTON_OPTION", "34 14", 0, 0x08, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN", "34 15", 5, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN_1", "34 15", 7, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN_2", "34 15", 9, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN_3", "34 15", 11, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN", "34 15", 5, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN_1", "34 15", 7, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN_2", "34 15", 9, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN_3", "34 15", 11, 0x02, kAktiv1_NichtAktiv0},
    {"MIND_ANZ_ZYKL_TIPP_BLK", "34 15", 5, 0x1C, kMindAnzZyklTippBlkValues},
    {"MIND_ANZ_ZYKL_TIPP_BLK_1", "34 15", 7, 0x1C, kMindAnzZyklTippBlkValues},
    {"MIND_ANZ_ZYKL_TIPP_BLK_2", "34 15", 9, 0x1C, kMindAnzZyklTippBlkValues},
    {"MIND_ANZ_ZYKL_TIPP_BLK_3", "34 15", 11, 0x1C, kMindAnzZyklTippBlkValues},
    {"TUERAUF_STOP_MAUT", "34 14", 2, 0x04, kAktiv0_NichtAktiv1},
    {"ASP_EINKLAPPEN", "34 14", 8, 0x10, kAktiv1_NichtAktiv0},
    {"ASP_MEMORY", "34 14", 8, 0x04, kAktiv1_NichtAktiv0},
    {"ASP_KOMFORT_EINKLAPP", "34 14", 8, 0x80, kAktiv1_NichtAktiv0},
    {"ASP_BORDSTEIN_AUTOM", "34 14", 8, 0x08, kAktiv1_NichtAktiv0},
    {"TAGFAHRLICHT_ECE", "34 15", 5, 0x20, kAktiv1_NichtAktiv0},
    {"TAGFAHRLICHT_ECE_1", "34 15", 7, 0x20, kAktiv1_NichtAktiv0},
    {"TAGFAHRLICHT_ECE_2", "34 15", 9, 0x20, kAktiv1_NichtAktiv0},
    {"TAGFAHRLICHT_ECE_3", "34 15", 11, 0x20, kAktiv1_NichtAktiv0},
    {"PWM_RL_BL_1_FKT_BL", "34 09", 2, 0xFF, kPwmRlBl1FktBlValues},
    {"PWM_RL_BL_1_FKT_SL", "34 07", 2, 0xFF, kPwmRlBl1FktSlValues},
    {"PWM_RL_BL_1_FKT_PARKL", "34 10", 10, 0xFF, kPwmRlBl1FktSlValues},
    {"SIDEMARKER_US", "34 04", 0, 0x04, kAktiv1_NichtAktiv0},
    {"PWM_BLK_V_FKT_SIDEMARKER", "34 10", 4, 0xFF, kPwmBlkVFktSidemarkerValues},
    {"DRL_TFL_MIT_BLK_V_GED", "34 10", 15, 0x20, kAktiv1_NichtAktiv0},
    {"VERHALTEN_DRL_TFL", "34 10", 14, 0x0F, kDrlTflOff0_DrlS1_DrlH2_DrlL3_TflS4},
    {"UNP_TAGFAHRLICHT_ECE_CKM", "34 15", 3, 0x20, kAktiv1_NichtAktiv0},
    {"PWM_FL_FKT_DRL", "34 10", 0, 0xFF, kPwmFlFktDrlValues},
    {"HEIMLEUCHTEN_ENABLE", "34 03", 0, 0x01, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN", "34 15", 4, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_1", "34 15", 6, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_2", "34 15", 8, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_3", "34 15", 10, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_ABBRUCH", "34 03", 0, 0x04, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_VERLAENG", "34 03", 0, 0x08, kAktiv1_NichtAktiv0},
    {"WELCOME_LIGHT_ACTIVE", "34 05", 10, 0x01, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_0", "34 16", 5, 0x02, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_1", "34 16", 7, 0x02, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_2", "34 16", 9, 0x02, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_3", "34 16", 11, 0x02, kAktiv1_NichtAktiv0},
    {"WL_DAUER", "34 05", 8, 0xFF, kAus0_5S5_10S10_20S20_40S40_90S90},
    {"WL_AL", "34 05", 10, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_BLK_H", "34 05", 11, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_BLK_V", "34 05", 11, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_FL", "34 05", 10, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_KZL", "34 05", 12, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_NSL", "34 05", 12, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_NSW", "34 05", 11, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_POL", "34 05", 11, 0x03, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_SL_1", "34 05", 12, 0x03, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_SL_2", "34 05", 12, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"ENABLE_GURTBRINGER_BF", "34 0D", 0, 0x02, kAktiv1_NichtAktiv0},
    {"ENABLE_GURTBRINGER_FA", "34 0D", 0, 0x01, kAktiv1_NichtAktiv0},
    {"BLINKIMPULS_WARNBLK", "34 05", 0, 0x03, kStandard1_DoppelImpuls3},
    {"BLINKIMPULS_CRASHBLK", "34 05", 0, 0x0C, kStandard1_DoppelImpuls3},
};
// Same as kE70FrmLines08 with "30 09", "30 10" and "30 11" inserted, 54 lines in all.
constexpr std::string_view kE70FrmLines09[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06", "30 07", "30 08",
    "30 09", "30 10", "30 11", "30 12", "30 13", "34 00", "34 01", "34 02", "34 03",
    "34 04", "34 05", "34 06", "34 07", "34 08", "34 09", "34 0A", "34 0B", "34 0C",
    "34 0D", "34 0E", "34 0F", "34 10", "34 11", "34 12", "34 14", "34 15", "34 16",
    "34 17", "34 18", "35 00", "35 01", "35 02", "35 03", "35 04", "35 05", "35 06",
    "35 07", "35 08", "35 09", "35 0A", "35 0B", "35 0C", "35 0D", "35 0E", "35 0F",
};

// Matches kE70FrmV08 row for row in names, lines, positions and masks, except TAGFAHRLICHT_ECE,
// which uses kNichtAktiv0 while its _1 to _3 copies keep both options. The two tables are separate
// arrays, so an edit to one does not carry over to the other.
constexpr CodingPossibilityRow kE70FrmV09[] = {
    {"BI_XENON_BEI_LH", "34 04", 4, 0x04, kAktiv1_NichtAktiv0},
    {"FL_UND_NSW_NICHT_GLEICHZ", "34 04", 0, 0x02, kAktiv1_NichtAktiv0},
    {"LH_UND_NSW_NICHT_GLEICHZ", "34 04", 0, 0x20, kAktiv1_NichtAktiv0},
    {"IB_2MIN_OPTION", "34 14", 0, 0x04, kAktiv1_NichtAktiv0},
    {"IB_SOFTON_OPTION", "34 14", 0, 0x08, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN", "34 15", 5, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN_1", "34 15", 7, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN_2", "34 15", 9, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN_3", "34 15", 11, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN", "34 15", 5, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN_1", "34 15", 7, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN_2", "34 15", 9, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN_3", "34 15", 11, 0x02, kAktiv1_NichtAktiv0},
    {"MIND_ANZ_ZYKL_TIPP_BLK", "34 15", 5, 0x1C, kMindAnzZyklTippBlkValues},
    {"MIND_ANZ_ZYKL_TIPP_BLK_1", "34 15", 7, 0x1C, kMindAnzZyklTippBlkValues},
    {"MIND_ANZ_ZYKL_TIPP_BLK_2", "34 15", 9, 0x1C, kMindAnzZyklTippBlkValues},
    {"MIND_ANZ_ZYKL_TIPP_BLK_3", "34 15", 11, 0x1C, kMindAnzZyklTippBlkValues},
    {"TUERAUF_STOP_MAUT", "34 14", 2, 0x04, kAktiv0_NichtAktiv1},
    {"ASP_EINKLAPPEN", "34 14", 8, 0x10, kAktiv1_NichtAktiv0},
    {"ASP_MEMORY", "34 14", 8, 0x04, kAktiv1_NichtAktiv0},
    {"ASP_KOMFORT_EINKLAPP", "34 14", 8, 0x80, kAktiv1_NichtAktiv0},
    {"ASP_BORDSTEIN_AUTOM", "34 14", 8, 0x08, kAktiv1_NichtAktiv0},
    {"TAGFAHRLICHT_ECE", "34 15", 5, 0x20, kNichtAktiv0},
    {"TAGFAHRLICHT_ECE_1", "34 15", 7, 0x20, kAktiv1_NichtAktiv0},
    {"TAGFAHRLICHT_ECE_2", "34 15", 9, 0x20, kAktiv1_NichtAktiv0},
    {"TAGFAHRLICHT_ECE_3", "34 15", 11, 0x20, kAktiv1_NichtAktiv0},
    {"PWM_RL_BL_1_FKT_BL", "34 09", 2, 0xFF, kPwmRlBl1FktBlValues},
    {"PWM_RL_BL_1_FKT_SL", "34 07", 2, 0xFF, kPwmRlBl1FktSlValues},
    {"PWM_RL_BL_1_FKT_PARKL", "34 10", 10, 0xFF, kPwmRlBl1FktSlValues},
    {"SIDEMARKER_US", "34 04", 0, 0x04, kAktiv1_NichtAktiv0},
    {"PWM_BLK_V_FKT_SIDEMARKER", "34 10", 4, 0xFF, kPwmBlkVFktSidemarkerValues},
    {"DRL_TFL_MIT_BLK_V_GED", "34 10", 15, 0x20, kAktiv1_NichtAktiv0},
    {"VERHALTEN_DRL_TFL", "34 10", 14, 0x0F, kDrlTflOff0_DrlS1_DrlH2_DrlL3_TflS4},
    {"UNP_TAGFAHRLICHT_ECE_CKM", "34 15", 3, 0x20, kAktiv1_NichtAktiv0},
    {"PWM_FL_FKT_DRL", "34 10", 0, 0xFF, kPwmFlFktDrlValues},
    {"HEIMLEUCHTEN_ENABLE", "34 03", 0, 0x01, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN", "34 15", 4, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_1", "34 15", 6, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_2", "34 15", 8, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_3", "34 15", 10, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_ABBRUCH", "34 03", 0, 0x04, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_VERLAENG", "34 03", 0, 0x08, kAktiv1_NichtAktiv0},
    {"WELCOME_LIGHT_ACTIVE", "34 05", 10, 0x01, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_0", "34 16", 5, 0x02, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_1", "34 16", 7, 0x02, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_2", "34 16", 9, 0x02, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_3", "34 16", 11, 0x02, kAktiv1_NichtAktiv0},
    {"WL_DAUER", "34 05", 8, 0xFF, kAus0_5S5_10S10_20S20_40S40_90S90},
    {"WL_AL", "34 05", 10, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_BLK_H", "34 05", 11, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_BLK_V", "34 05", 11, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_FL", "34 05", 10, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_KZL", "34 05", 12, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_NSL", "34 05", 12, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_NSW", "34 05", 11, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_POL", "34 05", 11, 0x03, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_SL_1", "34 05", 12, 0x03, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_SL_2", "34 05", 12, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"ENABLE_GURTBRINGER_BF", "34 0D", 0, 0x02, kAktiv1_NichtAktiv0},
    {"ENABLE_GURTBRINGER_FA", "34 0D", 0, 0x01, kAktiv1_NichtAktiv0},
    {"BLINKIMPULS_WARNBLK", "34 05", 0, 0x03, kStandard1_DoppelImpuls3},
    {"BLINKIMPULS_CRASHBLK", "34 05", 0, 0x0C, kStandard1_DoppelImpuls3},
};
// Drops "34 14" and adds "34 13" plus "34 19" to "34 1D", 59 lines in all. No row of kE70FrmV31
// refers to "34 14"; the parameters kept there by the 0x08 and 0x09 tables sit in other lines
// here.
constexpr std::string_view kE70FrmLines31[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06", "30 07", "30 08", "30 09",
    "30 10", "30 11", "30 12", "30 13", "34 00", "34 01", "34 02", "34 03", "34 04", "34 05",
    "34 06", "34 07", "34 08", "34 09", "34 0A", "34 0B", "34 0C", "34 0D", "34 0E", "34 0F",
    "34 10", "34 11", "34 12", "34 13", "34 15", "34 16", "34 17", "34 18", "34 19", "34 1A",
    "34 1B", "34 1C", "34 1D", "35 00", "35 01", "35 02", "35 03", "35 04", "35 05", "35 06",
    "35 07", "35 08", "35 09", "35 0A", "35 0B", "35 0C", "35 0D", "35 0E", "35 0F",
};

// Same parameter names as the 0x08/0x09 tables plus WL_BL, but many rows move to other places.
// BI_XENON_BEI_LH, the _NICHT_GLEICHZ pair, the IB_ options, SIDEMARKER_US and the BLINKIMPULS_
// fields go to "34 01". The ASP_ rows go to byte 11 of "34 0D". The three PWM_RL_BL_1_ pairs take
// bytes 2–3, 4–5 and 6–7 of "34 06", and the WL_ fields fill bytes 3 to 5 of "34 10". The "34 15"
// and "34 16" groups keep their positions, and the PWM rows use the swapped lists ending in 2.
constexpr CodingPossibilityRow kE70FrmV31[] = {
    {"BI_XENON_BEI_LH", "34 01", 0, 0x08, kAktiv1_NichtAktiv0},
    {"FL_UND_NSW_NICHT_GLEICHZ", "34 01", 1, 0x02, kAktiv1_NichtAktiv0},
    {"LH_UND_NSW_NICHT_GLEICHZ", "34 01", 1, 0x04, kAktiv1_NichtAktiv0},
    {"IB_2MIN_OPTION", "34 01", 10, 0x20, kAktiv1_NichtAktiv0},
    {"IB_SOFTON_OPTION", "34 01", 10, 0x40, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN", "34 15", 5, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN_1", "34 15", 7, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN_2", "34 15", 9, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN_3", "34 15", 11, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN", "34 15", 5, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN_1", "34 15", 7, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN_2", "34 15", 9, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN_3", "34 15", 11, 0x02, kAktiv1_NichtAktiv0},
    {"MIND_ANZ_ZYKL_TIPP_BLK", "34 15", 5, 0x1C, kMindAnzZyklTippBlkValues},
    {"MIND_ANZ_ZYKL_TIPP_BLK_1", "34 15", 7, 0x1C, kMindAnzZyklTippBlkValues},
    {"MIND_ANZ_ZYKL_TIPP_BLK_2", "34 15", 9, 0x1C, kMindAnzZyklTippBlkValues},
    {"MIND_ANZ_ZYKL_TIPP_BLK_3", "34 15", 11, 0x1C, kMindAnzZyklTippBlkValues},
    {"TUERAUF_STOP_MAUT", "34 08", 10, 0x02, kAktiv0_NichtAktiv1},
    {"ASP_EINKLAPPEN", "34 0D", 11, 0x08, kAktiv1_NichtAktiv0},
    {"ASP_MEMORY", "34 0D", 11, 0x02, kAktiv1_NichtAktiv0},
    {"ASP_KOMFORT_EINKLAPP", "34 0D", 11, 0x10, kAktiv1_NichtAktiv0},
    {"ASP_BORDSTEIN_AUTOM", "34 0D", 11, 0x04, kAktiv1_NichtAktiv0},
    {"TAGFAHRLICHT_ECE", "34 15", 5, 0x20, kAktiv1_NichtAktiv0},
    {"TAGFAHRLICHT_ECE_1", "34 15", 7, 0x20, kAktiv1_NichtAktiv0},
    {"TAGFAHRLICHT_ECE_2", "34 15", 9, 0x20, kAktiv1_NichtAktiv0},
    {"TAGFAHRLICHT_ECE_3", "34 15", 11, 0x20, kAktiv1_NichtAktiv0},
    {"PWM_RL_BL_1_FKT_BL", "34 06", 4, 0xFF, kPwmRlBl1FktBlValues2},
    {"PWM_RL_BL_1_FKT_SL", "34 06", 2, 0xFF, kPwmRlBl1FktSlValues2},
    {"PWM_RL_BL_1_FKT_PARKL", "34 06", 6, 0xFF, kPwmRlBl1FktSlValues2},
    {"SIDEMARKER_US", "34 01", 1, 0x80, kAktiv1_NichtAktiv0},
    {"PWM_BLK_V_FKT_SIDEMARKER", "34 05", 8, 0xFF, kPwmBlkVFktSidemarkerValues2},
    {"DRL_TFL_MIT_BLK_V_GED", "34 08", 8, 0x02, kAktiv1_NichtAktiv0},
    {"VERHALTEN_DRL_TFL", "34 08", 7, 0x0F, kDrlTflOff0_DrlS1_DrlH2_TflS4},
    {"UNP_TAGFAHRLICHT_ECE_CKM", "34 15", 3, 0x20, kAktiv1_NichtAktiv0},
    {"PWM_FL_FKT_DRL", "34 04", 2, 0xFF, kPwmFlFktDrlValues2},
    {"HEIMLEUCHTEN_ENABLE", "34 03", 0, 0x01, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN", "34 15", 4, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_1", "34 15", 6, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_2", "34 15", 8, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_3", "34 15", 10, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_ABBRUCH", "34 03", 0, 0x04, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_VERLAENG", "34 03", 0, 0x08, kAktiv1_NichtAktiv0},
    {"WELCOME_LIGHT_ACTIVE", "34 10", 2, 0x01, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_0", "34 16", 5, 0x02, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_1", "34 16", 7, 0x02, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_2", "34 16", 9, 0x02, kAktiv1_NichtAktiv0},
    {"WELCOMELIGHT_CKM_3", "34 16", 11, 0x02, kAktiv1_NichtAktiv0},
    {"WL_DAUER", "34 10", 0, 0xFF, kAus0_5S5_10S10_20S20_40S40_90S90},
    {"WL_AL", "34 10", 3, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_BL", "34 10", 5, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_BLK_H", "34 10", 4, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_BLK_V", "34 10", 4, 0x03, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_FL", "34 10", 3, 0x03, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_KZL", "34 10", 5, 0x03, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_NSL", "34 10", 5, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_NSW", "34 10", 3, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_POL", "34 10", 3, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_SL_1", "34 10", 4, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_SL_2", "34 10", 4, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"ENABLE_GURTBRINGER_BF", "34 0D", 0, 0x02, kAktiv1_NichtAktiv0},
    {"ENABLE_GURTBRINGER_FA", "34 0D", 0, 0x01, kAktiv1_NichtAktiv0},
    {"BLINKIMPULS_WARNBLK", "34 01", 5, 0x0C, kStandard1_DoppelImpuls3},
    {"BLINKIMPULS_CRASHBLK", "34 01", 5, 0x30, kStandard1_DoppelImpuls3},
};

// Four indexes, three tables: 0x31 and 0x32 share kE70FrmLines31 and kE70FrmV31, while 0x08 and
// 0x09 each have their own line list and parameter table.
constexpr CodingVariantRow kE70FrmVariants[] = {
    {0x08, kE70FrmLines08, kE70FrmV08},
    {0x09, kE70FrmLines09, kE70FrmV09},
    {0x31, kE70FrmLines31, kE70FrmV31},
    {0x32, kE70FrmLines31, kE70FrmV31},
};

}  // namespace

// Gives e70Units() in E70Codings.cpp access to the FRM variants. The span refers to a constexpr
// array with static storage, so it stays valid for the whole program.
std::span<const CodingVariantRow> e70FrmVariants() { return kE70FrmVariants; }

}  // namespace torvex::coding
