// Coding data of the E89 units CAS, IHKA, KOMBI, JBBF, CSM, DWA and CTM
// (the FRM is in E89FrmCodings.cpp).
// Per unit its coding-index variants with the ids of their coding lines (in read-out order)
// and their parameters (in display order). Values are field values, not shifted into the
// mask's place; a two-byte value names the byte at the position first, the next byte second.
#include "database/coding/CodingTables.h"

namespace torvex::coding {

namespace {

// Value lists.
constexpr CodingValueRow kAktiv1_NichtAktiv0[] = {one("aktiv", 1), one("nicht_aktiv", 0)};
// Inverted polarity of the list above: here "aktiv" writes 0. A parameter picks one of the two
// lists, so swapping them flips what a bit means. Both lists use the same labels, so they show the
// same localized texts.
constexpr CodingValueRow kAktiv0_NichtAktiv1[] = {one("aktiv", 0), one("nicht_aktiv", 1)};
// Labels and stored values differ: "500ms" is written as 5 and "1500ms" as 15, which puts 100 ms
// on each step by these labels. It is used with the full-byte mask 0xFF.
constexpr CodingValueRow k0ms0_500ms5_1500ms15[] = {
    one("0ms", 0),
    one("500ms", 5),
    one("1500ms", 15),
};
// Same labels as the next list but other values: "5_min" writes 50 here and 60 there. Which list a
// parameter names decides the byte written for the same choice.
constexpr CodingValueRow k1Min10_2Min20_5Min50_10Min100_15Min150[] = {
    one("1_min", 10),
    one("2_min", 20),
    one("5_min", 50),
    one("10_min", 100),
    one("15_min", 150),
};
// Twelve per minute by its labels, so "15_min" writes 180, which still fits the full byte its
// parameter uses.
constexpr CodingValueRow k1Min12_2Min24_5Min60_10Min120_15Min180[] = {
    one("1_min", 12),
    one("2_min", 24),
    one("5_min", 60),
    one("10_min", 120),
    one("15_min", 180),
};
// Each stored value equals the km/h number in its label. It is written as a whole byte.
constexpr CodingValueRow k2KmH2_6KmH6_12KmH12_18KmH18_24KmH24_30KmH30[] = {
    one("2_km_h", 2),
    one("6_km_h", 6),
    one("12_km_h", 12),
    one("18_km_h", 18),
    one("24_km_h", 24),
    one("30_km_h", 30),
};
// A single-bit choice. Value 1 switches the interior light function on.
constexpr CodingValueRow kInnenlichtEin1_NichtAktiv0[] = {
    one("innenlicht_ein", 1),
    one("nicht_aktiv", 0),
};
constexpr CodingValueRow kPanikalarm1_NichtAktiv0[] = {one("panikalarm", 1), one("nicht_aktiv", 0)};
// Value 1 restricts the function to the remote control; 0 allows the lock and the remote.
constexpr CodingValueRow kNurMitFernbedienung1_SchlossUndFernbedienung0[] = {
    one("nur_mit_fernbedienung", 1),
    one("schloss_und_fernbedienung", 0),
};
// Offers only two byte values: 0 or 120.
constexpr CodingValueRow kNichtAktiv0_120KmH120[] = {one("nicht_aktiv", 0), one("120_km_h", 120)};
// Two steps per second by its labels, so "6_s" writes 12. That still fits the four-bit mask 0x0F
// it is used with.
constexpr CodingValueRow k0S0_3S6_6S12[] = {one("0_s", 0), one("3_s", 6), one("6_s", 12)};
// Value 3 fills a two-bit field. Under mask 0x30 both bits are set, giving 0x30 once shifted into
// place; "nicht_aktiv" clears both.
constexpr CodingValueRow kAktiv3_NichtAktiv0[] = {one("aktiv", 3), one("nicht_aktiv", 0)};
// Value 7 fills all three bits of mask 0x07.
constexpr CodingValueRow kAktiv7_NichtAktiv0[] = {one("aktiv", 7), one("nicht_aktiv", 0)};
// Same values as k3S1_5S0 below but different labels. Labels are localization keys, so "3_sec" and
// "3_s" look up different texts.
constexpr CodingValueRow k3Sec1_5Sec0[] = {one("3_sec", 1), one("5_sec", 0)};
// Field values 0 to 4 in the three-bit mask 0x0E, which starts one bit up. For example "8_s" (3)
// lands as 0x06.
constexpr CodingValueRow kNichtAktiv0_2S1_4S2_8S3_12S4[] = {
    one("nicht_aktiv", 0),
    one("2_s", 1),
    one("4_s", 2),
    one("8_s", 3),
    one("12_s", 4),
};
constexpr CodingValueRow k3S1_5S0[] = {one("3_s", 1), one("5_s", 0)};
// Extends the list above with "6_s" as value 5, listed last although it is not in label order.
// Value 5 still fits the three bits of 0x0E.
constexpr CodingValueRow kNichtAktiv0_2S1_4S2_8S3_12S4_6S5[] = {
    one("nicht_aktiv", 0),
    one("2_s", 1),
    one("4_s", 2),
    one("8_s", 3),
    one("12_s", 4),
    one("6_s", 5),
};
// A two-bit field used under masks 0x0C and 0xC0. "500ms" (2) becomes 0x08 under 0x0C and 0x80
// under 0xC0.
constexpr CodingValueRow k100ms0_300ms1_500ms2_700ms3[] = {
    one("100ms", 0),
    one("300ms", 1),
    one("500ms", 2),
    one("700ms", 3),
};
// Stored value is the count minus one: "4" writes 3. The list is also used by the rear parameter
// ANZAHL_NACHWISCHZ_HECK.
constexpr CodingValueRow kAnzahlNachwischzFrontValues[] = {
    one("1", 0),
    one("2", 1),
    one("3", 2),
    one("4", 3),
};
// Counts 3, 5 and 7 map to 0, 1 and 2. Under mask 0x06, "7" becomes 0x04.
constexpr CodingValueRow kAnzahlWaschbetZurSraValues[] = {one("3", 0), one("5", 1), one("7", 2)};
// Only values 0 and 1 in the two-bit mask 0x18. "3" therefore sets just 0x08 and the upper bit
// stays clear.
constexpr CodingValueRow kAnzahlSpritzimpulseValues[] = {one("2", 0), one("3", 1)};
// Not in time order: "500ms" is value 2. Under mask 0x60 it lands as 0x40.
constexpr CodingValueRow k700ms0_1000ms1_500ms2[] = {
    one("700ms", 0),
    one("1000ms", 1),
    one("500ms", 2),
};
// Used with mask 0x03, which starts at bit 0, so the value lands unshifted: "1500ms" writes 0x02.
constexpr CodingValueRow k1300ms0_1000ms1_1500ms2[] = {
    one("1300ms", 0),
    one("1000ms", 1),
    one("1500ms", 2),
};
// Writes the same numbers as kAktiv1_NichtAktiv0 and only lists the two choices in the other
// order.
constexpr CodingValueRow kNichtAktiv0_Aktiv1[] = {one("nicht_aktiv", 0), one("aktiv", 1)};
// One entry only, so a parameter using it can only be set to 0.
constexpr CodingValueRow kNichtAktiv0[] = {one("nicht_aktiv", 0)};
// Stored values equal the km/h labels and are written as a whole byte.
constexpr CodingValueRow k30KmH30_50KmH50[] = {one("30_km_h", 30), one("50_km_h", 50)};

// ------------------------------------------------------------------------------------------------
// E89 CAS (car access system), address 0x40, coding indexes 0x05, 0x06, 0x08, 0x09.

constexpr std::string_view kE89CasLines05[] = {
    "10 11", "10 12", "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06",
};
// kE89CasLines05 plus "10 14" after "10 12". It is shared by coding indexes 0x06, 0x08 and 0x09.
constexpr std::string_view kE89CasLines06[] = {
    "10 11", "10 12", "10 14", "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06",
};

// Each row gives a parameter name, the id of the coding line holding it, the byte position in that
// line, the mask and the value list. Several rows share one byte and differ only by mask bit. For
// example, byte 2 of "30 02" carries four comfort bits 0x01 to 0x08, all with inverted polarity.
// Rows with mask 0xFF take the whole byte, so their value is the byte itself.
constexpr CodingPossibilityRow kE89CasV05[] = {
    {"KOMFORTSTART", "30 00", 1, 0x04, kAktiv1_NichtAktiv0},
    {"KOMFORT_EJECT", "30 00", 3, 0x04, kAktiv1_NichtAktiv0},
    {"KOMFORTOEFFNUNG_FB", "30 02", 2, 0x01, kAktiv0_NichtAktiv1},
    {"KOMFORTSCHLIESSUNG_FB", "30 02", 2, 0x02, kAktiv0_NichtAktiv1},
    {"KOMFORTOEFFNUNG", "30 02", 2, 0x04, kAktiv0_NichtAktiv1},
    {"KOMFORTSCHLIESSUNG", "30 02", 2, 0x08, kAktiv0_NichtAktiv1},
    {"KMFRT_SCHLIESSEN", "30 02", 12, 0xFF, k0ms0_500ms5_1500ms15},
    {"FH_ABSCHALTKRITERIUM", "30 02", 1, 0x02, kAktiv0_NichtAktiv1},
    {"SLEEPTIMER_FH_KLRAUS", "30 02", 17, 0xFF, k1Min10_2Min20_5Min50_10Min100_15Min150},
    {"EINSTIEGSHILFE_OHNE_NR", "30 02", 4, 0x01, kAktiv1_NichtAktiv0},
    {"EINSTIEGSHILFE_SENDER_1", "30 02", 4, 0x02, kAktiv1_NichtAktiv0},
    {"EINSTIEGSHILFE_SENDER_2", "30 02", 4, 0x04, kAktiv1_NichtAktiv0},
    {"EINSTIEGSHILFE_SENDER_3", "30 02", 4, 0x08, kAktiv1_NichtAktiv0},
    {"EINSTIEGSHILFE_SENDER_4", "30 02", 4, 0x10, kAktiv1_NichtAktiv0},
    {"ZV_SELEKTIV", "30 01", 12, 0x01, kAktiv1_NichtAktiv0},
    {"SEL_ZV_SENDER_1", "30 01", 12, 0x02, kAktiv1_NichtAktiv0},
    {"SEL_ZV_SENDER_2", "30 01", 12, 0x04, kAktiv1_NichtAktiv0},
    {"SEL_ZV_SENDER_3", "30 01", 12, 0x08, kAktiv1_NichtAktiv0},
    {"SEL_ZV_SENDER_4", "30 01", 12, 0x10, kAktiv1_NichtAktiv0},
    {"ER_TANKKLAPPE_SER", "30 01", 1, 0x20, kAktiv1_NichtAktiv0},
    {"HK_GESPERRT_IN_GESICHERT", "30 01", 9, 0x01, kAktiv1_NichtAktiv0},
    {"ZEIT_AUTO_ZV_VR", "30 01", 8, 0xFF, k1Min12_2Min24_5Min60_10Min120_15Min180},
    {"VER_AUT_X_MIN_SENDER_1", "30 01", 10, 0x02, kAktiv1_NichtAktiv0},
    {"VER_AUT_X_MIN_SENDER_2", "30 01", 10, 0x04, kAktiv1_NichtAktiv0},
    {"VER_AUT_X_MIN_SENDER_3", "30 01", 10, 0x08, kAktiv1_NichtAktiv0},
    {"VER_AUT_X_MIN_SENDER_4", "30 01", 10, 0x10, kAktiv1_NichtAktiv0},
    {"VR_KLR", "30 01", 1, 0x02, kAktiv1_NichtAktiv0},
    {"ER_KEYOUT_AUTOVR", "30 01", 1, 0x80, kAktiv1_NichtAktiv0},
    {"VERRIEGELUNGSSCHWELLE", "30 01", 6, 0xFF, k2KmH2_6KmH6_12KmH12_18KmH18_24KmH24_30KmH30},
    {"VERRIEGELN_XKM_H_SENDER_1", "30 01", 11, 0x02, kAktiv1_NichtAktiv0},
    {"VERRIEGELN_XKM_H_SENDER_2", "30 01", 11, 0x04, kAktiv1_NichtAktiv0},
    {"VERRIEGELN_XKM_H_SENDER_3", "30 01", 11, 0x08, kAktiv1_NichtAktiv0},
    {"VERRIEGELN_XKM_H_SENDER_4", "30 01", 11, 0x10, kAktiv1_NichtAktiv0},
    {"SONDERTASTE_INNENLICHT", "30 03", 0, 0x04, kInnenlichtEin1_NichtAktiv0},
    {"SONDERTASTE_PANIKALARM", "30 03", 0, 0x02, kPanikalarm1_NichtAktiv0},
    {"HECKSCHEI_ENTR_OHNE_NR", "30 01", 13, 0x01, kAktiv1_NichtAktiv0},
    {"HECKSCHEIBE_ENTR_SENDER_1", "30 01", 13, 0x02, kAktiv1_NichtAktiv0},
    {"HECKSCHEIBE_ENTR_SENDER_2", "30 01", 13, 0x04, kAktiv1_NichtAktiv0},
    {"HECKSCHEIBE_ENTR_SENDER_3", "30 01", 13, 0x08, kAktiv1_NichtAktiv0},
    {"HECKSCHEIBE_ENTR_SENDER_4", "30 01", 13, 0x10, kAktiv1_NichtAktiv0},
    {"HKAT_EO_HS_OHNE_NR", "30 01", 15, 0x01, kAktiv1_NichtAktiv0},
    {"HKAT_EO_HS_SCHL_NR01", "30 01", 15, 0x02, kAktiv1_NichtAktiv0},
    {"HKAT_EO_HS_SCHL_NR02", "30 01", 15, 0x04, kAktiv1_NichtAktiv0},
    {"HKAT_EO_HS_SCHL_NR03", "30 01", 15, 0x08, kAktiv1_NichtAktiv0},
    {"HKAT_EO_HS_SCHL_NR04", "30 01", 15, 0x10, kAktiv1_NichtAktiv0},
    {"TOEHK_EO_HS_OHNE_NR", "30 01", 14, 0x01, kAktiv1_NichtAktiv0},
    {"TOEHK_EO_HS_SCHL_NR01", "30 01", 14, 0x02, kAktiv1_NichtAktiv0},
    {"TOEHK_EO_HS_SCHL_NR02", "30 01", 14, 0x04, kAktiv1_NichtAktiv0},
    {"TOEHK_EO_HS_SCHL_NR03", "30 01", 14, 0x08, kAktiv1_NichtAktiv0},
    {"TOEHK_EO_HS_SCHL_NR04", "30 01", 14, 0x10, kAktiv1_NichtAktiv0},
    {"ANLASSSPERRE_BLS", "30 00", 0, 0x20, kAktiv1_NichtAktiv0},
    {"SCHAERFEN_ENTSCHAERFEN", "30 01", 2, 0x02, kNurMitFernbedienung1_SchlossUndFernbedienung0},
};

// Identical to kE89CasV05 except for FH_KOMFORTF_MIT_SUBST (byte 3 of "30 02", mask 0x80). A
// change to any shared row has to be made in both tables.
constexpr CodingPossibilityRow kE89CasV06[] = {
    {"KOMFORTSTART", "30 00", 1, 0x04, kAktiv1_NichtAktiv0},
    {"KOMFORT_EJECT", "30 00", 3, 0x04, kAktiv1_NichtAktiv0},
    {"KOMFORTOEFFNUNG_FB", "30 02", 2, 0x01, kAktiv0_NichtAktiv1},
    {"KOMFORTSCHLIESSUNG_FB", "30 02", 2, 0x02, kAktiv0_NichtAktiv1},
    {"KOMFORTOEFFNUNG", "30 02", 2, 0x04, kAktiv0_NichtAktiv1},
    {"KOMFORTSCHLIESSUNG", "30 02", 2, 0x08, kAktiv0_NichtAktiv1},
    {"FH_KOMFORTF_MIT_SUBST", "30 02", 3, 0x80, kAktiv1_NichtAktiv0},
    {"KMFRT_SCHLIESSEN", "30 02", 12, 0xFF, k0ms0_500ms5_1500ms15},
    {"FH_ABSCHALTKRITERIUM", "30 02", 1, 0x02, kAktiv0_NichtAktiv1},
    {"SLEEPTIMER_FH_KLRAUS", "30 02", 17, 0xFF, k1Min10_2Min20_5Min50_10Min100_15Min150},
    {"EINSTIEGSHILFE_OHNE_NR", "30 02", 4, 0x01, kAktiv1_NichtAktiv0},
    {"EINSTIEGSHILFE_SENDER_1", "30 02", 4, 0x02, kAktiv1_NichtAktiv0},
    {"EINSTIEGSHILFE_SENDER_2", "30 02", 4, 0x04, kAktiv1_NichtAktiv0},
    {"EINSTIEGSHILFE_SENDER_3", "30 02", 4, 0x08, kAktiv1_NichtAktiv0},
    {"EINSTIEGSHILFE_SENDER_4", "30 02", 4, 0x10, kAktiv1_NichtAktiv0},
    {"ZV_SELEKTIV", "30 01", 12, 0x01, kAktiv1_NichtAktiv0},
    {"SEL_ZV_SENDER_1", "30 01", 12, 0x02, kAktiv1_NichtAktiv0},
    {"SEL_ZV_SENDER_2", "30 01", 12, 0x04, kAktiv1_NichtAktiv0},
    {"SEL_ZV_SENDER_3", "30 01", 12, 0x08, kAktiv1_NichtAktiv0},
    {"SEL_ZV_SENDER_4", "30 01", 12, 0x10, kAktiv1_NichtAktiv0},
    {"ER_TANKKLAPPE_SER", "30 01", 1, 0x20, kAktiv1_NichtAktiv0},
    {"HK_GESPERRT_IN_GESICHERT", "30 01", 9, 0x01, kAktiv1_NichtAktiv0},
    {"ZEIT_AUTO_ZV_VR", "30 01", 8, 0xFF, k1Min12_2Min24_5Min60_10Min120_15Min180},
    {"VER_AUT_X_MIN_SENDER_1", "30 01", 10, 0x02, kAktiv1_NichtAktiv0},
    {"VER_AUT_X_MIN_SENDER_2", "30 01", 10, 0x04, kAktiv1_NichtAktiv0},
    {"VER_AUT_X_MIN_SENDER_3", "30 01", 10, 0x08, kAktiv1_NichtAktiv0},
    {"VER_AUT_X_MIN_SENDER_4", "30 01", 10, 0x10, kAktiv1_NichtAktiv0},
    {"VR_KLR", "30 01", 1, 0x02, kAktiv1_NichtAktiv0},
    {"ER_KEYOUT_AUTOVR", "30 01", 1, 0x80, kAktiv1_NichtAktiv0},
    {"VERRIEGELUNGSSCHWELLE", "30 01", 6, 0xFF, k2KmH2_6KmH6_12KmH12_18KmH18_24KmH24_30KmH30},
    {"VERRIEGELN_XKM_H_SENDER_1", "30 01", 11, 0x02, kAktiv1_NichtAktiv0},
    {"VERRIEGELN_XKM_H_SENDER_2", "30 01", 11, 0x04, kAktiv1_NichtAktiv0},
    {"VERRIEGELN_XKM_H_SENDER_3", "30 01", 11, 0x08, kAktiv1_NichtAktiv0},
    {"VERRIEGELN_XKM_H_SENDER_4", "30 01", 11, 0x10, kAktiv1_NichtAktiv0},
    {"SONDERTASTE_INNENLICHT", "30 03", 0, 0x04, kInnenlichtEin1_NichtAktiv0},
    {"SONDERTASTE_PANIKALARM", "30 03", 0, 0x02, kPanikalarm1_NichtAktiv0},
    {"HECKSCHEI_ENTR_OHNE_NR", "30 01", 13, 0x01, kAktiv1_NichtAktiv0},
    {"HECKSCHEIBE_ENTR_SENDER_1", "30 01", 13, 0x02, kAktiv1_NichtAktiv0},
    {"HECKSCHEIBE_ENTR_SENDER_2", "30 01", 13, 0x04, kAktiv1_NichtAktiv0},
    {"HECKSCHEIBE_ENTR_SENDER_3", "30 01", 13, 0x08, kAktiv1_NichtAktiv0},
    {"HECKSCHEIBE_ENTR_SENDER_4", "30 01", 13, 0x10, kAktiv1_NichtAktiv0},
    {"HKAT_EO_HS_OHNE_NR", "30 01", 15, 0x01, kAktiv1_NichtAktiv0},
    {"HKAT_EO_HS_SCHL_NR01", "30 01", 15, 0x02, kAktiv1_NichtAktiv0},
    {"HKAT_EO_HS_SCHL_NR02", "30 01", 15, 0x04, kAktiv1_NichtAktiv0},
    {"HKAT_EO_HS_SCHL_NR03", "30 01", 15, 0x08, kAktiv1_NichtAktiv0},
    {"HKAT_EO_HS_SCHL_NR04", "30 01", 15, 0x10, kAktiv1_NichtAktiv0},
    {"TOEHK_EO_HS_OHNE_NR", "30 01", 14, 0x01, kAktiv1_NichtAktiv0},
    {"TOEHK_EO_HS_SCHL_NR01", "30 01", 14, 0x02, kAktiv1_NichtAktiv0},
    {"TOEHK_EO_HS_SCHL_NR02", "30 01", 14, 0x04, kAktiv1_NichtAktiv0},
    {"TOEHK_EO_HS_SCHL_NR03", "30 01", 14, 0x08, kAktiv1_NichtAktiv0},
    {"TOEHK_EO_HS_SCHL_NR04", "30 01", 14, 0x10, kAktiv1_NichtAktiv0},
    {"ANLASSSPERRE_BLS", "30 00", 0, 0x20, kAktiv1_NichtAktiv0},
    {"SCHAERFEN_ENTSCHAERFEN", "30 01", 2, 0x02, kNurMitFernbedienung1_SchlossUndFernbedienung0},
};

// Maps each coding index to its line list and parameter table. Indexes 0x06, 0x08 and 0x09 point
// at the same arrays, so editing those arrays changes all three. There is no row for 0x07.
constexpr CodingVariantRow kE89CasVariants[] = {
    {0x05, kE89CasLines05, kE89CasV05},
    {0x06, kE89CasLines06, kE89CasV06},
    {0x08, kE89CasLines06, kE89CasV06},
    {0x09, kE89CasLines06, kE89CasV06},
};

// ------------------------------------------------------------------------------------------------
// E89 IHKA (climate control), address 0x78, coding indexes 0x01, 0x02.

constexpr std::string_view kE89IhkaLines01[] = {
    "30 00",
};

// Every parameter lives in the single line "30 00".
constexpr CodingPossibilityRow kE89IhkaV01[] = {
    {"UMLUFT_MEMORY", "30 00", 0, 0x04, kAktiv1_NichtAktiv0},
    {"GEBLAESE_AUTO_MIT_A", "30 00", 3, 0x01, kAktiv1_NichtAktiv0},
    {"GEBLAESE_AUTO_MIT_BALKEN", "30 00", 3, 0x02, kAktiv1_NichtAktiv0},
    {"GEBLAESE_MIT_LUEFTER_SYMB", "30 00", 3, 0x08, kAktiv1_NichtAktiv0},
    {"OFF_MEMORY", "30 00", 0, 0x02, kAktiv1_NichtAktiv0},
    {"KLIMA_MIT_AUTO_0", "30 00", 5, 0x01, kAktiv1_NichtAktiv0},
    {"KLIMA_MIT_AUTO_1", "30 00", 6, 0x01, kAktiv1_NichtAktiv0},
    {"KLIMA_MIT_AUTO_10_15", "30 00", 8, 0x01, kAktiv1_NichtAktiv0},
    {"KLIMA_MIT_AUTO_2", "30 00", 7, 0x01, kAktiv1_NichtAktiv0},
    {"MSA_MEMORY", "30 00", 15, 0x80, kAktiv1_NichtAktiv0},
};

// Differs from kE89IhkaV01 in two ways. UMLUFT_MEMORY and OFF_MEMORY sit one bit lower (0x02 and
// 0x01 instead of 0x04 and 0x02), and REST_TASTE_VERBAUT is added at byte 2. The line list is the
// same.
constexpr CodingPossibilityRow kE89IhkaV02[] = {
    {"UMLUFT_MEMORY", "30 00", 0, 0x02, kAktiv1_NichtAktiv0},
    {"GEBLAESE_AUTO_MIT_A", "30 00", 3, 0x01, kAktiv1_NichtAktiv0},
    {"GEBLAESE_AUTO_MIT_BALKEN", "30 00", 3, 0x02, kAktiv1_NichtAktiv0},
    {"GEBLAESE_MIT_LUEFTER_SYMB", "30 00", 3, 0x08, kAktiv1_NichtAktiv0},
    {"OFF_MEMORY", "30 00", 0, 0x01, kAktiv1_NichtAktiv0},
    {"KLIMA_MIT_AUTO_0", "30 00", 5, 0x01, kAktiv1_NichtAktiv0},
    {"KLIMA_MIT_AUTO_1", "30 00", 6, 0x01, kAktiv1_NichtAktiv0},
    {"KLIMA_MIT_AUTO_10_15", "30 00", 8, 0x01, kAktiv1_NichtAktiv0},
    {"KLIMA_MIT_AUTO_2", "30 00", 7, 0x01, kAktiv1_NichtAktiv0},
    {"MSA_MEMORY", "30 00", 15, 0x80, kAktiv1_NichtAktiv0},
    {"REST_TASTE_VERBAUT", "30 00", 2, 0x02, kAktiv1_NichtAktiv0},
};

constexpr CodingVariantRow kE89IhkaVariants[] = {
    {0x01, kE89IhkaLines01, kE89IhkaV01},
    {0x02, kE89IhkaLines01, kE89IhkaV02},
};

// ------------------------------------------------------------------------------------------------
// E89 KOMBI (instrument cluster), address 0x60, coding indexes 0x05, 0x06, 0x07, 0x08, 0x09.

constexpr std::string_view kE89KombiLines05[] = {
    "30 00", "30 02", "30 03", "30 04", "30 05", "30 06", "30 07", "30 08", "30 09", "30 50",
    "31 06", "3B 02", "3C 03", "3C 04", "3C 0F",
};
// kE89KombiLines05 plus "30 51". Only index 0x09 uses it.
constexpr std::string_view kE89KombiLines09[] = {
    "30 00", "30 02", "30 03", "30 04", "30 05", "30 06", "30 07", "30 08", "30 09", "30 50",
    "30 51", "31 06", "3B 02", "3C 03", "3C 04", "3C 0F",
};

// Index 0x05 reads "30 50" in its line list but has no parameter there. The "30 50" rows start
// with kE89KombiV06.
constexpr CodingPossibilityRow kE89KombiV05[] = {
    {"BC_DIGITAL_V", "30 00", 1, 0x02, kAktiv1_NichtAktiv0},
    {"BC_DIGITAL_V_KORREKTUR", "30 00", 1, 0x40, kAktiv1_NichtAktiv0},
    {"BC_V_KORREKTUR", "30 00", 1, 0x08, kAktiv1_NichtAktiv0},
    {"BC_LEERZEILE", "30 00", 1, 0x04, kAktiv1_NichtAktiv0},
    {"WARNUNG_GESCHW_LIMIT", "30 00", 6, 0xFF, kNichtAktiv0_120KmH120},
    {"CC_TEMPERATURWARNUNG", "30 08", 15, 0x10, kAktiv1_NichtAktiv0},
    {"CC_ZUENDSCHLUESSEL", "30 00", 5, 0x10, kAktiv1_NichtAktiv0},
    {"GPS_UHR", "30 00", 1, 0x01, kAktiv1_NichtAktiv0},
    {"TEMPOMAT_SETZ_ANZ_DAUER", "30 07", 5, 0x0F, k0S0_3S6_6S12},
};

// kE89KombiV05 plus three rows in "30 50". TAG_LICHT_AN_UND_AUS and MMI_ENA_RPA_RDC_PIA both use
// mask 0x30, but at bytes 7 and 1, so they do not overlap.
constexpr CodingPossibilityRow kE89KombiV06[] = {
    {"BC_DIGITAL_V", "30 00", 1, 0x02, kAktiv1_NichtAktiv0},
    {"BC_DIGITAL_V_KORREKTUR", "30 00", 1, 0x40, kAktiv1_NichtAktiv0},
    {"BC_V_KORREKTUR", "30 00", 1, 0x08, kAktiv1_NichtAktiv0},
    {"BC_LEERZEILE", "30 00", 1, 0x04, kAktiv1_NichtAktiv0},
    {"WARNUNG_GESCHW_LIMIT", "30 00", 6, 0xFF, kNichtAktiv0_120KmH120},
    {"CC_TEMPERATURWARNUNG", "30 08", 15, 0x10, kAktiv1_NichtAktiv0},
    {"CC_ZUENDSCHLUESSEL", "30 00", 5, 0x10, kAktiv1_NichtAktiv0},
    {"GPS_UHR", "30 00", 1, 0x01, kAktiv1_NichtAktiv0},
    {"TEMPOMAT_SETZ_ANZ_DAUER", "30 07", 5, 0x0F, k0S0_3S6_6S12},
    {"TAG_LICHT_AN_UND_AUS", "30 50", 7, 0x30, kAktiv3_NichtAktiv0},
    {"MMI_ENA_RPA_RDC_PIA", "30 50", 1, 0x30, kAktiv3_NichtAktiv0},
    {"LICHT_AUT_WERT_ALL", "30 50", 5, 0x07, kAktiv7_NichtAktiv0},
};

// The widest KOMBI table. Its SP_ANZEIGE rows each take bit 0x01 of a different byte of "3B 02"
// (15, 3, 6, 9 and 12).
constexpr CodingPossibilityRow kE89KombiV08[] = {
    {"BC_DIGITAL_V", "30 00", 1, 0x02, kAktiv1_NichtAktiv0},
    {"BC_DIGITAL_V_KORREKTUR", "30 00", 1, 0x40, kAktiv1_NichtAktiv0},
    {"BC_V_KORREKTUR", "30 00", 1, 0x08, kAktiv1_NichtAktiv0},
    {"BC_LEERZEILE", "30 00", 1, 0x04, kAktiv1_NichtAktiv0},
    {"WARNUNG_GESCHW_LIMIT", "30 00", 6, 0xFF, kNichtAktiv0_120KmH120},
    {"CC_TEMPERATURWARNUNG", "30 08", 15, 0x10, kAktiv1_NichtAktiv0},
    {"CC_ZUENDSCHLUESSEL", "30 00", 5, 0x10, kAktiv1_NichtAktiv0},
    {"GPS_UHR", "30 00", 1, 0x01, kAktiv1_NichtAktiv0},
    {"M_TAG_SKALENBELEUCHTUNG", "30 00", 5, 0x80, kAktiv1_NichtAktiv0},
    {"DIGITAL_KVA", "30 50", 8, 0x80, kAktiv1_NichtAktiv0},
    {"TEMPOMAT_SETZ_ANZ_DAUER", "30 07", 5, 0x0F, k0S0_3S6_6S12},
    {"TAG_LICHT_AN_UND_AUS", "30 50", 7, 0x30, kAktiv3_NichtAktiv0},
    {"MMI_ENA_RPA_RDC_PIA", "30 50", 1, 0x30, kAktiv3_NichtAktiv0},
    {"LICHT_AUT_WERT_ALL", "30 50", 5, 0x07, kAktiv7_NichtAktiv0},
    {"SCHALT_PKT_BC", "30 03", 1, 0x10, kAktiv1_NichtAktiv0},
    {"SCHALT_PKT_DAUERHAFT", "30 03", 1, 0x20, kAktiv1_NichtAktiv0},
    {"SP_ANZEIGE", "3B 02", 15, 0x01, kAktiv1_NichtAktiv0},
    {"SP_ANZEIGE_1", "3B 02", 3, 0x01, kAktiv1_NichtAktiv0},
    {"SP_ANZEIGE_2", "3B 02", 6, 0x01, kAktiv1_NichtAktiv0},
    {"SP_ANZEIGE_3", "3B 02", 9, 0x01, kAktiv1_NichtAktiv0},
    {"SP_ANZEIGE_4", "3B 02", 12, 0x01, kAktiv1_NichtAktiv0},
};

// 0x06 and 0x07 share kE89KombiV06. 0x08 and 0x09 share kE89KombiV08, but 0x09 reads the longer
// line list with "30 51".
constexpr CodingVariantRow kE89KombiVariants[] = {
    {0x05, kE89KombiLines05, kE89KombiV05},
    {0x06, kE89KombiLines05, kE89KombiV06},
    {0x07, kE89KombiLines05, kE89KombiV06},
    {0x08, kE89KombiLines05, kE89KombiV08},
    {0x09, kE89KombiLines09, kE89KombiV08},
};

// ------------------------------------------------------------------------------------------------
// E89 JBBF (junction box), address 0x00, coding indexes 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x09,
// 0x0A, 0x40.

constexpr std::string_view kE89JbbfLines02[] = {
    "30 00",
};
// Adds "30 01" to the single line of index 0x02. No parameter table refers to "30 01".
constexpr std::string_view kE89JbbfLines04[] = {
    "30 00", "30 01",
};
constexpr std::string_view kE89JbbfLines06[] = {
    "30 00", "30 02", "30 03", "35 00", "35 01", "35 02", "35 03", "35 04", "35 05", "35 06",
    "35 07", "35 08", "35 09", "35 0A", "35 0B", "35 0C", "35 0D", "35 0E", "35 0F", "35 10",
    "35 11", "35 12", "35 13", "35 14", "35 15", "35 16", "35 17", "35 20", "35 21",
};
// kE89JbbfLines06 plus "35 22" and "35 23".
constexpr std::string_view kE89JbbfLines09[] = {
    "30 00", "30 02", "30 03", "35 00", "35 01", "35 02", "35 03", "35 04", "35 05", "35 06",
    "35 07", "35 08", "35 09", "35 0A", "35 0B", "35 0C", "35 0D", "35 0E", "35 0F", "35 10",
    "35 11", "35 12", "35 13", "35 14", "35 15", "35 16", "35 17", "35 20", "35 21", "35 22",
    "35 23",
};
// Reads "30 04" in place of "30 03", and "36 00" to "36 06" in place of "35 20" and up.
constexpr std::string_view kE89JbbfLines40[] = {
    "30 00", "30 02", "30 04", "35 00", "35 01", "35 02", "35 03", "35 04", "35 05", "35 06",
    "35 07", "35 08", "35 09", "35 0A", "35 0B", "35 0C", "35 0D", "35 0E", "35 0F", "35 10",
    "35 11", "35 12", "35 13", "35 14", "35 15", "35 16", "35 17", "36 00", "36 02", "36 04",
    "36 06",
};

// Only two bits of byte 0 of "30 00" are offered, 0x04 and 0x40.
constexpr CodingPossibilityRow kE89JbbfV02[] = {
    {"WISHENINTERVALL_STILL", "30 00", 0, 0x04, k3Sec1_5Sec0},
    {"WISCHER_VOLLEND_KLR_AUS", "30 00", 0, 0x40, kAktiv1_NichtAktiv0},
};

// Adds the rear wiper interval and headlamp cleaning to kE89JbbfV02. It still reads only the line
// list of 0x02.
constexpr CodingPossibilityRow kE89JbbfV03[] = {
    {"WISHENINTERVALL_STILL", "30 00", 0, 0x04, k3Sec1_5Sec0},
    {"INTERVAL_HECKWISCHER", "30 00", 2, 0x0E, kNichtAktiv0_2S1_4S2_8S3_12S4},
    {"WISCHER_VOLLEND_KLR_AUS", "30 00", 0, 0x40, kAktiv1_NichtAktiv0},
    {"SCHEINWERFERREINIGUNG", "30 00", 8, 0x01, kAktiv1_NichtAktiv0},
};

// Same rows as kE89JbbfV03, but with the "3_s" labels and the six-choice rear interval list.
constexpr CodingPossibilityRow kE89JbbfV04[] = {
    {"WISHENINTERVALL_STILL", "30 00", 0, 0x04, k3S1_5S0},
    {"INTERVAL_HECKWISCHER", "30 00", 2, 0x0E, kNichtAktiv0_2S1_4S2_8S3_12S4_6S5},
    {"WISCHER_VOLLEND_KLR_AUS", "30 00", 0, 0x40, kAktiv1_NichtAktiv0},
    {"SCHEINWERFERREINIGUNG", "30 00", 8, 0x01, kAktiv1_NichtAktiv0},
};

// Byte 1 of "30 00" packs three two-bit fields (0x0C, 0x30 and 0xC0). Byte 8 packs the
// headlamp-washer group (0x01, 0x06, 0x18 and 0x60), and its pause sits in bits 0x03 of byte 9.
// Front and rear wipe counts share one value list.
constexpr CodingPossibilityRow kE89JbbfV06[] = {
    {"WISHENINTERVALL_STILL", "30 00", 0, 0x04, k3S1_5S0},
    {"INTERVAL_HECKWISCHER", "30 00", 2, 0x0E, kNichtAktiv0_2S1_4S2_8S3_12S4_6S5},
    {"WISCHER_VOLLEND_KLR_AUS", "30 00", 0, 0x40, kAktiv1_NichtAktiv0},
    {"WISCH_ERST_XXS_WASCH_FRON", "30 00", 1, 0x0C, k100ms0_300ms1_500ms2_700ms3},
    {"WISCH_ERST_XXS_WASCH_HECK", "30 00", 1, 0xC0, k100ms0_300ms1_500ms2_700ms3},
    {"ANZAHL_NACHWISCHZ_FRONT", "30 00", 1, 0x30, kAnzahlNachwischzFrontValues},
    {"ANZAHL_NACHWISCHZ_HECK", "30 00", 2, 0x30, kAnzahlNachwischzFrontValues},
    {"SCHEINWERFERREINIGUNG", "30 00", 8, 0x01, kAktiv1_NichtAktiv0},
    {"ANZAHL_WASCHBET_ZUR_SRA", "30 00", 8, 0x06, kAnzahlWaschbetZurSraValues},
    {"ANZAHL_SPRITZIMPULSE", "30 00", 8, 0x18, kAnzahlSpritzimpulseValues},
    {"DAUER_SPRITZIMPULSE", "30 00", 8, 0x60, k700ms0_1000ms1_500ms2},
    {"PAUSE_ZW_SPRITZIMPULSE", "30 00", 9, 0x03, k1300ms0_1000ms1_1500ms2},
};

// Same parameters and masks as kE89JbbfV06, but the headlamp-washer group sits at bytes 5 and 6
// instead of 8 and 9.
constexpr CodingPossibilityRow kE89JbbfV40[] = {
    {"WISHENINTERVALL_STILL", "30 00", 0, 0x04, k3S1_5S0},
    {"INTERVAL_HECKWISCHER", "30 00", 2, 0x0E, kNichtAktiv0_2S1_4S2_8S3_12S4_6S5},
    {"WISCHER_VOLLEND_KLR_AUS", "30 00", 0, 0x40, kAktiv1_NichtAktiv0},
    {"WISCH_ERST_XXS_WASCH_FRON", "30 00", 1, 0x0C, k100ms0_300ms1_500ms2_700ms3},
    {"WISCH_ERST_XXS_WASCH_HECK", "30 00", 1, 0xC0, k100ms0_300ms1_500ms2_700ms3},
    {"ANZAHL_NACHWISCHZ_FRONT", "30 00", 1, 0x30, kAnzahlNachwischzFrontValues},
    {"ANZAHL_NACHWISCHZ_HECK", "30 00", 2, 0x30, kAnzahlNachwischzFrontValues},
    {"SCHEINWERFERREINIGUNG", "30 00", 5, 0x01, kAktiv1_NichtAktiv0},
    {"ANZAHL_WASCHBET_ZUR_SRA", "30 00", 5, 0x06, kAnzahlWaschbetZurSraValues},
    {"ANZAHL_SPRITZIMPULSE", "30 00", 5, 0x18, kAnzahlSpritzimpulseValues},
    {"DAUER_SPRITZIMPULSE", "30 00", 5, 0x60, k700ms0_1000ms1_500ms2},
    {"PAUSE_ZW_SPRITZIMPULSE", "30 00", 6, 0x03, k1300ms0_1000ms1_1500ms2},
};

// Indexes pair up on shared arrays: 0x04/0x05, 0x06/0x07 and 0x09/0x0A. 0x09 and 0x0A reuse
// kE89JbbfV06 with the longer kE89JbbfLines09. There is no row for 0x08.
constexpr CodingVariantRow kE89JbbfVariants[] = {
    {0x02, kE89JbbfLines02, kE89JbbfV02},
    {0x03, kE89JbbfLines02, kE89JbbfV03},
    {0x04, kE89JbbfLines04, kE89JbbfV04},
    {0x05, kE89JbbfLines04, kE89JbbfV04},
    {0x06, kE89JbbfLines06, kE89JbbfV06},
    {0x07, kE89JbbfLines06, kE89JbbfV06},
    {0x09, kE89JbbfLines09, kE89JbbfV06},
    {0x0A, kE89JbbfLines09, kE89JbbfV06},
    {0x40, kE89JbbfLines40, kE89JbbfV40},
};

// ------------------------------------------------------------------------------------------------
// E89 CSM (crash safety module), address 0x01, coding indexes 0x05, 0x06, 0x07, 0x08, 0x09, 0x13,
// 0x14, 0x22, 0x23, 0x24, 0x25, 0x26, 0x30, 0x20, 0x21.

constexpr std::string_view kE89CsmLines05[] = {
    "30 00", "30 01", "30 02", "30 10", "30 11",
};
constexpr std::string_view kE89CsmLines08[] = {
    "30 00", "30 01", "30 02", "30 03", "30 10",
};
// kE89CsmLines08 plus "30 11".
constexpr std::string_view kE89CsmLines13[] = {
    "30 00", "30 01", "30 02", "30 03", "30 10", "30 11",
};
// kE89CsmLines13 with "30 04" added before "30 10".
constexpr std::string_view kE89CsmLines14[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04", "30 10", "30 11",
};
// kE89CsmLines14 without "30 11".
constexpr std::string_view kE89CsmLines26[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04", "30 10",
};

// Three bits of byte 6 in "30 00". Every CSM index except 0x21 uses this table.
constexpr CodingPossibilityRow kE89CsmV05[] = {
    {"CC_GURTWARNUNG", "30 00", 6, 0x04, kAktiv1_NichtAktiv0},
    {"SBR_FAHRER", "30 00", 6, 0x08, kAktiv1_NichtAktiv0},
    {"SBR_BEIFAHRER", "30 00", 6, 0x10, kAktiv1_NichtAktiv0},
};

// Same positions and masks as kE89CsmV05. kNichtAktiv0_Aktiv1 writes the same numbers and only
// lists "nicht_aktiv" first.
constexpr CodingPossibilityRow kE89CsmV21[] = {
    {"CC_GURTWARNUNG", "30 00", 6, 0x04, kNichtAktiv0_Aktiv1},
    {"SBR_FAHRER", "30 00", 6, 0x08, kNichtAktiv0_Aktiv1},
    {"SBR_BEIFAHRER", "30 00", 6, 0x10, kNichtAktiv0_Aktiv1},
};

// Not sorted by index: 0x20 and 0x21 come last. initCodingIndexVariant appends variants in table
// order, so the built unit keeps this order. Five line lists serve fifteen indexes.
constexpr CodingVariantRow kE89CsmVariants[] = {
    {0x05, kE89CsmLines05, kE89CsmV05},
    {0x06, kE89CsmLines05, kE89CsmV05},
    {0x07, kE89CsmLines05, kE89CsmV05},
    {0x08, kE89CsmLines08, kE89CsmV05},
    {0x09, kE89CsmLines08, kE89CsmV05},
    {0x13, kE89CsmLines13, kE89CsmV05},
    {0x14, kE89CsmLines14, kE89CsmV05},
    {0x22, kE89CsmLines08, kE89CsmV05},
    {0x23, kE89CsmLines08, kE89CsmV05},
    {0x24, kE89CsmLines08, kE89CsmV05},
    {0x25, kE89CsmLines08, kE89CsmV05},
    {0x26, kE89CsmLines26, kE89CsmV05},
    {0x30, kE89CsmLines14, kE89CsmV05},
    {0x20, kE89CsmLines13, kE89CsmV05},
    {0x21, kE89CsmLines13, kE89CsmV21},
};

// ------------------------------------------------------------------------------------------------
// E89 DWA (alarm system), address 0x41, coding indexes 0x03, 0x04, 0x05, 0x07.

constexpr std::string_view kE89DwaLines03[] = {
    "30 00", "30 01", "30 02",
};
constexpr std::string_view kE89DwaLines04[] = {
    "30 00", "30 01", "30 02", "30 03",
};
constexpr std::string_view kE89DwaLines05[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04",
};
constexpr std::string_view kE89DwaLines07[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04", "30 05",
};

// The four acknowledgement bits share byte 6 of "30 00".
constexpr CodingPossibilityRow kE89DwaV03[] = {
    {"PANIK_ALARM", "30 00", 2, 0x20, kAktiv1_NichtAktiv0},
    {"QUIT_AKUST_SCHAERF", "30 00", 6, 0x08, kAktiv1_NichtAktiv0},
    {"QUIT_AKUST_ENTSCH", "30 00", 6, 0x20, kAktiv1_NichtAktiv0},
    {"QUIT_OPT_SCHAERF", "30 00", 6, 0x01, kAktiv1_NichtAktiv0},
    {"QUIT_OPT_ENTSCH", "30 00", 6, 0x04, kAktiv1_NichtAktiv0},
};

// Moves the four QUIT rows to byte 0 of "30 02" with unchanged masks. PANIK_ALARM stays at byte 2
// of "30 00".
constexpr CodingPossibilityRow kE89DwaV04[] = {
    {"PANIK_ALARM", "30 00", 2, 0x20, kAktiv1_NichtAktiv0},
    {"QUIT_AKUST_SCHAERF", "30 02", 0, 0x08, kAktiv1_NichtAktiv0},
    {"QUIT_AKUST_ENTSCH", "30 02", 0, 0x20, kAktiv1_NichtAktiv0},
    {"QUIT_OPT_SCHAERF", "30 02", 0, 0x01, kAktiv1_NichtAktiv0},
    {"QUIT_OPT_ENTSCH", "30 02", 0, 0x04, kAktiv1_NichtAktiv0},
};

// Same as kE89DwaV04, except QUIT_OPT_SCHAERF can only be set to 0.
constexpr CodingPossibilityRow kE89DwaV05[] = {
    {"PANIK_ALARM", "30 00", 2, 0x20, kAktiv1_NichtAktiv0},
    {"QUIT_AKUST_SCHAERF", "30 02", 0, 0x08, kAktiv1_NichtAktiv0},
    {"QUIT_AKUST_ENTSCH", "30 02", 0, 0x20, kAktiv1_NichtAktiv0},
    {"QUIT_OPT_SCHAERF", "30 02", 0, 0x01, kNichtAktiv0},
    {"QUIT_OPT_ENTSCH", "30 02", 0, 0x04, kAktiv1_NichtAktiv0},
};

// Returns the QUIT rows to byte 6 of "30 00". PANIK_ALARM moves to byte 4, mask 0x02.
constexpr CodingPossibilityRow kE89DwaV07[] = {
    {"PANIK_ALARM", "30 00", 4, 0x02, kAktiv1_NichtAktiv0},
    {"QUIT_AKUST_SCHAERF", "30 00", 6, 0x08, kAktiv1_NichtAktiv0},
    {"QUIT_AKUST_ENTSCH", "30 00", 6, 0x20, kAktiv1_NichtAktiv0},
    {"QUIT_OPT_SCHAERF", "30 00", 6, 0x01, kAktiv1_NichtAktiv0},
    {"QUIT_OPT_ENTSCH", "30 00", 6, 0x04, kAktiv1_NichtAktiv0},
};

// Each index has its own line list. The lists grow by one line from 0x03 to 0x05, and 0x07 adds
// "30 05".
constexpr CodingVariantRow kE89DwaVariants[] = {
    {0x03, kE89DwaLines03, kE89DwaV03},
    {0x04, kE89DwaLines04, kE89DwaV04},
    {0x05, kE89DwaLines05, kE89DwaV05},
    {0x07, kE89DwaLines07, kE89DwaV07},
};

// ------------------------------------------------------------------------------------------------
// E89 CTM (convertible-top module), address 0x24, coding indexes 0x01, 0x02, 0x03, 0x04.

constexpr std::string_view kE89CtmLines01[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06",
};
// kE89CtmLines01 without "30 06".
constexpr std::string_view kE89CtmLines03[] = {
    "30 00", "30 01", "30 02", "30 03", "30 04", "30 05",
};

// One full-byte parameter at byte 0 of "30 03". The byte is set to 30 or 50 as is.
constexpr CodingPossibilityRow kE89CtmV01[] = {
    {"GESCHWINDIGKEIT", "30 03", 0, 0xFF, k30KmH30_50KmH50},
};

// All four indexes share kE89CtmV01. 0x03 and 0x04 read one line fewer.
constexpr CodingVariantRow kE89CtmVariants[] = {
    {0x01, kE89CtmLines01, kE89CtmV01},
    {0x02, kE89CtmLines01, kE89CtmV01},
    {0x03, kE89CtmLines03, kE89CtmV01},
    {0x04, kE89CtmLines03, kE89CtmV01},
};
}  // namespace

// Lists the E89 units with their diagnostic addresses. Row order is the order in which
// initCodableFahrzeugModell adds the units to the E89 model.
std::span<const CodableECURow> e89Units() {
  // FRM's variants come from the call e89FrmVariants() rather than a constant, so the array is a
  // function-local static that is filled on the first call. The returned span points at that
  // static storage and stays valid after return.
  static const CodableECURow units[] = {
      {"CAS", 0x40, kE89CasVariants},
      {"FRM", 0x72, e89FrmVariants()},
      {"IHKA", 0x78, kE89IhkaVariants},
      {"KOMBI", 0x60, kE89KombiVariants},
      {"JBBF", 0x00, kE89JbbfVariants},
      {"CSM", 0x01, kE89CsmVariants},
      {"DWA", 0x41, kE89DwaVariants},
      {"CTM", 0x24, kE89CtmVariants},
  };
  return units;
}

}  // namespace torvex::coding
