// Coding data of the E65 units CAS, IHKA, KOMBI, LMA and DWA.
// Per unit its coding-index variants with the ids of their coding lines (in read-out order)
// and their parameters (in display order). Values are field values, not shifted into the
// mask's place; a two-byte value names the byte at the position first, the next byte second.
#include "database/coding/CodingTables.h"

namespace torvex::coding {

namespace {

// Value lists.
constexpr CodingValueRow kAktiv0_NichtAktiv1[] = {one("aktiv", 0), one("nicht_aktiv", 1)};
// Whole-byte times for SLEEPTIMER_FH_KLRAUS (mask 0xFF). The stored number is ten times the
// minutes, so "5_min" is 50 and "15_min" is 150.
constexpr CodingValueRow k1Min10_2Min20_5Min50_10Min100_15Min150[] = {
    one("1_min", 10),
    one("2_min", 20),
    one("5_min", 50),
    one("10_min", 100),
    one("15_min", 150),
};
// Common single-bit on/off list with "aktiv" stored as 1. Under mask 0x10, for example, it sets
// bit 0x10.
constexpr CodingValueRow kAktiv1_NichtAktiv0[] = {one("aktiv", 1), one("nicht_aktiv", 0)};
// Same minute steps as k1Min10_2Min20_5Min50_10Min100_15Min150 but at twelve per minute, so
// "15_min" is 180. ZEIT_AUTO_ZV_VR uses it, and the two lists cannot be swapped without changing
// the stored times.
constexpr CodingValueRow k1Min12_2Min24_5Min60_10Min120_15Min180[] = {
    one("1_min", 12),
    one("2_min", 24),
    one("5_min", 60),
    one("10_min", 120),
    one("15_min", 180),
};
// Speed thresholds for VERRIEGELUNGSSCHWELLE, which takes the whole byte at "30 01" position 6.
// The stored number equals the km/h in the label.
constexpr CodingValueRow k2KmH2_6KmH6_12KmH12_18KmH18_24KmH24_30KmH30[] = {
    one("2_km_h", 2),
    one("6_km_h", 6),
    one("12_km_h", 12),
    one("18_km_h", 18),
    one("24_km_h", 24),
    one("30_km_h", 30),
};
// On/off pair for SONDERTASTE_INNENLICHT, stored as 1 for the named action and 0 for off.
constexpr CodingValueRow kInnenlichtEin1_NichtAktiv0[] = {
    one("innenlicht_ein", 1),
    one("nicht_aktiv", 0),
};
// Same 1/0 pattern for SONDERTASTE_PANIKALARM. It shares byte 0 of "30 03" with
// SONDERTASTE_INNENLICHT, using bit 0x02 against that one's 0x04.
constexpr CodingValueRow kPanikalarm1_NichtAktiv0[] = {one("panikalarm", 1), one("nicht_aktiv", 0)};
// Value list for SCHAERFEN_ENTSCHAERFEN at "30 01" position 2, mask 0x02. A set bit (1) selects
// "nur_mit_fernbedienung" and a clear bit selects "schloss_und_fernbedienung".
constexpr CodingValueRow kNurMitFernbedienung1_SchlossUndFernbedienung0[] = {
    one("nur_mit_fernbedienung", 1),
    one("schloss_und_fernbedienung", 0),
};
// Inverted two-bit pair for COMFORT_ACCESS_SL_ABSCH under 0x30: 0 clears both bits and 3 sets
// both, giving 0x30.
constexpr CodingValueRow kAktiv0_NichtAktiv3[] = {one("aktiv", 0), one("nicht_aktiv", 3)};
// Three-value count list. Most LMA tables use it under mask 0x1C, but kE65LmaV05 uses it under
// 0x0E. Since the values are field values, one list serves both: 5 becomes 0x14 under the first
// mask and 0x0A under the second.
constexpr CodingValueRow kMindAnzZyklTippBlkValues[] = {one("1", 1), one("3", 3), one("5", 5)};
// DRL_V_GEDIMMT values under mask 0x03, stored unchanged; the bit pattern 3 is not offered.
constexpr CodingValueRow kNichtAktiv0_BlkGedimmt1_FlGedimmt2[] = {
    one("nicht_aktiv", 0),
    one("blk_gedimmt", 1),
    one("fl_gedimmt", 2),
};
// DRL_WERT_DIMMUNG values, each filling the whole byte under mask 0xFF.
constexpr CodingValueRow kNiedrig143_Mittel164_Hell179[] = {
    one("niedrig", 143),
    one("mittel", 164),
    one("hell", 179),
};
// Whole-byte HEIMLEUCHTEN durations, where the number equals the seconds. kE65LmaV05 places this
// field at position 0 of "30 03", the byte just before the single-bit HEIMLEUCHTEN_* flags at
// position 1.
constexpr CodingValueRow kAus0_40S40_90S90_150S150_240S240[] = {
    one("aus", 0),
    one("40_s", 40),
    one("90_s", 90),
    one("150_s", 150),
    one("240_s", 240),
};
// BLINKIMPULS pair. Under mask 0x03, 1 and 3 become 0x01 and 0x03; under 0x0C they become 0x04 and
// 0x0C.
constexpr CodingValueRow kStandard1_DoppelImpuls3[] = {one("standard", 1), one("doppel_impuls", 3)};
// Two-byte list for PWM_PIN_11_63, used only by kE65LmaV32; the byte at the position comes first
// and the next byte second. At position 8, "hell" writes 187 to byte 8 and 11 to byte 9.
constexpr CodingValueRow kPwmPin1163Values[] = {
    two("aus", 0, 16),
    two("niedrig", 73, 11),
    two("hell", 187, 11),
};
// Six-step two-byte list for PWM_AN_SL_V_AL_1. kE65LmaV32 places it at position 8 (bytes 8 and 9)
// and kE65LmaV33 at position 6 (bytes 6 and 7).
constexpr CodingValueRow kPwmAnSlVAl1Values[] = {
    two("aus", 0, 16),
    two("sehr_niedrig", 85, 5),
    two("niedrig_standard", 102, 6),
    two("mittel", 73, 11),
    two("hell", 141, 11),
    two("sehr_hell", 187, 11),
};
// Two-byte values for PWM_SIDEMARKER_BLK_V at position 4 of "34 10", filling bytes 4 and 5.
constexpr CodingValueRow kPwmSidemarkerBlkVValues[] = {
    two("aus", 0, 16),
    two("niedrig", 73, 7),
    two("mittel", 45, 8),
    two("hell", 16, 9),
};
// VERHALTEN_DRL_TFL values for the low nibble (mask 0x0F), stored unchanged.
constexpr CodingValueRow kDrlTflOff0_DrlS1_DrlH2_DrlL3_TflS4[] = {
    one("drl_tfl_off", 0),
    one("drl_s", 1),
    one("drl_h", 2),
    one("drl_l", 3),
    one("tfl_s", 4),
};
// WL_DAUER durations, each filling the whole byte; the number equals the seconds in the label.
constexpr CodingValueRow kAus0_5S5_10S10_20S20_40S40_90S90[] = {
    one("aus", 0),
    one("5_s", 5),
    one("10_s", 10),
    one("20_s", 20),
    one("40_s", 40),
    one("90_s", 90),
};
// Two-bit switching mode shared by most WL_* fields. Under 0x30, for example, "soft_einschalten"
// gives 0x10 and "hart_einschalten" gives 0x20.
constexpr CodingValueRow kNichtAktiv0_SoftEinschalten1_HartEinschalten2[] = {
    one("nicht_aktiv", 0),
    one("soft_einschalten", 1),
    one("hart_einschalten", 2),
};
// Six-step PWM_PIN_11_63 list for 0x33 to 0x35; its top entry writes 255 and 31.
constexpr CodingValueRow kPwmPin1163Values2[] = {
    two("aus", 0, 16),
    two("sehr_niedrig_standard", 215, 10),
    two("niedrig", 73, 11),
    two("mittel", 141, 11),
    two("hell", 187, 11),
    two("sehr_hell", 255, 31),
};
// PWM_FL_FKT_DRL_33 values at position 0 of "34 10", filling bytes 0 and 1. There is no "aus"
// entry.
constexpr CodingValueRow kPwmFlFktDrl33Values[] = {
    two("sehr_niedrig", 85, 5),
    two("niedrig", 153, 5),
    two("mittel", 170, 6),
    two("hell", 73, 11),
};
// Mode list that names 1 "aktiv" instead of "soft_einschalten". Only WL_POL in kE65LmaV33 and
// kE65LmaV34 uses it, and the stored numbers 0, 1 and 2 match the soft/hard list.
constexpr CodingValueRow kNichtAktiv0_Aktiv1_HartEinschalten2[] = {
    one("nicht_aktiv", 0),
    one("aktiv", 1),
    one("hart_einschalten", 2),
};
// Seven-step PWM_AN_SL_V_AL_1 list for kE65LmaV34 at position 6. The pair 102/6 is
// "sehr_niedrig_standard" here but "niedrig_standard" in the six-step list.
constexpr CodingValueRow kPwmAnSlVAl1Values2[] = {
    two("aus", 0, 16),
    two("sehr_niedrig_standard", 102, 6),
    two("niedrig", 124, 6),
    two("mittel_niedrig", 215, 6),
    two("mittel_hell", 73, 11),
    two("hell", 141, 11),
    two("sehr_hell", 187, 11),
};

// ------------------------------------------------------------------------------------------------
// E65 CAS (car access system), address 0x40, coding indexes 0x02, 0x03, 0x04, 0x05.

constexpr std::string_view kE65CasLines02[] = {
    "10 11", "10 12", "10 14", "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06",
};

// CAS parameters for 0x02 to 0x04. The per-sender flags follow one pattern in "30 01" bytes 11, 13
// and 15: sender n uses bit 0x02 << (n - 1), so SENDER_4 is 0x10. Bit 0x01 of byte 15 is
// ZV_SELEKTIV. The KOMFORT* rows and FH_ABSCHALTKRITERIUM invert the sense, storing 0 for "aktiv".
constexpr CodingPossibilityRow kE65CasV02[] = {
    {"KOMFORTOEFFNUNG_FB", "30 02", 2, 0x01, kAktiv0_NichtAktiv1},
    {"KOMFORTSCHLIESSUNG_FB", "30 02", 2, 0x02, kAktiv0_NichtAktiv1},
    {"KOMFORTOEFFNUNG", "30 02", 2, 0x04, kAktiv0_NichtAktiv1},
    {"KOMFORTSCHLIESSUNG", "30 02", 2, 0x08, kAktiv0_NichtAktiv1},
    {"FH_ABSCHALTKRITERIUM", "30 02", 1, 0x02, kAktiv0_NichtAktiv1},
    {"SLEEPTIMER_FH_KLRAUS", "30 02", 28, 0xFF, k1Min10_2Min20_5Min50_10Min100_15Min150},
    {"ZV_SELEKTIV", "30 01", 15, 0x01, kAktiv1_NichtAktiv0},
    {"SEL_ZV_SENDER_1", "30 01", 15, 0x02, kAktiv1_NichtAktiv0},
    {"SEL_ZV_SENDER_2", "30 01", 15, 0x04, kAktiv1_NichtAktiv0},
    {"SEL_ZV_SENDER_3", "30 01", 15, 0x08, kAktiv1_NichtAktiv0},
    {"SEL_ZV_SENDER_4", "30 01", 15, 0x10, kAktiv1_NichtAktiv0},
    {"ER_TANKKLAPPE_SER", "30 01", 1, 0x20, kAktiv1_NichtAktiv0},
    {"ZEIT_AUTO_ZV_VR", "30 01", 8, 0xFF, k1Min12_2Min24_5Min60_10Min120_15Min180},
    {"VER_AUT_X_MIN_SENDER_1", "30 01", 11, 0x02, kAktiv1_NichtAktiv0},
    {"VER_AUT_X_MIN_SENDER_2", "30 01", 11, 0x04, kAktiv1_NichtAktiv0},
    {"VER_AUT_X_MIN_SENDER_3", "30 01", 11, 0x08, kAktiv1_NichtAktiv0},
    {"VER_AUT_X_MIN_SENDER_4", "30 01", 11, 0x10, kAktiv1_NichtAktiv0},
    {"VR_KLR", "30 01", 1, 0x02, kAktiv1_NichtAktiv0},
    {"ER_KEYOUT_AUTOVR", "30 01", 1, 0x80, kAktiv1_NichtAktiv0},
    {"VERRIEGELUNGSSCHWELLE", "30 01", 6, 0xFF, k2KmH2_6KmH6_12KmH12_18KmH18_24KmH24_30KmH30},
    {"VERRIEGELN_XKM_H_SENDER_1", "30 01", 13, 0x02, kAktiv1_NichtAktiv0},
    {"VERRIEGELN_XKM_H_SENDER_2", "30 01", 13, 0x04, kAktiv1_NichtAktiv0},
    {"VERRIEGELN_XKM_H_SENDER_3", "30 01", 13, 0x08, kAktiv1_NichtAktiv0},
    {"VERRIEGELN_XKM_H_SENDER_4", "30 01", 13, 0x10, kAktiv1_NichtAktiv0},
    {"SONDERTASTE_INNENLICHT", "30 03", 0, 0x04, kInnenlichtEin1_NichtAktiv0},
    {"SONDERTASTE_PANIKALARM", "30 03", 0, 0x02, kPanikalarm1_NichtAktiv0},
    {"SCHAERFEN_ENTSCHAERFEN", "30 01", 2, 0x02, kNurMitFernbedienung1_SchlossUndFernbedienung0},
};

// Parameters for 0x05: the 0x02 rows plus HK_GESPERRT_IN_GESICHERT at "30 01" position 9, mask
// 0x01. Any change to a shared row has to be made in both tables.
constexpr CodingPossibilityRow kE65CasV05[] = {
    {"KOMFORTOEFFNUNG_FB", "30 02", 2, 0x01, kAktiv0_NichtAktiv1},
    {"KOMFORTSCHLIESSUNG_FB", "30 02", 2, 0x02, kAktiv0_NichtAktiv1},
    {"KOMFORTOEFFNUNG", "30 02", 2, 0x04, kAktiv0_NichtAktiv1},
    {"KOMFORTSCHLIESSUNG", "30 02", 2, 0x08, kAktiv0_NichtAktiv1},
    {"FH_ABSCHALTKRITERIUM", "30 02", 1, 0x02, kAktiv0_NichtAktiv1},
    {"SLEEPTIMER_FH_KLRAUS", "30 02", 28, 0xFF, k1Min10_2Min20_5Min50_10Min100_15Min150},
    {"ZV_SELEKTIV", "30 01", 15, 0x01, kAktiv1_NichtAktiv0},
    {"SEL_ZV_SENDER_1", "30 01", 15, 0x02, kAktiv1_NichtAktiv0},
    {"SEL_ZV_SENDER_2", "30 01", 15, 0x04, kAktiv1_NichtAktiv0},
    {"SEL_ZV_SENDER_3", "30 01", 15, 0x08, kAktiv1_NichtAktiv0},
    {"SEL_ZV_SENDER_4", "30 01", 15, 0x10, kAktiv1_NichtAktiv0},
    {"ER_TANKKLAPPE_SER", "30 01", 1, 0x20, kAktiv1_NichtAktiv0},
    {"HK_GESPERRT_IN_GESICHERT", "30 01", 9, 0x01, kAktiv1_NichtAktiv0},
    {"ZEIT_AUTO_ZV_VR", "30 01", 8, 0xFF, k1Min12_2Min24_5Min60_10Min120_15Min180},
    {"VER_AUT_X_MIN_SENDER_1", "30 01", 11, 0x02, kAktiv1_NichtAktiv0},
    {"VER_AUT_X_MIN_SENDER_2", "30 01", 11, 0x04, kAktiv1_NichtAktiv0},
    {"VER_AUT_X_MIN_SENDER_3", "30 01", 11, 0x08, kAktiv1_NichtAktiv0},
    {"VER_AUT_X_MIN_SENDER_4", "30 01", 11, 0x10, kAktiv1_NichtAktiv0},
    {"VR_KLR", "30 01", 1, 0x02, kAktiv1_NichtAktiv0},
    {"ER_KEYOUT_AUTOVR", "30 01", 1, 0x80, kAktiv1_NichtAktiv0},
    {"VERRIEGELUNGSSCHWELLE", "30 01", 6, 0xFF, k2KmH2_6KmH6_12KmH12_18KmH18_24KmH24_30KmH30},
    {"VERRIEGELN_XKM_H_SENDER_1", "30 01", 13, 0x02, kAktiv1_NichtAktiv0},
    {"VERRIEGELN_XKM_H_SENDER_2", "30 01", 13, 0x04, kAktiv1_NichtAktiv0},
    {"VERRIEGELN_XKM_H_SENDER_3", "30 01", 13, 0x08, kAktiv1_NichtAktiv0},
    {"VERRIEGELN_XKM_H_SENDER_4", "30 01", 13, 0x10, kAktiv1_NichtAktiv0},
    {"SONDERTASTE_INNENLICHT", "30 03", 0, 0x04, kInnenlichtEin1_NichtAktiv0},
    {"SONDERTASTE_PANIKALARM", "30 03", 0, 0x02, kPanikalarm1_NichtAktiv0},
    {"SCHAERFEN_ENTSCHAERFEN", "30 01", 2, 0x02, kNurMitFernbedienung1_SchlossUndFernbedienung0},
};

// All four CAS indexes read the same lines, and only 0x05 takes the extended parameter table.
constexpr CodingVariantRow kE65CasVariants[] = {
    {0x02, kE65CasLines02, kE65CasV02},
    {0x03, kE65CasLines02, kE65CasV02},
    {0x04, kE65CasLines02, kE65CasV02},
    {0x05, kE65CasLines02, kE65CasV05},
};

// ------------------------------------------------------------------------------------------------
// E65 IHKA (climate control), address 0x78, coding indexes 0x03, 0x04, 0x05.

constexpr std::string_view kE65IhkaLines03[] = {
    "30 00",
};

// IHKA parameters, all on the single line "30 00". The four numbered pairs sit one per byte:
// suffix n uses position 6 + n, with 0x01 for KLIMABETR_BEI_ZUEND_EIN_n and 0x02 for
// AUTO_B_ZUEND_EIN_n. Position 1 carries UMLUFT_MEMORY (0x02) and OFF_MEMORY (0x04).
constexpr CodingPossibilityRow kE65IhkaV03[] = {
    {"UMLUFT_MEMORY", "30 00", 1, 0x02, kAktiv1_NichtAktiv0},
    {"LDA_B_KLIMABEREITSCHAFT", "30 00", 2, 0x04, kAktiv1_NichtAktiv0},
    {"AUTO_B_ZUEND_EIN_1", "30 00", 7, 0x02, kAktiv1_NichtAktiv0},
    {"AUTO_B_ZUEND_EIN_2", "30 00", 8, 0x02, kAktiv1_NichtAktiv0},
    {"AUTO_B_ZUEND_EIN_3", "30 00", 9, 0x02, kAktiv1_NichtAktiv0},
    {"AUTO_B_ZUEND_EIN_4", "30 00", 10, 0x02, kAktiv1_NichtAktiv0},
    {"KLIMABETR_BEI_ZUEND_EIN_1", "30 00", 7, 0x01, kAktiv1_NichtAktiv0},
    {"KLIMABETR_BEI_ZUEND_EIN_2", "30 00", 8, 0x01, kAktiv1_NichtAktiv0},
    {"KLIMABETR_BEI_ZUEND_EIN_3", "30 00", 9, 0x01, kAktiv1_NichtAktiv0},
    {"KLIMABETR_BEI_ZUEND_EIN_4", "30 00", 10, 0x01, kAktiv1_NichtAktiv0},
    {"OFF_MEMORY", "30 00", 1, 0x04, kAktiv1_NichtAktiv0},
};

// All three IHKA indexes share one line list and one parameter table.
constexpr CodingVariantRow kE65IhkaVariants[] = {
    {0x03, kE65IhkaLines03, kE65IhkaV03},
    {0x04, kE65IhkaLines03, kE65IhkaV03},
    {0x05, kE65IhkaLines03, kE65IhkaV03},
};

// ------------------------------------------------------------------------------------------------
// E65 KOMBI (instrument cluster), address 0x60, coding indexes 0x04, 0x05, 0x06.

constexpr std::string_view kE65KombiLines04[] = {
    "30 04", "30 05", "30 06", "30 07", "30 08", "30 09", "30 0A", "30 12", "30 13", "30 15",
    "30 16", "30 19", "30 1A", "30 1D", "30 1F", "30 21",
};
// KOMBI lines for 0x05: the 0x04 list without "30 19" and "30 1D", plus "3C 03" and "3C 04" at the
// end.
constexpr std::string_view kE65KombiLines05[] = {
    "30 04", "30 05", "30 06", "30 07", "30 08", "30 09", "30 0A", "30 12", "30 13", "30 15",
    "30 16", "30 1A", "30 1F", "30 21", "3C 03", "3C 04",
};
// KOMBI lines for 0x06: the 0x05 list plus "30 23" placed before the "3C" ids.
constexpr std::string_view kE65KombiLines06[] = {
    "30 04", "30 05", "30 06", "30 07", "30 08", "30 09", "30 0A", "30 12", "30 13", "30 15",
    "30 16", "30 1A", "30 1F", "30 21", "30 23", "3C 03", "3C 04",
};

// The two KOMBI parameters, used by all three indexes; BC_DIGITAL_V stores 0 for "aktiv". Both
// lines they name, "30 1A" and "30 04", appear in every KOMBI line list.
constexpr CodingPossibilityRow kE65KombiV04[] = {
    {"BC_DIGITAL_V", "30 1A", 12, 0x01, kAktiv0_NichtAktiv1},
    {"BC_V_KORREKTUR", "30 04", 1, 0x08, kAktiv1_NichtAktiv0},
};

// Each KOMBI index has its own line list but shares kE65KombiV04.
constexpr CodingVariantRow kE65KombiVariants[] = {
    {0x04, kE65KombiLines04, kE65KombiV04},
    {0x05, kE65KombiLines05, kE65KombiV04},
    {0x06, kE65KombiLines06, kE65KombiV04},
};

// ------------------------------------------------------------------------------------------------
// E65 LMA (light module), address 0x70, coding indexes 0x20, 0x21, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E,
// 0x05, 0x06, 0x32, 0x33, 0x34, 0x35.

constexpr std::string_view kE65LmaLines20[] = {
    "30 00", "30 04", "30 05", "30 06", "30 07", "30 12", "30 13", "31 00", "31 01", "31 02",
    "31 03", "31 04", "34 00", "34 01", "34 02", "34 03", "34 04", "34 05", "34 06", "34 07",
    "34 08", "34 09", "34 0E", "34 0F", "34 10", "34 11",
};
// LMA lines for 0x0A: group 30 plus only "31 00" from group 31.
constexpr std::string_view kE65LmaLines0A[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06", "30 07", "30 08", "30 09",
    "30 10", "30 11", "30 12", "30 13", "30 14", "30 15", "30 16", "31 00",
};
// LMA lines for 0x0B; group 31 runs on to "31 12".
constexpr std::string_view kE65LmaLines0B[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06", "30 07", "30 08", "30 09",
    "30 10", "30 11", "30 12", "30 13", "30 14", "30 15", "30 16", "31 00", "31 01", "31 02",
    "31 03", "31 04", "31 05", "31 06", "31 07", "31 08", "31 09", "31 0A", "31 0B", "31 0C",
    "31 0D", "31 0E", "31 0F", "31 10", "31 11", "31 12",
};
// LMA lines shared by 0x0C and 0x0D; group 31 ends at "31 0A".
constexpr std::string_view kE65LmaLines0C[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06", "30 07", "30 08", "30 09",
    "30 10", "30 11", "30 12", "30 13", "30 14", "30 15", "30 16", "31 00", "31 01", "31 02",
    "31 03", "31 04", "31 05", "31 06", "31 07", "31 08", "31 09", "31 0A",
};
// LMA lines for 0x0E: groups 31 and 34 only, including the "34 03" to "34 05" lines that
// kE65LmaV20 needs.
constexpr std::string_view kE65LmaLines0E[] = {
    "31 00", "31 01", "31 02", "31 03", "31 04", "34 00", "34 01", "34 02", "34 03", "34 04",
    "34 05", "34 06", "34 07", "34 08", "34 09", "34 0A", "34 0B", "34 0C", "34 0D", "34 0E",
    "34 0F", "34 10", "34 11",
};
// LMA lines for 0x05: group 30 ending at "30 13" and group 31 ending at "31 04".
constexpr std::string_view kE65LmaLines05[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06", "30 07", "30 08", "30 09",
    "30 10", "30 11", "30 12", "30 13", "31 00", "31 01", "31 02", "31 03", "31 04",
};
// LMA lines for 0x06: the 0x05 list plus "31 05" to "31 0B".
constexpr std::string_view kE65LmaLines06[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06", "30 07", "30 08", "30 09",
    "30 10", "30 11", "30 12", "30 13", "31 00", "31 01", "31 02", "31 03", "31 04", "31 05",
    "31 06", "31 07", "31 08", "31 09", "31 0A", "31 0B",
};
// LMA lines for 0x32. The list holds every line that kE65LmaV32 names: "34 03" to "34 05", "34
// 07", "34 09", "34 10", "34 15" and "34 16".
constexpr std::string_view kE65LmaLines32[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06", "30 07", "30 08", "30 12",
    "30 13", "34 00", "34 01", "34 02", "34 03", "34 04", "34 05", "34 06", "34 07", "34 08",
    "34 09", "34 0A", "34 0B", "34 0E", "34 0F", "34 10", "34 11", "34 12", "34 13", "34 14",
    "34 15", "34 16",
};
// LMA lines for 0x33: the 0x32 list plus "31 00", "31 01", "34 0C", "34 17" and "34 18".
constexpr std::string_view kE65LmaLines33[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06", "30 07", "30 08", "30 12",
    "30 13", "31 00", "31 01", "34 00", "34 01", "34 02", "34 03", "34 04", "34 05", "34 06",
    "34 07", "34 08", "34 09", "34 0A", "34 0B", "34 0C", "34 0E", "34 0F", "34 10", "34 11",
    "34 12", "34 13", "34 14", "34 15", "34 16", "34 17", "34 18",
};
// LMA lines shared by 0x34 and 0x35: the 0x33 list plus "30 09", "30 10" and "30 11".
constexpr std::string_view kE65LmaLines34[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06", "30 07", "30 08", "30 09",
    "30 10", "30 11", "30 12", "30 13", "31 00", "31 01", "34 00", "34 01", "34 02", "34 03",
    "34 04", "34 05", "34 06", "34 07", "34 08", "34 09", "34 0A", "34 0B", "34 0C", "34 0E",
    "34 0F", "34 10", "34 11", "34 12", "34 13", "34 14", "34 15", "34 16", "34 17", "34 18",
};

// LMA parameters for 0x20, 0x21 and 0x0E, all on "34 03" to "34 05". The rows follow display
// order, so HEIMLEUCHTEN (the whole byte at "34 05" position 5) sits between the single-bit
// HEIMLEUCHTEN_* flags of "34 03".
constexpr CodingPossibilityRow kE65LmaV20[] = {
    {"BI_XENON_BEI_LH", "34 04", 4, 0x04, kAktiv1_NichtAktiv0},
    {"FL_UND_NSW_NICHT_GLEICHZ", "34 04", 0, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN", "34 05", 6, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN", "34 05", 6, 0x02, kAktiv1_NichtAktiv0},
    {"COMFORT_ACCESS_LICHT", "34 04", 3, 0x08, kAktiv1_NichtAktiv0},
    {"COMFORT_ACCESS_SL_ABSCH", "34 04", 3, 0x30, kAktiv0_NichtAktiv3},
    {"MIND_ANZ_ZYKL_TIPP_BLK", "34 05", 6, 0x1C, kMindAnzZyklTippBlkValues},
    {"SIDEMARKER_US", "34 04", 0, 0x04, kAktiv1_NichtAktiv0},
    {"DRL_V_GEDIMMT", "34 04", 1, 0x03, kNichtAktiv0_BlkGedimmt1_FlGedimmt2},
    {"DRL_WERT_DIMMUNG", "34 04", 2, 0xFF, kNiedrig143_Mittel164_Hell179},
    {"HEIMLEUCHTEN_FUNKSCHL", "34 03", 1, 0x02, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN", "34 05", 5, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_ABBRUCH", "34 03", 1, 0x04, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_VERLAENG", "34 03", 1, 0x08, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_KL58G", "34 03", 1, 0x10, kAktiv1_NichtAktiv0},
    {"BLINKIMPULS_WARNBLK", "34 05", 0, 0x03, kStandard1_DoppelImpuls3},
    {"BLINKIMPULS_CRASHBLK", "34 05", 0, 0x0C, kStandard1_DoppelImpuls3},
};

// Parameters for 0x0A to 0x0C. At "30 03", all eight bits of position 1 and all eight of position
// 2 belong to HEIMLEUCHTEN_* flags, so a new flag in either byte would overlap an existing one.
// The whole-byte HEIMLEUCHTEN sits on "30 05" instead.
constexpr CodingPossibilityRow kE65LmaV0A[] = {
    {"BI_XENON_BEI_LH", "30 04", 4, 0x04, kAktiv1_NichtAktiv0},
    {"FL_UND_NSW_NICHT_GLEICHZ", "30 04", 0, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN", "30 05", 6, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN", "30 05", 6, 0x02, kAktiv1_NichtAktiv0},
    {"COMFORT_ACCESS_LICHT", "30 04", 3, 0x08, kAktiv1_NichtAktiv0},
    {"COMFORT_ACCESS_SL_ABSCH", "30 04", 3, 0x30, kAktiv0_NichtAktiv3},
    {"MIND_ANZ_ZYKL_TIPP_BLK", "30 05", 6, 0x1C, kMindAnzZyklTippBlkValues},
    {"SIDEMARKER_US", "30 04", 0, 0x04, kAktiv1_NichtAktiv0},
    {"DRL_V_GEDIMMT", "30 04", 1, 0x03, kNichtAktiv0_BlkGedimmt1_FlGedimmt2},
    {"DRL_WERT_DIMMUNG", "30 04", 2, 0xFF, kNiedrig143_Mittel164_Hell179},
    {"HEIMLEUCHTEN_FUNKSCHL", "30 03", 2, 0x20, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN", "30 05", 5, 0xFF, kAus0_40S40_90S90_150S150_240S240},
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

// Parameters for 0x0D. They have the same rows, positions, masks and lists as kE65LmaV20, but on
// lines "30 03" to "30 05".
constexpr CodingPossibilityRow kE65LmaV0D[] = {
    {"BI_XENON_BEI_LH", "30 04", 4, 0x04, kAktiv1_NichtAktiv0},
    {"FL_UND_NSW_NICHT_GLEICHZ", "30 04", 0, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN", "30 05", 6, 0x01, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN", "30 05", 6, 0x02, kAktiv1_NichtAktiv0},
    {"COMFORT_ACCESS_LICHT", "30 04", 3, 0x08, kAktiv1_NichtAktiv0},
    {"COMFORT_ACCESS_SL_ABSCH", "30 04", 3, 0x30, kAktiv0_NichtAktiv3},
    {"MIND_ANZ_ZYKL_TIPP_BLK", "30 05", 6, 0x1C, kMindAnzZyklTippBlkValues},
    {"SIDEMARKER_US", "30 04", 0, 0x04, kAktiv1_NichtAktiv0},
    {"DRL_V_GEDIMMT", "30 04", 1, 0x03, kNichtAktiv0_BlkGedimmt1_FlGedimmt2},
    {"DRL_WERT_DIMMUNG", "30 04", 2, 0xFF, kNiedrig143_Mittel164_Hell179},
    {"HEIMLEUCHTEN_FUNKSCHL", "30 03", 1, 0x02, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN", "30 05", 5, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_ABBRUCH", "30 03", 1, 0x04, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_VERLAENG", "30 03", 1, 0x08, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_KL58G", "30 03", 1, 0x10, kAktiv1_NichtAktiv0},
    {"BLINKIMPULS_WARNBLK", "30 05", 0, 0x03, kStandard1_DoppelImpuls3},
    {"BLINKIMPULS_CRASHBLK", "30 05", 0, 0x0C, kStandard1_DoppelImpuls3},
};

// Parameters for 0x05 and 0x06, with another layout. QUITT_BLK_* sit at position 3 of "30 05"
// (0x08 for ENTSICHERN, 0x04 for SICHERN). MIND_ANZ_ZYKL_TIPP_BLK sits at position 1 under 0x0E,
// so 3 is stored as 0x06. HEIMLEUCHTEN takes all of position 0 of "30 03". There are no
// COMFORT_ACCESS rows.
constexpr CodingPossibilityRow kE65LmaV05[] = {
    {"BI_XENON_BEI_LH", "30 04", 4, 0x04, kAktiv1_NichtAktiv0},
    {"FL_UND_NSW_NICHT_GLEICHZ", "30 04", 0, 0x02, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_ENTSICHERN", "30 05", 3, 0x08, kAktiv1_NichtAktiv0},
    {"QUITT_BLK_SICHERN", "30 05", 3, 0x04, kAktiv1_NichtAktiv0},
    {"MIND_ANZ_ZYKL_TIPP_BLK", "30 05", 1, 0x0E, kMindAnzZyklTippBlkValues},
    {"SIDEMARKER_US", "30 04", 0, 0x04, kAktiv1_NichtAktiv0},
    {"DRL_V_GEDIMMT", "30 04", 1, 0x03, kNichtAktiv0_BlkGedimmt1_FlGedimmt2},
    {"DRL_WERT_DIMMUNG", "30 04", 2, 0xFF, kNiedrig143_Mittel164_Hell179},
    {"HEIMLEUCHTEN_FUNKSCHL", "30 03", 2, 0x20, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN", "30 03", 0, 0xFF, kAus0_40S40_90S90_150S150_240S240},
    {"HEIMLEUCHTEN_ABBRUCH", "30 03", 2, 0x40, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_VERLAENG", "30 03", 2, 0x80, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_AL", "30 03", 1, 0x01, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_BL", "30 03", 1, 0x80, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_FL", "30 03", 1, 0x04, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_NSL", "30 03", 1, 0x40, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_NSW", "30 03", 1, 0x20, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_RFS", "30 03", 1, 0x08, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_RL", "30 03", 1, 0x02, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_SL", "30 03", 1, 0x10, kAktiv1_NichtAktiv0},
    {"BLINKIMPULS_WARNBLK", "30 05", 0, 0x03, kStandard1_DoppelImpuls3},
    {"BLINKIMPULS_CRASHBLK", "30 05", 0, 0x0C, kStandard1_DoppelImpuls3},
};

// Parameters for 0x32. On "34 15", suffix n places the flag groups at position 5 + 2n and
// HEIMLEUCHTEN_n at 4 + 2n. PWM_PIN_11_63 and PWM_AN_SL_V_AL_1 use the shorter lists here, the
// latter at position 8 (bytes 8 and 9). There is no PWM_FL_FKT_DRL_33, WL_BL or WL_SM.
constexpr CodingPossibilityRow kE65LmaV32[] = {
    {"BI_XENON_BEI_LH", "34 04", 4, 0x04, kAktiv1_NichtAktiv0},
    {"FL_UND_NSW_NICHT_GLEICHZ", "34 04", 0, 0x02, kAktiv1_NichtAktiv0},
    {"LH_UND_NSW_NICHT_GLEICHZ", "34 04", 0, 0x20, kAktiv1_NichtAktiv0},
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
    {"DRL_TFL_BLK_V_GED", "34 10", 15, 0x20, kAktiv1_NichtAktiv0},
    {"PWM_SIDEMARKER_BLK_V", "34 10", 4, 0xFF, kPwmSidemarkerBlkVValues},
    {"VERHALTEN_DRL_TFL", "34 10", 14, 0x0F, kDrlTflOff0_DrlS1_DrlH2_DrlL3_TflS4},
    {"UNP_TAGFAHRLICHT_ECE_CKM", "34 15", 3, 0x20, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_ENABLE", "34 03", 0, 0x01, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_FUNKSCHL", "34 03", 0, 0x02, kAktiv1_NichtAktiv0},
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
    {"WL_BLK_V", "34 05", 11, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_BLK_H", "34 05", 11, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_FL", "34 05", 10, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_KZL", "34 05", 12, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_NSW", "34 05", 11, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_NSL", "34 05", 12, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_POL", "34 05", 11, 0x03, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_SL_1", "34 05", 12, 0x03, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_SL_2", "34 05", 12, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"BLINKIMPULS_WARNBLK", "34 05", 0, 0x03, kStandard1_DoppelImpuls3},
    {"BLINKIMPULS_CRASHBLK", "34 05", 0, 0x0C, kStandard1_DoppelImpuls3},
};

// Parameters for 0x33. Compared with 0x32, they add PWM_FL_FKT_DRL_33 and the position-13 fields
// WL_BL (0x03) and WL_SM (0x0C). PWM_AN_SL_V_AL_1 moves to position 6, and WL_POL gets the list
// that names 1 "aktiv".
constexpr CodingPossibilityRow kE65LmaV33[] = {
    {"BI_XENON_BEI_LH", "34 04", 4, 0x04, kAktiv1_NichtAktiv0},
    {"FL_UND_NSW_NICHT_GLEICHZ", "34 04", 0, 0x02, kAktiv1_NichtAktiv0},
    {"LH_UND_NSW_NICHT_GLEICHZ", "34 04", 0, 0x20, kAktiv1_NichtAktiv0},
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
    {"DRL_TFL_BLK_V_GED", "34 10", 15, 0x20, kAktiv1_NichtAktiv0},
    {"PWM_SIDEMARKER_BLK_V", "34 10", 4, 0xFF, kPwmSidemarkerBlkVValues},
    {"VERHALTEN_DRL_TFL", "34 10", 14, 0x0F, kDrlTflOff0_DrlS1_DrlH2_DrlL3_TflS4},
    {"UNP_TAGFAHRLICHT_ECE_CKM", "34 15", 3, 0x20, kAktiv1_NichtAktiv0},
    {"PWM_FL_FKT_DRL_33", "34 10", 0, 0xFF, kPwmFlFktDrl33Values},
    {"HEIMLEUCHTEN_ENABLE", "34 03", 0, 0x01, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_FUNKSCHL", "34 03", 0, 0x02, kAktiv1_NichtAktiv0},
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
    {"WL_BL", "34 05", 13, 0x03, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_BLK_V", "34 05", 11, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_BLK_H", "34 05", 11, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_FL", "34 05", 10, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_KZL", "34 05", 12, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_NSW", "34 05", 11, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_NSL", "34 05", 12, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_POL", "34 05", 11, 0x03, kNichtAktiv0_Aktiv1_HartEinschalten2},
    {"WL_SL_1", "34 05", 12, 0x03, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_SL_2", "34 05", 12, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_SM", "34 05", 13, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"BLINKIMPULS_WARNBLK", "34 05", 0, 0x03, kStandard1_DoppelImpuls3},
    {"BLINKIMPULS_CRASHBLK", "34 05", 0, 0x0C, kStandard1_DoppelImpuls3},
};

// Parameters for 0x34 and 0x35: the 0x33 rows, except that PWM_AN_SL_V_AL_1 takes the seven-step
// list.
constexpr CodingPossibilityRow kE65LmaV34[] = {
    {"BI_XENON_BEI_LH", "34 04", 4, 0x04, kAktiv1_NichtAktiv0},
    {"FL_UND_NSW_NICHT_GLEICHZ", "34 04", 0, 0x02, kAktiv1_NichtAktiv0},
    {"LH_UND_NSW_NICHT_GLEICHZ", "34 04", 0, 0x20, kAktiv1_NichtAktiv0},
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
    {"DRL_TFL_BLK_V_GED", "34 10", 15, 0x20, kAktiv1_NichtAktiv0},
    {"PWM_SIDEMARKER_BLK_V", "34 10", 4, 0xFF, kPwmSidemarkerBlkVValues},
    {"VERHALTEN_DRL_TFL", "34 10", 14, 0x0F, kDrlTflOff0_DrlS1_DrlH2_DrlL3_TflS4},
    {"UNP_TAGFAHRLICHT_ECE_CKM", "34 15", 3, 0x20, kAktiv1_NichtAktiv0},
    {"PWM_FL_FKT_DRL_33", "34 10", 0, 0xFF, kPwmFlFktDrl33Values},
    {"HEIMLEUCHTEN_ENABLE", "34 03", 0, 0x01, kAktiv1_NichtAktiv0},
    {"HEIMLEUCHTEN_FUNKSCHL", "34 03", 0, 0x02, kAktiv1_NichtAktiv0},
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
    {"WL_BL", "34 05", 13, 0x03, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_BLK_V", "34 05", 11, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_BLK_H", "34 05", 11, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_FL", "34 05", 10, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_KZL", "34 05", 12, 0x30, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_NSW", "34 05", 11, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_NSL", "34 05", 12, 0xC0, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_POL", "34 05", 11, 0x03, kNichtAktiv0_Aktiv1_HartEinschalten2},
    {"WL_SL_1", "34 05", 12, 0x03, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_SL_2", "34 05", 12, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"WL_SM", "34 05", 13, 0x0C, kNichtAktiv0_SoftEinschalten1_HartEinschalten2},
    {"BLINKIMPULS_WARNBLK", "34 05", 0, 0x03, kStandard1_DoppelImpuls3},
    {"BLINKIMPULS_CRASHBLK", "34 05", 0, 0x0C, kStandard1_DoppelImpuls3},
};

// Maps each LMA index to its tables. 0x21 and 0x0E reuse the 0x20 parameters, 0x0B and 0x0C reuse
// the 0x0A parameters, and 0x06 reuses those of 0x05. 0x35 matches 0x34 in both lists. The indexes
// are not in numeric order.
constexpr CodingVariantRow kE65LmaVariants[] = {
    {0x20, kE65LmaLines20, kE65LmaV20},
    {0x21, kE65LmaLines20, kE65LmaV20},
    {0x0A, kE65LmaLines0A, kE65LmaV0A},
    {0x0B, kE65LmaLines0B, kE65LmaV0A},
    {0x0C, kE65LmaLines0C, kE65LmaV0A},
    {0x0D, kE65LmaLines0C, kE65LmaV0D},
    {0x0E, kE65LmaLines0E, kE65LmaV20},
    {0x05, kE65LmaLines05, kE65LmaV05},
    {0x06, kE65LmaLines06, kE65LmaV05},
    {0x32, kE65LmaLines32, kE65LmaV32},
    {0x33, kE65LmaLines33, kE65LmaV33},
    {0x34, kE65LmaLines34, kE65LmaV34},
    {0x35, kE65LmaLines34, kE65LmaV34},
};

// ------------------------------------------------------------------------------------------------
// E65 DWA (alarm system), address 0x41, coding indexes 0x03, 0x04, 0x05.

constexpr std::string_view kE65DwaLines03[] = {
    "30 00", "30 01",
};
// DWA lines for 0x04. They add "30 02", which holds the QUIT_* flags from this index on.
constexpr std::string_view kE65DwaLines04[] = {
    "30 00", "30 01", "30 02", "30 03",
};
// DWA lines for 0x05: the 0x04 list plus "30 04".
constexpr std::string_view kE65DwaLines05[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04",
};

// DWA parameters for 0x03. The QUIT_* flags share position 6 of "30 00" with masks 0x01, 0x04,
// 0x08 and 0x20, and PANIK_ALARM is at position 2.
constexpr CodingPossibilityRow kE65DwaV03[] = {
    {"PANIK_ALARM", "30 00", 2, 0x20, kAktiv1_NichtAktiv0},
    {"QUIT_AKUST_SCHAERF", "30 00", 6, 0x08, kAktiv1_NichtAktiv0},
    {"QUIT_AKUST_ENTSCH", "30 00", 6, 0x20, kAktiv1_NichtAktiv0},
    {"QUIT_OPT_SCHAERF", "30 00", 6, 0x01, kAktiv1_NichtAktiv0},
    {"QUIT_OPT_ENTSCH", "30 00", 6, 0x04, kAktiv1_NichtAktiv0},
};

// DWA parameters for 0x04 and 0x05. The QUIT_* flags keep the same masks but move to position 0 of
// "30 02", while PANIK_ALARM stays at "30 00".
constexpr CodingPossibilityRow kE65DwaV04[] = {
    {"PANIK_ALARM", "30 00", 2, 0x20, kAktiv1_NichtAktiv0},
    {"QUIT_AKUST_SCHAERF", "30 02", 0, 0x08, kAktiv1_NichtAktiv0},
    {"QUIT_AKUST_ENTSCH", "30 02", 0, 0x20, kAktiv1_NichtAktiv0},
    {"QUIT_OPT_SCHAERF", "30 02", 0, 0x01, kAktiv1_NichtAktiv0},
    {"QUIT_OPT_ENTSCH", "30 02", 0, 0x04, kAktiv1_NichtAktiv0},
};

// DWA index 0x05 differs from 0x04 only in its longer line list.
constexpr CodingVariantRow kE65DwaVariants[] = {
    {0x03, kE65DwaLines03, kE65DwaV03},
    {0x04, kE65DwaLines04, kE65DwaV04},
    {0x05, kE65DwaLines05, kE65DwaV04},
};
// One row per unit: its name, its address and its variant table.
constexpr CodableECURow kE65Units[] = {
    {"CAS", 0x40, kE65CasVariants},
    {"IHKA", 0x78, kE65IhkaVariants},
    {"KOMBI", 0x60, kE65KombiVariants},
    {"LMA", 0x70, kE65LmaVariants},
    {"DWA", 0x41, kE65DwaVariants},
};

}  // namespace

// Returns a span over the static unit table, which callers read in place for the life of the
// program.
std::span<const CodableECURow> e65Units() { return kE65Units; }

}  // namespace torvex::coding
