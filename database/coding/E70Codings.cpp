// Coding data of the E70 units CAS, IHKA, KOMBI, JBBF and CSM (the FRM is kept apart for its size).
// Per unit its coding-index variants with the ids of their coding lines (in read-out order)
// and their parameters (in display order). Values are field values, not shifted into the
// mask's place; a two-byte value names the byte at the position first, the next byte second.
#include "database/coding/CodingTables2.h"

namespace torvex::coding {

namespace {

// Value lists.
constexpr CodingValueRow kAktiv1_NichtAktiv0[] = {one("aktiv", 1), one("nicht_aktiv", 0)};
// Inverted polarity compared with the list above: "aktiv" clears the field to 0 and "nicht_aktiv"
// sets it to 1. A one-bit parameter using this list therefore reads as active when its bit is
// clear.
constexpr CodingValueRow kAktiv0_NichtAktiv1[] = {one("aktiv", 0), one("nicht_aktiv", 1)};
// Each value is ten times the minutes in its label, so "15_min" stores 150. All five values fit
// the full-byte mask 0xFF of the parameter that uses this list.
constexpr CodingValueRow k1Min10_2Min20_5Min50_10Min100_15Min150[] = {
    one("1_min", 10), one("2_min", 20), one("5_min", 50), one("10_min", 100), one("15_min", 150),
};
// Same minute labels as the list above, but scaled by twelve per minute: "5_min" stores 60 and
// "15_min" stores 180. The two lists are not interchangeable even though their labels match.
constexpr CodingValueRow k1Min12_2Min24_5Min60_10Min120_15Min180[] = {
    one("1_min", 12), one("2_min", 24), one("5_min", 60), one("10_min", 120), one("15_min", 180),
};
// Each stored value equals the km/h figure in its label, from 2 to 30, and is written as one whole
// byte.
constexpr CodingValueRow k2KmH2_6KmH6_12KmH12_18KmH18_24KmH24_30KmH30[] = {
    one("2_km_h", 2),   one("6_km_h", 6),   one("12_km_h", 12),
    one("18_km_h", 18), one("24_km_h", 24), one("30_km_h", 30),
};
// Choosing "innenlicht_ein" stores 1 and choosing the off state stores 0, the same polarity as
// kAktiv1_NichtAktiv0.
constexpr CodingValueRow kInnenlichtEin1_NichtAktiv0[] = {one("innenlicht_ein", 1),
                                                          one("nicht_aktiv", 0)};
// Stores 1 for "panikalarm" and 0 when off. SONDERTASTE_PANIKALARM uses this list on the same byte
// as the interior light list, at bit 0x02 instead of 0x04.
constexpr CodingValueRow kPanikalarm1_NichtAktiv0[] = {one("panikalarm", 1), one("nicht_aktiv", 0)};
// Here 1 means "nur_mit_fernbedienung" and 0 means "schloss_und_fernbedienung", so the cleared bit
// is the broader option.
constexpr CodingValueRow kNurMitFernbedienung1_SchlossUndFernbedienung0[] = {
    one("nur_mit_fernbedienung", 1), one("schloss_und_fernbedienung", 0)};
// Only two settings are listed: 0 turns the warning off and 120 stores the km/h figure directly.
// The parameter's 0xFF mask could hold other byte values, but none of them is offered.
constexpr CodingValueRow kNichtAktiv0_120KmH120[] = {one("nicht_aktiv", 0), one("120_km_h", 120)};
// Each value is twice the seconds in its label: "3_s" stores 6 and "6_s" stores 12. The largest
// value, 12, still fits the four-bit mask 0x0F this list is used with.
constexpr CodingValueRow k0S0_3S6_6S12[] = {
    one("0_s", 0),
    one("3_s", 6),
    one("6_s", 12),
};
// One-bit choice where 1 selects the shorter "3_s" and 0 selects the longer "5_s".
constexpr CodingValueRow k3S1_5S0[] = {one("3_s", 1), one("5_s", 0)};
// Codes do not follow time order: 2, 4, 8 and 12 s take codes 1 to 4, and 6 s takes code 5. The
// list is used with mask 0x0E, a three-bit field starting at bit 1. Shifted into place, code 5
// becomes 5 << 1 = 0x0A in the byte.
constexpr CodingValueRow kNichtAktiv0_2S1_4S2_8S3_12S4_6S5[] = {
    one("nicht_aktiv", 0), one("2_s", 1),  one("4_s", 2),
    one("8_s", 3),         one("12_s", 4), one("6_s", 5),
};
// The four codes 0 to 3 fill a two-bit field exactly. Both wiper parameters using this list sit in
// byte 1 of "30 00", one at mask 0x0C and one at mask 0xC0.
constexpr CodingValueRow k100ms0_300ms1_500ms2_700ms3[] = {
    one("100ms", 0),
    one("300ms", 1),
    one("500ms", 2),
    one("700ms", 3),
};
// Each code is the displayed count minus one, so "4" stores 3, the top of a two-bit field. Despite
// its name, this list is shared by the front and the rear parameter.
constexpr CodingValueRow kAnzahlNachwischzFrontValues[] = {
    one("1", 0),
    one("2", 1),
    one("3", 2),
    one("4", 3),
};
// Each code is an index, not the count itself: "3", "5" and "7" store 0, 1 and 2 in the two-bit
// mask 0x06, and code 3 is left unlisted.
constexpr CodingValueRow kAnzahlWaschbetZurSraValues[] = {
    one("3", 0),
    one("5", 1),
    one("7", 2),
};
// Two counts in the two-bit mask 0x18: "2" stores 0 and "3" stores 1.
constexpr CodingValueRow kAnzahlSpritzimpulseValues[] = {one("2", 0), one("3", 1)};
// Codes are not in time order: 700 ms is code 0, 1000 ms is code 1, and the shorter 500 ms is code
// 2.
constexpr CodingValueRow k700ms0_1000ms1_500ms2[] = {
    one("700ms", 0),
    one("1000ms", 1),
    one("500ms", 2),
};
// Likewise out of time order: 1300 ms is code 0, followed by 1000 ms and 1500 ms. The field is the
// two-bit mask 0x03 of byte 9, or byte 6 for index 0x40.
constexpr CodingValueRow k1300ms0_1000ms1_1500ms2[] = {
    one("1300ms", 0),
    one("1000ms", 1),
    one("1500ms", 2),
};

// ------------------------------------------------------------------------------------------------
// E70 CAS (car access system), address 0x40, coding indexes 0x06, 0x08, 0x09.

constexpr std::string_view kE70CasLines06[] = {
    "10 11", "10 12", "10 14", "30 00", "30 01", "30 02", "30 03", "30 04", "30 05", "30 06",
};

// Each row holds a name, the coding line id, the byte position in that line, the bit mask and the
// value list. Every line id used here ("30 00" to "30 03") appears in kE70CasLines06. Rows with
// the same line and position split one byte by mask; for example, byte 12 of "30 01" holds
// ZV_SELEKTIV at 0x01 and the four sender bits 0x02 to 0x10. Whole-byte parameters such as
// ZEIT_AUTO_ZV_VR use mask 0xFF.
constexpr CodingPossibilityRow kE70CasV06[] = {
    {"KOMFORTSTART", "30 00", 1, 0x04, kAktiv1_NichtAktiv0},
    {"KOMFORT_EJECT", "30 00", 3, 0x04, kAktiv1_NichtAktiv0},
    {"KOMFORTOEFFNUNG_FB", "30 02", 2, 0x01, kAktiv0_NichtAktiv1},
    {"KOMFORTSCHLIESSUNG_FB", "30 02", 2, 0x02, kAktiv0_NichtAktiv1},
    {"KOMFORTOEFFNUNG", "30 02", 2, 0x04, kAktiv0_NichtAktiv1},
    {"KOMFORTSCHLIESSUNG", "30 02", 2, 0x08, kAktiv0_NichtAktiv1},
    {"FH_KOMFORTF_MIT_SUBST", "30 02", 3, 0x80, kAktiv1_NichtAktiv0},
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

// All three coding indexes point to the same line list and parameter table, so editing kE70CasV06
// changes 0x06, 0x08 and 0x09 alike. An index whose layout diverges needs its own arrays.
constexpr CodingVariantRow kE70CasVariants[] = {
    {0x06, kE70CasLines06, kE70CasV06},
    {0x08, kE70CasLines06, kE70CasV06},
    {0x09, kE70CasLines06, kE70CasV06},
};

// ------------------------------------------------------------------------------------------------
// E70 IHKA (climate control), address 0x78, coding indexes 0x05, 0x06, 0x08.

constexpr std::string_view kE70IhkaLines05[] = {
    "30 00",
};

// Every parameter sits in the single line "30 00". Bytes 8, 10, 12 and 14 each serve one key
// number (1 to 4) and carry the same three bits: 0x01 for the OFF_ rows, 0x02 for the ABWAHL_AC_
// rows and 0x04 for the UMLUFT_ rows. Rows are grouped by function for display, not by byte.
constexpr CodingPossibilityRow kE70IhkaV05[] = {
    {"UMLUFT_MEMORY_KEY_1", "30 00", 8, 0x04, kAktiv1_NichtAktiv0},
    {"UMLUFT_MEMORY_KEY_2", "30 00", 10, 0x04, kAktiv1_NichtAktiv0},
    {"UMLUFT_MEMORY_KEY_3", "30 00", 12, 0x04, kAktiv1_NichtAktiv0},
    {"UMLUFT_MEMORY_KEY_4", "30 00", 14, 0x04, kAktiv1_NichtAktiv0},
    {"OFF_MEMORY_KEY_1", "30 00", 8, 0x01, kAktiv1_NichtAktiv0},
    {"OFF_MEMORY_KEY_2", "30 00", 10, 0x01, kAktiv1_NichtAktiv0},
    {"OFF_MEMORY_KEY_3", "30 00", 12, 0x01, kAktiv1_NichtAktiv0},
    {"OFF_MEMORY_KEY_4", "30 00", 14, 0x01, kAktiv1_NichtAktiv0},
    {"LDA_B_KLIMABEREITSCHAFT", "30 00", 2, 0x08, kAktiv1_NichtAktiv0},
    {"ABWAHL_AC_KEY_1", "30 00", 8, 0x02, kAktiv1_NichtAktiv0},
    {"ABWAHL_AC_KEY_2", "30 00", 10, 0x02, kAktiv1_NichtAktiv0},
    {"ABWAHL_AC_KEY_3", "30 00", 12, 0x02, kAktiv1_NichtAktiv0},
    {"ABWAHL_AC_KEY_4", "30 00", 14, 0x02, kAktiv1_NichtAktiv0},
};

// All three indexes share one line list and one table, as with the CAS.
constexpr CodingVariantRow kE70IhkaVariants[] = {
    {0x05, kE70IhkaLines05, kE70IhkaV05},
    {0x06, kE70IhkaLines05, kE70IhkaV05},
    {0x08, kE70IhkaLines05, kE70IhkaV05},
};

// ------------------------------------------------------------------------------------------------
// E70 KOMBI (instrument cluster), address 0x60, coding indexes 0x03.

constexpr std::string_view kE70KombiLines03[] = {
    "30 00", "30 02", "30 03", "30 04", "30 05", "30 06", "30 07",
    "30 08", "30 09", "3B 02", "3C 03", "3C 04", "3C 0F",
};

// Thirteen lines are read out, but only "30 00" and "30 07" carry parameters. Byte 1 of "30 00"
// combines five one-bit flags (0x01, 0x02, 0x04, 0x08, 0x40), and byte 5 holds two more (0x10,
// 0x80).
constexpr CodingPossibilityRow kE70KombiV03[] = {
    {"BC_DIGITAL_V", "30 00", 1, 0x02, kAktiv1_NichtAktiv0},
    {"BC_DIGITAL_V_KORREKTUR", "30 00", 1, 0x40, kAktiv1_NichtAktiv0},
    {"BC_V_KORREKTUR", "30 00", 1, 0x08, kAktiv1_NichtAktiv0},
    {"WARNUNG_GESCHW_LIMIT", "30 00", 6, 0xFF, kNichtAktiv0_120KmH120},
    {"GPS_UHR", "30 00", 1, 0x01, kAktiv1_NichtAktiv0},
    {"BC_LEERZEILE", "30 00", 1, 0x04, kAktiv1_NichtAktiv0},
    {"M_TAG_SKALENBELEUCHTUNG", "30 00", 5, 0x80, kAktiv1_NichtAktiv0},
    {"CC_ZUENDSCHLUESSEL", "30 00", 5, 0x10, kAktiv1_NichtAktiv0},
    {"TEMPOMAT_SETZ_ANZ_DAUER", "30 07", 5, 0x0F, k0S0_3S6_6S12},
};

// Only index 0x03 is listed for this unit.
constexpr CodingVariantRow kE70KombiVariants[] = {
    {0x03, kE70KombiLines03, kE70KombiV03},
};

// ------------------------------------------------------------------------------------------------
// E70 JBBF (junction box), address 0x00, coding indexes 0x06, 0x07, 0x09, 0x0A, 0x40.

constexpr std::string_view kE70JbbfLines06[] = {
    "30 00", "30 02", "30 03", "35 00", "35 01", "35 02", "35 03", "35 04", "35 05", "35 06",
    "35 07", "35 08", "35 09", "35 0A", "35 0B", "35 0C", "35 0D", "35 0E", "35 0F", "35 10",
    "35 11", "35 12", "35 13", "35 14", "35 15", "35 16", "35 17", "35 20", "35 21",
};

// Several fields share bytes without overlapping. Byte 1 of "30 00" is split into 0x0C, 0x30 and
// 0xC0, and byte 8 into 0x01, 0x06, 0x18 and 0x60. Each field must therefore be written without
// disturbing its neighbours in the same byte.
constexpr CodingPossibilityRow kE70JbbfV06[] = {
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
// Same as kE70JbbfLines06 with "35 22" and "35 23" appended. Indexes 0x09 and 0x0A read these 31
// lines but still decode them with kE70JbbfV06.
constexpr std::string_view kE70JbbfLines09[] = {
    "30 00", "30 02", "30 03", "35 00", "35 01", "35 02", "35 03", "35 04",
    "35 05", "35 06", "35 07", "35 08", "35 09", "35 0A", "35 0B", "35 0C",
    "35 0D", "35 0E", "35 0F", "35 10", "35 11", "35 12", "35 13", "35 14",
    "35 15", "35 16", "35 17", "35 20", "35 21", "35 22", "35 23",
};
// Differs from the 0x06 list in its third entry ("30 04" instead of "30 03") and in its tail,
// which ends with "36 00" to "36 06" instead of "35 20" onward.
constexpr std::string_view kE70JbbfLines40[] = {
    "30 00", "30 02", "30 04", "35 00", "35 01", "35 02", "35 03", "35 04",
    "35 05", "35 06", "35 07", "35 08", "35 09", "35 0A", "35 0B", "35 0C",
    "35 0D", "35 0E", "35 0F", "35 10", "35 11", "35 12", "35 13", "35 14",
    "35 15", "35 16", "35 17", "36 00", "36 02", "36 04", "36 06",
};

// Same parameters and masks as kE70JbbfV06, except that the washer group (SCHEINWERFERREINIGUNG to
// PAUSE_ZW_SPRITZIMPULSE) sits three bytes earlier, in bytes 5 and 6 instead of 8 and 9.
constexpr CodingPossibilityRow kE70JbbfV40[] = {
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

// Five indexes map onto three line lists and two parameter tables. Indexes 0x09 and 0x0A read more
// lines than 0x06 and 0x07 but decode the same parameters.
constexpr CodingVariantRow kE70JbbfVariants[] = {
    {0x06, kE70JbbfLines06, kE70JbbfV06}, {0x07, kE70JbbfLines06, kE70JbbfV06},
    {0x09, kE70JbbfLines09, kE70JbbfV06}, {0x0A, kE70JbbfLines09, kE70JbbfV06},
    {0x40, kE70JbbfLines40, kE70JbbfV40},
};

// ------------------------------------------------------------------------------------------------
// E70 CSM (crash safety module), address 0x01, coding indexes 0x08, 0x09, 0x22, 0x23, 0x24.

constexpr std::string_view kE70CsmLines08[] = {
    "30 00", "30 01", "30 02", "30 03", "30 10", "30 11", "30 20", "30 21", "30 22", "30 23",
    "30 24", "30 25", "30 26", "30 27", "30 28", "30 29", "30 2A", "30 2B", "30 2C",
};

// Three one-bit flags in byte 6 of "30 00" (0x04, 0x08, 0x10). The other eighteen lines are read
// out but carry no listed parameter.
constexpr CodingPossibilityRow kE70CsmV08[] = {
    {"CC_GURTWARNUNG", "30 00", 6, 0x04, kAktiv1_NichtAktiv0},
    {"SBR_FAHRER", "30 00", 6, 0x08, kAktiv1_NichtAktiv0},
    {"SBR_BEIFAHRER", "30 00", 6, 0x10, kAktiv1_NichtAktiv0},
};

// All five indexes share one line list and one parameter table.
constexpr CodingVariantRow kE70CsmVariants[] = {
    {0x08, kE70CsmLines08, kE70CsmV08}, {0x09, kE70CsmLines08, kE70CsmV08},
    {0x22, kE70CsmLines08, kE70CsmV08}, {0x23, kE70CsmLines08, kE70CsmV08},
    {0x24, kE70CsmLines08, kE70CsmV08},
};

}  // namespace

// Collects the six E70 units, each with its diagnostic address and its list of coding-index
// variants; the addresses match the section headers above.
std::span<const CodableECURow> e70Units() {
  // A function-local static rather than constexpr, because the FRM entry comes from
  // e70FrmVariants() in the other file. It is initialised on the first call, when that file's
  // constant arrays already hold their values, and it lives for the rest of the program.
  static const CodableECURow units[] = {
      {"CAS", 0x40, kE70CasVariants},     {"IHKA", 0x78, kE70IhkaVariants},
      {"KOMBI", 0x60, kE70KombiVariants}, {"FRM", 0x72, e70FrmVariants()},
      {"JBBF", 0x00, kE70JbbfVariants},   {"CSM", 0x01, kE70CsmVariants},
  };
  // The array converts to a span over static storage, so the returned view stays valid after the
  // call.
  return units;
}

}  // namespace torvex::coding
